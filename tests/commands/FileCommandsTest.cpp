/*
 * Runs the start-up, New, Open, Save, Save As and Exit commands against real files in a temporary
 * folder and a fake platform in place of the desktop. A test queues the user's answers and chosen
 * paths first, then calls a command, then checks the messages and dialogs the platform recorded,
 * the document's state and the bytes on disk. An empty queue acts as a closed question or a
 * cancelled dialog. Document and platform are shared by the rounds of a table test, so a round has
 * to reset what the one before left in them, above all the recorded messages.
 */
#include "commands/FileCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/DiskChanges.h"
#include "commands/MapOptionsMemory.h"
#include "commands/RecentFiles.h"
#include "model/MapText.h"
#include "storage/MapFile.h"
#include "support/FakePlatform.h"
#include "support/OptionEdits.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Two cells are set so that this map differs from Map{}; a check can then tell a loaded or kept
// map from a cleared one. Each call builds an equal map, so tests compare against a new one
// instead of holding a copy.
Map SomeMap() {
    Map grid;
    grid.Set(2, 3, 10);
    grid.Set(15, 500, 67);
    return grid;
}

// The expected bytes come from the same MapTextOf and MapFileContent that the model and storage
// code provide, not from a literal. A match shows that a command wrote the right map to the right
// place; it doesn't pin down the file format itself.
std::string MapFileOf(const Map& grid) {
    return MapFileContent(MapTextOf(grid));
}

// Holds the editor's state and the fake desktop for one test; gtest builds a new fixture for each
// TEST_F, so nothing carries over between tests, only between the rounds of a loop within one.
class FileCommandsTest : public ::testing::Test {
  public:
    // A test that assigns a new FakePlatform loses this setting, together with the queued answers
    // and the options kept so far.
    FileCommandsTest() { platform.programFolder = folder.Path(); }

    // An editor that has a document open at `path` holding SomeMap().
    void OpenDocument(const std::string& path, bool dirty) {
        // The document is put together by hand and the file is not read, so the file may hold
        // something else, such as "old content", or be absent, as with /maps/level.zmp. That
        // difference is what lets a test see whether a save took place.
        document.ReplaceCells(SomeMap());
        document.SetFilePath(path);
        document.SetName(GetMapName(path));
        // Save compares the file with this stamp and asks before it overwrites one that changed. A
        // test that means to save must therefore write the file before it calls OpenDocument, or
        // an extra question turns up.
        document.SetFileOnDisk(StampOf(path));
        // Comes after the cells, path and name are set, so that they count as the saved state; a
        // dirty document gets its change only afterwards.
        document.MarkClean();
        if (dirty) {
            // Makes the document dirty through its options and leaves the cells alone, so Grid()
            // still equals SomeMap() in the tests that expect an untouched map.
            zmap::test_support::TouchOptionList(document);
        }
    }

    // A file that exists but cannot be replaced while the test lives: no file may grow past
    // 1 KiB, far below a map file (this holds even for root).
    std::string UnreplaceableFile() {
        // The old content is on disk before the limit starts. Its 11 bytes are what a failed save
        // must leave behind, and the limit stays in force until sizeLimit is reset or the fixture
        // goes.
        const std::string path = folder.File("level.zmp");
        WriteBytes(path, "old content");
        sizeLimit.emplace(1024);
        return path;
    }

    // Members are destroyed in reverse order: the size limit declared last goes first, and the
    // folder goes after everything that may refer to files in it.
    TempFolder folder;
    Document document;
    ToolState tools;
    ViewState view;
    FakePlatform platform;
    // Empty unless a test asks for it: emplace starts the limit and reset ends it, so a loop can
    // switch it for single rounds.
    std::optional<test_support::FileSizeLimit> sizeLimit;
};

TEST_F(FileCommandsTest, StartUpWithoutPathIsAnUntitledEmptyMap) {
    // Cells, tool, zoom and options are all moved away from their start values, so that the checks
    // below show StartUp resetting them. This is done once before the loop, so it is the first
    // round that proves the reset; the second shows that the other form of command line ends in
    // the same state.
    document.ReplaceCells(SomeMap());
    tools.selectedSlot = 40;
    view.zoomSize = 64;
    zmap::test_support::TouchOptionList(document);
    for (const std::optional<std::string>& commandLine :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        StartUp(document, tools, view, platform, platform.options, commandLine);
        EXPECT_EQ(document.Grid(), Map{});
        EXPECT_EQ(tools.selectedSlot, 0);
        EXPECT_EQ(view.zoomSize, 16);
        EXPECT_FALSE(document.IsDirty());
        EXPECT_FALSE(document.HasFilePath());
        EXPECT_EQ(document.Name(), "Untitled");
        EXPECT_TRUE(platform.messages.empty());
    }
}

// The file name has a space in it, so the round without quotes also shows that the command line is
// taken whole as one path and not split into words.
TEST_F(FileCommandsTest, StartUpLoadsThePathWithOrWithoutQuotes) {
    const std::string path = folder.File("Castle Level.zmp");
    WriteBytes(path, MapFileOf(SomeMap()));
    for (const std::string& commandLine : {"\"" + path + "\"", path}) {
        Document fresh;
        ToolState freshTools;
        ViewState freshView;
        // The document is dirty before StartUp, yet no message is expected at the end: starting up
        // replaces the document without asking, and the loaded map counts as clean.
        zmap::test_support::TouchOptionList(fresh);
        StartUp(fresh, freshTools, freshView, platform, platform.options, commandLine);
        EXPECT_EQ(fresh.Grid(), SomeMap());
        EXPECT_EQ(fresh.FilePath(), path);
        EXPECT_TRUE(fresh.HasFilePath());
        EXPECT_EQ(fresh.Name(), "Castle Level");
        EXPECT_FALSE(fresh.IsDirty());
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FileCommandsTest, StartUpWithUnloadablePathShowsErrorAndStartsUntitled) {
    WriteBytes(folder.File("junk.zmp"), "not a map");
    // Besides a missing file and one that is no map, this tries a pair of quotes with nothing
    // between them and a single quote. The single one is both the first and the last character of
    // its string, an edge case for taking off a surrounding pair.
    for (const std::string& commandLine :
         {"\"" + folder.File("missing.zmp") + "\"", folder.File("junk.zmp"), std::string("\"\""),
          std::string("\"")}) {
        Document fresh;
        ToolState freshTools;
        ViewState freshView;
        platform.messages.clear();
        StartUp(fresh, freshTools, freshView, platform, platform.options, commandLine);
        EXPECT_EQ(fresh.Grid(), Map{}) << commandLine;
        EXPECT_FALSE(fresh.HasFilePath());
        EXPECT_EQ(fresh.FilePath(), "");
        EXPECT_EQ(fresh.Name(), "Untitled");
        // Exactly one message: the load reports its error once, and falling back to the untitled
        // map adds nothing to it.
        ASSERT_EQ(platform.messages.size(), 1u) << commandLine;
        EXPECT_EQ(platform.messages[0].title, "Error Loading File:");
    }
}

// Every way a map arrives from its file puts the saved point there: an edit undone is clean
// again, and undoing the load itself is impossible. Ctrl+A, Del, a tile, then two undos. The
// options remembered for the file arrive with it.
TEST_F(FileCommandsTest, EveryWayAMapArrivesPutsTheSavedPointAtTheLoadedMap) {
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, MapFileOf(SomeMap()));
    const MapOptions remembered{"CASTLE", "Water", "250", "Light Gry"};
    // Options are kept under the canonical form of the path, so the entry has to be stored under
    // that form to be found when the file is loaded.
    platform.options.kept[CanonicalMapPath(path)] = remembered;
    const struct {
        const char* what;
        // A plain function pointer takes only lambdas without captures, which is why the fixture
        // and the path are handed in as arguments.
        bool (*arrive)(FileCommandsTest&, const std::string&);
    } ways[] = {
        {"the command line",
         [](FileCommandsTest& t, const std::string& p) {
             StartUp(t.document, t.tools, t.view, t.platform, t.platform.options, "\"" + p + "\"");
             // Success is read from the document: it had no file path before, so having one now
             // means that the file was loaded and not replaced by an untitled map.
             return t.document.HasFilePath();
         }},
        {"Open",
         [](FileCommandsTest& t, const std::string& p) {
             t.platform.openPaths.push_back(p);
             return OpenMap(t.document, t.platform, t.platform.options);
         }},
        {"a drop",
         [](FileCommandsTest& t, const std::string& p) {
             return OpenMapFile(t.document, t.platform, t.platform.options, p);
         }},
        {"Open Recent",
         [](FileCommandsTest& t, const std::string& p) {
             FileHistory history;
             return OpenRecentMap(t.document, t.platform, t.platform.options, history, p);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        document = Document{};
        document.SetCell(9, 9, 9);  // an unsaved map before, given up
        // StartUp asks nothing, so the answer queued for the command line round stays in the
        // queue. That does no harm, because each answer queued in this test is Discard.
        platform.answers.push_back(MessageAnswer::Discard);
        ASSERT_TRUE(way.arrive(*this, path));
        EXPECT_FALSE(document.IsDirty());
        EXPECT_FALSE(document.CanUndo());
        EXPECT_EQ(document.Options(), remembered);

        {
            // The step ends with its block. The two blocks therefore make two undo steps; in a
            // shared block, one Undo would take back the tile and the deletion together.
            const EditStep step(document);
            document.ClearCells();  // Ctrl+A, Del
        }
        {
            const EditStep step(document);
            document.SetCell(0, 0, 3);  // a tile placed
        }
        // The first Undo takes the tile off cell (0, 0) and leaves the emptied map, the second
        // brings SomeMap() back and with it the saved point, and the third finds nothing left,
        // since the load is not a step.
        ASSERT_TRUE(document.Undo());
        EXPECT_TRUE(document.IsDirty()) << "the deletion is still unsaved";
        EXPECT_EQ(document.Grid(), Map{});
        ASSERT_TRUE(document.Undo());
        EXPECT_FALSE(document.IsDirty()) << "back at the loaded map";
        EXPECT_EQ(document.Grid(), SomeMap());
        EXPECT_FALSE(document.Undo());
    }
}

// Save, Save As and the save of Exit's question remember the map's options with its file; a
// file with none remembered arrives with the defaults, as New leaves them.
TEST_F(FileCommandsTest, EverySaveRemembersTheOptionsForTheFile) {
    // The order of the table matters: Save As comes first and gives the document its path, which
    // the two saves after it then write to without a dialog.
    const std::string path = folder.File("kept.zmp");
    const struct {
        const char* what;
        bool (*save)(FileCommandsTest&);
    } saves[] = {
        {"Save As",
         [](FileCommandsTest& t) { return SaveMapAs(t.document, t.platform, t.platform.options); }},
        {"Save",
         [](FileCommandsTest& t) { return SaveMap(t.document, t.platform, t.platform.options); }},
        {"Exit's Save",
         [](FileCommandsTest& t) {
             t.platform.answers.push_back(MessageAnswer::Save);
             return MayExit(t.document, t.platform, t.platform.options);
         }},
    };
    std::string time = "100";
    for (const auto& way : saves) {
        SCOPED_TRACE(way.what);
        // Each round gets a value of its own, "1000", then "10000", then "100000". A way of saving
        // that remembered nothing would leave the previous round's value in place and fail the
        // comparison.
        time += "0";
        document.EditOption(MapOption::Time, time, OptionEdit::ByUser);
        zmap::test_support::TouchOptionList(document);  // Exit asks only about a changed map
        // Only the Save As round takes this path from the queue; in the later rounds the document
        // already has its file and the entry is left unused.
        platform.savePaths.push_back(path);
        ASSERT_TRUE(way.save(*this));
        ASSERT_EQ(platform.options.kept.count(CanonicalMapPath(path)), 1u);
        EXPECT_EQ(platform.options.kept.at(CanonicalMapPath(path)).time, time);
    }
    const std::string other = folder.File("other.zmp");
    WriteBytes(other, MapFileOf(SomeMap()));
    ASSERT_TRUE(OpenMapFile(document, platform, platform.options, other));
    // The document held the time "100000" a moment ago. Getting the defaults here shows that the
    // options of the previous map don't leak into one that has none remembered.
    EXPECT_EQ(document.Options(), MapOptions{});
    ASSERT_TRUE(OpenMapFile(document, platform, platform.options, path));
    // The value of the last save, "100000", comes back from the kept options; the map text itself
    // is not what this test looks at.
    EXPECT_EQ(document.Options().time, time);
    NewMap(document, platform, platform.options);
    EXPECT_EQ(document.Options(), MapOptions{});
}

TEST_F(FileCommandsTest, NewAsksOnlyWhenDirtyAndKeepsTheDocument) {
    struct Case {
        bool dirty;
        std::optional<MessageAnswer> answer;  // nothing: no question expected
        bool cleared;
    };
    const Case cases[] = {
        {false, std::nullopt, true},
        {true, MessageAnswer::Discard, true},
        {true, MessageAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        // No file is needed at this path, because neither clearing the map nor cancelling reads or
        // writes one. It only gives the document a path and the name "level" that the question
        // quotes.
        OpenDocument("/maps/level.zmp", c.dirty);
        platform.messages.clear();
        if (c.answer) {
            platform.answers.push_back(*c.answer);
        }
        NewMap(document, platform, platform.options);
        ASSERT_EQ(platform.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(platform.messages[0].text,
                      "Save The Changes To level Before Clearing The Map?");
            EXPECT_EQ(platform.messages[0].title, "New Map?");
            EXPECT_EQ(platform.messages[0].buttons, MessageButtons::SaveDiscardCancel);
        }
        // Grid, dirty flag, path and name have to move together: after Cancel all four are as
        // OpenDocument left them, and otherwise all four are those of an untitled map.
        EXPECT_EQ(document.Grid(), c.cleared ? Map{} : SomeMap());
        EXPECT_EQ(document.IsDirty(), !c.cleared);
        EXPECT_EQ(document.HasFilePath(), !c.cleared);
        EXPECT_EQ(document.Name(), c.cleared ? "Untitled" : "level");
    }
}

// New never writes over the file that was open: the empty map has no file, and Save asks for
// one.
TEST_F(FileCommandsTest, NewGivesAnUntitledMapThatSaveAsksAPathFor) {
    const std::string path = folder.File("level.zmp");
    WriteBytes(path, MapFileOf(SomeMap()));
    platform.openPaths.push_back(path);
    ASSERT_TRUE(OpenMap(document, platform, platform.options));
    NewMap(document, platform, platform.options);
    EXPECT_EQ(document.Name(), "Untitled");
    EXPECT_FALSE(document.HasFilePath());
    EXPECT_FALSE(document.IsDirty());

    EXPECT_FALSE(SaveMap(document, platform, platform.options));  // the dialog cancelled
    ASSERT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_EQ(platform.saveDialogs[0].title, "Save Zandu Map *.zmp");
    // The old path must be out of reach after New: a Save that still used it would replace
    // SomeMap() with the empty map here.
    EXPECT_EQ(ReadBytes(path), MapFileOf(SomeMap()));

    // Chosen without an extension, so the file to look for is empty.zmp, while the document's name
    // stays "empty".
    platform.savePaths.push_back(folder.File("empty"));
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    EXPECT_EQ(ReadBytes(folder.File("empty.zmp")), MapFileOf(Map{}));
    EXPECT_EQ(ReadBytes(path), MapFileOf(SomeMap()));
    EXPECT_EQ(document.Name(), "empty");
}

TEST_F(FileCommandsTest, OpenLoadsTheChosenFile) {
    const std::string path = folder.File("World.zmp");
    WriteBytes(path, MapFileOf(SomeMap()));
    zmap::test_support::TouchOptionList(document);
    platform.answers.push_back(MessageAnswer::Discard);
    platform.openPaths.push_back(path);
    EXPECT_TRUE(OpenMap(document, platform, platform.options));
    ASSERT_EQ(platform.messages.size(), 1u);
    // The two spaces are right: this document was never named, so nothing stands where the name
    // goes.
    EXPECT_EQ(platform.messages[0].text, "Save The Changes To  Before Opening Another Map?");
    EXPECT_EQ(platform.messages[0].title, "Open Map?");
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_EQ(platform.openDialogs[0].title, "Load Zandu Map *.zmp");
    EXPECT_EQ(platform.openDialogs[0].filter, "Zandu Map Files |*.zmp;");
    EXPECT_EQ(platform.openDialogs[0].initialName, "");
    EXPECT_EQ(document.Grid(), SomeMap());
    EXPECT_EQ(document.FilePath(), path);
    EXPECT_TRUE(document.HasFilePath());
    EXPECT_EQ(document.Name(), "World");
    EXPECT_FALSE(document.IsDirty());
}

TEST_F(FileCommandsTest, OpenChangesNothingOnCancelOrACancelledDialogOrFailedLoad) {
    // The missing value between the two commas makes this text fail to load, although the file can
    // be read.
    WriteBytes(folder.File("bad.zmp"), "\"{\r\n\t{1,,2}\"\r\n");
    struct Case {
        const char* what;
        std::optional<MessageAnswer> answer;
        std::string chosen;
        std::size_t dialogs, messages;
    };
    // The numbers show how far Open got. Cancel stops after the question, with 0 dialogs and 1
    // message. A cancelled dialog gives 1 and 1. A file that can't be loaded gives 1 and 2, the
    // second message being the error.
    const Case cases[] = {
        {"Cancel", MessageAnswer::Cancel, folder.File("bad.zmp"), 0, 1},
        {"cancelled", MessageAnswer::Discard, "", 1, 1},
        {"missing file", MessageAnswer::Discard, folder.File("missing.zmp"), 1, 2},
        {"bad file", MessageAnswer::Discard, folder.File("bad.zmp"), 1, 2},
    };
    for (const Case& c : cases) {
        OpenDocument("/maps/level.zmp", true);
        // Clears the counts and the queues. The Cancel round never opens its dialog, so its path
        // would otherwise still be queued and be handed to the round that is meant to cancel the
        // dialog.
        platform = FakePlatform{};
        platform.answers.push_back(*c.answer);
        platform.openPaths.push_back(c.chosen);
        EXPECT_FALSE(OpenMap(document, platform, platform.options)) << c.what;
        EXPECT_EQ(platform.openDialogs.size(), c.dialogs) << c.what;
        EXPECT_EQ(platform.messages.size(), c.messages) << c.what;
        EXPECT_EQ(document.Grid(), SomeMap()) << c.what;
        EXPECT_EQ(document.FilePath(), "/maps/level.zmp") << c.what;
        EXPECT_TRUE(document.HasFilePath());
        EXPECT_EQ(document.Name(), "level");
        EXPECT_TRUE(document.IsDirty()) << c.what;
    }
}

TEST_F(FileCommandsTest, SaveAsAppendsTheExtensionOnlyWhenNoExactZmpIsInTheName) {
    struct Case {
        const char* chosen;
        const char* written;
        const char* name;  // the title follows the file written, as after Open
    };
    // The extension check is exact and the name is not: Level.ZMP gets a second extension, and
    // both then vanish from the name. In a.zmp.txt the .zmp in the middle is enough to keep the
    // file name as chosen, and it is cut out of the name, which leaves a.txt.
    const Case cases[] = {
        {"level", "level.zmp", "level"},
        {"Level.ZMP", "Level.ZMP.zmp", "Level"},
        {"a.zmp.txt", "a.zmp.txt", "a.txt"},
        {"done.zmp", "done.zmp", "done"},
    };
    for (const Case& c : cases) {
        Document fresh;
        ToolState freshTools;
        ViewState freshView;
        StartUp(fresh, freshTools, freshView, platform, platform.options, std::nullopt);
        fresh.ReplaceCells(SomeMap());
        zmap::test_support::TouchOptionList(fresh);
        platform.savePaths.push_back(folder.File(c.chosen));
        ASSERT_TRUE(SaveMapAs(fresh, platform, platform.options)) << c.chosen;
        EXPECT_EQ(fresh.FilePath(), folder.File(c.written));
        EXPECT_TRUE(fresh.HasFilePath());
        EXPECT_FALSE(fresh.IsDirty());
        EXPECT_EQ(fresh.Name(), c.name);
        EXPECT_EQ(ReadBytes(folder.File(c.written)), MapFileOf(SomeMap())) << c.chosen;
    }
    // The four rounds share one platform, so their dialogs pile up; the one looked at is that of
    // the first round.
    ASSERT_FALSE(platform.saveDialogs.empty());
    EXPECT_EQ(platform.saveDialogs[0].title, "Save Zandu Map *.zmp");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Zandu Map Files |*.zmp;");
    EXPECT_EQ(platform.saveDialogs[0].initialName, "");
    // The question about replacing an existing file is left to the dialog through this flag.
    EXPECT_TRUE(platform.saveDialogs[0].confirmOverwrite);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FileCommandsTest, SaveWithoutPathRunsSaveAsAndWithPathWritesSilently) {
    StartUp(document, tools, view, platform, platform.options, std::nullopt);
    document.ReplaceCells(SomeMap());
    zmap::test_support::TouchOptionList(document);
    // No path is queued, which the fake dialog returns as cancelled: the map stays dirty and gets
    // no file path.
    EXPECT_FALSE(SaveMap(document, platform, platform.options));  // the dialog is cancelled
    EXPECT_EQ(platform.saveDialogs.size(), 1u);
    EXPECT_TRUE(document.IsDirty());
    EXPECT_FALSE(document.HasFilePath());

    platform.savePaths.push_back(folder.File("first"));
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    EXPECT_EQ(platform.saveDialogs.size(), 2u);
    EXPECT_EQ(document.FilePath(), folder.File("first.zmp"));

    // Changes a cell so that the file written next differs from the one just saved; otherwise the
    // last comparison would also hold if the second Save wrote nothing.
    document.SetCell(0, 0, 1);
    zmap::test_support::TouchOptionList(document);
    ASSERT_TRUE(SaveMap(document, platform, platform.options));
    // Still 2, so this Save went straight to the known path.
    EXPECT_EQ(platform.saveDialogs.size(), 2u);
    EXPECT_FALSE(document.IsDirty());
    EXPECT_EQ(ReadBytes(folder.File("first.zmp")), MapFileOf(document.Grid()));
}

TEST_F(FileCommandsTest, FailedSaveKeepsTheOldFileAndTheDocument) {
    const std::string path = UnreplaceableFile();
    OpenDocument(path, true);
    EXPECT_FALSE(SaveMap(document, platform, platform.options));
    EXPECT_EQ(ReadBytes(path), "old content");
    EXPECT_TRUE(document.IsDirty());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Error Saving File:");
    EXPECT_NE(platform.messages[0].text.find(path), std::string::npos);

    // Save As to a file that cannot be written keeps the previous path too.
    for (const std::string& chosen : {path, folder.File("no such folder/level.zmp")}) {
        // The document belongs to a different path than the one it is saved to, so the checks
        // below can tell a kept path from one replaced too early. The first target fails on the
        // size limit, the second because its folder does not exist.
        OpenDocument("/maps/level.zmp", true);
        platform.messages.clear();
        platform.savePaths.push_back(chosen);
        EXPECT_FALSE(SaveMapAs(document, platform, platform.options)) << chosen;
        EXPECT_EQ(document.FilePath(), "/maps/level.zmp");
        EXPECT_TRUE(document.HasFilePath());
        EXPECT_TRUE(document.IsDirty());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "Error Saving File:");
        EXPECT_NE(platform.messages[0].text.find(chosen), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(path), "old content");
    // Counts the entries of the folder, the empty braces being the end iterator. Just level.zmp
    // may be there: a leftover temporary file or a newly made "no such folder" would raise the
    // count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "a temporary file was left behind";
}

// Exit with unsaved changes asks the desktop's Save / Discard / Cancel; Save ends the editor
// only when the map was written.
TEST_F(FileCommandsTest, ExitAsksSaveDiscardOrCancelAndEndsOnlyWhenNothingIsLost) {
    const std::string path = folder.File("level.zmp");
    struct Case {
        const char* what;
        bool dirty, hasFile;
        std::optional<MessageAnswer> answer;  // nothing: no question expected
        std::optional<std::string> savePath;  // the Save As dialog's answer
        bool exits, written;
    };
    // The question closed without an answer counts as Cancel. A cancelled dialog after Save also
    // keeps the editor, since the map was not written.
    const Case cases[] = {
        {"no changes", false, true, std::nullopt, std::nullopt, true, false},
        {"Discard", true, true, MessageAnswer::Discard, std::nullopt, true, false},
        {"Cancel", true, true, MessageAnswer::Cancel, std::nullopt, false, false},
        {"the question closed", true, true, std::nullopt, std::nullopt, false, false},
        {"Save", true, true, MessageAnswer::Save, std::nullopt, true, true},
        {"Save of an untitled map, a path chosen", true, false, MessageAnswer::Save,
         folder.File("chosen.zmp"), true, true},
        {"Save of an untitled map, the dialog cancelled", true, false, MessageAnswer::Save,
         std::string(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before OpenDocument takes its stamp, so that Save sees an unchanged file and
        // asks nothing more. The content is no map, so a write is easy to tell.
        WriteBytes(path, "old content");
        document = Document{};
        if (c.hasFile) {
            OpenDocument(path, c.dirty);
        } else {
            document.SetName("Untitled");
            document.SetCell(0, 0, 1);
        }
        platform.messages.clear();
        platform.saveDialogs.clear();
        if (c.answer) {
            platform.answers.push_back(*c.answer);
        }
        if (c.savePath) {
            platform.savePaths.push_back(*c.savePath);
        }
        const bool askedFirst = c.dirty || !c.hasFile;
        // Read before the call, because a save to a chosen path renames the document, while the
        // question quotes the name it had before.
        const std::string name = document.Name();
        EXPECT_EQ(MayExit(document, platform, platform.options), c.exits);
        ASSERT_EQ(platform.messages.size(), askedFirst ? 1u : 0u);
        if (askedFirst) {
            EXPECT_EQ(platform.messages[0].text,
                      "Save The Changes To " + name + " Before Exiting?");
            EXPECT_EQ(platform.messages[0].title, "Exit?");
            EXPECT_EQ(platform.messages[0].buttons, MessageButtons::SaveDiscardCancel);
        }
        EXPECT_EQ(platform.saveDialogs.size(), c.savePath ? 1u : 0u);
        // Discard lets the editor go but does not mark the map as saved, so the document is still
        // dirty after it; only a written map turns clean.
        EXPECT_EQ(document.IsDirty(), askedFirst && !c.written);
        // Looks at the chosen file if there is one. With the dialog cancelled it falls back to
        // level.zmp, whose "old content" must then still be there.
        const std::string target = c.savePath && !c.savePath->empty() ? *c.savePath : path;
        EXPECT_EQ(ReadBytes(target) == MapFileOf(document.Grid()), c.written);
        std::filesystem::remove(folder.File("chosen.zmp"));
    }
}

// A Save that fails keeps the editor open with its changes.
TEST_F(FileCommandsTest, ExitWhoseSaveFailsKeepsTheEditor) {
    const std::string path = UnreplaceableFile();
    OpenDocument(path, true);
    platform.answers.push_back(MessageAnswer::Save);
    EXPECT_FALSE(MayExit(document, platform, platform.options));
    // The first message is Exit's question and the second the error of the save it led to.
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].title, "Error Saving File:");
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(FileCommandsTest, OpenMapFileAsksOnlyWhenDirtyThenLoads) {
    // The accented letters are written as UTF-8 bytes. A hex escape runs on over each hex digit
    // that follows it; here a "t" or a space ends it, so take care when changing the name.
    const std::string path = folder.File("Ch\xC3\xA2teau d'\xC3\xA9t\xC3\xA9 1.zmp");
    // The file holds the empty map and the open document SomeMap(), so the grid tells which of the
    // two is there afterwards.
    WriteBytes(path, MapFileOf(Map{}));
    struct Case {
        bool dirty;
        std::optional<MessageAnswer> answer;  // nothing: no question expected
        bool opens;
    };
    const Case cases[] = {
        {false, std::nullopt, true},
        {true, MessageAnswer::Discard, true},
        {true, MessageAnswer::Cancel, false},
    };
    for (const Case& c : cases) {
        OpenDocument("/maps/level.zmp", c.dirty);
        platform = FakePlatform{};
        if (c.answer) {
            platform.answers.push_back(*c.answer);
        }
        EXPECT_EQ(OpenMapFile(document, platform, platform.options, path), c.opens);
        ASSERT_EQ(platform.messages.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(platform.messages[0].text,
                      "Save The Changes To level Before Opening Another Map?");
        }
        EXPECT_EQ(document.FilePath(), c.opens ? path : "/maps/level.zmp");
        EXPECT_EQ(document.Grid(), c.opens ? Map{} : SomeMap());
        EXPECT_EQ(document.IsDirty(), !c.opens);
    }
}

// No paths are queued, so each dialog is cancelled and nothing is written; what counts is the
// start value each command hands to its dialog. The first save dialog comes from SaveMap, the
// second from SaveMapAs.
TEST_F(FileCommandsTest, TheDialogsStartWhereTheyAreTold) {
    EXPECT_FALSE(OpenMap(document, platform, platform.options, "/maps"));
    EXPECT_FALSE(
        SaveMap(document, platform, platform.options, "/maps/level.zmp"));  // no file yet: Save As
    EXPECT_FALSE(SaveMapAs(document, platform, platform.options, "/maps/level.zmp"));
    ASSERT_EQ(platform.openDialogs.size(), 1u);
    EXPECT_EQ(platform.openDialogs[0].initialName, "/maps");
    ASSERT_EQ(platform.saveDialogs.size(), 2u);
    EXPECT_EQ(platform.saveDialogs[0].initialName, "/maps/level.zmp");
    EXPECT_EQ(platform.saveDialogs[1].initialName, "/maps/level.zmp");
}

// Every way another map takes the place of one with unsaved changes asks Exit's question: Save
// writes the map first and lets it go only when the write succeeded; a Save that fails or is
// cancelled, Cancel, or the question closed leave the map and its file as they were.
TEST_F(FileCommandsTest, EveryWayAnotherMapArrivesAsksSaveDiscardOrCancelFirst) {
    const std::string next = folder.File("next.zmp");
    WriteBytes(next, MapFileOf(Map{}));
    // Each way gives way (true) or not, and tells of a save on the way as Save does: the map
    // saved is remembered among the recent ones.
    struct Way {
        const char* what;
        // A std::function and not a function pointer, because three of the lambdas capture the
        // path of the next map.
        std::function<bool(FileCommandsTest&, std::vector<std::string>& remembered)> replace;
        const char* question;
        const char* title;
    };
    const Way ways[] = {
        {"New",
         [](FileCommandsTest& t, std::vector<std::string>& remembered) {
             // The callback reads the document's path at the moment it is called, so it has to run
             // after the save and before the map is replaced. Called later, it would note the path
             // of the new map, or none.
             NewMap(t.document, t.platform, t.platform.options, {},
                    [&] { remembered.push_back(t.document.FilePath()); });
             // NewMap's outcome is read from the grid; this works because the document holds
             // SomeMap() before, which is not empty.
             return t.document.Grid() == Map{};
         },
         " Before Clearing The Map?", "New Map?"},
        {"Open",
         [next](FileCommandsTest& t, std::vector<std::string>& remembered) {
             t.platform.openPaths.push_back(next);
             return OpenMap(t.document, t.platform, t.platform.options, {}, {},
                            [&] { remembered.push_back(t.document.FilePath()); });
         },
         " Before Opening Another Map?", "Open Map?"},
        {"a drop",
         [next](FileCommandsTest& t, std::vector<std::string>& remembered) {
             return OpenMapFile(t.document, t.platform, t.platform.options, next, {},
                                [&] { remembered.push_back(t.document.FilePath()); });
         },
         " Before Opening Another Map?", "Open Map?"},
        {"Open Recent",
         [next](FileCommandsTest& t, std::vector<std::string>& remembered) {
             FileHistory history;
             const bool opened =
                 OpenRecentMap(t.document, t.platform, t.platform.options, history, next);
             // Open Recent gets the history itself in place of a callback, so a saved map is
             // looked for there. The map being opened is skipped, as it is not one that was saved
             // on the way.
             for (const std::string& recent : history.Recent()) {
                 if (recent != next) {
                     remembered.push_back(recent);
                 }
             }
             return opened;
         },
         " Before Opening Another Map?", "Open Map?"},
    };
    enum class File { Writable, Unwritable, None };
    struct Answer {
        const char* what;
        std::optional<MessageAnswer> answer;  // nothing: the question closed
        File file;
        std::optional<std::string> savePath;  // the Save As dialog's answer, for a map without one
        bool replaced, written;
    };
    // Each of the four ways runs through these seven answers, 28 rounds in all. A write is
    // expected only in rounds that also replace the map, but not the other way round: Discard
    // replaces it without writing.
    const Answer answers[] = {
        {"Save", MessageAnswer::Save, File::Writable, std::nullopt, true, true},
        {"Save, the write failing", MessageAnswer::Save, File::Unwritable, std::nullopt, false,
         false},
        {"Save of an untitled map, a path chosen", MessageAnswer::Save, File::None,
         folder.File("chosen.zmp"), true, true},
        {"Save of an untitled map, the dialog cancelled", MessageAnswer::Save, File::None,
         std::string(), false, false},
        {"Discard", MessageAnswer::Discard, File::Writable, std::nullopt, true, false},
        {"Cancel", MessageAnswer::Cancel, File::Writable, std::nullopt, false, false},
        {"the question closed", std::nullopt, File::Writable, std::nullopt, false, false},
    };
    const std::string path = folder.File("level.zmp");
    for (const Way& way : ways) {
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(way.what) + ", " + a.what);
            // The limit must be off before the file is set up again: "old content" has 11 bytes
            // and would not fit under the limit of 8 used below.
            sizeLimit.reset();
            // Left by an earlier round with a path chosen, this file would make the check that
            // nothing was written fail. Removing a file that isn't there is no error.
            std::filesystem::remove(folder.File("chosen.zmp"));
            WriteBytes(path, "old content");
            if (a.file == File::None) {
                document = Document{};
                document.SetName(kUntitled);
                // Replacing the cells is enough to make the new document dirty, so the question is
                // due here without a further edit.
                document.ReplaceCells(SomeMap());
            } else {
                OpenDocument(path, true);
                document.ReplaceCells(SomeMap());
                if (a.file == File::Unwritable) {
                    // Set only after the old file is written and its stamp taken, so that the save
                    // is the step that fails.
                    sizeLimit.emplace(8);
                }
            }
            // Drops answers and paths that the round before did not use: after Cancel, for one,
            // Open never takes its queued path.
            platform = FakePlatform{};
            if (a.answer) {
                platform.answers.push_back(*a.answer);
            }
            if (a.savePath) {
                platform.savePaths.push_back(*a.savePath);
            }
            std::vector<std::string> remembered;
            EXPECT_EQ(way.replace(*this, remembered), a.replaced);
            // At least one, not exactly one: when the write fails, the error message follows the
            // question.
            ASSERT_GE(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text,
                      "Save The Changes To " +
                          std::string(a.file == File::None ? "Untitled" : "level") + way.question);
            EXPECT_EQ(platform.messages[0].title, way.title);
            EXPECT_EQ(platform.messages[0].buttons, MessageButtons::SaveDiscardCancel);
            sizeLimit.reset();
            const std::string written = a.file == File::None ? folder.File("chosen.zmp") : path;
            // The saved map is told of exactly once, and a save that failed or was cancelled is
            // not told of at all.
            EXPECT_EQ(remembered,
                      a.written ? std::vector<std::string>{written} : std::vector<std::string>{});
            if (a.written) {
                // SomeMap() and not the empty map that takes its place: the save has to come
                // before the replacement.
                EXPECT_EQ(ReadBytes(written), MapFileOf(SomeMap()));
            } else {
                // The old file must be intact even for the untitled map, which has no claim to it,
                // and the path offered in the other rounds must not have been written.
                EXPECT_EQ(ReadBytes(path), "old content");
                EXPECT_FALSE(std::filesystem::exists(folder.File("chosen.zmp")));
            }
            if (!a.replaced) {
                // Everything as it was: the map, its file, its changes.
                EXPECT_EQ(document.Grid(), SomeMap());
                EXPECT_TRUE(document.IsDirty());
                EXPECT_EQ(document.HasFilePath(), a.file != File::None);
                if (a.file != File::None) {
                    EXPECT_EQ(document.FilePath(), path);
                }
                // The question comes before the file dialog, so Open shows no dialog once the map
                // is to stay.
                EXPECT_EQ(platform.openDialogs.size(), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace zmap
