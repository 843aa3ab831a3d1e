// The help page of a program, put together from a page shared by both programs and the
// program's own parts, and its Serbian Cyrillic text made from the Latin one. Plain text
// handling of HTML, without Qt: the window only shows the result.
#pragma once

#include <string>
#include <string_view>

#include "common/core/Result.h"

namespace cutsim {

// The page `shared` with every placeholder "{{name}}" replaced by the program's part of that
// name. `parts` holds the parts one after another, each opened by a line "<!--@name-->" and
// running to the next such line or to the end, without the line breaks that end it (text
// before the first one is ignored). Fails,
// naming it, on a placeholder with no part, a part that no placeholder takes, a part given
// twice or a placeholder left open.
Result<std::string> AssembleHelpPage(std::string_view shared, std::string_view parts);

// The HTML text `latin` in Cyrillic script: the text between the tags written anew by
// LatinToCyrillic, the tags, character entities and comments left as they are, and so is the
// text inside the elements that keep Latin letters in a Cyrillic text: <code> (file names and
// their patterns), <kbd> (keys), <var> (quantity symbols), <style> and any element of class
// "lat" (<span class="lat">). An element whose opening tag has data-cyr="…" (a word that the
// Cyrillic texts do not write letter for letter: "Help" is "Помоћ") gets that text in place of
// its own.
std::string HtmlToCyrillic(std::string_view latin);

}  // namespace cutsim
