#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editing/WindowState.h"
#include "model/Document.h"
#include "qt/map/ShownFrame.h"
#include "settings/KeptOptions.h"
#include "view/Pictures.h"

namespace zmap {

class CrashRecovery;
class EditActions;
class FileActions;
class FileWatch;
class MapHeading;
class MapView;
class OptionsPanel;
class PaletteHighlight;
class PalettePanel;
class Platform;
class StatusLine;
class ToolsActions;
class RunsWindow;
class ToolsPanel;
class ViewWindows;
namespace test_support {
class WindowInsides;
}  // namespace test_support

// The editor's main window `Main`. It owns the document and the window's state (view, scroll
// bars, tools, selection, options, status line) for the whole run, and assembles the rest: the
// map box (MapView) and the panels of the client area (MapHeading, PalettePanel, ToolsPanel,
// OptionsPanel, WarpPanel, StatusLine), each placed as designed and saying how it follows a
// larger window (ClientStretch), and the menus, each one object that owns its items and their
// handlers (FileActions, EditActions, ViewWindows with the tool windows, ToolsActions). It turns
// the panels' signals into changes of its state. Whatever a frame, a caption or the title shows
// follows the notices of the document and of the window's state: a notice that touches the frame
// goes to the map box's frame (ShownFrame), which asks the box to repaint. The palette's ring
// moves through its colours on a timer of its own (PaletteHighlight).
class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 754;
    static constexpr int kClientHeight = 580;

    // Starts the editor: the start-up of the document (the map named by path, or "Untitled").
    explicit MainWindow(zmap::Platform& platform,
                        const std::optional<std::string>& path = std::nullopt,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Shows the tool windows left open at the end of the last run too, after this window.
    void setVisible(bool visible) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The window tests read the document and the state through it, as nothing else needs to.
    friend class test_support::WindowInsides;

    QWidget* BuildClient();
    void BuildPanels(QWidget* client);
    void BuildMenus();

    void DocumentChanged(unsigned changes);
    void StateChanged(unsigned changes);
    void ShowTitle();
    void ShowBackground();
    void ShowCaptions();
    void ShowPieceUnderPointer();
    void ShowTool();

    zmap::Platform& platform_;
    zmap::Document document_;
    zmap::WindowState state_;
    zmap::Pictures pictures_;
    zmap::TabSizes mapTabs_;
    ShownFrame frame_;
    std::optional<zmap::CellArea> namedSelection_;  // the selection the status line names

    // The map box and the panels, each owning its controls.
    MapView* mapView_ = nullptr;
    MapHeading* heading_ = nullptr;
    PalettePanel* palette_ = nullptr;
    PaletteHighlight* highlight_ = nullptr;  // the ring behind the chosen piece, and Tmr_Draw
    ToolsPanel* toolsPanel_ = nullptr;
    RunsWindow* runsWindow_ = nullptr;  // the run tool's choice of runs, while it is active
    OptionsPanel* optionsPanel_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    FileActions* fileActions_ = nullptr;
    zmap::KeptOptions keptOptions_;  // the options remembered for the maps saved lately
    // Last, so they go before the document and the state they follow (the recovery is also a
    // child of the window, for its timer to be found by name; it leaves the window as it goes).
    std::unique_ptr<CrashRecovery> recovery_;
    std::unique_ptr<FileWatch> fileWatch_;
    std::unique_ptr<EditActions> editActions_;
    std::unique_ptr<ViewWindows> viewWindows_;
    std::unique_ptr<ToolsActions> toolsActions_;
};

}  // namespace zmap
