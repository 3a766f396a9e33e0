#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "model/Block.h"

namespace zmap {

// A copied block of cells on the clipboard, in two forms.
//
// The text form is the block's rows as the map text writes them: each row "{v,v,...}" of
// stored cell values (0 for empty, otherwise tile code + 1), rows separated by "," and CR LF and
// indented by a tab, so it can be pasted into the game's source. Reading accepts any blank space
// (spaces, tabs, line breaks) around the braces and values and an optional "," after the last
// row; every value must be 0 or a known tile code + 1, and every row as long as the first.
//
// The editor's own form keeps the palette slots themselves, so a piece that shares its tile code
// with another (slot 80 has slot 41's) comes back as itself: a first line
// "zmapedit-block ROWS COLUMNS", then one line per row of slot numbers separated by ",", -1 for
// empty. Slots without a tile code are refused.
//
// Either reader refuses an input longer than kLongestClipboardText, a block of no cells, more
// than 16 rows or more than 501 columns, and leaves block as it was on any failure.
inline constexpr std::size_t kLongestClipboardText = 4u << 20;  // 4 MiB
inline constexpr const char* kBlockMimeType = "application/x-zmapedit-block";

// The readers' first check, for a caller that can refuse a long text before converting it.
Result CheckClipboardSize(std::size_t size);

std::string BlockText(const Block& block);
Result ReadBlockText(std::string_view text, Block& block);

std::string BlockData(const Block& block);
Result ReadBlockData(std::string_view data, Block& block);

}  // namespace zmap
