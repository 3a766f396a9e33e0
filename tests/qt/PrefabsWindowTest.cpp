// The Prefabs window on its own: what it lists from the folder, what a click asks for, and its
// Rename and Delete. The main window's part (Save Selection As Prefab, the brush, a restart) is
// in PrefabsMainWindowTest.
#include "qt/toolwindows/PrefabsWindow.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "pictures/PictureLoader.h"
#include "storage/PrefabFiles.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"

namespace {

using zmap::test_support::TempFolder;

// Opens a real PrefabsWindow on a temporary folder with a scripted platform behind it, and checks
// the rows, the buttons and what its two callbacks receive. A test writes its prefab files, calls
// Open, then clicks rows; the callbacks append to chosen and reports, which live in the fixture.
// Typed names and a Yes are queued on the platform before the click that asks for them. Rows come
// in name order, so a row number can mean another prefab after a rename or a new file.
class PrefabsWindowTest : public ::testing::Test {
  protected:
    PrefabsWindowTest() {
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(zmap::LoadPictures(pictures, error)) << error;
        platform.prefabFolder = home.File("prefabs");
    }

    std::unique_ptr<zmap::PrefabsWindow> Open() {
        // The fake platform fills both platform parameters. The callbacks capture this, so the
        // window must go before the fixture does; each test holds it in a local pointer, and the
        // null parent leaves that pointer the sole owner.
        auto window = std::make_unique<zmap::PrefabsWindow>(
            platform, platform, pictures,
            [this](const zmap::Block& block, const std::string& name) {
                chosen.push_back({block, name});
            },
            [this](const std::string& text) { reports.push_back(text); }, nullptr);
        window->show();
        return window;
    }
    static QListWidget* List(QWidget* window) {
        return window->findChild<QListWidget*>(QStringLiteral("List_Prefabs"));
    }
    static QStringList Texts(QWidget* window) {
        QStringList texts;
        for (int i = 0; i < List(window)->count(); ++i) {
            texts << List(window)->item(i)->text();
        }
        return texts;
    }
    static void Click(QWidget* window, int row) {
        QListWidget* list = List(window);
        // visualItemRect answers in viewport coordinates, so the click goes to the viewport and
        // not to the list itself.
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    TempFolder home;
    zmap::Pictures pictures;
    zmap::test_support::FakePlatform platform;
    std::vector<std::pair<zmap::Block, std::string>> chosen;
    std::vector<std::string> reports;
};

TEST_F(PrefabsWindowTest, ItListsThePrefabsWithTheirPicturesAndTheUnreadableOnesWithWhy) {
    // The -1 cell has to survive the trip through the file, as the click further down compares the
    // whole block.
    const zmap::Block gate{2, 3, {1, -1, 1, 1, 4, 1}};
    ASSERT_TRUE(zmap::WritePrefab(platform.prefabFolder, "Gate", gate).Ok());
    ASSERT_TRUE(
        zmap::WritePrefab(platform.prefabFolder, "Tower", zmap::Block{3, 1, {1, 1, 1}}).Ok());
    zmap::test_support::WriteBytes(platform.prefabFolder + "/Broken.zprefab", "zmapedit-block 9");
    // One byte over the limit, the smallest size that must be refused.
    zmap::test_support::WriteBytes(platform.prefabFolder + "/Huge.zprefab",
                                   std::string(zmap::kLongestPrefabFile + 1, '1'));
    auto window = Open();
    EXPECT_EQ(window->objectName(), QStringLiteral("Form_Prefabs"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Prefabs"));
    EXPECT_EQ(Texts(window.get()),
              (QStringList{"Broken (unreadable: the file is not a block)", "Gate",
                           "Huge (unreadable: the file is larger than 64 KiB)", "Tower"}));
    EXPECT_TRUE(List(window.get())->item(0)->icon().isNull());
    EXPECT_FALSE(List(window.get())->item(1)->icon().isNull());
    EXPECT_FALSE(List(window.get())->item(3)->icon().isNull());

    Click(window.get(), 1);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].first, gate);
    EXPECT_EQ(chosen[0].second, "Gate");
    Click(window.get(), 0);
    EXPECT_EQ(chosen.size(), 1u) << "an unreadable prefab is never a brush";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "The prefab Broken cannot be read: the file is not a block.");

    // Prefabs kept meanwhile (by another editor) show when the window is shown again.
    window->hide();
    // Arch sorts ahead of Broken, so a fresh listing has it in the first row.
    ASSERT_TRUE(zmap::WritePrefab(platform.prefabFolder, "Arch", gate).Ok());
    window->show();
    EXPECT_EQ(Texts(window.get()).first(), QStringLiteral("Arch"));
}

TEST_F(PrefabsWindowTest, RenameAndDeleteActOnTheCurrentPrefabAfterAsking) {
    ASSERT_TRUE(zmap::WritePrefab(platform.prefabFolder, "Gate", zmap::Block{1, 1, {1}}).Ok());
    ASSERT_TRUE(zmap::WritePrefab(platform.prefabFolder, "Tower", zmap::Block{1, 1, {2}}).Ok());
    auto window = Open();
    auto* rename = window->findChild<QPushButton*>(QStringLiteral("Btn_RenamePrefab"));
    auto* remove = window->findChild<QPushButton*>(QStringLiteral("Btn_DeletePrefab"));
    EXPECT_FALSE(rename->isEnabled()) << "nothing current yet";
    EXPECT_FALSE(remove->isEnabled());

    Click(window.get(), 1);
    ASSERT_TRUE(rename->isEnabled());
    // Queued first, since the rename asks for the name while the click is still being handled.
    platform.typedTexts.push_back("Castle tower");
    QTest::mouseClick(rename, Qt::LeftButton);
    EXPECT_EQ(platform.initialTexts.back(), "Tower");
    EXPECT_EQ(Texts(window.get()), (QStringList{"Castle tower", "Gate"}));
    EXPECT_EQ(reports.back(), "Renamed the prefab Tower to Castle tower.");

    // Castle tower now sorts ahead of Gate, so row 1 is Gate.
    Click(window.get(), 1);
    QTest::mouseClick(remove, Qt::LeftButton);  // the question answered No
    EXPECT_EQ(Texts(window.get()), (QStringList{"Castle tower", "Gate"}));
    platform.answers.push_back(zmap::MessageAnswer::Yes);
    // No new click on the list: Gate is still current after the refusal.
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(Texts(window.get()), (QStringList{"Castle tower"}));
    EXPECT_EQ(reports.back(), "Deleted the prefab Gate.");
    // The folder itself must agree with the list: neither the old Tower file nor Gate remains.
    EXPECT_EQ(home.Names("prefabs"), (std::vector<std::string>{"Castle tower.zprefab"}));
}

}  // namespace
