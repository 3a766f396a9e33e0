/*
 * Inserts and deletes whole columns by building a complete new grid and then putting it into the
 * document. Each operation describes its shift as a function from a target column to the source
 * column it takes, and one shared routine does the copying. The loss counts limit column and count
 * exactly as the shifts do, so they match what a shift drops when given the grid as it was before.
 */
#include "editing/ColumnShift.h"

#include <algorithm>

namespace zmap {

namespace {

int ColumnInLevel(int column) {
    return std::clamp(column, 0, kColumns - 1);
}

// How many columns from column on the level holds: the most an insert or a delete can move.
int CountFrom(int column, int count) {
    // Column must already be on the level, or the upper bound could fall below 0. At column 498 a
    // count of 10 becomes 3.
    return std::clamp(count, 0, kColumns - column);
}

int FilledIn(const Map& grid, int first, int last) {
    int filled = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = first; column <= last; ++column) {
            filled += grid.Get(row, column) != kEmptyCell ? 1 : 0;
        }
    }
    return filled;
}

// The grid whose column c holds source's column from(c), or an empty column where from(c) is
// outside the level.
template <typename From>
Map Remapped(const Map& source, From from) {
    Map result;
    for (int column = 0; column < kColumns; ++column) {
        const int origin = from(column);
        if (origin < 0 || origin >= kColumns) {
            continue;
        }
        for (int row = 0; row < kRows; ++row) {
            result.Set(row, column, source.Get(row, origin));
        }
    }
    return result;
}

bool Commit(Document& document, const Map& result, const std::string& name) {
    // Compared before the step is opened, so a shift that changes no cell leaves no undo step.
    if (result == document.Grid()) {
        return false;
    }
    const EditStep step(document, name);
    document.ReplaceCells(result);
    return true;
}

std::string Columns(int count) {
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

// The text brings its own leading comma, so the caller's sentence reads correctly with or without
// a loss.
std::string Lost(int lost) {
    if (lost == 0) {
        return "";
    }
    return ", " + std::to_string(lost) + (lost == 1 ? " filled cell lost" : " filled cells lost");
}

}  // namespace

Map WithColumnsInserted(const Map& grid, int column, int count) {
    column = ColumnInLevel(column);
    count = CountFrom(column, count);
    return Remapped(grid, [column, count](int c) {
        if (c < column) {
            return c;
        }
        // Inserting 2 at column 10: columns 10 and 11 get -1 and stay empty, and column 12 takes
        // the old column 10.
        return c < column + count ? -1 : c - count;
    });
}

Map WithColumnsDeleted(const Map& grid, int column, int count) {
    column = ColumnInLevel(column);
    count = CountFrom(column, count);
    // Deleting 2 at column 10: column 10 takes the old column 12, while columns 499 and 500 ask
    // for 501 and 502, which are off the level, and stay empty.
    return Remapped(grid, [column, count](int c) { return c < column ? c : c + count; });
}

// Inserting 3 at column 100 loses what columns 498 to 500 hold; at column 499 the count is cut to
// 2 and columns 499 and 500 go.
int CellsPushedOffTheEnd(const Map& grid, int column, int count) {
    column = ColumnInLevel(column);
    count = CountFrom(column, count);
    // The last count columns of the level go, but never a column left of the insert.
    return count == 0 ? 0 : FilledIn(grid, std::max(column, kColumns - count), kColumns - 1);
}

int FilledCellsInColumns(const Map& grid, int column, int count) {
    column = ColumnInLevel(column);
    count = CountFrom(column, count);
    return count == 0 ? 0 : FilledIn(grid, column, column + count - 1);
}

bool InsertColumns(Document& document, int column, int count) {
    return Commit(document, WithColumnsInserted(document.Grid(), column, count), "Insert Columns");
}

bool DeleteColumns(Document& document, int column, int count) {
    return Commit(document, WithColumnsDeleted(document.Grid(), column, count), "Delete Columns");
}

// Prints column and count as given, so the caller passes values already limited to the level.
std::string InsertedColumnsMessage(int column, int count, int lost) {
    return "Inserted " + std::to_string(count) + (count == 1 ? " empty column" : " empty columns") +
           " at column " + std::to_string(column) + Lost(lost) + ".";
}

std::string DeletedColumnsMessage(int column, int count, int lost) {
    return "Deleted " + Columns(count) + " at column " + std::to_string(column) + Lost(lost) + ".";
}

}  // namespace zmap
