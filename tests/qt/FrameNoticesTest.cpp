// The map box shows a new frame only when a notice asks for one, and repaints only the parts
// the notice's change touches. Driven through a walk of states with real input (pointer,
// buttons, keys, menu items, tools, the background list, questions), the screen must show after
// every step exactly the frame that a fresh composition of the window's state gives: a change
// that was not announced, or a part it touched that was not repainted, would leave some of the
// last frame on the screen. The shown frame is read back from the window's backing store, as it
// was flushed, at the default size and in a window of a 1600 x 1200 screen, with and without
// the level overview and the calculator screen open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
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
#include "support/WindowInsides.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"
#include "view/ViewGeometry.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::StateOf;
using zmap::test_support::ViewOf;

// The smallest rectangle around the pixels in which two images of one size differ.
std::string DifferingPart(const QImage& a, const QImage& b) {
    QRect part;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                part |= QRect(x, y, 1, 1);
            }
        }
    }
    return std::to_string(part.x()) + "," + std::to_string(part.y()) + " " +
           std::to_string(part.width()) + "x" + std::to_string(part.height());
}

struct WindowSetting {
    const char* name;
    bool filling;      // the window as large as a 1600 x 1200 screen
    bool toolWindows;  // the level overview and the calculator screen open
};

class FrameNoticesTest : public ::testing::TestWithParam<WindowSetting> {
  protected:
    void SetUp() override {
        zmap::test_support::UseIsolatedSettings();
        std::string error;
        ASSERT_TRUE(zmap::LoadPictures(pictures, error)) << error;
        window = std::make_unique<zmap::MainWindow>(platform);
        StateOf(*window).Subscribe([this](unsigned /*changes*/) { ++notices; });
        DocumentOf(*window).Subscribe([this](unsigned /*changes*/) { ++notices; });
        window->show();
        if (GetParam().filling) {
            window->resize(1600, 1200);
            ASSERT_TRUE(QTest::qWaitFor([&] { return ViewOf(*window).surfaceWidth > 1400; }));
        }
        if (GetParam().toolWindows) {
            Trigger("LevelOverviewItm");
            Trigger("CalcScreenItm");
            for (const char* name : {"LevelOverview", "CalcScreen"}) {
                ASSERT_TRUE(zmap::test_support::FindNamed(window.get(), name)->isVisible()) << name;
            }
        }
    }
    void TearDown() override { window.reset(); }

    QWidget* Box() { return zmap::test_support::FindNamed(window.get(), "MapBox"); }
    static QPoint Cell(int column, int row) { return zmap::test_support::MapCell(column, row); }
    // The buttons are those held during the move, so a drag has to pass the left button here as
    // well as press it first.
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
        // With the old text selected, the first key typed replaces it instead of adding to it.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), QString::fromLatin1(text));
        // The previous colour goes in too, since a text that names no colour has to leave the
        // background as it was.
        background = zmap::BackgroundAfter(text, background);
    }

    void Accept(const char* question) {
        auto* dialog = zmap::test_support::FindNamed<QDialog>(window.get(), question);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    // Runs the event loop until a pass of it brings no notice: a notice of the last pass asks
    // for a frame that the next one paints. A timer may announce a change at any pass (the
    // calculator screen follows a pointer that rested on a column), and a screen read before
    // that change's paint would show the frame before it.
    void SettleFrames() {
        int seen = 0;
        do {
            seen = notices;
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        } while (notices != seen);
    }

    // What the screen shows of the box now (the window's backing store as last flushed),
    // against the frame composed afresh from the window's state.
    void ExpectShownFrameIsCurrent(const std::string& step) {
        SettleFrames();
        const int width = ViewOf(*window).surfaceWidth, height = ViewOf(*window).surfaceHeight;
        const QPoint surface = Box()->mapTo(window.get(), QPoint(2, 2));
        const QImage shown =
            window->screen()
                ->grabWindow(window->winId(), surface.x(), surface.y(), width, height)
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        zmap::Canvas reference(width, height);
        zmap::ScaledPictures scaled;
        const zmap::WindowState& state = StateOf(*window);
        const std::optional<zmap::ToolPreview> preview =
            zmap::ToolPreviewOf(state, DocumentOf(*window).Grid());
        zmap::ComposeFrame({DocumentOf(*window), state.view, state.scrollBar,
                            state.tools.InBuildMode(), background, &state.selection, state.showGrid,
                            state.screenColumn, preview ? &*preview : nullptr, &state.pieceMarks},
                           pictures, reference, scaled);
        const QImage expected = zmap::WrapCanvas(reference).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), expected.size()) << step;
        EXPECT_EQ(shown, expected) << GetParam().name << ": " << step << ", differing in "
                                   << DifferingPart(shown, expected);
    }

    zmap::test_support::FakePlatform platform;
    zmap::Pictures pictures;
    zmap::Pixel background = zmap::Rgb(255, 255, 255);
    std::unique_ptr<zmap::MainWindow> window;
    int notices = 0;  // of the window's state and of its document
};

TEST_P(FrameNoticesTest, EveryStepShowsTheFrameOfTheStateItLeft) {
    // The scroll bars' parts in the box as large as it is.
    const zmap::ViewGeometry box = zmap::GeometryOf(ViewOf(*window));
    const QPoint rightArrow(2 + box.RightArrowLeft() + 10, 2 + box.MapBottom() + 10);
    const QPoint downArrow(2 + box.MapRight() + 10, 2 + box.DownArrowTop() + 10);
    const QPoint horizontalTab(2 + box.HorizontalTab(0).x + 30, 2 + box.MapBottom() + 10);
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    zmap::Document& document = DocumentOf(*window);
    const std::vector<Step> steps = {
        {"the cursor moves", [&] { Move(Cell(5, 3)); }},
        {"pieces larger than their cell",
         [&] {
             // Taller (74), shifted half a cell and taller (59), raised (92).
             for (const int column : {2, 6, 10}) {
                 document.SetCell(12, column, 74);
                 document.SetCell(11, column + 1, 59);
                 document.SetCell(13, column + 2, 92);
             }
             document.EndStep();
         }},
        {"the cursor under a taller piece", [&] { Move(Cell(2, 11)); }},
        {"the cursor beside a shifted one", [&] { Move(Cell(4, 11)); }},
        {"the cursor under a raised one", [&] { Move(Cell(4, 12)); }},
        {"a piece is chosen", [&] { Click("Tile_9"); }},
        {"a piece is placed",
         [&] { QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(5, 3)); }},
        {"a piece under a taller one",
         [&] { QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(6, 11)); }},
        {"a piece beside a shifted one",
         [&] { QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(8, 11)); }},
        {"a raised piece erased",
         [&] { QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(4, 13)); }},
        {"a taller piece erased",
         [&] { QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(6, 12)); }},
        {"a shifted piece erased",
         [&] { QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(7, 11)); }},
        {"undo of the erasing", [&] { Trigger("UndoItm"); }},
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
        {"a move drag",
         [&] {
             QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, Cell(3, 3));
             Move(Cell(5, 8), Qt::LeftButton);
         }},
        {"the drag goes on", [&] { Move(Cell(9, 10), Qt::LeftButton); }},
        {"the block dropped",
         [&] { QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, Cell(9, 10)); }},
        {"the drop undone", [&] { Trigger("UndoItm"); }},
        {"deselected", [&] { Trigger("DeselectItm"); }},
        {"select all", [&] { Trigger("SelectAllItm"); }},
        {"the whole level filled",
         [&] {
             Trigger("FillSelectionItm");
             Accept("Form_FillSelection");
         }},
        {"the fill undone", [&] { Trigger("UndoItm"); }},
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
        {"the pointer back", [&] { Move(Cell(12, 6)); }},
        {"a piece found",
         [&] {
             Trigger("FindPieceItm");
             Accept("Form_FindPiece");
         }},
        {"the next one", [&] { Trigger("FindNextItm"); }},
        {"and the next", [&] { Trigger("FindNextItm"); }},
        {"the marking ends", [&] { QTest::keyClick(Box(), Qt::Key_Escape); }},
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

INSTANTIATE_TEST_SUITE_P(
    Windows, FrameNoticesTest,
    ::testing::Values(WindowSetting{"default size", false, false},
                      WindowSetting{"default size, overview and screen open", false, true},
                      WindowSetting{"1600 x 1200", true, false},
                      WindowSetting{"1600 x 1200, overview and screen open", true, true}),
    [](const ::testing::TestParamInfo<WindowSetting>& setting) {
        return std::string(setting.param.filling ? "Filling" : "Default") +
               (setting.param.toolWindows ? "WithToolWindows" : "");
    });

}  // namespace
