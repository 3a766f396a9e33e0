#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "commands/MapOptionsMemory.h"
#include "commands/MatrixCode.h"
#include "editing/Builders.h"
#include "editing/WindowState.h"
#include "model/Document.h"
#include "model/FileStamp.h"
#include "raster/Canvas.h"
#include "view/DrawMap.h"
#include "view/Highlight.h"
#include "view/Pictures.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace zmap {

class BuilderDialog;
class CrashRecovery;
class FileWatch;
class CalcScreenPreview;
class GreyCheckWindow;
class LevelOverview;
class MapView;
class OptionsPanel;
class PalettePanel;
class StatusLine;
class ToolsPanel;
class ToolWindowItem;

class Platform;

// The editor's main window `Main`: the map box (MapView), the palette (PalettePanel), the tools,
// options and warp panels (ToolsPanel, OptionsPanel, WarpPanel), the status line (StatusLine)
// and the File, Edit, View and Tools menus, every control at its designed place (the map box
// takes whatever room the window has beyond its default size, ClientStretch), and the level
// overview tool window. It creates the panels, wires their signals and keeps the menus. It owns
// the document and the window's state (view, scroll bars, tools, selection, options, status
// line) for the whole run; its handlers hand each piece to the editing and command logic that
// reads or changes it, inside a change of the window's state. Whatever a frame, a caption or
// the title shows follows the notices of the document and of the window's state: a notice that
// touches the frame asks the map box to repaint, and the frame is composed once, just before
// that paint. The timer Tmr_Draw only moves the palette highlight through its colours.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 754;
    static constexpr int kClientHeight = 580;

    // Starts the editor: the start-up of the document (the map named by path, or "Untitled"),
    // then the highlight's timer.
    explicit MainWindow(zmap::Platform& platform,
                        const std::optional<std::string>& path = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    zmap::Document& document() { return document_; }
    // A part changed from outside a handler is shown once a Change of the state has ended.
    zmap::WindowState& state() { return state_; }
    const zmap::ViewState& view() const { return state_.view; }
    const zmap::ToolState& tools() const { return state_.tools; }
    const zmap::ScrollBarState& scrollBar() const { return state_.scrollBar; }
    const zmap::StatusCaptions& captions() const { return state_.captions; }
    const zmap::OptionTexts& options() const { return state_.options; }
    const zmap::Selection& selection() const { return state_.selection; }
    // Composes the frame now when a notice has asked for one since the last; the map box does
    // so before it paints.
    void ComposePendingFrame();
    // Before the first showing: the place and size remembered from the last run, maximised if
    // it was, or else the default size centred on the screen.
    void PlaceOnScreen();
    // Shows the tool windows left open at the end of the last run too, after this window.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Building the window, one part each.
    void BuildMenus();
    void BuildViewMenu();
    void SaveViewWindows();
    void BuildScreenPreview(QMenu* view);
    void SaveScreenOptions();  // its scale and greys or colour
    void OpenGreyCheck();
    // The first column of the screen preview's frame on the map, while the preview is open.
    std::optional<int> ScreenPreviewColumn() const;
    void ShowScreenColumn();
    void ShowScreenAtPointer();
    void BuildViewLabels(QWidget* client);
    // The view's surface and the buffer follow the map box's size (MainWindowSize.cpp).
    void FitSurfaceToBox();
    // A tool window's first place, at wanted next to this window but kept on the screen, which
    // a maximised window fills.
    void PlaceToolWindow(QWidget* tool, QPoint wanted);

    // Handlers.
    void TileClicked(int slot);
    void ToolClicked(int index, Qt::KeyboardModifiers modifiers);
    void ToolsMenuAboutToShow();
    void NewClicked();
    void OpenClicked();
    void SaveClicked();
    void SaveAsClicked();
    // The open map's file goes to the front of the recent maps.
    void RememberOpenMap();
    void OpenRecent(const std::string& path);
    void ClearRecent();
    void ShowRecentItems();
    void ShowEditItems();
    void DocumentChanged(unsigned changes);
    void StateChanged(unsigned changes);
    void OpenBuilder(zmap::Strip strip);
    void OpenConverter();
    void ShowHint(QObject* watched);

    // The selection's Edit items (MainWindowSelection.cpp).
    void BuildSelectionItems(QMenu* edit);
    void ShowSelectionItems();
    void ShowPasteItem();
    bool MapViewEvent(QEvent* event);
    void CopyClicked();
    void CutClicked();
    void PasteClicked();
    void DeleteClicked();
    void ChoosePieces(bool replace);

    // The tools beyond the four buttons (MainWindowTools.cpp): the Tool submenu and its keys,
    // the clipboard brush, Find Piece and Esc over the map.
    void BuildToolMenu(QMenu* tools);
    void BuildToolItems(QMenu* edit);
    void ChooseToolClicked(zmap::Tool tool);
    void UseBrushClicked();
    void FindPieceClicked();
    void FindNextClicked(bool forward);
    bool ToolKeyEvent(QEvent* event);
    bool EscapeHasWork() const;
    void ShowToolItems();  // the active tool checked in the Tool submenu

    // The map's options kept per map file (MainWindowMapOptions.cpp).
    zmap::MapOptions TypedOptions() const;
    void ShowOptions(const zmap::MapOptions& options);
    void RememberMapOptions();
    void MapMayHaveBeenWritten();
    void MapArrived();
    void ShowArrivedMapOptions();

    // What follows the notices besides the frame.
    void RequestFrame();
    void ShowTitle();
    void ShowMapLabel();
    void ShowBackground();
    void ShowCaptions();
    void ShowPieceUnderPointer();
    void ShowTool();
    // The highlight moves on while it shows: in build mode with a piece chosen, the window on
    // screen, not minimised and active.
    void ShowHighlight();
    void StepHighlight();

    zmap::Platform& platform_;
    zmap::Document document_;
    zmap::WindowState state_;
    zmap::Pictures pictures_;
    zmap::Canvas buffer_;
    zmap::ScaledPictures scaled_;  // the pictures scaled for the last frame's zoom
    bool framePending_ = true;
    // The last background that the list's text named; typed text that names none keeps it.
    zmap::Pixel frameBackground_ = zmap::Rgb(255, 128, 128);
    zmap::Highlight highlight_;
    // The run is ending: the tool windows closing now were not closed by the user.
    bool ending_ = false;

    QTimer* highlightTimer_ = nullptr;
    MapView* mapView_ = nullptr;
    // The panels, each owning its controls; the window wires their signals.
    PalettePanel* palette_ = nullptr;
    ToolsPanel* toolsPanel_ = nullptr;
    OptionsPanel* optionsPanel_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    QLabel* mapLabel_ = nullptr;
    QLabel* warning_ = nullptr;
    std::array<QAction*, 11> zoomItems_{};  // the ten fixed zooms, then Other...
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    QAction* cutItem_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* pasteItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    QAction* deselectItem_ = nullptr;
    QAction* fillItem_ = nullptr;
    // The Tool submenu's items, by Tool; none for a tool without one.
    std::array<QAction*, zmap::kToolCount> toolItems_{};
    bool mapOptionsDue_ = false;  // a map arrived whose options are yet to be shown
    std::optional<zmap::FileStamp> optionsStamp_;  // the file as the options were last kept for
    LevelOverview* overview_ = nullptr;
    QAction* overviewItem_ = nullptr;
    ToolWindowItem* overviewWindow_ = nullptr;
    QAction* gridItem_ = nullptr;
    CalcScreenPreview* screen_ = nullptr;
    QAction* screenItem_ = nullptr;
    ToolWindowItem* screenWindow_ = nullptr;
    QPointer<GreyCheckWindow> greyCheck_;
    zmap::TabSizes mapTabs_;
    QMenu* recentMenu_ = nullptr;
    std::optional<zmap::CellArea> namedSelection_;  // the selection the status line names

    QPointer<BuilderDialog> groundBuilder_;
    QPointer<BuilderDialog> ceilingBuilder_;
    QPointer<QWidget> converter_;
    zmap::MatrixCodeScratch matrixCode_;  // removed at the end of the run, if still ours
    // Last, so they go before the document they follow (the recovery is also a child of the
    // window, for its timer to be found by name; it leaves the window as it goes).
    std::unique_ptr<CrashRecovery> recovery_;
    std::unique_ptr<FileWatch> fileWatch_;
};

}  // namespace zmap
