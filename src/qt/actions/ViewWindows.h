#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>

#include "raster/Canvas.h"
#include "view/ViewGeometry.h"

class QAction;
class QDockWidget;
class QMenu;
class QWidget;

namespace zmap {

class CalcScreenPreview;
class Document;
class GreyCheckWindow;
class LevelOverview;
class Platform;
class PrefabsWindow;
class ToolWindowItem;
class WindowState;
struct Pictures;

// The View menu `ViewMenu` (Level Overview, Show Grid, Fit Rows, Go To Column…, Calculator
// Screen, Prefabs) and the tool windows beside the main window: the level overview, the
// calculator-screen preview, the prefabs (a tool window of its own, PrefabsWindow) and the grey
// check. The overview and the preview are docks (ToolDock): they float beside the main
// window or dock at its bottom or a side, as the user drags them, and where they are is
// remembered with the rest. Whether the overview and the preview are open, their places, the grid
// switch and the preview's scale and colours are remembered from one run to the next under the
// settings group "view/". The windows show what the window's state holds as its notices are
// handed on (StateChanged); the overview and the preview follow the document themselves.
class ViewWindows : public QObject {
  public:
    struct Parts {
        zmap::Document& document;
        zmap::WindowState& state;
        const zmap::Pictures& pictures;
        const zmap::TabSizes& tabs;
        zmap::Platform& platform;  // Go To Column's question, the prefab folder and its questions
    };
    // Fills view; window is the main window the tool windows stand beside. background is the
    // map's background as the frame shows it; followView brings the map box up to date after
    // Fit Rows.
    ViewWindows(QMenu* view, Parts parts, const zmap::Pixel& background, QWidget* window,
                std::function<void()> followView);
    // The tool windows listen to the document, so they go first.
    ~ViewWindows() override;

    void OpenGreyCheck();
    // The prefab folder changed (a prefab was kept): the Prefabs window shows it.
    void ReloadPrefabs();
    // The main window is now shown: the tool windows left open at the end of the last run show
    // after it, so the window manager keeps them above.
    void ShowWithOwner();
    // The parts of the window's state that changed shown.
    void StateChanged(unsigned changes);
    // The map's background shown, after it changed.
    void ShowBackground();
    // The run is ending: the tool windows closing now were not closed by the user, and what
    // the next run restores is remembered (the main window's place too).
    void EndRun();
    bool Ending() const { return ending_; }
    // How the Calculator Screen window's sheet is saved.
    void OfferScreenSheet(std::function<void(int scale, bool colour, zmap::Pixel background)> save);
    void Save();

  private:
    void AddOverview(QMenu* view);
    void AddScreenPreview(QMenu* view);
    void AddPrefabs(QMenu* view);
    void SaveScreenOptions();
    // Places a tool window as it shows (ToolWindowPlace.h).
    void PlaceToolWindow(QWidget* tool, QPoint wanted, bool remembered = false);
    // The first column of the screen preview's frame on the map, while the preview is open.
    std::optional<int> ScreenPreviewColumn() const;
    void ShowScreenColumn();
    void ShowScreenAtPointer();

    Parts parts_;
    const zmap::Pixel& background_;
    QWidget* window_;
    std::function<void()> followView_;
    bool ending_ = false;
    LevelOverview* overview_ = nullptr;
    QDockWidget* overviewDock_ = nullptr;  // the overview, docked or floating
    ToolWindowItem* overviewWindow_ = nullptr;
    CalcScreenPreview* screen_ = nullptr;
    QDockWidget* screenDock_ = nullptr;
    QAction* screenItem_ = nullptr;
    ToolWindowItem* screenWindow_ = nullptr;
    QPointer<GreyCheckWindow> greyCheck_;
    PrefabsWindow* prefabs_ = nullptr;
    ToolWindowItem* prefabsWindow_ = nullptr;
};

}  // namespace zmap
