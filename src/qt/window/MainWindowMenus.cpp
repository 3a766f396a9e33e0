// The File, Edit and Tools menus of the main window.
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>

#include "commands/ExportCommand.h"
#include "commands/FileCommands.h"
#include "commands/RecentFiles.h"
#include "editing/Selection.h"
#include "editing/ZoomCommands.h"
#include "qt/dialogs/ConvertDialog.h"
#include "qt/map/MapView.h"
#include "qt/system/FileWatch.h"
#include "settings/Settings.h"
#include "qt/window/MainWindow.h"
#include "qt/window/MenuItems.h"

namespace zmap {

// Menus appear in the bar in the order they are added here. Items whose state changes later are
// kept in members (recentMenu_, undoItem_, redoItem_, zoomItems_) and brought up to date by
// aboutToShow handlers, so each must be set before its handler can first run.
void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    connect(AddMenuItem(file, "NewItm", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &MainWindow::NewClicked);
    connect(AddMenuItem(file, "OpenItm", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &MainWindow::OpenClicked);
    recentMenu_ = file->addMenu(QStringLiteral("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("OpenRecentMenu"));
    // Built as the File menu opens, never while one of its items is being chosen.
    connect(file, &QMenu::aboutToShow, this, &MainWindow::ShowRecentItems);
    // Filled once now as well, so the submenu has its items and its enabled state before File is
    // first opened.
    ShowRecentItems();
    file->addSeparator();
    // Save asks first when the file was changed on disk by something else.
    connect(AddMenuItem(file, "SaveItm", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::SaveClicked);
    connect(AddMenuItem(file, "SaveAsItm", "S&ave As...", QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &MainWindow::SaveAsClicked);
    file->addSeparator();
    // The name is read when the item is chosen, not when the menu is built, so the export uses the
    // current one.
    connect(AddMenuItem(file, "ExportItm", "&Export To 89e"), &QAction::triggered, this,
            [this] { zmap::ExportMap(document_, state_.options.calcName, platform_); });
    file->addSeparator();
    // Exit closes the window, which asks before losing changes and then ends the editor.
    connect(AddMenuItem(file, "ExitItm", "E&xit"), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    // Ctrl+Z and Ctrl+Y first, so they are the captions' shortcuts everywhere, then the
    // system's own keys for the two.
    undoItem_ =
        AddMenuItem(edit, "UndoItm", "&Undo",
                    WithSystemKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    // A move drag in progress ends first, as the release would end it.
    connect(undoItem_, &QAction::triggered, this, [this] {
        // Held to the end of the handler, so the ended drag and the undo fall within one change of
        // the state.
        const zmap::WindowState::Change change(state_);
        zmap::EndSelectionGesture(document_, state_.selection);
        document_.Undo();
    });
    redoItem_ =
        AddMenuItem(edit, "RedoItm", "&Redo",
                    WithSystemKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    connect(redoItem_, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::EndSelectionGesture(document_, state_.selection);
        document_.Redo();
    });
    BuildSelectionItems(edit);
    BuildToolItems(edit);
    connect(edit, &QMenu::aboutToShow, this, &MainWindow::ShowEditItems);
    // Needs both items to exist. Qt ignores the shortcut of a disabled action, so the enabled
    // state counts even before the Edit menu is first opened.
    ShowEditItems();
    BuildViewMenu();

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    BuildToolMenu(tools);
    tools->addSeparator();
    connect(AddMenuItem(tools, "BuildGroundItm", "Build &Ground"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ground); });
    connect(AddMenuItem(tools, "BuildCeilingItm", "Build &Ceiling"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ceiling); });
    tools->addSeparator();
    connect(AddMenuItem(tools, "ZoomStdItm", "&Zoom Standard"), &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::ZoomStandard(state_.view);
        mapView_->FollowView();
    });

    QMenu* zoom = tools->addMenu(QStringLiteral("Zoom"));
    zoom->setObjectName(QStringLiteral("ZoomMenu"));
    int index = 0;
    for (const zmap::ZoomItem& item : zmap::ZoomItems()) {
        QAction* action = AddMenuItem(zoom, item.objectName, item.caption);
        action->setCheckable(true);
        // Copied so that the handler holds the value itself; the loop's item is gone by the time
        // the action is triggered.
        const int16_t size = item.zoom;
        connect(action, &QAction::triggered, this, [this, size] {
            const zmap::WindowState::Change change(state_);
            zmap::ZoomTo(state_.view, size);
            mapView_->FollowView();
        });
        // An item's slot is its position in ZoomItems(), and ToolsMenuAboutToShow compares that
        // slot with the index to be ticked. Reordering one without the other would tick the wrong
        // item.
        zoomItems_[index++] = action;
    }
    QAction* other = AddMenuItem(zoom, "ZoomOtherItm", "&Other...");
    // Choosing a checkable item flips its own tick, whatever the zoom turns out to be; the ticks
    // are set from the view again when Tools next opens.
    other->setCheckable(true);
    connect(other, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::ZoomOther(state_.view, platform_);
        mapView_->FollowView();
    });
    // This slot must be filled too: ToolsMenuAboutToShow uses every element of zoomItems_ without
    // a null check.
    zoomItems_[zmap::kZoomOtherItem] = other;

    tools->addSeparator();
    connect(AddMenuItem(tools, "CheckGreysItm", "Check G&reys"), &QAction::triggered, this,
            &MainWindow::OpenGreyCheck);
    // Build Matrix Code stays the menu's last visible item.
    connect(AddMenuItem(tools, "BuildMatrixCodeItm", "Build &Matrix Code"), &QAction::triggered,
            this, [this] { matrixCode_.Build(document_, platform_); });
    // The old-map converter is built in, but its item and separator stay hidden.
    tools->addSeparator()->setVisible(false);
    QAction* convert = AddMenuItem(tools, "ConvertItm", "&Convert KT 1.2 Map...");
    convert->setVisible(false);
    connect(convert, &QAction::triggered, this, &MainWindow::OpenConverter);

    // Tied to Tools rather than to the Zoom submenu, so the ticks are right before the submenu can
    // be reached.
    connect(tools, &QMenu::aboutToShow, this, &MainWindow::ToolsMenuAboutToShow);
}

// Works the marks out afresh from the view at each opening, so zooming by other means needs no
// call here. With checkedItem 2, the third item is ticked and the others are cleared; an index
// outside the array would leave none ticked.
void MainWindow::ToolsMenuAboutToShow() {
    const zmap::ToolsMenuMarks marks = zmap::ToolsMenuOpened(state_.view);
    for (int i = 0; i < static_cast<int>(zoomItems_.size()); ++i) {
        zoomItems_[i]->setChecked(i == marks.checkedItem);
    }
    zoomItems_[zmap::kZoomOtherItem]->setText(QString::fromStdString(marks.otherCaption));
}

// Unlike Open and Save, this adds nothing to the file history.
void MainWindow::NewClicked() {
    const zmap::WindowState::Change change(state_);
    zmap::NewMap(document_, platform_);
}

void MainWindow::OpenClicked() {
    const zmap::WindowState::Change change(state_);
    if (zmap::OpenMap(document_, platform_,
                      zmap::OpenDialogStart(document_, zmap::LoadFileHistory()))) {
        // Only after a successful open, since the path is read from the document and not passed
        // along.
        RememberOpenMap();
    }
}

// Save asks first when the file was changed on disk by something else.
void MainWindow::SaveClicked() {
    if (zmap::SaveMap(document_, platform_,
                      zmap::SaveDialogStart(document_, zmap::LoadFileHistory()))) {
        RememberOpenMap();
        // This also takes the file's new stamp into optionsStamp_, so MapMayHaveBeenWritten, which
        // compares the two, does not store the same options again.
        RememberMapOptions();
    }
}

void MainWindow::SaveAsClicked() {
    if (zmap::SaveMapAs(document_, platform_,
                        zmap::SaveDialogStart(document_, zmap::LoadFileHistory()))) {
        // Both calls read the document's path, so they must follow the save to be filed under the
        // name it was saved as.
        RememberOpenMap();
        RememberMapOptions();
    }
}

// The history is loaded, changed and stored in one go, with no copy kept in the window, so an
// entry written by another command is not overwritten by an older list. The document must have a
// file path by now.
void MainWindow::RememberOpenMap() {
    zmap::FileHistory history = zmap::LoadFileHistory();
    history.Remember(document_.FilePath());
    zmap::StoreFileHistory(history);
}

// The path refers to the string held by the menu item's own handler. Clearing recentMenu_ deletes
// that item and the string with it, so the submenu must not be rebuilt before the last use of
// path.
void MainWindow::OpenRecent(const std::string& path) {
    const zmap::WindowState::Change change(state_);
    zmap::FileHistory history = zmap::LoadFileHistory();
    zmap::OpenRecentMap(document_, platform_, history, path);
    // Stored whatever came of the opening.
    zmap::StoreFileHistory(history);
}

// Changes only the stored history; the submenu keeps its old items until File next opens and
// ShowRecentItems rebuilds it.
void MainWindow::ClearRecent() {
    zmap::FileHistory history = zmap::LoadFileHistory();
    history.ClearRecent();
    zmap::StoreFileHistory(history);
}

void MainWindow::ShowRecentItems() {
    const zmap::FileHistory history = zmap::LoadFileHistory();
    // Deletes the old actions together with their connections, so rebuilding leaves no duplicates.
    // Clear goes too, which is why it is added again below.
    recentMenu_->clear();
    for (std::size_t i = 0; i < history.Recent().size(); ++i) {
        const std::string& path = history.Recent()[i];
        QAction* item =
            recentMenu_->addAction(QString::fromStdString(zmap::RecentItemCaption(i, path)));
        // Numbered from zero in the history's order: three paths give RecentItm_0 to RecentItm_2.
        item->setObjectName(QStringLiteral("RecentItm_%1").arg(i));
        // Captures a copy of the string, because path refers into the local history, which ends
        // with this method.
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recentMenu_->addSeparator();
    connect(AddMenuItem(recentMenu_, "ClearRecentItm", "&Clear"), &QAction::triggered, this,
            &MainWindow::ClearRecent);
    // With no paths the whole submenu is greyed out in the File menu, and Clear with it.
    recentMenu_->menuAction()->setEnabled(!history.Recent().empty());
}

// An edit or a move drag still in progress can be undone already (Undo ends it first); an edit
// in progress ends any redo.
void MainWindow::ShowEditItems() {
    // Undo is asked of the selection as well, since a move drag in progress is held there; redo
    // depends on the document alone.
    const bool canUndo = zmap::CanUndo(document_, state_.selection);
    const bool canRedo = document_.CanRedo();
    if (undoItem_->isEnabled() != canUndo) {
        undoItem_->setEnabled(canUndo);
    }
    if (redoItem_->isEnabled() != canRedo) {
        redoItem_->setEnabled(canRedo);
    }
}

// The converter is modeless like the builders; a second use brings the open one forward.
void MainWindow::OpenConverter() {
    if (converter_) {
        // Raising only changes the stacking order; activating is what asks for the keyboard focus.
        converter_->raise();
        converter_->activateWindow();
        return;
    }
    converter_ = new ConvertDialog(platform_, this);
    converter_->show();
}

}  // namespace zmap
