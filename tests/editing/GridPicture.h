#pragma once

#include <string>
#include <vector>

#include "model/Block.h"
#include "model/Map.h"

namespace zmap::test_support {

// A part of a grid drawn as text, one string a row: '.' is an empty cell, 'a'..'z' are slots
// 0..25.
using Picture = std::vector<std::string>;

// A grid holding picture with its top-left character at (top, left) and `rest` everywhere else.
inline Map GridFrom(const Picture& picture, int top = 0, int left = 0, int16_t rest = kEmptyCell) {
    Map grid;
    if (rest != kEmptyCell) {
        grid.FillRows(0, kRows - 1, rest);
    }
    for (std::size_t r = 0; r < picture.size(); ++r) {
        for (std::size_t c = 0; c < picture[r].size(); ++c) {
            const char ch = picture[r][c];
            grid.Set(top + static_cast<int>(r), left + static_cast<int>(c),
                     ch == '.' ? kEmptyCell : static_cast<int16_t>(ch - 'a'));
        }
    }
    return grid;
}

// The cells of area drawn as a picture ('?' for a slot past 'z').
inline Picture PictureOf(const Map& grid, const CellArea& area) {
    Picture picture;
    for (int row = area.top; row <= area.Bottom(); ++row) {
        std::string line;
        for (int column = area.left; column <= area.Right(); ++column) {
            const int16_t slot = grid.Get(row, column);
            line += slot == kEmptyCell ? '.' : slot < 26 ? static_cast<char>('a' + slot) : '?';
        }
        picture.push_back(line);
    }
    return picture;
}

// A block drawn as a picture.
inline Block BlockFrom(const Picture& picture) {
    Block block;
    block.rows = static_cast<int>(picture.size());
    block.columns = picture.empty() ? 0 : static_cast<int>(picture[0].size());
    for (const std::string& line : picture) {
        for (const char ch : line) {
            block.cells.push_back(ch == '.' ? kEmptyCell : static_cast<int16_t>(ch - 'a'));
        }
    }
    return block;
}

}  // namespace zmap::test_support
