// The map box shows a new frame only when a notice asks for one. Driven through a walk of
// states with real input (pointer, buttons, keys, menu items, tools, the background list), the
// box must show after every step exactly the frame that a fresh composition of the window's
// state gives: a change that was not announced would leave the last frame on the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/WindowTools.h"
#include "pictures/PictureLoader.h"
#include "qt/system/CanvasImage.h"
#include "qt/window/MainWindow.h"
#include "support/FakePlatform.h"
#include "support/IsolatedSettings.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"
#include "view/ViewGeometry.h"

namespace {

class FrameNoticesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        zmap::test_support::UseIsolatedSettings();
        std::string error;
        ASSERT_TRUE(zmap::LoadPictures(pictures, error)) << error;
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
    }
    void TearDown() override { window.reset(); }

    QWidget* Box() { return zmap::test_support::FindNamed(window.get(), "MapBox"); }
    static QPoint Cell(int column, int row) { return zmap::test_support::MapCell(column, row); }
    void Move(QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        zmap::test_support::SendMove(Box(), at, buttons, modifiers);
    }
    void Click(const char* name) {
        QTest::mouseClick(zmap::test_support::FindNamed(window.get(), name), Qt::LeftButton,
                          Qt::NoModifier, QPoint(5, 5));
    }
    void Trigger(const char* name) {
        zmap::test_support::FindNamed<QAction>(window.get(), name)->trigger();
    }
    void Background(const char* text) {
        auto* list = zmap::test_support::FindNamed<QComboBox>(window.get(), "Drop_MapBGColor");
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QString::fromLatin1(text));
        background = zmap::BackgroundAfter(text, background);
    }

    // What the box shows now, against the frame composed afresh from the window's state.
    void ExpectShownFrameIsCurrent(const std::string& step) {
        QCoreApplication::processEvents();
        const QImage shown = Box()
                                 ->grab(QRect(2, 2, zmap::kSurfaceWidth, zmap::kSurfaceHeight))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        zmap::Canvas reference(zmap::kSurfaceWidth, zmap::kSurfaceHeight);
        zmap::ScaledPictures scaled;
        const zmap::WindowState& state = window->state();
        const std::optional<zmap::ToolPreview> preview = zmap::ToolPreviewOf(state);
        zmap::ComposeFrame({window->document(), state.view, state.scrollBar,
                            state.tools.InBuildMode(), background, &state.selection, state.showGrid,
                            state.screenColumn, preview ? &*preview : nullptr, &state.pieceMarks},
                           pictures, reference, scaled);
        const QImage expected = zmap::WrapCanvas(reference).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, expected) << step;
    }

    zmap::test_support::FakePlatform platform;
    zmap::Pictures pictures;
    zmap::Pixel background = zmap::Rgb(255, 255, 255);
    std::unique_ptr<zmap::MainWindow> window;
};

TEST_F(FrameNoticesTest, EveryStepShowsTheFrameOfTheStateItLeft) {
    const QPoint rightArrow(2 + zmap::ViewGeometry{}.RightArrowLeft() + 10, 2 + 266);
    const QPoint downArrow(2 + 635, 2 + 246);
    const QPoint horizontalTab(2 + 50, 2 + 266);
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"the cursor moves", [&] { Move(Cell(5, 3)); }},
        {"a piece is chosen", [&] { Click("Tile_9"); }},
        {"a piece is placed",
         [&] { QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(5, 3)); }},
        {"right button erases",
         [&] { QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(5, 3)); }},
        {"undo", [&] { Trigger("UndoItm"); }},
        {"redo", [&] { Trigger("RedoItm"); }},
        {"zoom tool", [&] { Click("Tool_2"); }},
        {"zoom item", [&] { Trigger("Zoom300Itm"); }},
        {"zoom standard", [&] { Trigger("ZoomStdItm"); }},
        {"a key scrolls", [&] { QTest::keyClick(Box(), Qt::Key_Right); }},
        {"over an arrow", [&] { Move(rightArrow); }},
        {"an arrow pressed",
         [&] { QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, rightArrow); }},
        {"an arrow released",
         [&] { QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, rightArrow); }},
        {"the other arrow", [&] { QTest::mouseClick(Box(), Qt::LeftButton, {}, downArrow); }},
        {"over a tab", [&] { Move(horizontalTab); }},
        {"a tab dragged",
         [&] {
             QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, horizontalTab);
             Move(horizontalTab + QPoint(30, 0), Qt::LeftButton);
         }},
        {"a tab let go",
         [&] {
             QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier,
                                 horizontalTab + QPoint(30, 0));
         }},
        {"the wheel zooms",
         [&] {
             QWheelEvent wheel(QPointF(Cell(4, 4)), Box()->mapToGlobal(QPointF(Cell(4, 4))),
                               QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(Box(), &wheel);
         }},
        {"the grid on", [&] { Trigger("ShowGridItm"); }},
        {"the grid off", [&] { Trigger("ShowGridItm"); }},
        {"a dark background", [&] { Background("Black"); }},
        {"typed text keeps it", [&] { Background("typed"); }},
        {"a grey background", [&] { Background("Light Gry"); }},
        {"edit mode", [&] { Click("Tool_1"); }},
        {"a selection dragged",
         [&] {
             QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, Cell(1, 1));
             Move(Cell(6, 4), Qt::LeftButton);
         }},
        {"the selection made",
         [&] { QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, Cell(6, 4)); }},
        {"the selection nudged", [&] { QTest::keyClick(Box(), Qt::Key_Down); }},
        {"deselected", [&] { Trigger("DeselectItm"); }},
        {"select all", [&] { Trigger("SelectAllItm"); }},
        {"build mode", [&] { Click("Tool_0"); }},
        {"a Shift stroke",
         [&] {
             Click("Tile_4");
             Move(Cell(2, 12), Qt::NoButton, Qt::ShiftModifier);
             Move(Cell(8, 12), Qt::NoButton, Qt::ShiftModifier);
         }},
        {"the stroke ends", [&] { Move(Cell(8, 11)); }},
        {"the rectangle tool", [&] { Trigger("ToolRectangleItm"); }},
        {"a rectangle dragged",
         [&] {
             QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, Cell(10, 2));
             Move(Cell(14, 5), Qt::LeftButton);
         }},
        {"the rectangle drawn",
         [&] { QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, Cell(14, 5)); }},
        {"the pointer leaves the map",
         [&] {
             QEvent leave(QEvent::Leave);
             QApplication::sendEvent(Box(), &leave);
         }},
    };
    ExpectShownFrameIsCurrent("start");
    for (const Step& step : steps) {
        step.act();
        ExpectShownFrameIsCurrent(step.what);
    }
}

}  // namespace
