// The Edit items that act on the selection and the clipboard, and the marker of the active tool.
#include <QAction>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QList>
#include <QMenu>

#include "editing/Palette.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolEdit.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/map/MapView.h"
#include "qt/panels/CaptionFrame.h"
#include "qt/system/BlockClipboard.h"
#include "qt/window/MainWindow.h"
#include "qt/window/MenuItems.h"

namespace zmap {

void MainWindow::BuildSelectionItems(QMenu* edit) {
    edit->addSeparator();
    cutItem_ = AddMenuItem(edit, "CutItm", "Cu&t", WithSystemKeys(QKeySequence::Cut));
    connect(cutItem_, &QAction::triggered, this, &MainWindow::CutClicked);
    copyItem_ = AddMenuItem(edit, "CopyItm", "&Copy", WithSystemKeys(QKeySequence::Copy));
    connect(copyItem_, &QAction::triggered, this, &MainWindow::CopyClicked);
    pasteItem_ = AddMenuItem(edit, "PasteItm", "&Paste", WithSystemKeys(QKeySequence::Paste));
    connect(pasteItem_, &QAction::triggered, this, &MainWindow::PasteClicked);
    // Del and Backspace only: the desktop's own list for Delete can hold Ctrl+D, which is Save
    // As here.
    deleteItem_ = AddMenuItem(edit, "DeleteItm", "&Delete",
                              {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    connect(deleteItem_, &QAction::triggered, this, &MainWindow::DeleteClicked);
    edit->addSeparator();
    QAction* selectAll =
        AddMenuItem(edit, "SelectAllItm", "Select &All", WithSystemKeys(QKeySequence::SelectAll));
    connect(selectAll, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::SelectAll(state_.selection);
    });
    deselectItem_ =
        AddMenuItem(edit, "DeselectItm", "D&eselect",
                    WithSystemKeys(QKeySequence::Deselect, {QKeySequence(Qt::Key_Escape)}));
    connect(deselectItem_, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::Deselect(state_.selection);
    });
    edit->addSeparator();
    QAction* replace = AddMenuItem(edit, "ReplaceTilesItm", "Replace Tiles…",
                                   {QKeySequence(Qt::CTRL | Qt::Key_H)});
    connect(replace, &QAction::triggered, this, [this] { ChoosePieces(true); });
    fillItem_ = AddMenuItem(edit, "FillSelectionItm", "Fill Selection",
                            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    connect(fillItem_, &QAction::triggered, this, [this] { ChoosePieces(false); });

    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &MainWindow::ShowPasteItem);
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::ShowPasteItem);
    // A key pressed in the map box reaches the tools (Esc) before the items' shortcuts.
    mapView_->installEventFilter(this);
    ShowSelectionItems();
    ShowPasteItem();
}

bool MainWindow::MapViewEvent(QEvent* event) {
    // Paste follows the clipboard's own notices (and the Edit menu's opening); asking the
    // clipboard on every key would cost a round trip to the window system per key.
    return ToolKeyEvent(event);
}

// Paste can act on anything the clipboard offers as a block or as text; text that is no block
// is refused with a status message when pasted.
void MainWindow::ShowPasteItem() {
    const bool offered = zmap::ClipboardOffersBlock();
    if (pasteItem_->isEnabled() != offered) {
        pasteItem_->setEnabled(offered);
    }
}

// The items that need a selection follow its notices, so a shortcut works as soon as the
// gesture that made the selection has ended.
void MainWindow::ShowSelectionItems() {
    const bool has = state_.selection.area.has_value();
    for (QAction* item : {cutItem_, copyItem_, deleteItem_, deselectItem_, fillItem_}) {
        item->setEnabled(has);
    }
}

void MainWindow::CopyClicked() {
    if (state_.selection.area) {
        zmap::PutBlockOnClipboard(zmap::CopySelection(document_, state_.selection));
    }
}

void MainWindow::CutClicked() {
    const zmap::WindowState::Change change(state_);
    if (state_.selection.area) {
        zmap::PutBlockOnClipboard(zmap::CopySelection(document_, state_.selection));
        zmap::DeleteSelection(document_, state_.selection);
    }
}

// Another program's clipboard may take a moment to arrive: the block goes where the pointer is
// then.
void MainWindow::PasteClicked() {
    zmap::ReadBlockFromClipboard(this, [this](const zmap::Result& read, const zmap::Block& block) {
        const zmap::WindowState::Change change(state_);
        if (!read.ok()) {
            zmap::Report(state_.captions, zmap::ClipboardFailureReport("Nothing pasted", read));
            return;
        }
        const zmap::GridCell at =
            zmap::PasteTarget(state_.pointer.overMap, state_.selection, state_.view);
        zmap::PasteBlock(document_, state_.selection, block, at.row, at.column);
    });
}

void MainWindow::DeleteClicked() {
    const zmap::WindowState::Change change(state_);
    zmap::DeleteSelection(document_, state_.selection);
}

// Replace and Fill ask first; the answer acts when the question is accepted.
void MainWindow::ChoosePieces(bool replace) {
    if (!replace && !state_.selection.area) {
        return;
    }
    const int16_t preselected =
        zmap::IsSelectable(state_.tools.selectedSlot) ? state_.tools.selectedSlot : int16_t{0};
    auto* dialog = new PieceChooserDialog(
        replace ? PieceChooserDialog::Purpose::Replace : PieceChooserDialog::Purpose::Fill,
        pictures_, preselected, zmap::WhereItActs(state_.selection.area), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const zmap::WindowState::Change change(state_);
        if (dialog->purpose() == PieceChooserDialog::Purpose::Replace) {
            zmap::Report(state_.captions,
                         zmap::ReplacedMessage(zmap::ReplaceTiles(document_, state_.selection,
                                                                  dialog->from(), dialog->to())));
        } else {
            zmap::Report(state_.captions, zmap::FilledMessage(zmap::FillSelection(
                                              document_, state_.selection, dialog->to())));
        }
    });
    dialog->open();
}

}  // namespace zmap
