// The edit-mode selection in the real window: gestures with Qt Test's mouse and keys, the Edit
// items, the piece chooser, and the system clipboard between two editor windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "commands/FileCommands.h"
#include "editing/EditTool.h"
#include "editing/MapMouse.h"
#include "formats/ClipboardBlock.h"
#include "model/MapText.h"
#include "model/TileCatalogue.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/window/MainWindow.h"
#include "support/Arrivals.h"
#include "support/FakePlatform.h"
#include "support/QtTestEnvironment.h"
#include "support/WindowDriving.h"
#include "support/WindowInsides.h"

namespace {

using zmap::test_support::DocumentOf;
using zmap::test_support::SelectionOf;

using zmap::CellArea;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One editor window with its scripted platform.
struct Editor {
    zmap::test_support::FakePlatform platform;
    std::unique_ptr<zmap::MainWindow> window;

    explicit Editor(const std::filesystem::path& folder) {
        platform.programFolder = folder.string();
        window = std::make_unique<zmap::MainWindow>(platform);
        window->show();
    }
    template <typename W = QWidget>
    W* Find(const char* name) {
        return zmap::test_support::FindNamed<W>(window.get(), name);
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    QWidget* MapBox() { return Find("MapBox"); }
    zmap::Document& document() { return DocumentOf(*window); }
    const zmap::Map& grid() { return DocumentOf(*window).Grid(); }
    const std::optional<CellArea>& selected() { return SelectionOf(*window).area; }

    // The keys act in the active window whose map box has the focus, as after a click on it.
    void Focus() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        MapBox()->setFocus();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(MapBox(), key, modifiers);
    }
    void EditMode() { QTest::mouseClick(Find("Tool_1"), Qt::LeftButton); }
    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(MapBox(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(MapBox(), (from + to) / 2);
        QTest::mouseMove(MapBox(), to);
        QTest::mouseRelease(MapBox(), Qt::LeftButton, Qt::NoModifier, to);
    }
    // A move with no button held, sent as the system would (Qt Test only moves the cursor).
    void Hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), MapBox()->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(MapBox(), &move);
    }
    QString Status() { return Find<QLabel>("Lbl_Status")->text(); }
};

QPoint Cell(int column, int row) {
    return zmap::test_support::MapCell(column, row);
}

class SelectionWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zmap-selection-" + std::to_string(QCoreApplication::applicationPid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        editor = std::make_unique<Editor>(folder);
    }
    void TearDown() override {
        editor.reset();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::unique_ptr<Editor> editor;
};

TEST_F(SelectionWindowTest, DragSelectMoveCopyPasteThenUndoBackToTheBytesOnDisk) {
    Editor& e = *editor;
    zmap::Document& document = e.document();
    document.SetCell(2, 1, 1);
    document.SetCell(2, 2, 2);
    document.SetCell(3, 2, 3);
    zmap::test_support::StartHistoryHere(document);
    e.platform.savePaths.push_back((folder / "level").string());
    e.Item("SaveAsItm")->trigger();
    const std::filesystem::path file = folder / "level.zmp";
    const std::string original = ReadAll(file);
    ASSERT_FALSE(original.empty());
    e.Focus();
    e.EditMode();

    // A drag from (1, 2) to (2, 3) selects the four cells; selecting is no edit.
    e.Drag(Cell(1, 2), Cell(2, 3));
    EXPECT_EQ(e.selected(), (CellArea{2, 1, 2, 2}));
    EXPECT_FALSE(document.IsDirty());
    EXPECT_FALSE(e.Item("UndoItm")->isEnabled());
    EXPECT_TRUE(e.Item("CopyItm")->isEnabled());

    // A drag from inside carries the block; it shows at its new place before the release.
    QTest::mousePress(e.MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(1, 2));
    QTest::mouseMove(e.MapBox(), Cell(3, 3));
    QTest::mouseMove(e.MapBox(), Cell(5, 4));
    EXPECT_TRUE(SelectionOf(*e.window).IsMoving());
    EXPECT_EQ(e.grid().Get(2, 1), 1) << "the document changes at the release";
    QTest::mouseRelease(e.MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(5, 4));
    EXPECT_EQ(e.grid().Get(2, 1), zmap::kEmptyCell);
    EXPECT_EQ(e.grid().Get(4, 5), 1);
    EXPECT_EQ(e.grid().Get(4, 6), 2);
    EXPECT_EQ(e.grid().Get(5, 6), 3);
    EXPECT_EQ(e.selected(), (CellArea{4, 5, 2, 2}));
    EXPECT_TRUE(document.IsDirty());

    // Copy, then paste with the top-left cell under the pointer.
    e.Key(Qt::Key_C, Qt::ControlModifier);
    e.Hover(Cell(20, 10));
    e.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.grid().Get(10, 20), 1);
    EXPECT_EQ(e.grid().Get(11, 21), 3);
    EXPECT_EQ(e.selected(), (CellArea{10, 20, 2, 2}));
    // The arrow keys carry the pasted cells on, a step each; Delete empties them.
    e.Key(Qt::Key_Right);
    EXPECT_EQ(e.grid().Get(10, 21), 1);
    EXPECT_EQ(e.grid().Get(10, 20), zmap::kEmptyCell);
    e.Key(Qt::Key_Delete);
    EXPECT_EQ(e.grid().Get(10, 21), zmap::kEmptyCell);
    // Cut, and paste back where the pointer is not over the map: at the selection.
    e.Key(Qt::Key_Escape);
    EXPECT_EQ(e.selected(), std::nullopt);
    e.Drag(Cell(5, 4), Cell(6, 4));
    e.Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(e.grid().Get(4, 5), zmap::kEmptyCell);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(e.MapBox(), &leave);
    e.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.grid().Get(4, 5), 1);

    // Every step undone gives the saved level back, byte for byte.
    for (int i = 0; i < 20 && e.Item("UndoItm")->isEnabled(); ++i) {
        e.Key(Qt::Key_Z, Qt::ControlModifier);
    }
    e.Item("SaveItm")->trigger();
    EXPECT_TRUE(ReadAll(file) == original);
}

TEST_F(SelectionWindowTest, ABlockTravelsOnTheClipboardToAnotherWindowAndAsText) {
    Editor& from = *editor;
    from.document().SetCell(0, 0, 80);  // shares its tile code with slot 41
    from.document().SetCell(0, 1, 1);
    from.Focus();
    from.EditMode();
    from.Drag(Cell(0, 0), Cell(2, 0));
    from.Key(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QString::fromLatin1(zmap::kBlockMimeType)));
    EXPECT_EQ(data->text(), QStringLiteral("\t{9,5,0}"));

    // Pasted in build mode into another window, under its pointer.
    Editor to(folder);
    to.Focus();
    EXPECT_TRUE(to.Item("PasteItm")->isEnabled());
    to.Hover(Cell(7, 15));
    to.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to.grid().Get(15, 7), 80);
    EXPECT_EQ(to.grid().Get(15, 8), 1);
    EXPECT_EQ(to.selected(), (CellArea{15, 7, 1, 3}));
    EXPECT_TRUE(to.document().IsDirty());

    // Plain text from elsewhere: rows of stored values.
    QGuiApplication::clipboard()->setText(QStringLiteral("{5,5}\r\n{0,2}"));
    to.Hover(Cell(0, 0));
    to.Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to.grid().Get(0, 0), 1);
    EXPECT_EQ(to.grid().Get(1, 1), zmap::SlotOfCode(1));

    // Text that is no block, or too big, changes nothing and says why.
    const zmap::Map before = to.grid();
    to.document().MarkClean();
    std::string tall;
    for (int row = 0; row < 17; ++row) {
        tall += "{1}";
    }
    for (const auto& [text, status] :
         {std::pair{std::string("hello"),
                    "Nothing pasted: the clipboard text is not a block of tiles."},
          std::pair{tall, "Nothing pasted: a block has at most 16 rows."}}) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        to.Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(to.Status().toStdString(), status);
        EXPECT_EQ(to.grid(), before);
        EXPECT_FALSE(to.document().IsDirty());
    }
    to.window.reset();
}

TEST_F(SelectionWindowTest, ReplaceAndFillAskForPiecesByPictureAndName) {
    Editor& e = *editor;
    for (int column = 0; column < 37; ++column) {
        e.document().SetCell(5, column * 10, 1);
    }
    e.document().SetCell(6, 0, 2);
    e.Focus();
    e.Key(Qt::Key_H, Qt::ControlModifier);
    auto* replace = e.window->findChild<zmap::PieceChooserDialog*>("Form_ReplaceTiles");
    ASSERT_NE(replace, nullptr);
    auto* what = replace->findChild<QComboBox*>("Drop_ReplaceFrom");
    auto* with = replace->findChild<QComboBox*>("Drop_ReplaceWith");
    ASSERT_NE(what, nullptr);
    ASSERT_NE(with, nullptr);
    // The empty cell and the 95 pieces with a tile code, each with its picture and name.
    ASSERT_EQ(what->count(), 96);
    EXPECT_EQ(what->itemText(0), QStringLiteral("Empty cell"));
    for (int i = 1; i < what->count(); ++i) {
        const int slot = what->itemData(i).toInt();
        EXPECT_TRUE(zmap::TileCode(slot).has_value()) << slot;
        EXPECT_EQ(what->itemText(i).toStdString(), zmap::PieceName(slot));
        EXPECT_FALSE(what->itemIcon(i).isNull()) << slot;
    }
    for (const int codeless : {56, 74, 79}) {
        EXPECT_EQ(what->findData(codeless), -1);
    }
    what->setCurrentIndex(what->findData(1));
    with->setCurrentIndex(with->findData(7));
    replace->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(e.Status(), QStringLiteral("Replaced 37 cells."));
    EXPECT_EQ(e.grid().Get(5, 360), 7);
    EXPECT_EQ(e.grid().Get(6, 0), 2);
    EXPECT_TRUE(e.document().IsDirty());

    // Fill: only with a selection, only pieces.
    EXPECT_FALSE(e.Item("FillSelectionItm")->isEnabled());
    e.EditMode();
    e.Drag(Cell(0, 0), Cell(1, 1));
    ASSERT_TRUE(e.Item("FillSelectionItm")->isEnabled());
    e.Item("FillSelectionItm")->trigger();
    auto* fill = e.window->findChild<zmap::PieceChooserDialog*>("Form_FillSelection");
    ASSERT_NE(fill, nullptr);
    auto* piece = fill->findChild<QComboBox*>("Drop_FillWith");
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->count(), 95);
    piece->setCurrentIndex(piece->findData(9));
    fill->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(e.Status(), QStringLiteral("Filled 4 cells."));
    EXPECT_EQ(e.grid().Get(1, 1), 9);
    e.Item("UndoItm")->trigger();
    EXPECT_EQ(e.grid().Get(1, 1), zmap::kEmptyCell);
}

TEST_F(SelectionWindowTest, EditModeShowsItsHintItsToolAndItemsThatCanAct) {
    Editor& e = *editor;
    e.Focus();
    EXPECT_EQ(e.Find("Frm_ActiveTool")->geometry(), QRect(14, 14, 55, 24));
    for (const char* item : {"CutItm", "CopyItm", "DeleteItm", "DeselectItm", "FillSelectionItm"}) {
        EXPECT_FALSE(e.Item(item)->isEnabled()) << item;
    }
    EXPECT_TRUE(e.Item("SelectAllItm")->isEnabled());
    EXPECT_TRUE(e.Item("ReplaceTilesItm")->isEnabled());
    e.EditMode();
    EXPECT_EQ(e.Find("Frm_ActiveTool")->geometry(), QRect(14, 38, 55, 24));
    e.Hover(Cell(4, 4));
    EXPECT_EQ(e.Status().toStdString(), zmap::kEditModeHint);

    e.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e.selected(), (CellArea{0, 0, zmap::kRows, zmap::kColumns}));
    for (const char* item : {"CutItm", "CopyItm", "DeleteItm", "DeselectItm", "FillSelectionItm"}) {
        EXPECT_TRUE(e.Item(item)->isEnabled()) << item;
    }
    // Deleting empty cells is no edit; the right button still erases in edit mode.
    e.Key(Qt::Key_Backspace);
    EXPECT_FALSE(e.document().IsDirty());
    e.document().SetCell(3, 3, 4);
    e.document().EndStep();
    QTest::mouseClick(e.MapBox(), Qt::RightButton, Qt::NoModifier, Cell(3, 3));
    EXPECT_EQ(e.grid().Get(3, 3), zmap::kEmptyCell);
    EXPECT_EQ(e.selected(), (CellArea{0, 0, zmap::kRows, zmap::kColumns}));
    // A click selects one cell; a left release places nothing.
    QTest::mouseClick(e.MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(8, 2));
    EXPECT_EQ(e.selected(), (CellArea{2, 8, 1, 1}));
    EXPECT_EQ(e.grid().Get(2, 8), zmap::kEmptyCell);
    // In build mode the arrows leave the selection alone.
    QTest::mouseClick(e.Find("Tool_0"), Qt::LeftButton);
    e.Key(Qt::Key_Left);
    EXPECT_EQ(e.selected(), (CellArea{2, 8, 1, 1}));
}

// Whatever map arrives, the selection of the one before goes; while there is one, the status
// line names it.
TEST_F(SelectionWindowTest, EveryWayAMapArrivesClearsTheSelectionAndTheStatusNamesIt) {
    Editor& e = *editor;
    const std::string path = (folder / "level.zmp").string();
    { std::ofstream(path, std::ios::binary) << zmap::MapFileContent(zmap::MapTextOf(zmap::Map{})); }
    const struct {
        const char* what;
        std::function<void()> arrive;
    } ways[] = {
        {"New", [&] { e.Item("NewItm")->trigger(); }},
        {"Open",
         [&] {
             e.platform.openPaths.push_back(path);
             e.Item("OpenItm")->trigger();
         }},
        {"a reload after a change on disk",
         [&] {
             ASSERT_TRUE(zmap::LoadAsOpenMap(e.document(), e.platform, e.platform.options, path));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        e.Focus();
        e.Key(Qt::Key_A, Qt::ControlModifier);
        ASSERT_TRUE(e.selected().has_value());
        EXPECT_EQ(e.Status().toStdString(), "Selection: 501 \u00d7 16 cells");
        way.arrive();
        EXPECT_FALSE(e.selected().has_value());
        EXPECT_EQ(e.Status().toStdString(), "");
    }
}

// Ctrl+Z in the middle of a move drag: the drag ends (its drop one step), the undo takes it
// back, and the rest of the drag and its release move nothing. Also when the drag is the only
// change, as after a load: Undo is offered while the drag carries the cells.
TEST_F(SelectionWindowTest, AnUndoDuringAMoveDragEndsTheDragFirst) {
    struct Start {
        const char* name;
        bool editBefore;  // a step in the history before the drag
    };
    for (const Start start : {Start{"after an edit", true}, Start{"after a load", false}}) {
        SCOPED_TRACE(start.name);
        Editor e(folder);
        e.document().SetCell(2, 2, 5);
        if (start.editBefore) {
            e.document().MarkClean();
        } else {
            zmap::test_support::StartHistoryHere(e.document());
        }
        e.EditMode();
        e.Focus();
        e.Drag(Cell(2, 2), Cell(2, 2));  // selects the one cell
        ASSERT_EQ(e.selected(), (CellArea{2, 2, 1, 1}));
        QTest::mousePress(e.MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(2, 2));
        zmap::test_support::SendMove(e.MapBox(), Cell(6, 4), Qt::LeftButton);
        EXPECT_TRUE(e.Item("UndoItm")->isEnabled());
        e.Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(e.grid().Get(2, 2), 5);
        EXPECT_EQ(e.grid().Get(4, 6), zmap::kEmptyCell);
        EXPECT_FALSE(e.document().IsDirty());
        zmap::test_support::SendMove(e.MapBox(), Cell(8, 5), Qt::LeftButton);
        QTest::mouseRelease(e.MapBox(), Qt::LeftButton, Qt::NoModifier, Cell(8, 5));
        EXPECT_EQ(e.grid().Get(2, 2), 5) << "the drag was over";
        EXPECT_EQ(e.grid().Get(5, 8), zmap::kEmptyCell);
        EXPECT_TRUE(e.document().CanRedo()) << "the dropped move can be redone";
        EXPECT_EQ(e.Item("UndoItm")->isEnabled(), start.editBefore);
    }
}

}  // namespace
