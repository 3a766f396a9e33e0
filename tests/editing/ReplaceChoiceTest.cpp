/*
 * Checks the two halves of the replace question: ReplaceStart proposes which piece to replace and
 * with what, and CellsToReplace with ReplaceCaption tells how many cells the answer would change
 * and where. The proposal draws on the piece under the pointer, the chosen piece and the last
 * answer, and passes over those that cannot be offered.
 */
#include "editing/ReplaceChoice.h"

#include <gtest/gtest.h>

#include <optional>

namespace zmap {
namespace {

constexpr int16_t kBrick = 5, kGround = 1, kPipe = 9;
constexpr int16_t kCodeless = 56;  // a slot the palette never chooses

TEST(ReplaceChoiceTest, TheQuestionStartsWithAPieceToReplaceWithNeverTheEmptyCell) {
    Map grid;
    grid.Set(3, 40, kBrick);
    const GridCell overBrick{3, 40}, overEmpty{4, 40};
    const struct {
        const char* name;
        std::optional<GridCell> pointer;
        int16_t chosen;
        std::optional<int16_t> lastWith;
        // The piece to replace first, then its replacement. The first is the pointer's piece if it
        // is over one, otherwise the chosen piece, and slot 0 when neither can be offered.
        ReplacePair start;
    } cases[] = {
        {"pointer over a brick, ground chosen",
         overBrick,
         kGround,
         std::nullopt,
         {kBrick, kGround}},
        {"pointer elsewhere: the chosen piece is replaced, with the last one",
         std::nullopt,
         kBrick,
         kPipe,
         {kBrick, kPipe}},
        {"pointer over an empty cell counts as elsewhere",
         overEmpty,
         kBrick,
         kPipe,
         {kBrick, kPipe}},
        {"pointer past the level counts as elsewhere",
         GridCell{3, 600},
         kBrick,
         kPipe,
         {kBrick, kPipe}},
        {"nothing else to offer: the same piece on both sides, which changes nothing",
         std::nullopt,
         kBrick,
         std::nullopt,
         {kBrick, kBrick}},
        {"the last one is the pointer's: the chosen one",
         overBrick,
         kGround,
         kBrick,
         {kBrick, kGround}},
        {"pointer's piece chosen: the last one", overBrick, kBrick, kPipe, {kBrick, kPipe}},
        {"edit mode, no piece chosen: the last one", overBrick, -1, kPipe, {kBrick, kPipe}},
        {"edit mode and no last one: the first piece", std::nullopt, -1, std::nullopt, {0, 0}},
        {"a last answer of Empty is never offered again",
         std::nullopt,
         kBrick,
         kEmptyCell,
         {kBrick, kBrick}},
        {"a slot without a code is never offered", std::nullopt, kCodeless, kCodeless, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReplacePair start = ReplaceStart(grid, c.pointer, c.chosen, c.lastWith);
        EXPECT_EQ(start, c.start);
        // Replacing with nothing would erase cells, so the proposal must not hold the empty cell,
        // whatever the last answer was. The user can still pick it, as the counts in the next test
        // show.
        EXPECT_NE(start.with, kEmptyCell);
    }
}

TEST(ReplaceChoiceTest, TheQuestionCountsTheCellsItWillChangeWhereItActs) {
    Map grid;
    for (int column = 0; column < 50; ++column) {
        grid.Set(15, column * 10, kBrick);
    }
    // Rows 14 and 15 by columns 0 to 24 make 50 cells. Three of them are bricks, which leaves the
    // 47 empty ones counted below. The area names rows before columns, while the caption shows
    // columns first.
    const CellArea firstColumns{14, 0, 2, 25};  // bricks at columns 0, 10 and 20
    const struct {
        std::optional<CellArea> selection;
        int16_t from, with;
        const char* caption;
    } cases[] = {
        {std::nullopt, kBrick, kGround, "Replace 50 cells in the whole level"},
        {std::nullopt, kBrick, kEmptyCell, "Replace 50 cells in the whole level"},
        {std::nullopt, kBrick, kBrick, "Replace 0 cells in the whole level"},
        {firstColumns, kBrick, kPipe, "Replace 3 cells in the selection (25 \u00d7 2 cells)"},
        {CellArea{15, 0, 1, 1}, kBrick, kPipe,
         "Replace 1 cell in the selection (1 \u00d7 1 cells)"},
        {firstColumns, kEmptyCell, kPipe, "Replace 47 cells in the selection (25 \u00d7 2 cells)"},
        {std::nullopt, kPipe, kBrick, "Replace 0 cells in the whole level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(ReplaceCaption(CellsToReplace(grid, c.selection, c.from, c.with), c.selection),
                  c.caption);
    }
}

}  // namespace
}  // namespace zmap
