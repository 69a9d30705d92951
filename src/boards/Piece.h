#pragma once
// An item, slot, swatch or target of a board: its instance name and its number. Boards take their
// pieces as lists and read each one's number from the list, never again from its name.
#include <string>
#include <string_view>
#include <vector>

namespace boards {

struct Piece {
    std::string name;
    int number = 0;
};

// prefix<first>..prefix<last>, numbered first..last: numbered("se", 1, 4) is se1..se4.
std::vector<Piece> numbered(std::string_view prefix, int first, int last);

}  // namespace boards
