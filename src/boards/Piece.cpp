/*
 * Builds name and number lists; a last below first gives an empty list.
 */
#include "boards/Piece.h"

namespace boards {

std::vector<Piece> numbered(std::string_view prefix, int first, int last) {
    std::vector<Piece> out;
    for (int k = first; k <= last; ++k) out.push_back({std::string(prefix) + std::to_string(k), k});
    return out;
}

}  // namespace boards
