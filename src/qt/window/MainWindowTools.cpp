// The tools beyond the four buttons of the Tools frame: the Tool submenu with the tools' keys
// (one item for each row of editing/ToolTable.h that has one),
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
#include "editing/WindowTools.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/map/MapView.h"
#include "qt/panels/CaptionFrame.h"
#include "qt/panels/ToolsPanel.h"
#include "qt/system/BlockClipboard.h"
#include "qt/window/MainWindow.h"
#include "qt/window/MenuItems.h"

namespace zmap {

void MainWindow::BuildToolMenu(QMenu* tools) {
    QMenu* menu = tools->addMenu(QStringLiteral("T&ool"));
    menu->setObjectName(QStringLiteral("ToolMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const zmap::ToolRow& tool : zmap::ToolRows()) {
        if (tool.objectName == nullptr) {
            continue;  // chosen otherwise, with no item of its own
        }
        QList<QKeySequence> keys;
        for (const char* key = tool.keys; *key != '\0'; ++key) {
            keys.append(QKeySequence(QString(QLatin1Char(*key))));
        }
        QAction* item = AddMenuItem(menu, tool.objectName, tool.menuText,
                                    keys.isEmpty() ? QKeySequence() : keys.front());
        item->setShortcuts(keys);
        item->setCheckable(true);
        item->setActionGroup(group);
        // The bare letters act only while the map has the focus, never in a text box.
        item->setShortcutContext(Qt::WidgetShortcut);
        mapView_->addAction(item);
        const zmap::Tool chosen = tool.tool;
        connect(item, &QAction::triggered, this, [this, chosen] { ChooseToolClicked(chosen); });
        toolItems_[static_cast<std::size_t>(tool.tool)] = item;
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

void MainWindow::ChooseToolClicked(zmap::Tool tool) {
    const zmap::WindowState::Change change(state_);
    zmap::ChangeTool(state_.tools, state_.toolSet, zmap::ToolContextOf(state_, document_), tool);
}

void MainWindow::UseBrushClicked() {
    const zmap::WindowState::Change change(state_);
    zmap::Block block;
    zmap::Result read = zmap::ReadBlockFromClipboard(block);
    if (read.ok()) {
        read = zmap::MakeBrush(state_, document_, block);
    }
    if (!read.ok()) {
        zmap::Report(state_.captions, "No brush: " + read.error + ".");
    }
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
    return state_.toolSet.Active(state_.tools).Status().Active() ||
           state_.tools.brush.has_value() || state_.pieceMarks.Active();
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
        if (!zmap::CancelToolGesture(state_.tools, state_.toolSet,
                                     zmap::ToolContextOf(state_, document_))) {
            zmap::EndFinding(state_.pieceMarks);
        }
    }
    return true;
}

void MainWindow::ShowToolItems() {
    const zmap::Tool shown = zmap::RowOf(state_.tools.currentTool).shownAs;
    for (const zmap::ToolRow& tool : zmap::ToolRows()) {
        if (QAction* item = toolItems_[static_cast<std::size_t>(tool.tool)]) {
            item->setChecked(tool.tool == shown);
        }
    }
}

}  // namespace zmap
