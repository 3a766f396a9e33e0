// The calculator-screen preview (View menu) and the grey check (Tools menu) of the main
// window. The preview's state is remembered from one run to the next under "view/".
#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include "editing/OverviewNavigation.h"
#include "settings/Settings.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/GreyCheckWindow.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/toolwindows/ToolWindowItem.h"
#include "qt/window/MainWindow.h"

namespace zmap {

namespace {

const QString kScreenOpenKey = QStringLiteral("view/screenOpen");
const QString kScreenGeometryKey = QStringLiteral("view/screenGeometry");
const QString kScreenScaleKey = QStringLiteral("view/screenScale");
const QString kScreenColourKey = QStringLiteral("view/screenColour");

}  // namespace

void MainWindow::BuildScreenPreview(QMenu* view) {
    const Settings settings;
    screen_ = new CalcScreenPreview(document_, pictures_, this);
    // A damaged value reads as the default: scale 3, greys.
    bool isNumber = false;
    const int scale = settings.Value(kScreenScaleKey).toInt(&isNumber);
    screen_->SetScale(isNumber ? scale : 3);
    screen_->SetColour(settings.Value(kScreenColourKey, false).toBool());

    screenItem_ = view->addAction(QStringLiteral("&Calculator Screen"));
    screenItem_->setObjectName(QStringLiteral("CalcScreenItm"));
    screenItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    screenItem_->setCheckable(true);
    screenWindow_ = new ToolWindowItem(
        screenItem_, screen_, {kScreenOpenKey, kScreenGeometryKey},
        // First opened without a remembered place: beside the main window, right of the map.
        [this] { PlaceToolWindow(screen_, frameGeometry().topRight() + QPoint(1, 0)); },
        [this] { return ending_; }, this);
    connect(screenItem_, &QAction::toggled, this, [this](bool open) {
        // Closed, it heard nothing of the background: it takes the map's as it opens.
        ShowScreenAtPointer();
        ShowScreenColumn();
        if (!open) {
            SaveScreenOptions();
        }
    });
    // Its first column moves with its keys, with the pointer and with the grey check.
    screen_->SetChanged([this] { ShowScreenColumn(); });
    // The keys of the View menu work while the preview is the active window as well, and its
    // own key while the overview is.
    for (QAction* item : view->actions()) {
        screen_->addAction(item);
    }
    overview_->addAction(screenItem_);
    screenWindow_->RestoreOpen();
}

void MainWindow::SaveScreenOptions() {
    Settings settings;
    settings.SetValue(kScreenScaleKey, screen_->Options().scale);
    settings.SetValue(kScreenColourKey, screen_->Options().colour);
}

std::optional<int> MainWindow::ScreenPreviewColumn() const {
    if (screenItem_ == nullptr || !screenItem_->isChecked()) {
        return std::nullopt;
    }
    return screen_->Options().column;
}

// The map's frame marks the screen while the preview is open.
void MainWindow::ShowScreenColumn() {
    const zmap::WindowState::Change change(state_);
    state_.screenColumn = ScreenPreviewColumn();
}

// The preview follows the pointer's column over the map and the map's background.
void MainWindow::ShowScreenAtPointer() {
    if (!ScreenPreviewColumn()) {
        return;
    }
    const std::optional<zmap::GridCell>& cell = state_.pointer.overMap;
    screen_->Follow(cell ? std::optional<int>(cell->column) : std::nullopt, frameBackground_);
}

void MainWindow::OpenGreyCheck() {
    if (!greyCheck_) {
        greyCheck_ = new GreyCheckWindow(
            document_, pictures_,
            [this](int column, int row) {
                const zmap::WindowState::Change change(state_);
                zmap::CentreViewOn(state_.view, mapTabs_, column, row);
                // The screen preview goes there too, with the place in its middle.
                screen_->SetColumn(zmap::ScreenColumnAtPointer(column));
            },
            this);
        greyCheck_->setAttribute(Qt::WA_DeleteOnClose);
        PlaceToolWindow(greyCheck_, frameGeometry().topRight() + QPoint(1, 0));
    }
    greyCheck_->show();
    greyCheck_->raise();
    greyCheck_->activateWindow();
}

}  // namespace zmap
