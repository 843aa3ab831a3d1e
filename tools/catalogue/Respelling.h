#pragma once

#include <string>
#include <string_view>

namespace catalogue {

// A Latin-script text with the words that the programs' own texts write without their
// diacritics, or misspell, written properly ("busenju" → "bušenju", "Monent" → "Moment"), so
// that the Cyrillic text made from it is a faithful one. Whole words only; a capital first
// letter stays capital. "dj" for đ needs no entry: the transliteration reads it as ђ.
std::string Respelled(std::string_view latin);

}  // namespace catalogue
