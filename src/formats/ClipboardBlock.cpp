/*
 * Turns a block of cells into clipboard text and back, in a form made for the game's source and in
 * the editor's own form. The writers walk the cells row by row; the readers check the length
 * first, then move one Reader through the input and fill a fresh block, which replaces the
 * caller's only after the last check. The braced form goes through tile codes, so a piece comes
 * back as the first slot with its code, while the other form carries slot numbers unchanged.
 */
#include "formats/ClipboardBlock.h"

#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "model/TileCatalogue.h"

namespace zmap {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kDataHeader = "zmapedit-block";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A cursor over the text with the few readings both forms need.
class Reader {
  public:
    // Keeps a view, not a copy: the text must outlive the reader.
    explicit Reader(std::string_view text) : text_(text) {}

    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) {
            ++at_;
        }
    }
    bool AtEnd() const { return at_ == text_.size(); }
    bool Take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    bool TakeWord(std::string_view word) {
        // Near the end substr yields fewer characters than the word has, so a word cut short does
        // not match and the cursor stays put.
        if (text_.substr(at_, word.size()) == word) {
            at_ += word.size();
            return true;
        }
        return false;
    }
    // A decimal integer with an optional minus sign, without overflow.
    bool TakeNumber(int& value) {
        // from_chars skips no blanks and takes no plus sign, and it reports a number too large for
        // int as an error. On failure the cursor does not move.
        const char* first = text_.data() + at_;
        const char* last = text_.data() + text_.size();
        const auto [end, error] = std::from_chars(first, last, value);
        if (error != std::errc{} || end == first) {
            return false;
        }
        at_ += static_cast<std::size_t>(end - first);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Shared by both readers. Zero and negative counts are both "no tiles": an empty braced text
// arrives here with 0 rows, and a data header may spell out a count such as -1.
Result CheckShape(int rows, int columns) {
    if (rows > kRows) {
        return Result::Failure("a block has at most 16 rows");
    }
    if (columns > kColumns) {
        return Result::Failure("a block has at most 501 columns");
    }
    if (rows <= 0 || columns <= 0) {
        return Result::Failure("the clipboard holds no tiles");
    }
    return {};
}

// The slot a stored value stands for: -1 for 0, the first slot of tile code value - 1, or
// nothing for a value no piece is stored as.
std::optional<int16_t> SlotOfStoredValue(int value) {
    if (value == 0) {
        return kEmptyCell;
    }
    // The range test has to precede the cast below: 65537 - 1 = 65536 would wrap to 0 in 16 bits
    // and pass for tile code 0.
    if (value < 1 || value > 1000) {
        return std::nullopt;
    }
    const int16_t slot = SlotOfCode(static_cast<int16_t>(value - 1));
    if (slot < 0) {
        return std::nullopt;
    }
    return slot;
}

// The range test runs before TileCode, so only real slot numbers are looked up. A slot in range
// but without a tile code is refused too, since the map could not store it.
bool IsUsableCell(int value) {
    return value == kEmptyCell || (value >= 0 && value < kSlotCount && TileCode(value).has_value());
}

// Rows "{v,v,...}" separated by ",", each as long as the first.
Result ReadBracedRows(Reader& in, Block& block) {
    const auto notABlock = [] {
        return Result::Failure("the clipboard text is not a block of tiles");
    };
    // Filled in place of the caller's block, so each early return below leaves that block as it
    // was.
    Block read;
    for (in.SkipBlanks(); !in.AtEnd(); in.SkipBlanks()) {
        if (!in.Take('{')) {
            return notABlock();
        }
        // Tested at the opening brace, so a row too many is refused before any of its values is
        // read.
        if (read.rows == kRows) {
            return Result::Failure("a block has at most 16 rows");
        }
        int columns = 0;
        // A row needs at least one value: "{}" fails at TakeNumber, and so does a comma right
        // before the closing brace.
        do {
            in.SkipBlanks();
            int value = 0;
            if (!in.TakeNumber(value)) {
                return notABlock();
            }
            const std::optional<int16_t> cell = SlotOfStoredValue(value);
            if (!cell) {
                return Result::Failure("the clipboard holds a value that is no piece: " +
                                       std::to_string(value));
            }
            if (++columns > kColumns) {
                return Result::Failure("a block has at most 501 columns");
            }
            read.cells.push_back(*cell);
            in.SkipBlanks();
        } while (in.Take(','));
        if (!in.Take('}')) {
            return notABlock();
        }
        in.SkipBlanks();
        in.Take(',');  // between rows, and optionally after the last one
        // The first row sets the width for the rest: "{1,2},{3}" sets 2 columns and then fails on
        // the second row, which has 1.
        if (read.rows == 0) {
            read.columns = columns;
        } else if (columns != read.columns) {
            return Result::Failure("the rows of the clipboard block differ in length");
        }
        ++read.rows;
    }
    // The upper limits were kept while reading, so what this still catches is a text without any
    // row.
    if (Result shape = CheckShape(read.rows, read.columns); !shape.Ok()) {
        return shape;
    }
    block = std::move(read);
    return {};
}

}  // namespace

Result CheckClipboardSize(std::size_t size) {
    if (size > kLongestClipboardText) {
        return Result::Failure("the clipboard text is too long for a block of tiles");
    }
    return {};
}

// Two rows of two empty cells come out as a tab, "{0,0}", a comma, CR LF, a tab and "{0,0}". The
// separator is written before each row but the first, so the text ends with a brace.
std::string BlockText(const Block& block) {
    std::string text;
    for (int row = 0; row < block.rows; ++row) {
        if (row > 0) {
            text += ',';
            text += kLineBreak;
        }
        text += "\t{";
        for (int column = 0; column < block.columns; ++column) {
            if (column > 0) {
                text += ',';
            }
            text += std::to_string(StoredCellValue(block.At(row, column)));
        }
        text += '}';
    }
    return text;
}

Result ReadBlockText(std::string_view text, Block& block) {
    if (Result size = CheckClipboardSize(text.size()); !size.Ok()) {
        return size;
    }
    Reader in(text);
    return ReadBracedRows(in, block);
}

// A block of 1 row and 3 columns holding slots 80, 41 and none becomes "zmapedit-block 1 3", a
// line feed, "80,41,-1" and a line feed.
std::string BlockData(const Block& block) {
    std::string data = std::string(kDataHeader) + " " + std::to_string(block.rows) + " " +
                       std::to_string(block.columns);
    for (int row = 0; row < block.rows; ++row) {
        data += '\n';
        for (int column = 0; column < block.columns; ++column) {
            if (column > 0) {
                data += ',';
            }
            data += std::to_string(block.At(row, column));
        }
    }
    data += '\n';
    return data;
}

Result ReadBlockData(std::string_view data, Block& block) {
    if (Result size = CheckClipboardSize(data.size()); !size.Ok()) {
        return size;
    }
    const auto notABlock = [] { return Result::Failure("the clipboard data is not a block"); };
    Reader in(data);
    int rows = 0, columns = 0;
    // The chain runs left to right and each step moves the cursor, so the order of the tests is
    // the order of the header. Unlike the braced form, this one skips no blanks.
    if (!in.TakeWord(kDataHeader) || !in.Take(' ') || !in.TakeNumber(rows) || !in.Take(' ') ||
        !in.TakeNumber(columns)) {
        return notABlock();
    }
    // The counts drive the loops below, so they are bounded before the first cell is read.
    if (Result shape = CheckShape(rows, columns); !shape.Ok()) {
        return shape;
    }
    Block read{rows, columns, {}};
    for (int row = 0; row < rows; ++row) {
        // Also catches a row that is too long: the cursor then stands on a comma instead of the
        // line feed.
        if (!in.Take('\n')) {
            return notABlock();
        }
        for (int column = 0; column < columns; ++column) {
            int value = 0;
            if ((column > 0 && !in.Take(',')) || !in.TakeNumber(value)) {
                return notABlock();
            }
            // Tested while the value is still an int, ahead of the narrowing to int16_t below.
            if (!IsUsableCell(value)) {
                return Result::Failure("the clipboard holds a value that is no piece: " +
                                       std::to_string(value));
            }
            read.cells.push_back(static_cast<int16_t>(value));
        }
    }
    // The last line feed may be missing, but nothing may follow it: rows beyond the header's count
    // end up here as a failure.
    in.Take('\n');
    if (!in.AtEnd()) {
        return notABlock();
    }
    block = std::move(read);
    return {};
}

}  // namespace zmap
