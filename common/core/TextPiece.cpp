/*
 * Shortens a UTF-8 word to its first kShortPieceCharacters characters plus an ellipsis, counting
 * lead bytes only.
 */
#include "common/core/TextPiece.h"

namespace cutsim {

std::string ShortPiece(std::string_view word) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if ((static_cast<unsigned char>(word[i]) & 0xC0) == 0x80) continue;  // inside a character
        // Cuts just before the 41st character's lead byte.
        if (characters == kShortPieceCharacters) return std::string(word.substr(0, i)) + "…";
        ++characters;
    }
    return std::string(word);
}

}  // namespace cutsim
