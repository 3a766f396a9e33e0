/*
 * These tests drive the ground and ceiling builder dialog through its own controls and check what
 * it does to the document. The fixture owns the document, the tool state and a scripted platform,
 * and hands them to each dialog, so a test can change them behind an open dialog and read the
 * result from the grid. A run opens a dialog, works its scroll bar and buttons, then calls Settle,
 * because a closed dialog is deleted only when its deferred delete event is delivered. The
 * selected slot has to be set before the dialog opens, since that is the piece it builds with.
 */
#include "qt/dialogs/BuilderDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/ToolState.h"
#include "model/Document.h"
#include "model/TileCatalogue.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"

namespace {

using zmap::Strip;

// The tests reach the controls by object name, not through accessors of the dialog, so renaming a
// control in the dialog means renaming it here too.
class BuilderDialogTest : public ::testing::Test {
  protected:
    // Opens a builder as the main window would: shown, modal to its parent window.
    QPointer<zmap::BuilderDialog> Open(Strip strip) {
        // The main window becomes the parent and the caller gets only a QPointer, which turns null
        // when the dialog is destroyed. That is how the tests tell a discarded dialog from a
        // hidden one.
        auto* dialog = new zmap::BuilderDialog(strip, document, tools, platform, &mainWindow);
        dialog->show();
        return dialog;
    }

    // Lets a closed dialog's deferred deletion happen.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // findChild gives null for an unknown name, and the callers use the result without a check.
    static QScrollBar* Height(QWidget* dialog) {
        return dialog->findChild<QScrollBar*>(QStringLiteral("Scroll_Height"));
    }
    static QPushButton* Button(QWidget* dialog, const char* name) {
        return dialog->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Reads the caption anew at each call, so call it after the change under test.
    static QString Step2(QWidget* dialog) {
        return dialog->findChild<QLabel*>(QStringLiteral("Lbl_Step2"))->text();
    }

    // Opens a builder, sets the height and presses Ok; true when the dialog went away.
    bool Build(Strip strip, int height) {
        // The piece is fixed here, so tools.selectedSlot must hold the wanted slot before Build is
        // called.
        QPointer<zmap::BuilderDialog> dialog = Open(strip);
        Height(dialog)->setValue(height);
        QTest::mouseClick(Button(dialog, "Btn_Ok"), Qt::LeftButton);
        // Without this the pointer would still be set after a successful Ok, and Build would
        // return false.
        Settle();
        return dialog.isNull();
    }

    // Declared first and so destroyed last. A dialog left open would be deleted by this parent
    // after the document, tools and platform it was given are gone, so tests close their dialogs
    // before they end.
    QWidget mainWindow;
    zmap::Document document;
    zmap::ToolState tools;
    zmap::test_support::FakePlatform platform;
};

// Height 10 gives the ground rows 6 to 15 and the ceiling rows 0 to 9. The ceiling is built
// second, so it takes the shared rows 6 to 9.
TEST_F(BuilderDialogTest, GroundThenCeilingFillTheirStripsAndTheLaterFillWinsTheOverlap) {
    constexpr int16_t kGroundSlot = 3;
    constexpr int16_t kCeilingSlot = 41;
    document.SetCell(0, 250, 7);   // above both strips: overwritten by the ceiling
    document.SetCell(15, 500, 7);  // overwritten by the ground

    tools.selectedSlot = kGroundSlot;
    EXPECT_TRUE(Build(Strip::Ground, 10));
    EXPECT_TRUE(document.IsDirty());
    tools.selectedSlot = kCeilingSlot;
    EXPECT_TRUE(Build(Strip::Ceiling, 10));

    for (int row = 0; row < zmap::kRows; ++row) {
        const int16_t expected = row <= 9 ? kCeilingSlot : kGroundSlot;  // rows 6..9 overlap
        for (int column = 0; column < zmap::kColumns; ++column) {
            // ASSERT stops at the first wrong cell, where EXPECT would report thousands of them if
            // a whole strip were missing.
            ASSERT_EQ(document.Grid().Get(row, column), expected) << row << ", " << column;
        }
    }
    EXPECT_TRUE(document.IsDirty());
    EXPECT_TRUE(platform.messages.empty());
}

// Both strips share one document here, so the second round also relies on the first having left it
// empty and clean.
TEST_F(BuilderDialogTest, WithoutAPieceItSaysSoAndCannotBeConfirmed) {
    for (Strip strip : {Strip::Ground, Strip::Ceiling}) {
        tools.selectedSlot = -1;  // edit mode
        QPointer<zmap::BuilderDialog> dialog = Open(strip);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Lbl_Piece"))->text().toStdString(),
                  "No piece chosen. Choose a piece in the palette first.");
        EXPECT_FALSE(Button(dialog, "Btn_Ok")->isEnabled());
        Height(dialog)->setValue(4);
        // The scroll bar has no use for Return, so the key travels on to the dialog. This tries
        // the keyboard way to Ok while the button is disabled; the keypad's Enter follows below.
        QTest::keyClick(Height(dialog), Qt::Key_Return);
        // A piece chosen while it is open changes nothing: it was opened without one.
        tools.selectedSlot = 12;
        QTest::keyClick(Height(dialog), Qt::Key_Enter);
        // Delivers a pending deletion first, so a dialog that had closed by mistake would show up
        // as null in the next check.
        Settle();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(document.Grid(), zmap::Map{});
        EXPECT_FALSE(document.IsDirty());
        EXPECT_TRUE(platform.messages.empty());
        dialog->close();
        Settle();
    }
}

// A designer chose the ground piece, opened the builder, then clicked another piece to look at
// it: the builder still builds with the piece it named.
TEST_F(BuilderDialogTest, ItBuildsWithThePieceChosenWhenItOpenedAndNamesIt) {
    // Slot 0 is a real piece, unlike the -1 of edit mode, so this also catches code that takes
    // zero for no choice.
    constexpr int16_t kGround = 0;  // Earth
    constexpr int16_t kPipeRight = 20;
    tools.selectedSlot = kGround;
    QPointer<zmap::BuilderDialog> dialog = Open(Strip::Ground);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Lbl_Piece"))->text().toStdString(),
              "Piece: " + std::string(zmap::PieceName(kGround)));
    tools.selectedSlot = kPipeRight;
    // Height 3 fills rows 13 to 15 of the 16, so row 13 is the top of the ground and row 12 the
    // first one left alone.
    Height(dialog)->setValue(3);
    QTest::mouseClick(Button(dialog, "Btn_Ok"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(dialog.isNull());
    // The first column, one in the middle and the last one, to show that the strip runs the full
    // width.
    for (int column : {0, 250, 500}) {
        EXPECT_EQ(document.Grid().Get(13, column), kGround);
        EXPECT_EQ(document.Grid().Get(12, column), zmap::kEmptyCell);
    }
}

// The height has the focus from the start: the arrow keys set it and Enter builds; Esc leaves.
TEST_F(BuilderDialogTest, TheHeightHasTheFocusEnterIsOkAndEscIsCancel) {
    tools.selectedSlot = 4;
    for (Qt::Key confirm : {Qt::Key_Return, Qt::Key_Enter}) {
        // Starts each round empty; otherwise the ceiling from the Return round would satisfy the
        // checks of the Enter round.
        document = zmap::Document{};
        QPointer<zmap::BuilderDialog> dialog = Open(Strip::Ceiling);
        // focusWidget names the child that holds the focus within this window, even if the window
        // itself is not the active one.
        QWidget* focus = dialog->focusWidget();
        ASSERT_EQ(focus, Height(dialog));
        // Two steps take the height from 1 to 3, which fills rows 0 to 2 and leaves row 3 empty.
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, confirm);
        Settle();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_EQ(document.Grid().Get(2, 100), 4);
        EXPECT_EQ(document.Grid().Get(3, 100), zmap::kEmptyCell);
    }
    document = zmap::Document{};
    QPointer<zmap::BuilderDialog> dialog = Open(Strip::Ground);
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(document.Grid(), zmap::Map{});
}

TEST_F(BuilderDialogTest, CancelAndTheCloseBoxChangeNothingAndDiscardTheDialog) {
    // Each closer gets a dialog of its own, since closing discards it.
    const std::vector<std::function<void(zmap::BuilderDialog*)>> closers = {
        [](zmap::BuilderDialog* d) { QTest::mouseClick(Button(d, "Btn_Cancle"), Qt::LeftButton); },
        [](zmap::BuilderDialog* d) { d->close(); },  // the title-bar close box
        [](zmap::BuilderDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
    };
    tools.selectedSlot = 9;
    // A cell inside the ground strip plus a clean mark: a stray build would replace the 2 with
    // slot 9, and a stray write would set the dirty flag.
    document.SetCell(15, 3, 2);
    document.MarkClean();
    // A copy, not a reference, or the comparison below would set the grid against itself.
    const zmap::Map before = document.Grid();
    for (const auto& closeIt : closers) {
        for (Strip strip : {Strip::Ground, Strip::Ceiling}) {
            QPointer<zmap::BuilderDialog> dialog = Open(strip);
            Height(dialog)->setValue(7);
            closeIt(dialog);
            Settle();
            EXPECT_TRUE(dialog.isNull());
            EXPECT_EQ(document.Grid(), before);
            EXPECT_FALSE(document.IsDirty());
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(BuilderDialogTest, HeightCaptionFollowsEveryKindOfChange) {
    // Wraps a key press as a change to run later, when the case's own dialog exists.
    const auto key = [](Qt::Key k) { return [k](QScrollBar* s) { QTest::keyClick(s, k); }; };
    // Puts the bar at a value first and then runs the change, for cases that can't start from the
    // initial 1.
    const auto from = [](int value, std::function<void(QScrollBar*)> then) {
        return [value, then](QScrollBar* s) {
            s->setValue(value);
            then(s);
        };
    };
    const auto click = [](int x) {
        // The bar is 33 high, so y 16 is its middle; x alone decides whether the arrow, the page
        // area or the thumb is hit.
        return [x](QScrollBar* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(x, 16)); };
    };
    // Arrows move by 1 and pages by 5, held within 1 to 15: page down from 1 gives 6, page up from
    // 8 gives 3, and page down from 14 stops at 15 instead of 19.
    const struct {
        Strip strip;
        const char* name;
        std::function<void(QScrollBar*)> change;
        const char* caption;
    } cases[] = {
        {Strip::Ground, "no change", [](QScrollBar*) {}, "Choose Ground Height: (1)"},
        {Strip::Ceiling, "no change", [](QScrollBar*) {}, "Choose Ceiling Height: (1)"},
        {Strip::Ground, "right arrow key", key(Qt::Key_Right), "Choose Ground Height: (2)"},
        {Strip::Ceiling, "left arrow key", from(8, key(Qt::Key_Left)),
         "Choose Ceiling Height: (7)"},
        {Strip::Ground, "page down key", key(Qt::Key_PageDown), "Choose Ground Height: (6)"},
        {Strip::Ground, "page up key", from(8, key(Qt::Key_PageUp)), "Choose Ground Height: (3)"},
        {Strip::Ceiling, "end key", key(Qt::Key_End), "Choose Ceiling Height: (15)"},
        {Strip::Ceiling, "page past the end", from(14, key(Qt::Key_PageDown)),
         "Choose Ceiling Height: (15)"},
        {Strip::Ground, "home key", from(9, key(Qt::Key_Home)), "Choose Ground Height: (1)"},
        {Strip::Ground, "right arrow button", click(297 - 5), "Choose Ground Height: (2)"},
        {Strip::Ceiling, "page area right of the thumb", click(250), "Choose Ceiling Height: (6)"},
        {Strip::Ground, "thumb drag",
         [](QScrollBar* s) {
             // The thumb is held and not released, so the caption has to follow during the drag
             // itself.
             s->setSliderDown(true);
             s->setSliderPosition(3);
         },
         "Choose Ground Height: (3)"},
    };
    for (const auto& c : cases) {
        // A fresh dialog for each case, so each change starts from height 1.
        QPointer<zmap::BuilderDialog> dialog = Open(c.strip);
        c.change(Height(dialog));
        EXPECT_EQ(Step2(dialog).toStdString(), c.caption) << c.name;
        dialog->close();
        Settle();
    }
}

struct Control {
    const char* name;
    const char* kind;  // Qt class name
    QRect place;
    const char* text;  // caption of a label or button; empty for the scroll bar
};

// Returns void because ASSERT needs it. A missing control ends this function only: the controls
// after it go unchecked, while the calling test carries on.
void ExpectLayout(QWidget* window, const std::vector<Control>& controls) {
    for (const Control& c : controls) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        // Compares the exact class name, so a subclass with its own meta-object would fail even
        // though qobject_cast below accepts it.
        EXPECT_STREQ(widget->metaObject()->className(), c.kind) << c.name;
        EXPECT_EQ(widget->geometry(), c.place) << c.name;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
        }
        EXPECT_EQ(text.toStdString(), c.text) << c.name;
    }
}

TEST_F(BuilderDialogTest, WindowsHaveTheirNamesCaptionsAndControlPlaces) {
    const char* kStep1 = "Make Sure You Have Selected A Tile In The Peices Box...";
    const struct {
        Strip strip;
        const char* name;
        const char* caption;
        const char* step2;
        const char* warning;
    } windows[] = {
        {Strip::Ground, "Form_BuildGround", "Ground Builder:", "Choose Ground Height: (1)",
         "Warning: Building A Ground Will Replace / Overwrite Any Tiles That It May Overlap!"},
        {Strip::Ceiling, "Form_BuildCeiling", "Ceiling Builder:", "Choose Ceiling Height: (1)",
         "Warning: Building A Ceiling Will Replace / Overwrite Any Tiles That It May Overlap!"},
    };
    for (const auto& w : windows) {
        QPointer<zmap::BuilderDialog> dialog = Open(w.strip);
        EXPECT_EQ(dialog->objectName().toStdString(), w.name);
        EXPECT_EQ(dialog->windowTitle().toStdString(), w.caption);
        EXPECT_EQ(dialog->size(), QSize(312, 149));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
        EXPECT_EQ(dialog->windowType(), Qt::Dialog) << "kept over its owner";
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->parentWidget(), &mainWindow);
        // This test sets no slot, so the expected "Piece: Earth" rests on slot 0 being what a new
        // ToolState has selected.
        ExpectLayout(dialog, {
                                 {"Lbl_Step1", "QLabel", {8, 8, 297, 17}, kStep1},
                                 {"Lbl_Step2", "QLabel", {8, 32, 161, 17}, w.step2},
                                 {"Scroll_Height", "QScrollBar", {8, 48, 297, 33}, ""},
                                 {"Btn_Ok", "QPushButton", {8, 88, 81, 25}, "Ok"},
                                 {"Btn_Cancle", "QPushButton", {88, 88, 81, 25}, "Cancel"},
                                 {"Lbl_Warn", "QLabel", {8, 120, 297, 25}, w.warning},
                                 {"Lbl_Piece", "QLabel", {176, 88, 129, 25}, "Piece: Earth"},
                             });

        QScrollBar* height = Height(dialog);
        EXPECT_EQ(height->orientation(), Qt::Horizontal);
        EXPECT_EQ(height->minimum(), 1);
        // One less than the 16 rows, so even the tallest strip leaves a row free.
        EXPECT_EQ(height->maximum(), 15);
        EXPECT_EQ(height->singleStep(), 1);
        EXPECT_EQ(height->pageStep(), 5);
        EXPECT_EQ(height->value(), 1);
        auto* warn = dialog->findChild<QLabel*>(QStringLiteral("Lbl_Warn"));
        EXPECT_EQ(warn->palette().color(QPalette::WindowText), QColor(Qt::red));
        dialog->close();
        Settle();
    }
}

}  // namespace
