/*
 * Fills the Tools menu and keeps its ticks in step with the window's state. The tool and zoom
 * items change that state inside a WindowState::Change, while others open a dialog, call back to
 * the owner or build the matrix code. The tool ticks follow the state listener, so they are right
 * whoever changed the tool; the zoom ticks are worked out afresh each time the Tools menu is about
 * to show. The items of both submenus come from tables, and their handlers keep copies of the
 * values they need.
 */
#include "qt/actions/ToolsActions.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "editing/ToolChoice.h"
#include "editing/ToolTable.h"
#include "editing/WindowState.h"
#include "editing/ZoomCommands.h"
#include "platform/Platform.h"
#include "qt/actions/MenuItems.h"
#include "qt/dialogs/BuilderDialog.h"
#include "qt/dialogs/ConvertDialog.h"

namespace zmap {

// There is no QObject parent, so the owner has to delete this object, and do so while state still
// exists, because the destructor unsubscribes from it. followView is called without a check after
// each zoom and must not be empty.
ToolsActions::ToolsActions(QMenu* tools, zmap::Document& document, zmap::WindowState& state,
                           zmap::Platform& platform, QWidget* mapBox, QWidget* window,
                           std::function<void()> followView, std::function<void()> openGreyCheck)
    : QObject(nullptr),
      document_(document),
      state_(state),
      platform_(platform),
      window_(window),
      followView_(std::move(followView)) {
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    AddToolMenu(tools, mapBox);
    tools->addSeparator();
    connect(AddMenuItem(tools, "BuildGroundItm", "Build &Ground"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ground); });
    connect(AddMenuItem(tools, "BuildCeilingItm", "Build &Ceiling"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ceiling); });
    tools->addSeparator();
    connect(AddMenuItem(tools, "ZoomStdItm", "&Zoom Standard"), &QAction::triggered, this,
            [this] { Zoom([this] { zmap::ZoomStandard(state_.view); }); });
    AddZoomMenu(tools);
    tools->addSeparator();
    connect(AddMenuItem(tools, "CheckGreysItm", "Check G&reys"), &QAction::triggered, this,
            std::move(openGreyCheck));
    // Build Matrix Code stays the menu's last visible item.
    connect(AddMenuItem(tools, "BuildMatrixCodeItm", "Build &Matrix Code"), &QAction::triggered,
            this, [this] { matrixCode_.Build(document_, platform_); });
    // The old-map converter is built in, but its item and separator stay hidden.
    tools->addSeparator()->setVisible(false);
    QAction* convert = AddMenuItem(tools, "ConvertItm", "&Convert KT 1.2 Map...");
    convert->setVisible(false);
    connect(convert, &QAction::triggered, this, &ToolsActions::OpenConverter);
    connect(tools, &QMenu::aboutToShow, this, &ToolsActions::ShowZoomItems);

    // The changes arrive as a set of bits, and only the tools bit matters here. The handler
    // captures this object, hence the stored id that the destructor gives back.
    stateListener_ = state_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kToolsChanged) != 0) {
            ShowToolItems();
        }
    });
    ShowToolItems();
}

ToolsActions::~ToolsActions() {
    state_.Unsubscribe(stateListener_);
}

// Works on the same matrixCode_ that Build Matrix Code uses, so it has to be called before this
// object is destroyed.
void ToolsActions::EndRun() {
    matrixCode_.RemoveWritten(platform_);
}

void ToolsActions::AddToolMenu(QMenu* tools, QWidget* mapBox) {
    QMenu* menu = tools->addMenu(QStringLiteral("T&ool"));
    menu->setObjectName(QStringLiteral("ToolMenu"));
    toolItems_ = new QActionGroup(menu);
    toolItems_->setExclusive(true);
    for (const zmap::ToolRow& tool : zmap::ToolRows()) {
        if (tool.objectName == nullptr) {
            continue;  // chosen otherwise, with no item of its own
        }
        QList<QKeySequence> keys;
        // Each character is a shortcut of its own, not part of a sequence: "ab" would give the two
        // keys A and B, and "" gives none. The pointer itself must not be null.
        for (const char* key = tool.keys; *key != '\0'; ++key) {
            keys.append(QKeySequence(QString(QLatin1Char(*key))));
        }
        QAction* item = AddMenuItem(menu, tool.objectName, tool.menuText,
                                    keys.isEmpty() ? QKeySequence() : keys.front());
        item->setShortcuts(keys);
        item->setCheckable(true);
        item->setActionGroup(toolItems_);
        item->setData(static_cast<int>(tool.tool));
        // The bare letters act only while the map has the focus, never in a text box.
        item->setShortcutContext(Qt::WidgetShortcut);
        // A widget shortcut acts only for a widget that holds the action, so without this line the
        // letters would do nothing on the map.
        mapBox->addAction(item);
        const zmap::Tool chosen = tool.tool;
        connect(item, &QAction::triggered, this, [this, chosen] { ChooseTool(chosen); });
    }
}

void ToolsActions::AddZoomMenu(QMenu* tools) {
    zoom_ = tools->addMenu(QStringLiteral("Zoom"));
    zoom_->setObjectName(QStringLiteral("ZoomMenu"));
    for (const zmap::ZoomItem& item : zmap::ZoomItems()) {
        QAction* action = AddMenuItem(zoom_, item.objectName, item.caption);
        action->setCheckable(true);
        // Copied because the handler runs long after the loop and must not refer back to the row.
        const int16_t size = item.zoom;
        connect(action, &QAction::triggered, this,
                [this, size] { Zoom([this, size] { zmap::ZoomTo(state_.view, size); }); });
    }
    QAction* other = AddMenuItem(zoom_, "ZoomOtherItm", "&Other...");
    other->setCheckable(true);
    connect(other, &QAction::triggered, this,
            [this] { Zoom([this] { zmap::ZoomOther(state_.view, platform_); }); });
}

// The Change object lives until the return, so followView_ still runs inside it, after the view
// has its new zoom.
void ToolsActions::Zoom(const std::function<void()>& change) {
    const zmap::WindowState::Change inChange(state_);
    change();
    followView_();
}

// The Zoom submenu's items in order: the fixed zooms, then Other..., whose caption names a
// zoom that is none of them.
void ToolsActions::ShowZoomItems() {
    const zmap::ToolsMenuMarks marks = zmap::ToolsMenuOpened(state_.view);
    const QList<QAction*> items = zoom_->actions();
    // Qt flips the tick of a checkable item as it is clicked, and these items have no group to
    // clear the others, so every tick is set again here. The index counts all actions of the
    // submenu: an item or separator added before Other... would shift both the ticks and the
    // caption below.
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[i]->setChecked(i == marks.checkedItem);
    }
    items[zmap::kZoomOtherItem]->setText(QString::fromStdString(marks.otherCaption));
}

// A tool without an item of its own shows as the one it belongs with.
void ToolsActions::ShowToolItems() {
    const int shown = static_cast<int>(zmap::RowOf(state_.tools.currentTool).shownAs);
    // setChecked does not emit triggered, so showing the tool never runs ChooseTool again.
    for (QAction* item : toolItems_->actions()) {
        item->setChecked(item->data().toInt() == shown);
    }
}

// Sets no tick itself; ShowToolItems does that when the listener hears of the tools change.
void ToolsActions::ChooseTool(zmap::Tool tool) {
    const zmap::WindowState::Change change(state_);
    zmap::ChangeTool(state_.tools, state_.toolSet, zmap::ToolContextOf(state_, document_), tool);
}

// The builders and the converter are modeless; a second use brings the open one forward.
void ToolsActions::OpenBuilder(zmap::Strip strip) {
    // A reference, so that the new dialog is stored in the member; with a copy the member would
    // stay null and each use would open another. Ground and ceiling have separate pointers, so
    // both builders can be open at once.
    QPointer<BuilderDialog>& dialog =
        strip == zmap::Strip::Ground ? groundBuilder_ : ceilingBuilder_;
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog = new BuilderDialog(strip, document_, state_.tools, platform_, window_);
    dialog->show();
}

void ToolsActions::OpenConverter() {
    if (converter_) {
        converter_->raise();
        converter_->activateWindow();
        return;
    }
    converter_ = new ConvertDialog(platform_, window_);
    converter_->show();
}

}  // namespace zmap
