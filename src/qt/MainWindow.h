#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "editing/Builders.h"
#include "editing/MapMouse.h"
#include "editing/MapTools.h"
#include "editing/OptionTexts.h"
#include "editing/StatusCaptions.h"
#include "editing/ToolState.h"
#include "model/Document.h"
#include "model/TileCatalogue.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/PieceMarks.h"
#include "view/RedrawTick.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ViewState.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace zmap {

class SelectionRing;

class BuilderDialog;
class CaptionFrame;
class ClickableLabel;
class CrashRecovery;
class FileWatch;
class CalcScreenPreview;
class GreyCheckWindow;
class LevelOverview;
class MapBox;

class Platform;

// The editor's main window `Main`: the map box, the palette, tools, options and warp panels,
// the status line and the File, Edit, View and Tools menus, every control at its designed place
// (the map box takes whatever room the window has beyond its default size, ClientStretch),
// and the level overview tool window. It owns
// the document and the state of the view, the scroll bars, the tools, the options and the
// status line for the whole run; its handlers hand each piece to the editing and command logic
// that reads or changes it. The redraw tick (Tmr_Draw) composes the map view when an input of
// the frame has changed, advances the highlight, and shows what changed of the captions and
// the title. The Edit items follow the document's change notices.
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 754;
    static constexpr int kClientHeight = 580;

    // Starts the editor: the start-up of the document (the map named by path, or "Untitled"),
    // then the redraw timer.
    explicit MainWindow(zmap::Platform& platform,
                        const std::optional<std::string>& path = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    zmap::Document& document() { return document_; }
    zmap::ViewState& view() { return view_; }
    zmap::ToolState& tools() { return tools_; }
    const zmap::ScrollBarState& scrollBar() const { return scrollBar_; }
    const zmap::StatusCaptions& captions() const { return captions_; }
    const zmap::OptionTexts& options() const { return options_; }
    zmap::Selection& selection() { return selection_; }
    // Runs one redraw tick now.
    void tick();
    // Before the first showing: the place and size remembered from the last run, maximised if
    // it was, or else the default size centred on the screen.
    void PlaceOnScreen();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Building the window, one part each.
    void BuildMenus();
    void BuildViewMenu();
    void SaveViewWindows();
    void BuildScreenPreview(QMenu* view);
    void SaveScreenPreview();
    void OpenGreyCheck();
    // The first column of the screen preview's frame on the map, while the preview is open.
    std::optional<int> ScreenPreviewColumn() const;
    void BuildViewLabels(QWidget* client);
    void BuildPalette(QWidget* client);
    void BuildTools(QWidget* client);
    void BuildOptions(QWidget* client);
    void BuildWarpPanel(QWidget* client);
    void BuildStatusBar(QWidget* client);
    void LoadToolFaces();
    // The view's surface and the buffer follow the map box's size (MainWindowSize.cpp).
    void FitSurfaceToBox();

    // Handlers.
    void TileClicked(int slot);
    void ToolClicked(int index);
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
    void OpenBuilder(zmap::Strip strip);
    void OpenConverter();
    void ShowHint(QObject* watched);

    // The selection's Edit items (MainWindowSelection.cpp).
    void BuildSelectionItems(QMenu* edit);
    void ShowSelectionItems();
    void ShowPasteItem();
    bool MapBoxEvent(QEvent* event);
    void CopyClicked();
    void CutClicked();
    void PasteClicked();
    void DeleteClicked();
    void ChoosePieces(bool replace);
    void ShowToolMarker();

    // The tools beyond the four buttons (MainWindowTools.cpp): the Tool submenu and its keys,
    // the clipboard brush, Find Piece and Esc over the map.
    void BuildToolMenu(QMenu* tools);
    void BuildToolItems(QMenu* edit);
    void ChooseToolClicked(int16_t tool);
    void UseBrushClicked();
    void FindPieceClicked();
    void FindNextClicked(bool forward);
    bool ToolKeyEvent(QEvent* event);
    bool EscapeHasWork() const;
    void ShowActiveTool();

    // What the tick shows besides the map.
    void ShowSelection();
    void ShowChrome();

    zmap::Platform& platform_;
    zmap::Document document_;
    zmap::ViewState view_;
    zmap::ScrollBarState scrollBar_;
    zmap::ToolState tools_;
    zmap::OptionTexts options_;
    zmap::StatusCaptions captions_;
    zmap::Selection selection_;
    zmap::PointerTrack pointer_;
    zmap::ToolGestures toolGestures_;
    zmap::PieceMarks pieceMarks_;
    zmap::Pictures pictures_;
    zmap::Canvas buffer_;
    zmap::ViewChrome chrome_;
    bool exitAllowed_ = false;
    // The run is ending: the tool windows closing now were not closed by the user.
    bool ending_ = false;

    QTimer* drawTimer_ = nullptr;
    MapBox* mapBox_ = nullptr;
    QLabel* mapLabel_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* xyPos_ = nullptr;
    QLabel* piece_ = nullptr;
    SelectionRing* sel_ = nullptr;
    CaptionFrame* pieces_ = nullptr;
    CaptionFrame* enemies_ = nullptr;
    CaptionFrame* toolsFrame_ = nullptr;
    CaptionFrame* optionsFrame_ = nullptr;
    CaptionFrame* warpFrame_ = nullptr;
    QLabel* white_ = nullptr;
    QComboBox* backColour_ = nullptr;
    QComboBox* mapType_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* mapName_ = nullptr;
    std::array<ClickableLabel*, zmap::kSlotCount> tiles_{};
    std::array<ClickableLabel*, 4> toolButtons_{};
    std::array<QPixmap, 4> toolPressed_;
    std::array<QPixmap, 4> toolReleased_;
    std::array<QAction*, 11> zoomItems_{};  // the ten fixed zooms, then Other...
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
    QAction* cutItem_ = nullptr;
    QAction* copyItem_ = nullptr;
    QAction* pasteItem_ = nullptr;
    QAction* deleteItem_ = nullptr;
    QAction* deselectItem_ = nullptr;
    QAction* fillItem_ = nullptr;
    QFrame* toolMarker_ = nullptr;
    std::array<QAction*, 4> toolItems_{};  // the Tool submenu: build, edit, fill, rectangle
    QLabel* activeTool_ = nullptr;
    std::string shownToolName_;
    bool shownHasSelection_ = true;  // the items start enabled, so the first showing counts
    LevelOverview* overview_ = nullptr;
    QAction* overviewItem_ = nullptr;
    QAction* gridItem_ = nullptr;
    CalcScreenPreview* screen_ = nullptr;
    QAction* screenItem_ = nullptr;
    QPointer<GreyCheckWindow> greyCheck_;
    bool showGrid_ = false;
    zmap::TabSizes mapTabs_;
    QMenu* recentMenu_ = nullptr;

    int shownSlot_ = -2;  // the slot shown with the border; -2 before the first tick
    int shownTool_ = -1;
    std::string shownStatus_;
    std::optional<zmap::CellArea> namedSelection_;  // the selection the status line names
    std::string shownXYPos_;
    int shownPieceSlot_ = -1;
    QPointer<BuilderDialog> groundBuilder_;
    QPointer<BuilderDialog> ceilingBuilder_;
    QPointer<QWidget> converter_;
    // Last, so they go before the document they follow (the recovery is also a child of the
    // window, for its timer to be found by name; it leaves the window as it goes).
    std::unique_ptr<CrashRecovery> recovery_;
    std::unique_ptr<FileWatch> fileWatch_;
};

}  // namespace zmap
