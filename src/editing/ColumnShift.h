#pragma once

#include <string>

#include "model/Document.h"
#include "model/Map.h"

namespace zmap {

// Room in the middle of a level: whole columns of all 16 rows put in or taken out at a column,
// the columns to their right moving along. Each change of the document is one undo step.

// The grid with count empty columns at column: column..500 - count move count to the right,
// and what passes column 500 is lost. Column is kept within the level, count within
// 0..501 - column.
Map WithColumnsInserted(const Map& grid, int column, int count);

// The grid without columns column..column + count - 1: the columns after them move count to
// the left, and count empty columns fill the level's end.
Map WithColumnsDeleted(const Map& grid, int column, int count);

// The filled cells that an insert of count columns at column would push past column 500.
int CellsPushedOffTheEnd(const Map& grid, int column, int count);

// The filled cells in columns column..column + count - 1, which a delete of them removes.
int FilledCellsInColumns(const Map& grid, int column, int count);

// The two commands on the document, one undo step each; false when no cell changed (an empty
// level's end stays as empty as it was).
bool InsertColumns(Document& document, int column, int count);
bool DeleteColumns(Document& document, int column, int count);

// The status line after each: "Inserted 20 empty columns at column 100." and "Deleted 20
// columns at column 100." (with ", 12 filled cells lost" before the stop when cells went).
std::string InsertedColumnsMessage(int column, int count, int lost);
std::string DeletedColumnsMessage(int column, int count, int lost);

}  // namespace zmap
