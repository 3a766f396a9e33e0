#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <optional>
#include <string>

#include "model/EditHistory.h"
#include "view/Editor.h"
#include "model/TileCatalogue.h"
#include "editing/Builders.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/RedrawTick.h"

class SelectionRing;

class BuilderDialog;
class CaptionFrame;
class ClickableLabel;
class MapBox;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace zmap {
class Platform;
}

// The editor's main window `Main`: the map box, the palette, tools, options and warp panels,
// the status line and the File, Edit and Tools menus, every control at its fixed place. It owns
// the one editor state for the whole run; its handlers hand events to the editing and document
// logic, and the redraw tick (Tmr_Draw) composes the map view and brings every caption, the
// highlight and the title up to date. The window also marks where an edit gesture ends, so
// that the edit history makes each gesture one undo step.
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

    zmap::Editor& editor() { return editor_; }
    // Runs one redraw tick now. With no mouse button and no Shift held, no gesture is in
    // progress, so the tick also records any grid change as an undo step.
    void tick();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Building the window, one part each.
    void BuildMenus();
    void BuildViewLabels(QWidget* client);
    void BuildPalette(QWidget* client);
    void BuildTools(QWidget* client);
    void BuildOptions(QWidget* client);
    void BuildWarpPanel(QWidget* client);
    void BuildStatusBar(QWidget* client);
    void LoadToolFaces();

    // Handlers.
    void TileClicked(int slot);
    void ToolClicked(int index);
    void ToolsMenuAboutToShow();
    void NewClicked();
    void OpenClicked();
    void UndoClicked();
    void RedoClicked();
    // Ends an undo step (when the grid changed) and brings the Edit items up to date.
    void RecordEdit();
    void ShowEditItems();
    void OpenBuilder(zmap::Strip strip);
    void OpenConverter();
    void ShowHint(QObject* watched);

    // What the tick shows besides the map.
    void ShowSelection();
    void ShowChrome();

    zmap::Platform& platform_;
    zmap::Editor editor_;
    zmap::EditHistory history_;
    zmap::Pictures pictures_;
    zmap::Canvas buffer_;
    zmap::ViewChrome chrome_;
    bool exitAllowed_ = false;

    QTimer* drawTimer_ = nullptr;
    MapBox* mapBox_ = nullptr;
    QLabel* mapLabel_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* xyPos_ = nullptr;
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
    std::array<ClickableLabel*, 4> tools_{};
    std::array<QPixmap, 4> toolPressed_;
    std::array<QPixmap, 4> toolReleased_;
    std::array<QAction*, 11> zoomItems_{};  // the ten fixed zooms, then Other...
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;

    int shownSlot_ = -2;  // the slot shown with the border; -2 before the first tick
    int shownTool_ = -1;
    QPointer<BuilderDialog> groundBuilder_;
    QPointer<BuilderDialog> ceilingBuilder_;
    QPointer<QWidget> converter_;
};
