/*
 * Builds the View menu and the tool windows behind it, then passes changes both ways between them
 * and the window's state. The constructor makes the overview, the screen preview and the prefabs
 * in that order and then restores the dock layout, which ShowWithOwner completes once the main
 * window is up. Notices come in through StateChanged and ShowBackground, while callbacks and menu
 * items write to parts_.state inside a WindowState::Change. The check mark of the screen item
 * decides whether the preview follows the pointer and whether its column is marked on the map.
 * EndRun raises ending_ before it saves, so that closings from then on can be told from the user's
 * own.
 */
#include "qt/actions/ViewWindows.h"

#include <QAction>
#include <QDockWidget>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include "editing/ColumnCommands.h"
#include "editing/OverviewNavigation.h"
#include "editing/StatusReport.h"
#include "editing/WindowState.h"
#include "editing/WindowTools.h"
#include "editing/ZoomCommands.h"
#include "platform/Platform.h"
#include "qt/actions/MenuItems.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/GreyCheckWindow.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/toolwindows/PrefabsWindow.h"
#include "qt/toolwindows/ToolDock.h"
#include "qt/toolwindows/ToolWindowItem.h"
#include "qt/toolwindows/ToolWindowPlace.h"
#include "qt/window/WindowPlace.h"
#include "settings/Settings.h"

namespace zmap {

namespace {

// These names are the stored form of the user's choices: a renamed key no longer finds what an
// earlier run saved, and the default applies instead.
const QString kOverviewOpenKey = QStringLiteral("view/overviewOpen");
const QString kOverviewGeometryKey = QStringLiteral("view/overviewGeometry");
const QString kShowGridKey = QStringLiteral("view/showGrid");
const QString kScreenOpenKey = QStringLiteral("view/screenOpen");
const QString kScreenGeometryKey = QStringLiteral("view/screenGeometry");
const QString kScreenScaleKey = QStringLiteral("view/screenScale");
const QString kScreenColourKey = QStringLiteral("view/screenColour");
const QString kPrefabsOpenKey = QStringLiteral("view/prefabsOpen");
const QString kPrefabsGeometryKey = QStringLiteral("view/prefabsGeometry");
// Where the docks are, docked or floating (QMainWindow::saveState).
const QString kDocksKey = QStringLiteral("view/docks");
// saveState and restoreState must be given the same number. With a different one restoreState
// refuses the stored layout and leaves the docks where they were made, so raise it when an old
// layout no longer fits the docks.
constexpr int kDocksVersion = 1;

// A checkable item starts unchecked, so restoring an "on" value with setChecked(true) counts as a
// change and emits toggled, while restoring "off" emits nothing.
QAction* AddCheckItem(QMenu* menu, const char* name, const char* caption,
                      const QKeySequence& shortcut) {
    QAction* item = AddMenuItem(menu, name, caption, shortcut);
    item->setCheckable(true);
    return item;
}

}  // namespace

ViewWindows::ViewWindows(QMenu* view, Parts parts, const zmap::Pixel& background, QWidget* window,
                         std::function<void()> followView)
    : QObject(nullptr),
      parts_(parts),
      background_(background),
      window_(window),
      followView_(std::move(followView)) {
    view->setObjectName(QStringLiteral("ViewMenu"));
    // AddOverview has to come first: AddScreenPreview adds its item to overview_ and copies the
    // menu items made so far into the preview.
    AddOverview(view);
    AddScreenPreview(view);
    AddPrefabs(view);
    // Docked or floating as the last run left them; open or closed as their items say, shown
    // after the main window.
    if (auto* main = qobject_cast<QMainWindow*>(window_)) {
        // restoreState finds docks by their object names, so it can only run after the Add calls
        // have made them. The empty array of a first run is refused and changes nothing.
        main->restoreState(Settings().Value(kDocksKey).toByteArray(), kDocksVersion);
    }
    // The restored layout includes whether each dock was visible, so both are hidden again here
    // until ShowWithOwner.
    overviewDock_->hide();
    screenDock_->hide();
}

// greyCheck_ clears itself when its window has already closed and been deleted, and deleting a
// null pointer does nothing.
ViewWindows::~ViewWindows() {
    delete overview_;
    delete screen_;
    delete prefabs_;
    delete greyCheck_;
}

void ViewWindows::AddOverview(QMenu* view) {
    overview_ = new LevelOverview(
        parts_.document, parts_.pictures,
        [this](int column, int row) {
            const zmap::WindowState::Change change(parts_.state);
            zmap::CentreViewOn(parts_.state.view, parts_.tabs, column, row);
        },
        window_);
    overviewDock_ = DockFor(overview_, window_, QStringLiteral("LevelOverviewDock"));
    QAction* overviewItem = AddCheckItem(view, "LevelOverviewItm", "&Level Overview",
                                         QKeySequence(Qt::CTRL | Qt::Key_L));
    // The last callback reads ending_ when it is asked, not now, so the value set later by EndRun
    // reaches an item made here.
    overviewWindow_ = new ToolWindowItem(
        overviewItem, overviewDock_, {kOverviewOpenKey, kOverviewGeometryKey},
        // First opened without a remembered place: just below the main window.
        [this](bool remembered) {
            // A docked overview gets its place from the main window's layout, so only a floating
            // one is moved. A remembered place is passed on as the dock's present position.
            // Otherwise it goes one pixel below the frame: with the frame's top at 100 and a
            // height of 600, bottomLeft() is at y 699 and the overview starts at 700.
            if (overviewDock_->isFloating()) {
                PlaceToolWindow(overviewDock_,
                                remembered ? overviewDock_->pos()
                                           : window_->frameGeometry().bottomLeft() + QPoint(0, 1),
                                remembered);
            }
        },
        [this] { return ending_; }, window_);

    QAction* grid =
        AddCheckItem(view, "ShowGridItm", "Show &Grid", QKeySequence(Qt::CTRL | Qt::Key_G));
    // toggled also fires when the constructor checks the item from the settings, so the same path
    // fills state.showGrid at the start. The inner braces end the Change before the setting is
    // written.
    connect(grid, &QAction::toggled, this, [this](bool on) {
        {
            const zmap::WindowState::Change change(parts_.state);
            parts_.state.showGrid = on;
        }
        Settings().SetValue(kShowGridKey, on);
    });

    QAction* fitRows = view->addAction(QStringLiteral("Fit &Rows"));
    fitRows->setObjectName(QStringLiteral("FitRowsItm"));
    fitRows->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_9));
    connect(fitRows, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        zmap::FitRows(parts_.state.view);
        followView_();
    });

    QAction* goTo =
        AddMenuItem(view, "GoToColumnItm", "Go To Col&umn…", QKeySequence(Qt::CTRL | Qt::Key_J));
    connect(goTo, &QAction::triggered, this, [this] {
        const zmap::WindowState::Change change(parts_.state);
        // A false result means there is nothing to follow, so the map box is left as it is.
        if (zmap::GoToColumnCommand(parts_.state.view, parts_.tabs, parts_.platform,
                                    parts_.state.captions)) {
            followView_();
        }
    });

    // F11 fills the screen with the main window, and gives it back.
    QAction* fullScreen =
        AddCheckItem(view, "FullScreenItm", "&Full Screen", QKeySequence(Qt::Key_F11));
    // Only the full-screen bit is switched. The other window state bits stay, so a maximised
    // window is still maximised when it leaves full screen.
    connect(fullScreen, &QAction::triggered, this, [this](bool on) {
        window_->setWindowState(on ? window_->windowState() | Qt::WindowFullScreen
                                   : window_->windowState() & ~Qt::WindowFullScreen);
    });

    // The keys work while the overview is the active window as well.
    overview_->addAction(overviewItem);
    overview_->addAction(grid);
    overview_->addAction(fitRows);
    overview_->addAction(goTo);
    overview_->addAction(fullScreen);

    // A damaged value reads as the default: closed, no grid.
    overviewWindow_->RestoreOpen();
    // Must come after the connect above: a stored true reaches state.showGrid only through the
    // toggled handler. A stored false leaves the item unchecked and the state untouched.
    grid->setChecked(Settings().Value(kShowGridKey, false).toBool());
}

void ViewWindows::OfferScreenSheet(
    std::function<void(int scale, bool colour, zmap::Pixel background)> save) {
    screen_->SetSheetSaver(std::move(save));
}

// Needs overview_, and the items AddOverview put in the menu, to exist already.
void ViewWindows::AddScreenPreview(QMenu* view) {
    const Settings settings;
    screen_ = new CalcScreenPreview(parts_.document, parts_.pictures, window_);
    screenDock_ = DockFor(screen_, window_, QStringLiteral("CalcScreenDock"));
    // A damaged value reads as the default: scale 3, greys.
    bool isNumber = false;
    // isNumber tells a missing or unreadable value from a real number: "4" gives 4, while "abc"
    // gives 3 rather than the 0 that toInt returns on failure.
    const int scale = settings.Value(kScreenScaleKey).toInt(&isNumber);
    screen_->SetScale(isNumber ? scale : 3);
    screen_->SetColour(settings.Value(kScreenColourKey, false).toBool());

    screenItem_ = view->addAction(QStringLiteral("&Calculator Screen"));
    screenItem_->setObjectName(QStringLiteral("CalcScreenItm"));
    screenItem_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    screenItem_->setCheckable(true);
    screenWindow_ = new ToolWindowItem(
        screenItem_, screenDock_, {kScreenOpenKey, kScreenGeometryKey},
        // First opened without a remembered place: beside the main window, right of the map.
        [this](bool remembered) {
            // As with the overview, only a floating dock is moved. The first place is one pixel
            // past the right edge: a frame at x 50 with a width of 800 has topRight() at 849, so
            // the preview starts at 850.
            if (screenDock_->isFloating()) {
                PlaceToolWindow(screenDock_,
                                remembered ? screenDock_->pos()
                                           : window_->frameGeometry().topRight() + QPoint(1, 0),
                                remembered);
            }
        },
        [this] { return ending_; }, window_);
    // The item's check has already changed when this runs. On opening, the preview first takes the
    // pointer's column and the background, then that column is published for the map's frame. On
    // closing, ShowScreenAtPointer returns at once and ShowScreenColumn clears the frame.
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
    // Comes last so that the toggled handler and the column callback are in place before the
    // preview can be reopened.
    screenWindow_->RestoreOpen();
}

void ViewWindows::AddPrefabs(QMenu* view) {
    prefabs_ = new PrefabsWindow(
        parts_.platform, parts_.platform, parts_.pictures,
        [this](const zmap::Block& block, const std::string&) {
            const zmap::WindowState::Change change(parts_.state);
            const zmap::Result made = zmap::MakeBrush(parts_.state, parts_.document, block);
            // The block's second argument is ignored, and only a failure is reported here, with
            // the reason from MakeBrush.
            if (!made.Ok()) {
                zmap::Report(parts_.state.captions, "No brush: " + made.error + ".");
            }
        },
        [this](const std::string& text) {
            const zmap::WindowState::Change change(parts_.state);
            zmap::Report(parts_.state.captions, text);
        },
        window_);
    QAction* item = AddCheckItem(view, "PrefabsItm", "&Prefabs", QKeySequence());
    prefabsWindow_ = new ToolWindowItem(
        item, prefabs_, {kPrefabsOpenKey, kPrefabsGeometryKey},
        // First opened without a remembered place: beside the main window, left of it.
        [this](bool remembered) {
            // The prefabs window is no dock, so it is placed without asking whether it floats. Its
            // first place leaves a one-pixel gap: with the main frame at x 400 and a prefabs frame
            // 200 wide it starts at 199 and ends at 398.
            PlaceToolWindow(prefabs_,
                            remembered ? prefabs_->pos()
                                       : window_->frameGeometry().topLeft() -
                                             QPoint(prefabs_->frameGeometry().width() + 1, 0),
                            remembered);
        },
        [this] { return ending_; }, window_);
    prefabsWindow_->RestoreOpen();
}

void ViewWindows::ReloadPrefabs() {
    prefabs_->Reload();
}

// The window is made on first use and deletes itself on close, which nulls greyCheck_, so the next
// call builds a new one. While it is open, a further call only brings it forward and leaves it
// where the user put it.
void ViewWindows::OpenGreyCheck() {
    if (!greyCheck_) {
        greyCheck_ = new GreyCheckWindow(
            parts_.document, parts_.pictures,
            [this](int column, int row) {
                const zmap::WindowState::Change change(parts_.state);
                zmap::CentreViewOn(parts_.state.view, parts_.tabs, column, row);
                // The screen preview goes there too, with the place in its middle.
                screen_->SetColumn(zmap::ScreenColumnAtPointer(column));
            },
            window_);
        greyCheck_->setAttribute(Qt::WA_DeleteOnClose);
        PlaceToolWindow(greyCheck_, window_->frameGeometry().topRight() + QPoint(1, 0));
    }
    // show() alone does nothing for a window that is already open behind others; raise and
    // activateWindow bring it to the front with the focus.
    greyCheck_->show();
    greyCheck_->raise();
    greyCheck_->activateWindow();
}

// The grey check has no item and no stored key, so it is not reopened here.
void ViewWindows::ShowWithOwner() {
    overviewWindow_->ShowWithOwner();
    screenWindow_->ShowWithOwner();
    prefabsWindow_->ShowWithOwner();
}

// changes is a set of bits and several may arrive together, so each is tested on its own:
// kViewChanged with kPointerChanged updates the overview's view and then the preview.
void ViewWindows::StateChanged(unsigned changes) {
    const zmap::WindowState& state = parts_.state;
    if ((changes & zmap::kViewChanged) != 0) {
        overview_->ShowView(state.view, background_);
    }
    if ((changes & zmap::kLayersChanged) != 0) {
        overview_->ShowMarks(state.pieceMarks);
    }
    if ((changes & zmap::kSelectionChanged) != 0) {
        overview_->ShowSelection(state.selection.area);
    }
    if ((changes & zmap::kPointerChanged) != 0) {
        ShowScreenAtPointer();
    }
}

// background_ is a reference to the caller's pixel, so the new colour is read from there and the
// caller must change it before this call. A closed preview is skipped and catches up when it
// opens.
void ViewWindows::ShowBackground() {
    overview_->ShowView(parts_.state.view, background_);
    ShowScreenAtPointer();
}

void ViewWindows::EndRun() {
    // Set before saving, so that whatever the items ask during Save or a later closing already
    // sees the run as ending. Nothing in this class sets it back.
    ending_ = true;
    Save();
}

void ViewWindows::Save() {
    StoreWindowPlace(*window_);
    if (auto* main = qobject_cast<QMainWindow*>(window_)) {
        Settings().SetValue(kDocksKey, main->saveState(kDocksVersion));
    }
    overviewWindow_->Save();
    screenWindow_->Save();
    prefabsWindow_->Save();
    // A preview that is still open has not passed through the closing branch of its item, so its
    // options are stored here as well.
    SaveScreenOptions();
}

void ViewWindows::SaveScreenOptions() {
    Settings settings;
    settings.SetValue(kScreenScaleKey, screen_->Options().scale);
    settings.SetValue(kScreenColourKey, screen_->Options().colour);
}

void ViewWindows::PlaceToolWindow(QWidget* tool, QPoint wanted, bool remembered) {
    // The zmap:: is needed: without it the name finds this member, which does not take six
    // arguments.
    zmap::PlaceToolWindow(tool, wanted, *window_, parts_.state.view, parts_.tabs, remembered);
}

std::optional<int> ViewWindows::ScreenPreviewColumn() const {
    // The item is null until AddScreenPreview makes it, and AddOverview can already open a Change
    // before that when it restores the grid. The check mark, not the dock's visibility, counts as
    // open.
    if (screenItem_ == nullptr || !screenItem_->isChecked()) {
        return std::nullopt;
    }
    return screen_->Options().column;
}

// The map's frame marks the screen while the preview is open.
void ViewWindows::ShowScreenColumn() {
    const zmap::WindowState::Change change(parts_.state);
    // An empty value is stored too: that is how the frame leaves the map when the preview closes.
    parts_.state.screenColumn = ScreenPreviewColumn();
}

// The preview follows the pointer's column over the map and the map's background.
void ViewWindows::ShowScreenAtPointer() {
    if (!ScreenPreviewColumn()) {
        return;
    }
    const std::optional<zmap::GridCell>& cell = parts_.state.pointer.overMap;
    // With the pointer off the map the column is empty, but the background is still passed on.
    screen_->Follow(cell ? std::optional<int>(cell->column) : std::nullopt, background_);
}

}  // namespace zmap
