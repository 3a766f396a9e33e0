// The View menu of the main window: the level overview and the grid, both remembered from one
// run to the next under the settings group "view/".
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "editing/OverviewNavigation.h"
#include "editing/ZoomCommands.h"
#include "qt/map/MapView.h"
#include "settings/Settings.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/toolwindows/ToolWindowItem.h"
#include "qt/window/MainWindow.h"
#include "qt/window/MenuItems.h"
#include "qt/window/WindowPlace.h"

namespace zmap {

namespace {

const QString kOverviewOpenKey = QStringLiteral("view/overviewOpen");
const QString kOverviewGeometryKey = QStringLiteral("view/overviewGeometry");
const QString kShowGridKey = QStringLiteral("view/showGrid");

QAction* AddCheckItem(QMenu* menu, const char* name, const char* caption,
                      const QKeySequence& shortcut) {
    QAction* item = AddMenuItem(menu, name, caption, shortcut);
    item->setCheckable(true);
    return item;
}

}  // namespace

void MainWindow::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    overview_ = new LevelOverview(
        document_, pictures_,
        [this](int column, int row) {
            const zmap::WindowState::Change change(state_);
            zmap::CentreViewOn(state_.view, mapTabs_, column, row);
        },
        this);
    overviewItem_ = AddCheckItem(view, "LevelOverviewItm", "&Level Overview",
                                 QKeySequence(Qt::CTRL | Qt::Key_L));
    overviewWindow_ = new ToolWindowItem(
        overviewItem_, overview_, {kOverviewOpenKey, kOverviewGeometryKey},
        // First opened without a remembered place: just below the main window.
        [this] { PlaceToolWindow(overview_, frameGeometry().bottomLeft() + QPoint(0, 1)); },
        [this] { return ending_; }, this);

    gridItem_ = AddCheckItem(view, "ShowGridItm", "Show &Grid", QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(gridItem_, &QAction::toggled, this, [this](bool on) {
        {
            const zmap::WindowState::Change change(state_);
            state_.showGrid = on;
        }
        Settings().SetValue(kShowGridKey, on);
    });

    QAction* fitRows = view->addAction(QStringLiteral("Fit &Rows"));
    fitRows->setObjectName(QStringLiteral("FitRowsItm"));
    fitRows->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    connect(fitRows, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(state_);
        zmap::FitRows(state_.view);
        mapView_->FollowView();
    });

    // The keys work while the overview is the active window as well.
    overview_->addAction(overviewItem_);
    overview_->addAction(gridItem_);
    overview_->addAction(fitRows);

    // A damaged value reads as the default: closed, no grid.
    overviewWindow_->RestoreOpen();
    gridItem_->setChecked(Settings().Value(kShowGridKey, false).toBool());
    BuildScreenPreview(view);
}

// A window manager keeps a tool window above this one only when this one was there first, so
// the tool windows that open as the run starts wait for it.
void MainWindow::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    if (visible) {
        overviewWindow_->ShowWithOwner();
        screenWindow_->ShowWithOwner();
    }
}

void MainWindow::SaveViewWindows() {
    StoreWindowPlace(*this);
    overviewWindow_->Save();
    screenWindow_->Save();
    SaveScreenOptions();
}

}  // namespace zmap
