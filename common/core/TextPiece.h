#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cutsim {

// Characters of a word that a message echoes at most.
inline constexpr std::size_t kShortPieceCharacters = 40;

// What a message echoes of a word it could not read: the word whole when short, else its first
// kShortPieceCharacters characters (a UTF-8 sequence kept whole) and "…", so that a runaway word
// does not flood the terminal.
std::string ShortPiece(std::string_view word);

}  // namespace cutsim
