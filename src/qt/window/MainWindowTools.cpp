// The tools beyond the four buttons of the Tools frame: the Tool submenu with the tools' keys,
// the clipboard brush, Find Piece and what Esc ends over the map.
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "editing/FindPiece.h"
#include "editing/Palette.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"
#include "editing/ToolEdit.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/map/MapView.h"
#include "qt/panels/CaptionFrame.h"
#include "qt/panels/ToolsPanel.h"
#include "qt/system/BlockClipboard.h"
#include "qt/window/MainWindow.h"
#include "qt/window/MenuItems.h"

namespace zmap {

namespace {

struct ToolItem {
    const char* objectName;
    const char* caption;
    Qt::Key key;
    int16_t tool;
};

// In the order of toolItems_.
constexpr ToolItem kToolItems[] = {
    {"ToolBuildItm", "&Build", Qt::Key_B, zmap::kBuildTool},
    {"ToolEditItm", "&Edit", Qt::Key_E, zmap::kEditTool},
    {"ToolFillItm", "&Fill", Qt::Key_F, zmap::kFillTool},
    {"ToolRectangleItm", "&Rectangle", Qt::Key_R, zmap::kRectangleTool},
};

}  // namespace

void MainWindow::BuildToolMenu(QMenu* tools) {
    QMenu* menu = tools->addMenu(QStringLiteral("T&ool"));
    menu->setObjectName(QStringLiteral("ToolMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        const ToolItem& tool = kToolItems[i];
        QAction* item = AddMenuItem(menu, tool.objectName, tool.caption, QKeySequence(tool.key));
        item->setCheckable(true);
        item->setActionGroup(group);
        // The bare letters act only while the map has the focus, never in a text box.
        item->setShortcutContext(Qt::WidgetShortcut);
        mapView_->addAction(item);
        const int16_t chosen = tool.tool;
        connect(item, &QAction::triggered, this, [this, chosen] { ChooseToolClicked(chosen); });
        toolItems_[i] = item;
    }
}

void MainWindow::BuildToolItems(QMenu* edit) {
    edit->addSeparator();
    connect(AddMenuItem(edit, "UseBrushItm", "Use Clipboard As &Brush",
                        QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, this, &MainWindow::UseBrushClicked);
    connect(AddMenuItem(edit, "FindPieceItm", "&Find Piece…", QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &MainWindow::FindPieceClicked);
    connect(AddMenuItem(edit, "FindNextItm", "Find &Next", QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNextClicked(true); });
    connect(AddMenuItem(edit, "FindPreviousItm", "Find Pre&vious",
                        QKeySequence(Qt::SHIFT | Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNextClicked(false); });
}

void MainWindow::ChooseToolClicked(int16_t tool) {
    const zmap::WindowState::Change change(state_);
    zmap::RectangleCancel(state_.toolGestures.rectangle);
    zmap::ChooseTool(state_.tools, tool);
}

void MainWindow::UseBrushClicked() {
    const zmap::WindowState::Change change(state_);
    zmap::Block block;
    zmap::Result read = zmap::ReadBlockFromClipboard(block);
    if (read.ok()) {
        read = zmap::UseAsBrush(state_.tools, block);
    }
    if (!read.ok()) {
        zmap::Report(state_.captions, "No brush: " + read.error + ".");
        return;
    }
    zmap::RectangleCancel(state_.toolGestures.rectangle);
    // The selection the block was most likely copied from would bound every stamp: it goes.
    zmap::Deselect(state_.selection);
    zmap::Report(state_.captions,
                 "Brush: " + std::to_string(block.columns) + " × " + std::to_string(block.rows) +
                     " cells. Click: Stamp --- Shift: Stamp Along --- Esc: Single Piece");
}

// The chooser starts on the piece under the pointer, else on the palette's piece.
void MainWindow::FindPieceClicked() {
    int16_t preselected =
        zmap::IsSelectable(state_.tools.selectedSlot) ? state_.tools.selectedSlot : 0;
    if (state_.pointer.overMap &&
        zmap::Map::Contains(state_.pointer.overMap->row, state_.pointer.overMap->column)) {
        const int16_t under =
            document_.Grid().Get(state_.pointer.overMap->row, state_.pointer.overMap->column);
        if (zmap::IsSelectable(under)) {
            preselected = under;
        }
    }
    auto* dialog = new PieceChooserDialog(PieceChooserDialog::Purpose::Find, pictures_, preselected,
                                          zmap::WhereItActs(state_.selection.area), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Where Qt would centre it over the window, unless that covers the map's rows.
    dialog->adjustSize();
    PlaceToolWindow(dialog, frameGeometry().center() - dialog->rect().center());
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const zmap::WindowState::Change change(state_);
        zmap::StartFinding(state_.pieceMarks, document_, dialog->to(), state_.selection.area,
                           state_.captions);
    });
    dialog->open();
}

// F3 without a marking asks which piece to find first.
void MainWindow::FindNextClicked(bool forward) {
    const zmap::WindowState::Change change(state_);
    if (!zmap::FindNext(state_.pieceMarks, document_, state_.view, mapTabs_, forward,
                        state_.captions)) {
        FindPieceClicked();
        return;
    }
    mapView_->FollowView();
}

bool MainWindow::EscapeHasWork() const {
    return state_.toolGestures.rectangle.Active() || state_.tools.brush.has_value() ||
           state_.pieceMarks.Active();
}

// Esc over the map ends, in turn, a rectangle drag, the brush and Find Piece's marking, before
// it reaches Deselect.
bool MainWindow::ToolKeyEvent(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !EscapeHasWork()) {
        return false;
    }
    event->accept();  // an accepted override keeps the key from Deselect's shortcut
    if (event->type() == QEvent::KeyPress) {
        const zmap::WindowState::Change change(state_);
        if (!zmap::CancelToolGesture(state_.tools, state_.toolGestures)) {
            zmap::EndFinding(state_.pieceMarks);
        }
    }
    return true;
}

void MainWindow::ShowToolItems() {
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        toolItems_[i]->setChecked(kToolItems[i].tool == state_.tools.currentTool);
    }
}

}  // namespace zmap
