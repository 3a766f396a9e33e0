#include "qt/window/MainWindow.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <algorithm>

#include "commands/ImageExportCommands.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/PiecePicking.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"
#include "pictures/PictureLoader.h"
#include "platform/Platform.h"
#include "qt/actions/EditActions.h"
#include "qt/actions/FileActions.h"
#include "qt/actions/HelpActions.h"
#include "qt/actions/ToolsActions.h"
#include "qt/actions/ViewWindows.h"
#include "qt/map/MapView.h"
#include "qt/map/ShiftReleaseWatcher.h"
#include "qt/panels/ClientStretch.h"
#include "qt/panels/HoverHints.h"
#include "qt/panels/MapHeading.h"
#include "qt/panels/OptionsPanel.h"
#include "qt/panels/PaletteHighlight.h"
#include "qt/panels/PalettePanel.h"
#include "qt/panels/StatusLine.h"
#include "qt/panels/ToolsPanel.h"
#include "qt/panels/WarpPanel.h"
#include "qt/panels/WheelNeedsFocus.h"
#include "qt/system/CrashRecovery.h"
#include "qt/system/FileWatch.h"
#include "qt/system/PngFiles.h"
#include "qt/toolwindows/RunsWindow.h"
#include "qt/toolwindows/ToolWindowPlace.h"
#include "qt/window/MapKeyRouter.h"
#include "qt/window/QuitWatcher.h"
#include "settings/Settings.h"
#include "view/Backgrounds.h"

namespace zmap {

namespace {

// The layout was designed for a narrow 8-point face; a condensed face of that size keeps the
// texts inside their fixed places (where there is no condensed face, the normal one serves).
constexpr double kWindowPointSize = 8.0;

// Qt reads "[*]" in a window title as its placeholder for the modified mark and shows a
// doubled one as a single literal "[*]"; doubling each keeps a map named "*" as it is.
QString LiteralTitle(const std::string& title) {
    return QString::fromStdString(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

MainWindow::MainWindow(zmap::Platform& platform, const std::optional<std::string>& path,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      frame_(document_, state_, pictures_) {
    // A settings file that would block or never end is left alone, and the status line says so.
    const std::string settingsProblem = zmap::SettingsFileReport();
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QString::fromStdString(zmap::ProgramCaption()));
    QFont small = font();
    small.setPointSizeF(kWindowPointSize);
    small.setStretch(QFont::Condensed);
    setFont(small);

    std::string error;
    if (!zmap::LoadPictures(pictures_, error)) {
        platform_.ShowMessage(error, "Error:", zmap::MessageButtons::Ok);
    }
    mapTabs_ = zmap::TabSizesOf(pictures_);
    state_.tabs = mapTabs_;
    QWidget* client = BuildClient();
    BuildPanels(client);
    highlight_ = new PaletteHighlight(*palette_, state_.tools, *this);
    // The map's frame hears of new cells before the level overview, which subscribes as the
    // View menu is built: the map box's paint is asked for first, so it reaches the screen first.
    document_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kCellsChanged) != 0) {
            frame_.CellsChanged(document_.ChangedCells());
        }
    });
    BuildMenus();

    recovery_ = std::make_unique<CrashRecovery>(document_, platform_, keptOptions_, this);
    recovery_->SetUnprotectedNotice([this](const std::string& text) {
        const zmap::WindowState::Change change(state_);
        state_.captions.status = text;
    });
    recovery_->StartUp(state_.tools, state_.view, path);
    fileWatch_ = std::make_unique<FileWatch>(document_, platform_, keptOptions_);
    if (document_.HasFilePath()) {
        fileActions_->RememberOpenMap();
    }
    document_.Subscribe([this](unsigned changes) { DocumentChanged(changes); });
    state_.Subscribe([this](unsigned changes) { StateChanged(changes); });
    // A Shift stroke lasts as long as Shift is held, wherever the keyboard focus is.
    new ShiftReleaseWatcher([this] { zmap::EndMapGesture(document_); }, this);
    // The map's keys work from the whole window; the lists change only with the focus in them,
    // and the map has it at start.
    new MapKeyRouter(mapView_, this, this);
    // However the run ends, this window closes first and remembers the tool windows as they are.
    new QuitWatcher([this] { return viewWindows_->Ending() || close(); },
                    [this] { viewWindows_->Save(); }, this);
    RequireFocusForWheel(this);
    mapView_->setFocus(Qt::OtherFocusReason);
    if (!settingsProblem.empty()) {
        state_.captions.status = settingsProblem;
    }

    // Everything shown as the start-up left it; from here on the notices keep it so.
    ShowTitle();
    optionsPanel_->Show(document_.Options());
    ShowBackground();
    heading_->ShowZoom(zmap::MapLabel(state_.view.zoomSize));
    viewWindows_->StateChanged(zmap::kViewChanged | zmap::kPointerChanged);
    ShowCaptions();
    ShowPieceUnderPointer();
    ShowTool();
    frame_.Request();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::BuildClient() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    // The default size is also the smallest; the map box takes whatever the window has beyond it.
    client->setMinimumSize(kClientWidth, kClientHeight);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetMinimumSize);

    mapView_ = new MapView(
        zmap::MapMouseTarget{document_, state_.view, state_.scrollBar, state_.tools, state_.toolSet,
                             state_.captions, mapTabs_, &state_.selection, &state_.pointer},
        state_, frame_.Buffer(), client);
    mapView_->setObjectName(QStringLiteral("MapBox"));
    mapView_->SetKeyActions(
        platform_, [this] { zmap::PickPieceUnderCursor(state_.tools, document_, state_.view); });
    frame_.ShowIn(mapView_);
    mapView_->setGeometry(96, 16, zmap::kBoxOuterWidth, zmap::kBoxOuterHeight);
    return client;
}

// The panels in the order that stacks them as designed, each saying how it follows the map box
// in a larger window.
void MainWindow::BuildPanels(QWidget* client) {
    heading_ = new MapHeading(client);
    auto* hints = new HoverHints(
        [this](const std::string& hint) {
            const zmap::WindowState::Change change(state_);
            state_.captions.status = hint;
            state_.captions.reportShown = false;  // the pointer has moved on to another control
        },
        this);
    palette_ = new PalettePanel(client, pictures_, *hints);
    connect(palette_, &PalettePanel::slotClicked, this, [this](int slot) {
        const zmap::WindowState::Change change(state_);
        zmap::SelectSlot(state_.tools, slot);
    });
    toolsPanel_ = new ToolsPanel(client, *hints);
    connect(toolsPanel_, &ToolsPanel::toolClicked, this,
            [this](int index, Qt::KeyboardModifiers modifiers) {
                const zmap::WindowState::Change change(state_);
                zmap::ToolClick(state_.tools, state_.view, platform_, index,
                                modifiers.testFlag(Qt::ShiftModifier));
                mapView_->FollowView();
            });
    runsWindow_ = new RunsWindow(
        pictures_,
        [this](QWidget* runs) {
            PlaceToolWindow(runs, frameGeometry().topRight() + QPoint(8, 0), *this, state_.view,
                            mapTabs_);
        },
        this);
    connect(runsWindow_, &RunsWindow::runClicked, this, [this](int run) {
        const zmap::WindowState::Change change(state_);
        zmap::ChooseRun(state_.tools, state_.toolSet, zmap::ToolContextOf(state_, document_), run);
    });
    optionsPanel_ = new OptionsPanel(client, *hints);
    connect(optionsPanel_, &OptionsPanel::optionEdited, this,
            [this](zmap::MapOption option, const QString& text, zmap::OptionEdit edit) {
                const zmap::WindowState::Change change(state_);
                document_.EditOption(option, text.toStdString(), edit);
            });
    auto* warp = new WarpPanel(client);
    statusLine_ = new StatusLine(client);

    auto* stretch = new ClientStretch(client, QSize(kClientWidth, kClientHeight),
                                      [this] { frame_.FitToBox(); });
    stretch->Follow(mapView_, stretch::kFillsRoom);
    heading_->FollowMapBox(*stretch);
    palette_->FollowMapBox(*stretch);
    warp->FollowMapBox(*stretch);
    statusLine_->FollowMapBox(*stretch);
}

void MainWindow::BuildMenus() {
    const auto followView = [this] { mapView_->FollowView(); };
    fileActions_ = new FileActions(menuBar()->addMenu(QStringLiteral("&File")), document_, state_,
                                   platform_, keptOptions_, this, &pictures_);
    editActions_ = std::make_unique<EditActions>(
        menuBar()->addMenu(QStringLiteral("&Edit")),
        EditActions::Parts{document_, state_, pictures_, mapTabs_, platform_,
                           [this] { viewWindows_->ReloadPrefabs(); }},
        mapView_, this, followView);
    viewWindows_ = std::make_unique<ViewWindows>(
        menuBar()->addMenu(QStringLiteral("&View")),
        ViewWindows::Parts{document_, state_, pictures_, mapTabs_, platform_}, frame_.Background(),
        this, followView);
    viewWindows_->OfferScreenSheet([this](int scale, bool colour, zmap::Pixel background) {
        zmap::SaveScreenSheet(document_, pictures_, background,
                              {.step = zmap::kDefaultSheetStep, .scale = scale, .colour = colour},
                              platform_, zmap::SavePngFiles());
    });
    toolsActions_ = std::make_unique<ToolsActions>(
        menuBar()->addMenu(QStringLiteral("&Tools")), document_, state_, platform_, mapView_, this,
        followView, [this] { viewWindows_->OpenGreyCheck(); });
    new HelpActions(menuBar()->addMenu(QStringLiteral("&Help")), menuBar(), platform_, this);
}

void MainWindow::DocumentChanged(unsigned changes) {
    {
        // A report of an earlier command goes with an edit; inside a handler, its change
        // announces it.
        const zmap::WindowState::Change change(state_);
        zmap::ClearReportAfter(state_.captions, changes);
        if ((changes & zmap::kMapReplaced) != 0) {
            zmap::Deselect(state_.selection);  // the cells it named belong to the map that went
        }
    }
    if ((changes & zmap::kCellsChanged) != 0) {
        ShowPieceUnderPointer();
    }
    if ((changes & (zmap::kFileChanged | zmap::kDirtyChanged)) != 0) {
        ShowTitle();
    }
    if ((changes & zmap::kOptionsChanged) != 0) {
        optionsPanel_->Show(document_.Options());
        ShowBackground();
    }
}

void MainWindow::StateChanged(unsigned changes) {
    constexpr unsigned kFrameParts =
        zmap::kViewChanged | zmap::kScrollBarChanged | zmap::kToolsChanged |
        zmap::kSelectionChanged | zmap::kGridChanged | zmap::kLayersChanged | zmap::kPointerChanged;
    if ((changes & kFrameParts) != 0) {
        frame_.Request();
    }
    if ((changes & zmap::kViewChanged) != 0) {
        heading_->ShowZoom(zmap::MapLabel(state_.view.zoomSize));
    }
    viewWindows_->StateChanged(changes);
    if ((changes & zmap::kToolsChanged) != 0) {
        ShowTool();
    }
    if ((changes & zmap::kSelectionChanged) != 0) {
        // The status line names the selection while there is one.
        const char* mapHint =
            state_.pointer.overMap ? state_.toolSet.Active(state_.tools).Hint() : "";
        const zmap::WindowState::Change change(state_);
        zmap::FollowSelectionInStatus(state_.captions, state_.selection, namedSelection_,
                                      !state_.tools.InBuildMode(), mapHint);
    }
    if ((changes & zmap::kCaptionsChanged) != 0) {
        ShowCaptions();
    }
    if ((changes & (zmap::kViewChanged | zmap::kCaptionsChanged)) != 0) {
        ShowPieceUnderPointer();
    }
}

void MainWindow::ShowTitle() {
    setWindowTitle(LiteralTitle(zmap::WindowTitle(document_)));
}

// The frame and the tool windows show the background the list's text names.
void MainWindow::ShowBackground() {
    const std::string& text = document_.Options().background;
    frame_.FollowBackground(text);
    heading_->ShowWarning(zmap::ShowsBackgroundWarning(text));
    frame_.Request();
    viewWindows_->ShowBackground();
}

void MainWindow::ShowCaptions() {
    statusLine_->ShowCaptions(state_.captions.status, state_.captions.xyPos);
}

// The piece in the cell under the pointer, once the pointer has been over the map.
void MainWindow::ShowPieceUnderPointer() {
    const int slot =
        state_.captions.xyPos.empty() ? -1 : zmap::SlotUnderCursor(document_, state_.view);
    statusLine_->ShowPiece(std::string(zmap::PieceName(slot)));
}

void MainWindow::ShowTool() {
    palette_->ShowSelection(state_.tools);
    mapView_->setCursor(state_.tools.currentTool == zmap::Tool::Edit ? Qt::CrossCursor
                                                                     : Qt::ArrowCursor);
    toolsPanel_->ShowTool(state_.tools);
    runsWindow_->ShowTools(state_.tools);
    highlight_->Follow();
}

// A window manager keeps a tool window above this one only when this one was there first, so
// the tool windows that open as the run starts wait for it.
void MainWindow::setVisible(bool visible) {
    QMainWindow::setVisible(visible);
    if (visible) {
        viewWindows_->ShowWithOwner();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!fileActions_->MayClose()) {
        event->ignore();
        return;
    }
    highlight_->Stop();
    recovery_->Discard();  // the changes, if any, were given up just now
    viewWindows_->EndRun();
    toolsActions_->EndRun();
    event->accept();
}

}  // namespace zmap
