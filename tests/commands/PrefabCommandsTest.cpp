/*
 * Runs the commands that save, rename and delete prefabs against a scripted platform, and judges
 * them by the text they return, the message boxes they raise and the prefabs then listed from
 * disk. Typed texts and answers are queued before a command runs, so the order of the queueing is
 * the script of the dialog. An empty returned text means that the command changed nothing.
 * Messages pile up on the platform, which is why tests clear them before they count again.
 */
#include "commands/PrefabCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::TempFolder;

class PrefabCommandsTest : public ::testing::Test {
  protected:
    PrefabCommandsTest() {
        platform.prefabFolder = home.File("prefabs");
        // The two cells differ in row and in column, so swapped axes or a wrong origin would show
        // in the saved block.
        document.SetCell(15, 10, 1);
        document.SetCell(14, 11, 4);
        // Setting up the cells made the document dirty; cleaned here, a later dirty flag can only
        // come from the command.
        document.MarkClean();
        // Top row 14, left column 10, 2 rows and 3 columns: rows 14 to 15 and columns 10 to 12,
        // which takes in both cells.
        selection.area = CellArea{14, 10, 2, 3};
    }

    // A typed std::nullopt stands for a cancelled prompt.
    std::string Save(std::optional<std::string> typed) {
        platform.typedTexts.push_back(std::move(typed));
        return SaveSelectionAsPrefab(document, selection, platform, platform);
    }
    std::vector<StoredPrefab> Listed() const { return ListPrefabs(platform.prefabFolder); }

    TempFolder home;
    FakePlatform platform;
    Document document;
    Selection selection;
};

TEST_F(PrefabCommandsTest, SaveKeepsTheSelectedCellsUnderTheTypedName) {
    // The message gives columns before rows, while CellArea and Block put the rows first. The
    // blanks around the typed name are cut off.
    EXPECT_EQ(Save("  Gate "), "Saved the prefab Gate (3 \u00d7 2 cells).");
    ASSERT_EQ(platform.prompts.size(), 1u);
    EXPECT_EQ(platform.prompts[0].first, "Name of the prefab:");
    EXPECT_EQ(platform.prompts[0].second, "Save Selection As Prefab");
    const std::vector<StoredPrefab> prefabs = Listed();
    ASSERT_EQ(prefabs.size(), 1u);
    EXPECT_EQ(prefabs[0].name, "Gate");
    // Stored row by row: row 14 gives -1, 4, -1 and row 15 gives 1, -1, -1, where -1 is an empty
    // cell.
    EXPECT_EQ(prefabs[0].block, (Block{2, 3, {-1, 4, -1, 1, -1, -1}}));
    EXPECT_FALSE(document.IsDirty()) << "keeping a prefab is no edit of the map";
}

TEST_F(PrefabCommandsTest, SaveChangesNothingWhenCancelledRefusedOrNotToReplace) {
    ASSERT_FALSE(Save("Gate").empty());
    const std::string kept = test_support::ReadBytes(Listed()[0].path);
    // Another selection than the one saved, so a file replaced by mistake would differ in its
    // bytes.
    selection.area = CellArea{0, 0, 1, 1};
    const struct {
        const char* name;
        std::optional<std::string> typed;
        std::optional<MessageAnswer> replace;  // the answer to the question, when asked
        const char* message;                   // the message box, if any
    } cases[] = {
        {"cancelled", std::nullopt, std::nullopt, nullptr},
        {"blank", " ", std::nullopt, "A prefab needs a name."},
        {"too long", std::string(61, 'x'), std::nullopt,
         "A prefab's name has at most 60 characters."},
        {"same name, No", "Gate", MessageAnswer::No, "A prefab named Gate exists. Replace it?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.messages.clear();
        // An answer is queued only where a question is due, so none is left over for a later case.
        if (c.replace) {
            platform.answers.push_back(*c.replace);
        }
        EXPECT_EQ(Save(c.typed), "");
        if (c.message) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, c.message);
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
        ASSERT_EQ(Listed().size(), 1u);
        EXPECT_EQ(test_support::ReadBytes(Listed()[0].path), kept);
    }
    // The same name and selection as in the last refused case; only the answer differs, so the
    // block shrinks to the one empty cell.
    platform.answers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(Save("Gate"), "Saved the prefab Gate (1 \u00d7 1 cells).");
    EXPECT_EQ(Listed()[0].block, (Block{1, 1, {-1}}));
}

TEST_F(PrefabCommandsTest, SaveNeedsASelectionAndAFolder) {
    selection.area.reset();
    EXPECT_EQ(Save("Gate"), "");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Select the cells to keep first.");
    // The selection is checked before the name is asked for.
    EXPECT_TRUE(platform.prompts.empty());

    selection.area = CellArea{0, 0, 1, 1};
    platform.prefabFolder.clear();
    platform.messages.clear();
    EXPECT_EQ(Save("Gate"), "");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "There is no data folder to keep prefabs in.");

    // A plain file cannot have a folder below it, so making the prefab folder fails for every
    // user.
    test_support::WriteBytes(home.File("file"), "in the way");
    platform.prefabFolder = home.File("file/prefabs");
    platform.messages.clear();
    EXPECT_EQ(Save("Gate"), "");
    ASSERT_EQ(platform.messages.size(), 1u);
    // Only the start is compared, since the system's reason follows it.
    EXPECT_EQ(platform.messages[0].text.rfind("Could not keep the prefab Gate: ", 0), 0u)
        << platform.messages[0].text;
}

TEST_F(PrefabCommandsTest, RenameStartsFromTheOldNameAndDeleteAsksFirst) {
    ASSERT_FALSE(Save("Gate").empty());
    ASSERT_FALSE(Save("Tower").empty());

    platform.typedTexts.push_back("Tower");
    // The name of another prefab is refused, with no offer to replace it as saving gives.
    EXPECT_EQ(RenameStoredPrefab(Listed()[0], platform), "");
    EXPECT_EQ(platform.initialTexts.back(), "Gate");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Could not rename the prefab Gate: a prefab named Tower exists already.");
    platform.typedTexts.push_back(std::nullopt);
    EXPECT_EQ(RenameStoredPrefab(Listed()[0], platform), "");
    platform.typedTexts.push_back("Castle gate");
    EXPECT_EQ(RenameStoredPrefab(Listed()[0], platform), "Renamed the prefab Gate to Castle gate.");
    ASSERT_EQ(Listed().size(), 2u);
    EXPECT_EQ(Listed()[0].name, "Castle gate");

    platform.messages.clear();
    // No answer is queued, and the platform then answers No.
    EXPECT_EQ(DeleteStoredPrefab(Listed()[1], platform), "") << "No: kept";
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Delete the prefab Tower? It cannot be had back.");
    EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNo);
    ASSERT_EQ(Listed().size(), 2u);
    platform.answers.push_back(MessageAnswer::Yes);
    EXPECT_EQ(DeleteStoredPrefab(Listed()[1], platform), "Deleted the prefab Tower.");
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0].name, "Castle gate");
}

}  // namespace
}  // namespace zmap
