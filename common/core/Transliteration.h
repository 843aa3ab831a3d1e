#pragma once

#include <string>
#include <string_view>

namespace cutsim {

// Serbian written in Latin script (UTF-8), written again in Cyrillic letter for letter.
//
// The pairs lj, nj and dž are one letter each (љ, њ, џ), and so is dj, which some of the
// programs' texts write for đ ("Odredjivanje" → "Одређивање"). Where such a pair is two
// letters, at the seam of a prefix (nadživeti, odjednom, podjednako) or in a few loan words
// (injekcija, konjunkcija, adjektiv), the letters stay apart.
//
// Left in Latin script, as technical texts in Cyrillic keep them: words with a digit (material
// codes such as C1540, numbers, placeholders such as %1), words with q, w, x or y, which no
// Serbian word has (max, AlMg8), words of two or more capitals
// (material codes such as NL, PTEL), a capital standing alone (quantity symbols F, M, D; but
// not the one-letter words A, I, O, U, S, K before a word in small letters: "U polju"), SI
// unit symbols (mm, m, min, N, Pa), the parts of a unit written with / or · (m/min, N·m,
// mm/o), and the unit after the last comma of a caption ("Vreme, s").
std::string LatinToCyrillic(std::string_view latin);

}  // namespace cutsim
