/*
 * Drives a map document through cell writes, option edits, saves, undo and arrivals, and checks
 * what its listeners are told and whether it counts as changed. A write goes into the open step or
 * opens one, so where a step begins and ends decides how much a single Undo takes back. MarkClean
 * fixes the grid that later undos and redos are measured against, while a changed option stays a
 * change until the next save or arrival. The fixture's listener keeps one mask per notice, which
 * lets a test tell one combined notice from several.
 */
#include "model/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Arrivals.h"
#include "support/OptionEdits.h"

namespace zmap {
namespace {

// A document whose notices are kept, in order.
class DocumentTest : public ::testing::Test {
  protected:
    // Subscribing before the test body runs means no notice is missed; tests that care about a
    // single action clear the list just before it.
    DocumentTest() {
        document.Subscribe([this](unsigned changes) { notices.push_back(changes); });
    }
    Document document;
    std::vector<unsigned> notices;
};

// The steps run in order on one document, and each expectation depends on the state left by those
// before it: the save sends a notice only because the option edit made the map dirty. Moving or
// removing a row changes what the later ones should expect.
TEST_F(DocumentTest, EveryChangeAdvancesTheRevisionAndIsAnnounced) {
    // notice is the exact mask of the single notice expected, not a set of bits that must be among
    // others.
    struct Step {
        const char* what;
        void (*apply)(Document&);
        unsigned notice;  // 0: nothing changes
        bool cellsChange;
    };
    // The first cell after the save sends three bits: the cells differ, there is something to
    // undo, and the map is dirty. The second write in the same step changes only the cells. Row 16
    // lies outside the rows 0 to 15 and is ignored. Filling a row opens a step that stays open, so
    // the clearing after it reports no change of history.
    const Step steps[] = {
        {"an option", [](Document& d) { zmap::test_support::TouchOptionList(d); }, kDirtyChanged,
         false},
        {"an option again", [](Document& d) { zmap::test_support::TouchOptionList(d); }, 0, false},
        {"saved", [](Document& d) { d.MarkClean(); }, kDirtyChanged, false},
        {"saved again", [](Document& d) { d.MarkClean(); }, 0, false},
        {"a cell", [](Document& d) { d.SetCell(3, 4, 7); },
         kCellsChanged | kHistoryChanged | kDirtyChanged, true},
        {"another cell, same step", [](Document& d) { d.SetCell(3, 5, 7); }, kCellsChanged, true},
        {"the same value again", [](Document& d) { d.SetCell(3, 5, 7); }, 0, false},
        {"outside the grid", [](Document& d) { d.SetCell(16, 0, 7); }, 0, false},
        {"the end of the step", [](Document& d) { d.EndStep(); }, kHistoryChanged, false},
        {"an empty step", [](Document& d) { d.EndStep(); }, 0, false},
        {"an option of a changed map", [](Document& d) { zmap::test_support::TouchOptionList(d); },
         0, false},
        {"the path", [](Document& d) { d.SetFilePath("/a/b.zmp"); }, kFileChanged, false},
        {"the same path", [](Document& d) { d.SetFilePath("/a/b.zmp"); }, 0, false},
        {"the name", [](Document& d) { d.SetName("b"); }, kFileChanged, false},
        {"rows filled", [](Document& d) { d.FillRows(15, 15, 0); }, kCellsChanged | kHistoryChanged,
         true},
        {"cleared", [](Document& d) { d.ClearCells(); }, kCellsChanged, true},
        {"cleared again", [](Document& d) { d.ClearCells(); }, 0, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        notices.clear();
        const auto revision = document.Revision();
        step.apply(document);
        if (step.notice == 0) {
            EXPECT_TRUE(notices.empty());
            EXPECT_EQ(document.Revision(), revision);
        } else {
            // Comparing with a list of one also fails when the same bits arrive in two notices.
            EXPECT_EQ(notices, std::vector<unsigned>{step.notice});
            EXPECT_GT(document.Revision(), revision);
        }
        // An empty list must be tested first, since back() on it is undefined.
        EXPECT_EQ(!notices.empty() && (notices.back() & kCellsChanged) != 0, step.cellsChange);
    }
}

// Ten writes and then one write make two steps, so two undos reach the empty grid and a third has
// nothing to do.
TEST_F(DocumentTest, AStepIsOneUndoHoweverManyCellsItWrote) {
    document.BeginStep();
    for (int column = 0; column < 10; ++column) {
        document.SetCell(0, column, 1);
    }
    document.EndStep();
    const Map first = document.Grid();
    document.BeginStep();
    document.SetCell(1, 0, 2);
    document.EndStep();

    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), first);
    // The first step is still in the grid, and a new document's clean grid is the empty one.
    EXPECT_TRUE(document.IsDirty());
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.Undo());
    EXPECT_TRUE(document.Redo());
    EXPECT_EQ(document.Grid(), first);
}

// Covers a step that nobody ended: it can be undone at once, and its first write already drops the
// redo left by the earlier undo.
TEST_F(DocumentTest, AnOpenStepCanBeUndoneAndEndsRedo) {
    document.SetCell(0, 0, 1);
    document.EndStep();
    // Leaves one step to redo, so that the next write has something to end.
    document.Undo();
    EXPECT_TRUE(document.CanRedo());
    document.SetCell(5, 5, 3);  // a write without an explicit step opens one
    EXPECT_TRUE(document.StepIsOpen());
    EXPECT_TRUE(document.CanUndo());
    EXPECT_FALSE(document.CanRedo()) << "a new edit ends the redo";
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_TRUE(document.Redo()) << "the edit undone is kept as a step";
    EXPECT_EQ(document.Grid().Get(5, 5), 3);
}

// What counts is the grid before and after the step, not the number of writes: the cell goes from
// empty to 4 and back, so there is nothing to undo.
TEST_F(DocumentTest, AStepThatPutsEveryCellBackRecordsNothing) {
    document.BeginStep();
    document.SetCell(2, 2, 4);
    document.SetCell(2, 2, kEmptyCell);
    document.EndStep();
    EXPECT_FALSE(document.CanUndo());
}

// Only the history goes. The cell stays, and Undo returns false without touching it.
TEST_F(DocumentTest, ResetHistoryForgetsEveryStep) {
    document.SetCell(0, 0, 1);
    document.EndStep();
    zmap::test_support::StartHistoryHere(document);
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(document.Undo());
    EXPECT_EQ(document.Grid().Get(0, 0), 1);
}

// Both the option edit and the save would send a notice, so a count of 1 shows that the second one
// was not heard.
TEST_F(DocumentTest, AnUnsubscribedListenerHearsNothingMore) {
    int heard = 0;
    const int id = document.Subscribe([&](unsigned) { ++heard; });
    zmap::test_support::TouchOptionList(document);
    document.Unsubscribe(id);
    document.MarkClean();
    EXPECT_EQ(heard, 1);
}

// A listener may change the listeners while it is told: one that leaves is told no more, the
// others are all told; one that joins hears from the next notice on.
TEST_F(DocumentTest, ListenersThatLeaveOrJoinWhileToldMissNoOtherListener) {
    std::vector<std::string> heard;
    // The listeners capture these by reference because a listener's number is known only once
    // Subscribe has returned.
    int first = 0, joined = 0;
    first = document.Subscribe([&](unsigned) {
        heard.push_back("first");
        document.Unsubscribe(first);
        if (joined == 0) {
            joined = document.Subscribe([&](unsigned) { heard.push_back("joined"); });
        }
    });
    int second = 0;
    second = document.Subscribe([&](unsigned) {
        heard.push_back("second");
        document.Unsubscribe(second);
    });
    document.Subscribe([&](unsigned) { heard.push_back("third"); });
    zmap::test_support::TouchOptionList(document);
    // Two listeners in a row remove themselves during this notice, and the third must not be
    // skipped as the list shrinks. The joined one is absent, although it was added before the
    // others were told.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "third"}));
    heard.clear();
    document.MarkClean();
    // Listeners are told in the order they subscribed, so the newcomer comes after the third.
    EXPECT_EQ(heard, (std::vector<std::string>{"third", "joined"}));
}

// One command that writes a cell.
void Place(Document& document, int column, int16_t slot) {
    // The step ends when this object goes out of scope, which makes each call one undo of its own.
    const EditStep step(document);
    document.SetCell(0, column, slot);
}

// The save is made at one cell and the edits go on to three. Undo passes two cells (dirty), one
// (clean) and none (dirty); redo then passes one (clean), two and three, and two undos end at the
// saved grid again. Being dirty is thus a matter of where the grid stands, not of how many edits
// were made.
TEST_F(DocumentTest, UndoAndRedoBackToTheCleanGridMakeTheMapCleanAgain) {
    Place(document, 0, 1);
    document.MarkClean();  // saved with one cell
    Place(document, 1, 2);
    Place(document, 2, 3);

    struct Step {
        bool (Document::*action)();
        bool dirty;
    };
    const Step steps[] = {
        {&Document::Undo, true},  {&Document::Undo, false},  // back at the saved grid
        {&Document::Undo, true},                             // before the save: a change again
        {&Document::Redo, false}, {&Document::Redo, true},  {&Document::Redo, true},
        {&Document::Undo, true},  {&Document::Undo, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        // The same action appears several times, so the index is what tells a failing step apart.
        SCOPED_TRACE(index++);
        EXPECT_TRUE((document.*step.action)());
        EXPECT_EQ(document.IsDirty(), step.dirty);
    }
}

TEST_F(DocumentTest, AFreshMapIsCleanAgainWhenEveryEditIsUndone) {
    unsigned heard = 0;
    // The bits are gathered over all notices, so the test doesn't depend on how many an undo sends
    // or which of them carries the change.
    document.Subscribe([&](unsigned changes) { heard |= changes; });
    Place(document, 4, 5);
    // The edit itself made the map dirty and said so; only the undo's notices should count.
    heard = 0;
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.IsDirty());
    EXPECT_NE(heard & kDirtyChanged, 0u);
}

// The map is dirty from the first write, before the step has ended, so a save prompt need not wait
// for the end of a gesture.
TEST_F(DocumentTest, AnEditStillInProgressIsAChangeUntilUndone) {
    document.MarkClean();
    document.BeginStep();
    document.SetCell(3, 3, 7);
    EXPECT_TRUE(document.IsDirty());
    ASSERT_TRUE(document.Undo());  // closes the open step, then takes it back
    EXPECT_FALSE(document.IsDirty());
    ASSERT_TRUE(document.Redo());
    EXPECT_TRUE(document.IsDirty());
}

// Undo restores cells but not options, so a grid equal to the saved one isn't enough to be clean.
// After the next save the option is part of the saved state, and the same edit and undo do lead
// back to clean.
TEST_F(DocumentTest, AnOptionChangedSinceTheSaveIsNotUndoneByAGridUndo) {
    Place(document, 0, 1);
    document.MarkClean();
    zmap::test_support::TouchOptionList(document);  // the background list
    Place(document, 1, 2);
    ASSERT_TRUE(document.Undo());  // the grid as saved, the option still changed
    EXPECT_TRUE(document.IsDirty());
    document.MarkClean();
    EXPECT_FALSE(document.IsDirty());
    Place(document, 1, 2);
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.IsDirty()) << "the save took the option in";
}

// The calc name and the time change the texts without making the map dirty; the map type and the
// background make it dirty when the user edits them, but not when a text is merely shown. Choosing
// the background's present item again changes no text and still makes the map dirty.
TEST(DocumentOptionsTest, OnlyTheUsersEditOfAListChangesTheMap) {
    struct Case {
        const char* what;
        MapOption option;
        const char* text;
        OptionEdit edit;
        unsigned notice;
    };
    const Case cases[] = {
        {"a name typed", MapOption::CalcName, "CASTLE", OptionEdit::ByUser, kOptionsChanged},
        {"a time typed", MapOption::Time, "250", OptionEdit::ByUser, kOptionsChanged},
        {"a background shown", MapOption::Background, "Black", OptionEdit::Shown, kOptionsChanged},
        {"a map type chosen", MapOption::MapType, "Water", OptionEdit::ByUser,
         kOptionsChanged | kDirtyChanged},
        {"a background typed", MapOption::Background, "Blac", OptionEdit::ByUser,
         kOptionsChanged | kDirtyChanged},
        {"the background's item chosen again", MapOption::Background, "White", OptionEdit::ByUser,
         kDirtyChanged},
        {"the name as it was", MapOption::CalcName, "untitled", OptionEdit::ByUser, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case starts clean and with default options, so no case profits
        // from a change made by the one before.
        Document document;
        std::vector<unsigned> notices;
        document.Subscribe([&notices](unsigned changes) { notices.push_back(changes); });
        document.EditOption(c.option, c.text, c.edit);
        EXPECT_EQ(notices,
                  c.notice == 0 ? std::vector<unsigned>{} : std::vector<unsigned>{c.notice});
        EXPECT_EQ(document.IsDirty(), (c.notice & kDirtyChanged) != 0);
        const MapOptions& options = document.Options();
        // The option's number is the index, so the order here must stay that of MapOption's
        // values.
        const std::string* const texts[] = {&options.calcName, &options.mapType, &options.time,
                                            &options.background};
        EXPECT_EQ(*texts[static_cast<int>(c.option)], c.text);
        // A save keeps the texts and ends the change; the next arrival brings its own.
        document.MarkClean();
        EXPECT_FALSE(document.IsDirty());
        EXPECT_EQ(*texts[static_cast<int>(c.option)], c.text);
        document.StartNewMap("Untitled");
        // Starting a new map puts the options back to their defaults, whatever the case had set.
        EXPECT_EQ(document.Options(), MapOptions{});
    }
}

// The cell written first is still in an open step when the EditStep begins. Had the two been
// joined, the first Undo would also have taken that cell away; instead it clears the two later
// ones, and a second Undo clears the first.
TEST_F(DocumentTest, AnEditStepClosesWhatWasOpenAndIsOneStepOfItsOwn) {
    document.SetCell(0, 0, 1);  // a gesture still in progress
    {
        const EditStep step(document);
        EXPECT_TRUE(document.StepIsOpen());
        document.SetCell(0, 1, 2);
        document.SetCell(0, 2, 2);
    }
    EXPECT_FALSE(document.StepIsOpen());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid().Get(0, 0), 1);
    EXPECT_EQ(document.Grid().Get(0, 1), kEmptyCell);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.IsDirty());
}

// Runs both arrivals on the same document, each over a map with an edit, a changed option and an
// open step, to show that none of them outlives the arrival.
TEST_F(DocumentTest, AMapThatArrivesStartsItsHistoryAtItsCleanPointOrWithout) {
    Map loaded;
    loaded.Set(4, 4, 9);
    for (const Arrival arrival : {Arrival::AsSaved, Arrival::Unsaved}) {
        SCOPED_TRACE(arrival == Arrival::AsSaved ? "loaded" : "recovered");
        const bool saved = arrival == Arrival::AsSaved;
        document.Arrive({});  // another map before each arrival: the file and options change
        Place(document, 0, 1);
        zmap::test_support::TouchOptionList(document);
        document.BeginStep();
        document.SetCell(7, 7, 7);  // an open step goes with the map it belongs to
        notices.clear();
        const FileStamp stamp{10, 20, 30};
        const zmap::MapOptions options{"CASTLE", "Water", "250", "Light Gry"};
        document.Arrive({loaded, "/maps/arrived.zmp", stamp, "arrived", options, arrival});
        // One notice for all of it, so a listener sees the whole map as it arrived.
        ASSERT_EQ(notices.size(), 1u);
        // The mask picks out the bits both arrivals must send. Others are left unchecked, since
        // whether the dirty state changes depends on the kind of arrival.
        EXPECT_EQ(notices.back() & (kCellsChanged | kFileChanged | kMapReplaced | kOptionsChanged),
                  kCellsChanged | kFileChanged | kMapReplaced | kOptionsChanged);
        EXPECT_EQ(document.Grid(), loaded);
        EXPECT_EQ(document.FilePath(), "/maps/arrived.zmp");
        EXPECT_EQ(document.FileOnDisk(), stamp);
        EXPECT_EQ(document.Name(), "arrived");
        EXPECT_EQ(document.Options(), options);
        EXPECT_FALSE(document.CanUndo());
        EXPECT_FALSE(document.StepIsOpen());
        EXPECT_EQ(document.IsDirty(), !saved);

        // An edit undone comes back to the map as it arrived: clean only if it came so.
        Place(document, 3, 3);
        // The edit makes either map dirty; it is the undo after it that tells the two kinds apart.
        EXPECT_TRUE(document.IsDirty());
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(document.IsDirty(), !saved);
        document.MarkClean();  // a save makes even a recovered map clean
        EXPECT_FALSE(document.IsDirty());
    }
}

// New keeps the history, unlike an arrival, so the cells can be brought back. The path, the file's
// stamp and the name are set first so that their reset shows.
TEST_F(DocumentTest, NewIsAStepThatLeavesAnUntitledCleanMapWithoutAFile) {
    document.SetFilePath("/maps/level.zmp");
    document.SetFileOnDisk(FileStamp{10, 20, 30});
    document.SetName("level");
    Place(document, 0, 1);
    notices.clear();
    document.StartNewMap("Untitled");
    EXPECT_EQ(document.Grid(), Map{});
    EXPECT_FALSE(document.HasFilePath());
    EXPECT_FALSE(document.FileOnDisk().has_value());
    EXPECT_EQ(document.Name(), "Untitled");
    EXPECT_FALSE(document.IsDirty());
    ASSERT_FALSE(notices.empty());
    EXPECT_NE(notices.back() & kMapReplaced, 0u);
    ASSERT_TRUE(document.Undo()) << "New can be undone";
    EXPECT_EQ(document.Grid().Get(0, 0), 1);
    // The clean point moved to the empty grid of the new map, so the cells that come back are a
    // change.
    EXPECT_TRUE(document.IsDirty());
    EXPECT_FALSE(document.HasFilePath()) << "the cells come back, the file does not";
}

// The Edit menu names what Undo and Redo act on after the gesture that made the step.
TEST_F(DocumentTest, AStepKeepsTheNameOfTheGestureThatBeganIt) {
    // An empty name has two meanings: nothing to undo, or a step that was given no name. CanUndo
    // tells them apart.
    EXPECT_EQ(document.UndoName(), "");
    document.BeginStep("Paint");
    EXPECT_EQ(document.UndoName(), "") << "a step that wrote nothing is nothing to undo";
    document.SetCell(1, 1, 5);
    EXPECT_EQ(document.UndoName(), "Paint") << "the step in progress";
    document.BeginStep();  // a Shift stroke's next move keeps the step and its name
    document.SetCell(1, 2, 5);
    document.EndStep();
    EXPECT_EQ(document.UndoName(), "Paint");

    document.SetCell(2, 2, 5);  // a write with no step open opens one without a name
    EXPECT_EQ(document.UndoName(), "");
    document.EndStep();
    {
        // The named step closes before the undos below, leaving three in order: Paint, one without
        // a name, and Fill.
        const EditStep step(document, "Fill");
        document.SetCell(3, 3, 5);
    }
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.UndoName(), "");
    EXPECT_EQ(document.RedoName(), "Fill");
    // Takes back the unnamed step, so Paint is next to undo and the empty redo name now belongs to
    // the step just undone.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.UndoName(), "Paint");
    EXPECT_EQ(document.RedoName(), "");
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.RedoName(), "Fill");

    // New is recorded as a step under its own name, and like another edit it drops the redo that
    // Fill still had.
    document.StartNewMap("Untitled");
    EXPECT_EQ(document.UndoName(), "New");
    EXPECT_EQ(document.RedoName(), "");
}

}  // namespace
}  // namespace zmap
