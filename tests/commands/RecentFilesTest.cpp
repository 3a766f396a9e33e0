/*
 * Checks the list of recently used maps: its order, its limit and the cleaning of a stored list,
 * and what the dialogs, menu captions and dropped files make of paths. Most of these tests work on
 * path texts alone, so the files named need not exist. The OpenRecentMapTest cases use real files,
 * because there the outcome of loading decides what becomes of the list: success moves the map to
 * the front, a missing file drops out, and a damaged one stays.
 */
#include "commands/RecentFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/MapText.h"
#include "storage/MapFile.h"
#include "support/FakePlatform.h"
#include "support/OptionEdits.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::TempFolder;
using test_support::WriteBytes;
using Paths = std::vector<std::string>;

std::string Numbered(int i) {
    return "/maps/level" + std::to_string(i) + ".zmp";
}

TEST(FileHistoryTest, KeepsTheLastEightMostRecentFirstEachOnce) {
    FileHistory history;
    // Ten maps for eight places: levels 1 and 2, remembered first, fall out and 10 down to 3
    // remain.
    for (int i = 1; i <= 10; ++i) {
        history.Remember(Numbered(i));
    }
    EXPECT_EQ(history.Recent(), (Paths{Numbered(10), Numbered(9), Numbered(8), Numbered(7),
                                       Numbered(6), Numbered(5), Numbered(4), Numbered(3)}));

    // Opening or saving a listed map again moves it to the front, and nothing falls out.
    history.Remember(Numbered(5));
    // The path is normalised to /maps/level7.zmp before it is compared, so it moves the listed
    // entry instead of adding a ninth that would push level 3 out.
    history.Remember("/maps/other/../level7.zmp");
    EXPECT_EQ(history.Recent(), (Paths{Numbered(7), Numbered(5), Numbered(10), Numbered(9),
                                       Numbered(8), Numbered(6), Numbered(4), Numbered(3)}));
    // Taken from the normalised path, so no trace of /maps/other/.. is left.
    EXPECT_EQ(history.LastFolder(), "/maps");

    history.Forget(Numbered(10));
    // Forgetting an unlisted path changes nothing: eight entries less level 10 make seven, and
    // level 9 moves up to index 2.
    history.Forget("/maps/never listed.zmp");
    EXPECT_EQ(history.Recent().size(), 7u);
    EXPECT_EQ(history.Recent()[2], Numbered(9));

    history.ClearRecent();
    EXPECT_TRUE(history.Recent().empty());
    EXPECT_EQ(history.LastFolder(), "/maps");  // the dialogs still start there
}

TEST(FileHistoryTest, ListsAMapNamedRelativelyByItsAbsolutePath) {
    FileHistory history;
    history.Remember("castle.zmp");
    const std::string here = std::filesystem::current_path().string();
    // A relative path is resolved against the working directory, and the file need not exist for
    // that.
    EXPECT_EQ(history.Recent(), Paths{here + "/castle.zmp"});
    EXPECT_EQ(history.LastFolder(), here);
    // Forget has to normalise as Remember does, or this spelling would not match the entry.
    history.Forget("./castle.zmp");
    EXPECT_TRUE(history.Recent().empty());
}

TEST(FileHistoryTest, StoredListsAreCleanedOfWhatNoEditorWrote) {
    struct Case {
        const char* what;
        Paths stored;
        Paths kept;
    };
    // Unlike in Remember, a relative path is dropped here, not resolved, as the folder it once
    // belonged to is not stored with it. Of repeats the first one keeps its place, and beyond
    // eight the end of the list, its oldest part, is cut.
    const Case cases[] = {
        {"nothing stored", {}, {}},
        {"empty and relative entries", {"", "level.zmp", "/a.zmp", "@Invalid()"}, {"/a.zmp"}},
        {"repeats, also spelt differently",
         {"/a.zmp", "/b.zmp", "/x/../a.zmp"},
         {"/a.zmp", "/b.zmp"}},
        {"more than eight",
         {Numbered(1), Numbered(2), Numbered(3), Numbered(4), Numbered(5), Numbered(6), Numbered(7),
          Numbered(8), Numbered(9)},
         {Numbered(1), Numbered(2), Numbered(3), Numbered(4), Numbered(5), Numbered(6), Numbered(7),
          Numbered(8)}},
        {"spaces and non-ASCII letters",
         {"/Cartes du ch\xC3\xA2teau/\xC3\xA9t\xC3\xA9 1.zmp"},
         {"/Cartes du ch\xC3\xA2teau/\xC3\xA9t\xC3\xA9 1.zmp"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileHistory(c.stored, "/last").Recent(), c.kept) << c.what;
    }
}

TEST(FileHistoryTest, DialogsStartAtTheMapsFileOrTheFolderLastUsed) {
    FileHistory history;
    history.Remember("/old/place/level.zmp");
    Document untitled;
    // Without a file of its own the document gives no hint, so the folder last used decides, and
    // with no history the start is empty.
    EXPECT_EQ(OpenDialogStart(untitled, history), "/old/place");
    EXPECT_EQ(SaveDialogStart(untitled, history), "/old/place");
    EXPECT_EQ(OpenDialogStart(untitled, FileHistory{}), "");
    EXPECT_EQ(SaveDialogStart(untitled, FileHistory{}), "");

    Document named;
    named.SetFilePath("/maps/my castle.zmp");
    // The document's own file goes before the history. Open needs only its folder, while Save gets
    // the whole path.
    EXPECT_EQ(OpenDialogStart(named, history), "/maps");
    EXPECT_EQ(SaveDialogStart(named, history), "/maps/my castle.zmp");  // its name is offered
}

TEST(FileHistoryTest, CaptionsNumberTheItemsAndShowAmpersands) {
    EXPECT_EQ(RecentItemCaption(0, "/maps/level.zmp"), "&1 /maps/level.zmp");
    // The number is the index plus one, so the eight entries need one digit only. An ampersand in
    // a path is doubled, because a single one would mark the next letter as the shortcut.
    EXPECT_EQ(RecentItemCaption(7, "/Tom & Jerry/&a.zmp"), "&8 /Tom && Jerry/&&a.zmp");
}

TEST(FileHistoryTest, OnlyAFileNamedZmpIsAMapToDrop) {
    TempFolder folder;
    std::filesystem::create_directory(folder.File("folder.zmp"));
    struct Case {
        std::string path;
        bool isMap;
    };
    // The ending is compared without regard to case and must include the dot. A path that does not
    // exist still passes by its name, but an existing folder is refused.
    const Case cases[] = {
        {"/maps/level.zmp", true},
        {"/maps/LEVEL.Zmp", true},
        {"/maps/\xC3\xA9t\xC3\xA9 1.zmp", true},
        {"/maps/level.zmp.txt", false},
        {"/maps/level.txt", false},
        {"/maps/levelzmp", false},
        {"", false},
        {folder.File("folder.zmp"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsMapFile(c.path), c.isMap) << c.path;
    }
}

class OpenRecentMapTest : public ::testing::Test {
  protected:
    OpenRecentMapTest() {
        document.SetFilePath("/maps/current.zmp");
        document.SetName("current");
        // Remembered last comes first, so each test starts from gone, damaged, present. No file is
        // ever written for gone.
        history.Remember(present);
        history.Remember(damaged);
        history.Remember(gone);
        WriteBytes(present, MapFileContent(MapTextOf(Saved())));
        WriteBytes(damaged, "not a map");
    }

    static Map Saved() {
        Map grid;
        grid.Set(15, 500, 8);
        return grid;
    }

    // Must stay above the paths: members are initialised in the order of their declaration, and
    // the paths are made from this folder.
    TempFolder folder;
    const std::string present = folder.File("Ch\xC3\xA2teau d'\xC3\xA9t\xC3\xA9 1.zmp");
    const std::string damaged = folder.File("damaged.zmp");
    const std::string gone = folder.File("gone.zmp");
    Document document;
    FakePlatform platform;
    FileHistory history;
};

TEST_F(OpenRecentMapTest, LoadsTheMapAndMovesItToTheFront) {
    document.SetCell(0, 0, 1);
    zmap::test_support::TouchOptionList(document);
    platform.answers.push_back(MessageAnswer::Discard);
    ASSERT_TRUE(OpenRecentMap(document, platform, platform.options, history, present));
    ASSERT_EQ(platform.messages.size(), 1u);
    // The question names the map being left, not the one chosen.
    EXPECT_EQ(platform.messages[0].text, "Save The Changes To current Before Opening Another Map?");
    EXPECT_EQ(document.Grid(), Saved());
    EXPECT_EQ(document.FilePath(), present);
    // The name is the file name without its ending.
    EXPECT_EQ(document.Name(), "Ch\xC3\xA2teau d'\xC3\xA9t\xC3\xA9 1");
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(document.CanUndo());
    // From gone, damaged, present the opened map moves to the front and the others keep their
    // order.
    EXPECT_EQ(history.Recent(), (Paths{present, gone, damaged}));
}

TEST_F(OpenRecentMapTest, AFailedLoadShowsTheErrorAndOnlyAGoneFileLeavesTheList) {
    struct Case {
        std::string chosen;
        Paths left;
    };
    // The history is not reset between the cases, so the second builds on the list that the first
    // left whole.
    const Case cases[] = {
        {damaged, {gone, damaged, present}},
        {gone, {damaged, present}},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        EXPECT_FALSE(OpenRecentMap(document, platform, platform.options, history, c.chosen));
        // The document has no changes, so no question comes first and the one message is the
        // error.
        ASSERT_EQ(platform.messages.size(), 1u) << c.chosen;
        EXPECT_EQ(platform.messages[0].title, "Error Loading File:");
        EXPECT_NE(platform.messages[0].text.find(c.chosen), std::string::npos);
        EXPECT_EQ(history.Recent(), c.left) << c.chosen;
        EXPECT_EQ(document.FilePath(), "/maps/current.zmp");
    }
}

TEST_F(OpenRecentMapTest, NoToTheQuestionLoadsNothingAndKeepsTheList) {
    // A changed option is enough to make the document dirty and bring up the question.
    zmap::test_support::TouchOptionList(document);
    platform.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(OpenRecentMap(document, platform, platform.options, history, gone));
    EXPECT_EQ(platform.messages.size(), 1u);  // the question only
    // A tried load would have dropped the missing file, so the unchanged list shows that the
    // answer was heeded before the file was looked at.
    EXPECT_EQ(history.Recent(), (Paths{gone, damaged, present}));
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(document.FilePath(), "/maps/current.zmp");
}

}  // namespace
}  // namespace zmap
