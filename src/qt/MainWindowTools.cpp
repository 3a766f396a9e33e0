// The tools beyond the four buttons of the Tools frame: the Tool submenu with the tools' keys,
// the active tool's name, the clipboard brush, Find Piece and what Esc ends over the map.
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

#include "editing/FindPiece.h"
#include "editing/Palette.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"
#include "editing/ToolEdit.h"
#include "qt/BlockClipboard.h"
#include "qt/CaptionFrame.h"
#include "qt/MainWindow.h"
#include "qt/MapBox.h"
#include "qt/PieceChooserDialog.h"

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

QAction* AddToolsItem(QMenu* menu, const char* name, const char* caption,
                      const QKeySequence& shortcut) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

void MainWindow::BuildToolMenu(QMenu* tools) {
    QMenu* menu = tools->addMenu(QStringLiteral("T&ool"));
    menu->setObjectName(QStringLiteral("ToolMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        const ToolItem& tool = kToolItems[i];
        QAction* item = AddToolsItem(menu, tool.objectName, tool.caption, QKeySequence(tool.key));
        item->setCheckable(true);
        item->setActionGroup(group);
        // The bare letters act only while the map has the focus, never in a text box.
        item->setShortcutContext(Qt::WidgetShortcut);
        mapBox_->addAction(item);
        const int16_t chosen = tool.tool;
        connect(item, &QAction::triggered, this, [this, chosen] { ChooseToolClicked(chosen); });
        toolItems_[i] = item;
    }

    activeTool_ = new QLabel(toolsFrame_);
    activeTool_->setObjectName(QStringLiteral("Lbl_ActiveTool"));
    activeTool_->setGeometry(16, 106, 51, 13);
    activeTool_->setAlignment(Qt::AlignCenter);
    ShowActiveTool();
}

void MainWindow::BuildToolItems(QMenu* edit) {
    edit->addSeparator();
    connect(AddToolsItem(edit, "UseBrushItm", "Use Clipboard As &Brush",
                         QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, this, &MainWindow::UseBrushClicked);
    connect(AddToolsItem(edit, "FindPieceItm", "&Find Piece…", QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, this, &MainWindow::FindPieceClicked);
    connect(AddToolsItem(edit, "FindNextItm", "Find &Next", QKeySequence(Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNextClicked(true); });
    connect(AddToolsItem(edit, "FindPreviousItm", "Find Pre&vious",
                         QKeySequence(Qt::SHIFT | Qt::Key_F3)),
            &QAction::triggered, this, [this] { FindNextClicked(false); });
}

void MainWindow::ChooseToolClicked(int16_t tool) {
    zmap::RectangleCancel(toolGestures_.rectangle);
    zmap::ChooseTool(tools_, tool);
    ShowSelection();
    ShowActiveTool();
}

void MainWindow::UseBrushClicked() {
    zmap::Block block;
    zmap::Result read = zmap::ReadBlockFromClipboard(block);
    if (read.ok()) {
        read = zmap::UseAsBrush(tools_, block);
    }
    if (!read.ok()) {
        zmap::Report(captions_, "No brush: " + read.error + ".");
        return;
    }
    zmap::RectangleCancel(toolGestures_.rectangle);
    // The selection the block was most likely copied from would bound every stamp: it goes.
    zmap::Deselect(selection_);
    zmap::Report(captions_,
                 "Brush: " + std::to_string(block.columns) + " × " + std::to_string(block.rows) +
                     " cells. Click: Stamp --- Shift: Stamp Along --- Esc: Single Piece");
    ShowSelection();
    ShowActiveTool();
}

// The chooser starts on the piece under the pointer, else on the palette's piece.
void MainWindow::FindPieceClicked() {
    int16_t preselected = zmap::IsSelectable(tools_.selectedSlot) ? tools_.selectedSlot : 0;
    if (pointer_.overMap && zmap::Map::Contains(pointer_.overMap->row, pointer_.overMap->column)) {
        const int16_t under = document_.Grid().Get(pointer_.overMap->row, pointer_.overMap->column);
        if (zmap::IsSelectable(under)) {
            preselected = under;
        }
    }
    auto* dialog = new PieceChooserDialog(PieceChooserDialog::Purpose::Find, pictures_, preselected,
                                          zmap::WhereItActs(selection_.area), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        zmap::StartFinding(pieceMarks_, document_, dialog->to(), selection_.area, captions_);
    });
    dialog->open();
}

// F3 without a marking asks which piece to find first.
void MainWindow::FindNextClicked(bool forward) {
    if (!zmap::FindNext(pieceMarks_, document_, view_, mapTabs_, forward, captions_)) {
        FindPieceClicked();
    }
}

bool MainWindow::EscapeHasWork() const {
    return toolGestures_.rectangle.Active() || tools_.brush.has_value() || pieceMarks_.Active();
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
        if (!zmap::CancelToolGesture(tools_, toolGestures_)) {
            zmap::EndFinding(pieceMarks_);
        }
        ShowActiveTool();
    }
    return true;
}

void MainWindow::ShowActiveTool() {
    const std::string name = zmap::ToolName(tools_);
    if (activeTool_ == nullptr || name == shownToolName_) {
        return;
    }
    shownToolName_ = name;
    activeTool_->setText(QString::fromStdString(name));
    for (std::size_t i = 0; i < std::size(kToolItems); ++i) {
        toolItems_[i]->setChecked(kToolItems[i].tool == tools_.currentTool);
    }
}

}  // namespace zmap
