// The window's keys with the platform's own key bindings: no key sequence belongs to two enabled
// menu items (or to an item and the map box's own keys), in build mode and in edit mode with a
// selection. The standard lists differ between desktops (the X11 list of Delete holds Ctrl+D), so
// these tests run once on the offscreen platform and once on a real X server.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <QStringList>
#include <QTest>
#include <map>
#include <memory>

#include "qt/map/MapView.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::SelectionOf;

class ShortcutsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zmap::test_support::UseIsolatedSettings();
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QAction* Item(const char* name) {
        return zmap::test_support::FindNamed<QAction>(window.get(), name);
    }

    // Who answers each key sequence now: every enabled, visible action of the window (menu items
    // and any other), every enabled shortcut object, and the map box for its own keys.
    std::map<QString, QStringList> KeyOwners() {
        std::map<QString, QStringList> owners;
        const auto add = [&](const QKeySequence& keys, const QString& owner) {
            if (!keys.isEmpty()) {
                owners[keys.toString(QKeySequence::PortableText)].append(owner);
            }
        };
        for (const QAction* action : window->findChildren<QAction*>()) {
            if (action->isEnabled() && action->isVisible()) {
                for (const QKeySequence& keys : action->shortcuts()) {
                    add(keys, action->objectName());
                }
            }
        }
        for (const QShortcut* shortcut : window->findChildren<QShortcut*>()) {
            if (shortcut->isEnabled()) {
                for (const QKeySequence& keys : shortcut->keys()) {
                    add(keys, shortcut->objectName());
                }
            }
        }
        for (const QKeySequence& keys : zmap::MapView::OwnKeys()) {
            add(keys, QStringLiteral("MapBox"));
        }
        return owners;
    }

    void ExpectEachKeyHasOneOwner(const char* state) {
        SCOPED_TRACE(state);
        for (const auto& [keys, owners] : KeyOwners()) {
            EXPECT_EQ(owners.size(), 1) << keys.toStdString() << " belongs to "
                                        << owners.join(QStringLiteral(", ")).toStdString();
        }
    }

    // Edit mode with the whole level selected and a block on the clipboard: every item that needs
    // a selection or something to paste is enabled.
    void SelectAndCopy() {
        QTest::mouseClick(zmap::test_support::FindNamed(window.get(), "Tool_1"), Qt::LeftButton);
        Item("SelectAllItm")->trigger();
        Item("CopyItm")->trigger();
        ASSERT_TRUE(Item("DeleteItm")->isEnabled());
        ASSERT_TRUE(Item("PasteItm")->isEnabled());
    }

    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(ShortcutsTest, NoTwoEnabledActionsOfTheWindowShareAKey) {
    ExpectEachKeyHasOneOwner("build mode, no selection");
    SelectAndCopy();
    ExpectEachKeyHasOneOwner("edit mode with a selection and a block to paste");
}

// Ctrl+D with a selection is still Save As; Delete answers to Del and Backspace only.
TEST_F(ShortcutsTest, SaveAsKeepsCtrlDWhileASelectionExists) {
    SelectAndCopy();
    EXPECT_EQ(Item("DeleteItm")->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}));
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_EQ(platform.saveDialogs.size(), 1u) << "Save As asked for a path";
    EXPECT_TRUE(SelectionOf(*window).area.has_value()) << "nothing was deleted";
}

}  // namespace
