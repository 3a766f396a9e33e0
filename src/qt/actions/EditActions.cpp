#include "qt/actions/EditActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>

#include "commands/PrefabCommands.h"
#include "editing/ColumnCommands.h"
#include "editing/FindPiece.h"
#include "editing/Palette.h"
#include "editing/ReplaceChoice.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"
#include "editing/ToolEdit.h"
#include "editing/WindowState.h"
#include "editing/WindowTools.h"
#include "model/Document.h"
#include "platform/Platform.h"
#include "qt/actions/MenuItems.h"
#include "qt/dialogs/PieceChooserDialog.h"
#include "qt/system/BlockClipboard.h"
#include "qt/toolwindows/ToolWindowPlace.h"

namespace zmap {

EditActions::EditActions(QMenu* edit, Parts parts, QWidget* mapBox, QWidget* window,
                         std::function<void()> followView)
    : QObject(nullptr), parts_(parts), window_(window), followView_(std::move(followView)) {
    edit->setObjectName(QStringLiteral("EditMenu"));
    AddHistoryItems(edit);
    AddSelectionItems(edit);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &EditActions::ShowPasteItem);
    connect(edit, &QMenu::aboutToShow, this, &EditActions::ShowPasteItem);
    // A key pressed in the map box reaches the tools (Esc) before the items' shortcuts.
    mapBox->installEventFilter(this);
    AddToolItems(edit);
    connect(edit, &QMenu::aboutToShow, this, &EditActions::ShowHistoryItems);

    documentListener_ = parts_.document.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kHistoryChanged) != 0) {
            ShowHistoryItems();
        }
    });
    stateListener_ = parts_.state.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kSelectionChanged) != 0) {
            ShowSelectionItems();
            ShowHistoryItems();  // a move drag can be undone
        }
    });
    ShowSelectionItems();
    ShowPasteItem();
    ShowHistoryItems();
}

EditActions::~EditActions() {
    parts_.document.Unsubscribe(documentListener_);
    parts_.state.Unsubscribe(stateListener_);
}

void EditActions::AddHistoryItems(QMenu* edit) {
    // Ctrl+Z and Ctrl+Y first, so they are the captions' shortcuts everywhere, then Ctrl+Shift+Z
    // for Redo as other editors have it, then the system's own keys for the two.
    undo_ = AddMenuItem(edit, "UndoItm", "&Undo",
                        WithSystemKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    // A move drag in progress ends first, as the release would end it.
    connect(undo_, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        zmap::EndSelectionGesture(parts_.document, parts_.state.selection);
        parts_.document.Undo();
    });
    redo_ = AddMenuItem(
        edit, "RedoItm", "&Redo",
        WithSystemKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    connect(redo_, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        zmap::EndSelectionGesture(parts_.document, parts_.state.selection);
        parts_.document.Redo();
    });
}

void EditActions::AddSelectionItems(QMenu* edit) {
    edit->addSeparator();
    cut_ = AddMenuItem(edit, "CutItm", "Cu&t", WithSystemKeys(QKeySequence::Cut));
    connect(cut_, &QAction::triggered, this, &EditActions::Cut);
    copy_ = AddMenuItem(edit, "CopyItm", "&Copy", WithSystemKeys(QKeySequence::Copy));
    connect(copy_, &QAction::triggered, this, &EditActions::Copy);
    paste_ = AddMenuItem(edit, "PasteItm", "&Paste", WithSystemKeys(QKeySequence::Paste));
    connect(paste_, &QAction::triggered, this, &EditActions::Paste);
    // Del and Backspace only: the desktop's own list for Delete can hold Ctrl+D, which is Save
    // As here.
    delete_ = AddMenuItem(edit, "DeleteItm", "&Delete",
                          {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)});
    connect(delete_, &QAction::triggered, this, &EditActions::Delete);
    edit->addSeparator();
    QAction* selectAll =
        AddMenuItem(edit, "SelectAllItm", "Select &All", WithSystemKeys(QKeySequence::SelectAll));
    connect(selectAll, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        zmap::SelectAll(parts_.state.selection);
    });
    deselect_ = AddMenuItem(edit, "DeselectItm", "D&eselect",
                            WithSystemKeys(QKeySequence::Deselect, {QKeySequence(Qt::Key_Escape)}));
    connect(deselect_, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        zmap::Deselect(parts_.state.selection);
    });
    edit->addSeparator();
    QAction* replace = AddMenuItem(edit, "ReplaceTilesItm", "Replace Tiles…",
                                   {QKeySequence(Qt::CTRL | Qt::Key_H)});
    connect(replace, &QAction::triggered, this, [this] { ChoosePieces(true); });
    fill_ = AddMenuItem(edit, "FillSelectionItm", "Fill Selection",
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    connect(fill_, &QAction::triggered, this, [this] { ChoosePieces(false); });
    edit->addSeparator();
    // Room in the middle of a level: at the cursor's column, or the selection's first one.
    connect(AddMenuItem(edit, "InsertColumnsItm", "&Insert Columns…",
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)}),
            &QAction::triggered, this, [this] { ShiftColumns(true); });
    connect(AddMenuItem(edit, "DeleteColumnsItm", "Delete Co&lumns…",
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)}),
            &QAction::triggered, this, [this] { ShiftColumns(false); });
}

void EditActions::AddToolItems(QMenu* edit) {
    edit->addSeparator();
    connect(AddMenuItem(edit, "UseBrushItm", "Use Clipboard As &Brush",
                        QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, this, &EditActions::UseBrush);
    savePrefab_ = AddMenuItem(edit, "SavePrefabItm", "&Save Selection As Prefab…");
    connect(savePrefab_, &QAction::triggered, this, &EditActions::SaveAsPrefab);
    connect(AddMenuItem(edit, "FindPieceItm", "&Find Piece…", QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &EditActions::FindPiece);
    connect(AddMenuItem(edit, "FindNextItm", "Find &Next", QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNext(true); });
    connect(AddMenuItem(edit, "FindPreviousItm", "Find Pre&vious",
                        QKeySequence(Qt::SHIFT | Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNext(false); });
}

// An edit or a move drag still in progress can be undone already (Undo ends it first); an edit
// in progress ends any redo.
void EditActions::ShowHistoryItems() {
    const bool canUndo = zmap::CanUndo(parts_.document, parts_.state.selection);
    const bool canRedo = parts_.document.CanRedo();
    if (undo_->isEnabled() != canUndo) {
        undo_->setEnabled(canUndo);
    }
    if (redo_->isEnabled() != canRedo) {
        redo_->setEnabled(canRedo);
    }
    // The items name the step they act on, as "Undo Fill"; plain when there is none.
    const auto itemText = [](const char* verb, bool can, const std::string& name) {
        QString text = QString::fromUtf8(verb);
        if (can && !name.empty()) {
            text += u' ' + QString::fromStdString(name);
        }
        return text;
    };
    const QString undoText =
        itemText("&Undo", canUndo, zmap::UndoName(parts_.document, parts_.state.selection));
    if (undo_->text() != undoText) {
        undo_->setText(undoText);
    }
    const QString redoText = itemText("&Redo", canRedo, parts_.document.RedoName());
    if (redo_->text() != redoText) {
        redo_->setText(redoText);
    }
}

void EditActions::ShowSelectionItems() {
    const bool has = parts_.state.selection.area.has_value();
    for (QAction* item : {cut_, copy_, delete_, deselect_, fill_, savePrefab_}) {
        item->setEnabled(has);
    }
}

// Paste can act on anything the clipboard offers as a block or as text; text that is no block
// is refused with a status message when pasted. Paste follows the clipboard's own notices (and
// the Edit menu's opening): asking the clipboard on every key would cost a round trip to the
// window system per key.
void EditActions::ShowPasteItem() {
    const bool offered = zmap::ClipboardOffersBlock();
    if (paste_->isEnabled() != offered) {
        paste_->setEnabled(offered);
    }
}

void EditActions::Copy() {
    if (parts_.state.selection.area) {
        zmap::PutBlockOnClipboard(zmap::CopySelection(parts_.document, parts_.state.selection));
    }
}

void EditActions::Cut() {
    const zmap::WindowState::Change change(parts_.state);
    if (parts_.state.selection.area) {
        zmap::PutBlockOnClipboard(zmap::CopySelection(parts_.document, parts_.state.selection));
        zmap::DeleteSelection(parts_.document, parts_.state.selection, "Cut");
    }
}

// Another program's clipboard may take a moment to arrive: the block goes where the pointer is
// then.
void EditActions::Paste() {
    zmap::ReadBlockFromClipboard(this, [this](const zmap::Result& read, const zmap::Block& block) {
        zmap::WindowState& state = parts_.state;
        const zmap::WindowState::Change change(state);
        if (!read.Ok()) {
            zmap::Report(state.captions, zmap::ClipboardFailureReport("Nothing pasted", read));
            return;
        }
        const zmap::GridCell at =
            zmap::PasteTarget(state.pointer.overMap, state.selection, state.view);
        zmap::PasteBlock(parts_.document, state.selection, block, at.row, at.column);
    });
}

void EditActions::Delete() {
    const zmap::WindowState::Change change(parts_.state);
    zmap::DeleteSelection(parts_.document, parts_.state.selection);
}

// Replace and Fill ask first; the answer acts when the question is accepted. Replace starts
// on a piece to replace with, never on the empty cell, and says how many cells it will change.
void EditActions::ChoosePieces(bool replace) {
    zmap::WindowState& state = parts_.state;
    if (!replace && !state.selection.area) {
        return;
    }
    PieceChooserDialog* dialog = nullptr;
    if (replace) {
        const zmap::ReplacePair start =
            zmap::ReplaceStart(parts_.document.Grid(), state.pointer.overMap,
                               state.tools.selectedSlot, lastReplaceWith_);
        dialog = new PieceChooserDialog(
            parts_.pictures, start.from, start.with,
            [this](int16_t from, int16_t to) {
                const std::optional<zmap::CellArea>& area = parts_.state.selection.area;
                return zmap::ReplaceCaption(
                    zmap::CellsToReplace(parts_.document.Grid(), area, from, to), area);
            },
            window_);
    } else {
        const int16_t preselected =
            zmap::IsSelectable(state.tools.selectedSlot) ? state.tools.selectedSlot : int16_t{0};
        dialog =
            new PieceChooserDialog(PieceChooserDialog::Purpose::Fill, parts_.pictures, preselected,
                                   zmap::WhereItActs(state.selection.area), window_);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        zmap::WindowState& answered = parts_.state;
        const zmap::WindowState::Change change(answered);
        if (dialog->purpose() == PieceChooserDialog::Purpose::Replace) {
            lastReplaceWith_ = dialog->to();
            zmap::Report(answered.captions,
                         zmap::ReplacedMessage(zmap::ReplaceTiles(
                             parts_.document, answered.selection, dialog->from(), dialog->to())));
        } else {
            zmap::Report(answered.captions,
                         zmap::FilledMessage(zmap::FillSelection(
                             parts_.document, answered.selection, dialog->to())));
        }
    });
    dialog->open();
}

void EditActions::ShiftColumns(bool insert) {
    zmap::WindowState& state = parts_.state;
    const zmap::WindowState::Change change(state);
    if (insert) {
        zmap::InsertColumnsCommand(parts_.document, state.selection, state.view, parts_.platform,
                                   state.captions);
    } else {
        zmap::DeleteColumnsCommand(parts_.document, state.selection, state.view, parts_.platform,
                                   state.captions);
    }
}

void EditActions::SaveAsPrefab() {
    zmap::WindowState& state = parts_.state;
    const zmap::WindowState::Change change(state);
    const std::string said = zmap::SaveSelectionAsPrefab(parts_.document, state.selection,
                                                         parts_.platform, parts_.platform);
    if (!said.empty()) {
        zmap::Report(state.captions, said);
        if (parts_.prefabsChanged) {
            parts_.prefabsChanged();
        }
    }
}

void EditActions::UseBrush() {
    {
        const zmap::WindowState::Change change(parts_.state);
        if (zmap::UseSelectionAsBrush(parts_.state, parts_.document)) {
            return;  // edit mode's selection, without the clipboard
        }
    }
    zmap::ReadBlockFromClipboard(this, [this](zmap::Result read, const zmap::Block& block) {
        zmap::WindowState& state = parts_.state;
        const zmap::WindowState::Change change(state);
        if (read.Ok()) {
            read = zmap::MakeBrush(state, parts_.document, block);
        }
        if (!read.Ok()) {
            zmap::Report(state.captions, zmap::ClipboardFailureReport("No brush", read));
        }
    });
}

// The chooser starts on the piece under the pointer, else on the palette's piece.
void EditActions::FindPiece() {
    const zmap::WindowState& state = parts_.state;
    int16_t preselected =
        zmap::IsSelectable(state.tools.selectedSlot) ? state.tools.selectedSlot : 0;
    if (state.pointer.overMap &&
        zmap::Map::Contains(state.pointer.overMap->row, state.pointer.overMap->column)) {
        const int16_t under =
            parts_.document.Grid().Get(state.pointer.overMap->row, state.pointer.overMap->column);
        if (zmap::IsSelectable(under)) {
            preselected = under;
        }
    }
    auto* dialog =
        new PieceChooserDialog(PieceChooserDialog::Purpose::Find, parts_.pictures, preselected,
                               zmap::WhereItActs(state.selection.area), window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Where Qt would centre it over the window, unless that covers the map's rows.
    dialog->adjustSize();
    PlaceToolWindow(dialog, window_->frameGeometry().center() - dialog->rect().center(), *window_,
                    state.view, parts_.tabs);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        zmap::WindowState& answered = parts_.state;
        const zmap::WindowState::Change change(answered);
        zmap::StartFinding(answered.pieceMarks, parts_.document, dialog->to(),
                           answered.selection.area, answered.captions);
    });
    dialog->open();
}

// F3 without a marking asks which piece to find first.
void EditActions::FindNext(bool forward) {
    zmap::WindowState& state = parts_.state;
    const zmap::WindowState::Change change(state);
    if (!zmap::FindNext(state.pieceMarks, parts_.document, state.view, parts_.tabs, forward,
                        state.captions)) {
        FindPiece();
        return;
    }
    followView_();
}

bool EditActions::EscapeHasWork() const {
    const zmap::WindowState& state = parts_.state;
    return state.toolSet.Active(state.tools).Status().Active() || state.tools.brush.has_value() ||
           state.pieceMarks.Active();
}

bool EditActions::eventFilter(QObject* watched, QEvent* event) {
    return EscapeKey(event) || QObject::eventFilter(watched, event);
}

// Esc over the map ends, in turn, a rectangle drag, the brush and Find Piece's marking, before
// it reaches Deselect.
bool EditActions::EscapeKey(QEvent* event) {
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
        zmap::WindowState& state = parts_.state;
        const zmap::WindowState::Change change(state);
        if (!zmap::CancelToolGesture(state.tools, state.toolSet,
                                     zmap::ToolContextOf(state, parts_.document))) {
            zmap::EndFinding(state.pieceMarks);
        }
    }
    return true;
}

}  // namespace zmap
