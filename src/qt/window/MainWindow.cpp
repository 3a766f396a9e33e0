#include "qt/window/MainWindow.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include "commands/FileCommands.h"
#include "commands/RecentFiles.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/PiecePicking.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/WindowTools.h"
#include "pictures/PictureLoader.h"
#include "platform/Platform.h"
#include "qt/dialogs/BuilderDialog.h"
#include "qt/map/MapView.h"
#include "qt/map/ShiftReleaseWatcher.h"
#include "qt/panels/CaptionFrame.h"
#include "qt/panels/OptionsPanel.h"
#include "qt/panels/PalettePanel.h"
#include "qt/panels/StatusLine.h"
#include "qt/panels/ToolsPanel.h"
#include "qt/panels/WarpPanel.h"
#include "qt/panels/WheelNeedsFocus.h"
#include "qt/system/CrashRecovery.h"
#include "qt/system/FileWatch.h"
#include "qt/system/PathBytes.h"
#include "settings/Settings.h"
#include "qt/toolwindows/CalcScreenPreview.h"
#include "qt/toolwindows/GreyCheckWindow.h"
#include "qt/toolwindows/LevelOverview.h"
#include "qt/window/ClientStretch.h"
#include "qt/window/MapKeyRouter.h"
#include "qt/window/QuitWatcher.h"
#include "view/Backgrounds.h"
#include "view/ComposeFrame.h"

namespace zmap {

namespace {

// The layout was designed for a narrow 8-point face; a condensed face of that size keeps the
// texts inside their fixed places (where there is no condensed face, the normal one serves).
constexpr double kWindowPointSize = 8.0;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Qt reads "[*]" in a window title as its placeholder for the modified mark and shows a
// doubled one as a single literal "[*]"; doubling each keeps a map named "*" as it is.
QString LiteralTitle(const std::string& title) {
    return FromStd(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The map a drag carries: exactly one local file, a map file. Several files, a folder, text or
// a remote address are no map to open.
std::optional<std::string> DraggedMap(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    // The address's own bytes: a file name need not be valid UTF-8.
    std::optional<std::string> path = zmap::LocalPathOf(data->urls().front());
    if (!path || !zmap::IsMapFile(*path)) {
        return std::nullopt;
    }
    return path;
}

// The editor only reads the map, so it takes a copy (or a link) and never a move: a source that
// saw its file moved would delete it.
bool AcceptWithoutMoving(QDropEvent* event) {
    for (const Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions().testFlag(action)) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    return false;
}

}  // namespace

MainWindow::MainWindow(zmap::Platform& platform, const std::optional<std::string>& path,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      platform_(platform),
      buffer_(zmap::kSurfaceWidth, zmap::kSurfaceHeight) {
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

    mapTabs_ = zmap::TabSizesOf(pictures_);
    state_.tabs = mapTabs_;
    mapView_ = new MapView(
        zmap::MapMouseTarget{document_, state_.view, state_.scrollBar, state_.tools, state_.toolSet,
                             state_.captions, mapTabs_, &state_.selection, &state_.pointer},
        state_, buffer_, client);
    mapView_->setObjectName(QStringLiteral("MapBox"));
    mapView_->SetKeyActions(
        platform_, [this] { zmap::PickPieceUnderCursor(state_.tools, document_, state_.view); });
    mapView_->SetComposer([this] { ComposePendingFrame(); });
    mapView_->setGeometry(96, 16, zmap::kBoxOuterWidth, zmap::kBoxOuterHeight);

    BuildViewLabels(client);
    palette_ = new PalettePanel(client, pictures_, this);
    connect(palette_, &PalettePanel::slotClicked, this, &MainWindow::TileClicked);
    toolsPanel_ = new ToolsPanel(client, this);
    connect(toolsPanel_, &ToolsPanel::toolClicked, this, &MainWindow::ToolClicked);
    optionsPanel_ = new OptionsPanel(client);
    for (QWidget* hinted :
         {static_cast<QWidget*>(optionsPanel_), static_cast<QWidget*>(optionsPanel_->TimeBox()),
          static_cast<QWidget*>(optionsPanel_->NameBox())}) {
        hinted->installEventFilter(this);
    }
    state_.options.background = optionsPanel_->BackgroundText().toStdString();
    state_.options.calcName = optionsPanel_->CalcName().toStdString();
    connect(optionsPanel_, &OptionsPanel::backgroundTextChanged, this, [this](const QString& text) {
        const zmap::WindowState::Change change(state_);
        state_.options.background = text.toStdString();
    });
    connect(optionsPanel_, &OptionsPanel::calcNameChanged, this, [this](const QString& text) {
        const zmap::WindowState::Change change(state_);
        state_.options.calcName = text.toStdString();
    });
    connect(optionsPanel_, &OptionsPanel::listChangedByUser, this,
            [this] { zmap::OptionListChanged(document_); });
    new WarpPanel(client);
    statusLine_ = new StatusLine(client);
    // The map's frame hears of new cells before the level overview, which subscribes as the
    // View menu is built: the map box's paint is asked for first, so it reaches the screen first.
    document_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kCellsChanged) != 0) {
            RequestFrame();
        }
    });
    BuildMenus();
    new ClientStretch(client, QSize(kClientWidth, kClientHeight), [this] { FitSurfaceToBox(); });

    recovery_ = std::make_unique<CrashRecovery>(document_, platform_, this);
    recovery_->SetUnprotectedNotice([this](const std::string& text) {
        const zmap::WindowState::Change change(state_);
        state_.captions.status = text;
    });
    recovery_->StartUp(state_.tools, state_.view, path);
    fileWatch_ = std::make_unique<FileWatch>(document_, platform_);
    if (document_.HasFilePath()) {
        RememberOpenMap();
    }
    setAcceptDrops(true);
    document_.Subscribe([this](unsigned changes) { DocumentChanged(changes); });
    state_.Subscribe([this](unsigned changes) { StateChanged(changes); });
    if (document_.HasFilePath()) {
        MapArrived();  // the map of the command line or of a recovered copy
    }
    // A Shift stroke lasts as long as Shift is held, wherever the keyboard focus is.
    new ShiftReleaseWatcher([this] { zmap::EndMapGesture(document_); }, this);
    // The map's keys work from the whole window; the lists change only with the focus in them,
    // and the map has it at start.
    new MapKeyRouter(mapView_, this, overview_, this);
    // However the run ends, this window closes first and remembers the tool windows as they are.
    new QuitWatcher([this] { return ending_ || close(); }, [this] { SaveViewWindows(); }, this);
    RequireFocusForWheel(this);
    mapView_->setFocus(Qt::OtherFocusReason);
    if (!settingsProblem.empty()) {
        state_.captions.status = settingsProblem;
    }

    highlightTimer_ = new QTimer(this);
    highlightTimer_->setObjectName(QStringLiteral("Tmr_Draw"));
    highlightTimer_->setInterval(zmap::kHighlightStepMs);
    connect(highlightTimer_, &QTimer::timeout, this, &MainWindow::StepHighlight);

    // Everything shown as the start-up left it; from here on the notices keep it so.
    ShowEditItems();
    ShowTitle();
    ShowMapLabel();
    ShowBackground();
    overview_->ShowView(state_.view, frameBackground_);
    ShowScreenAtPointer();
    ShowCaptions();
    ShowPieceUnderPointer();
    ShowTool();
    RequestFrame();
}

MainWindow::~MainWindow() {
    // They listen to the document, which goes before the child windows do.
    delete overview_;
    delete screen_;
    delete greyCheck_;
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
    if ((changes & zmap::kHistoryChanged) != 0) {
        ShowEditItems();
    }
    if ((changes & zmap::kMapReplaced) != 0) {
        MapArrived();
    } else if ((changes & zmap::kDirtyChanged) != 0 && !document_.IsDirty()) {
        MapMayHaveBeenWritten();  // a save, perhaps from the question of Exit
    }
}

void MainWindow::StateChanged(unsigned changes) {
    if ((changes & zmap::kBackgroundChanged) != 0) {
        ShowBackground();
    }
    constexpr unsigned kFrameParts = zmap::kViewChanged | zmap::kScrollBarChanged |
                                     zmap::kToolsChanged | zmap::kSelectionChanged |
                                     zmap::kBackgroundChanged | zmap::kGridChanged |
                                     zmap::kLayersChanged | zmap::kPointerChanged;
    if ((changes & kFrameParts) != 0) {
        RequestFrame();
    }
    if ((changes & zmap::kViewChanged) != 0) {
        ShowMapLabel();
    }
    if ((changes & (zmap::kViewChanged | zmap::kBackgroundChanged)) != 0) {
        overview_->ShowView(state_.view, frameBackground_);
    }
    if ((changes & zmap::kToolsChanged) != 0) {
        ShowTool();
    }
    if ((changes & zmap::kLayersChanged) != 0) {
        overview_->ShowMarks(state_.pieceMarks);
    }
    if ((changes & zmap::kSelectionChanged) != 0) {
        ShowSelectionItems();
        ShowEditItems();  // a move drag can be undone
        overview_->ShowSelection(state_.selection.area);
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
    if ((changes & (zmap::kPointerChanged | zmap::kBackgroundChanged)) != 0) {
        ShowScreenAtPointer();
    }
}

// Many notices in one pass of the event loop make one frame: the map box paints once, and
// composes just before.
void MainWindow::RequestFrame() {
    framePending_ = true;
    mapView_->update();
}

void MainWindow::ComposePendingFrame() {
    if (!framePending_) {
        return;
    }
    framePending_ = false;
    // The tool's preview follows from the tools, the drag, the selection and the pointer.
    const std::optional<zmap::ToolPreview> preview = zmap::ToolPreviewOf(state_);
    const zmap::FrameSources sources{document_,
                                     state_.view,
                                     state_.scrollBar,
                                     state_.tools.InBuildMode(),
                                     frameBackground_,
                                     &state_.selection,
                                     state_.showGrid,
                                     state_.screenColumn,
                                     preview ? &*preview : nullptr,
                                     &state_.pieceMarks};
    zmap::ComposeFrame(sources, pictures_, buffer_, scaled_);
}

void MainWindow::ShowTitle() {
    setWindowTitle(LiteralTitle(zmap::WindowTitle(document_)));
}

void MainWindow::ShowMapLabel() {
    mapLabel_->setText(FromStd(zmap::MapLabel(state_.view.zoomSize)));
}

void MainWindow::ShowBackground() {
    const std::string& text = state_.options.background;
    frameBackground_ = zmap::BackgroundAfter(text, frameBackground_);
    warning_->setVisible(zmap::ShowsBackgroundWarning(text));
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
    ShowToolItems();
    mapView_->setCursor(state_.tools.currentTool == zmap::Tool::Edit ? Qt::CrossCursor
                                                                     : Qt::ArrowCursor);
    toolsPanel_->ShowTool(state_.tools);
    ShowHighlight();
}

void MainWindow::ShowHighlight() {
    const bool shows = state_.tools.InBuildMode();
    palette_->ShowRing(shows);
    // In the background the ring keeps the colour it has: an editor nobody is using costs
    // nothing while idle.
    const bool moving = shows && zmap::HasSelection(state_.tools) && isVisible() &&
                        !isMinimized() && isActiveWindow();
    if (moving != highlightTimer_->isActive()) {
        moving ? highlightTimer_->start() : highlightTimer_->stop();
    }
}

void MainWindow::StepHighlight() {
    zmap::AdvanceHighlight(highlight_);
    palette_->SetRingColour(QColor::fromRgb(highlight_.colour));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    ShowHighlight();
}

void MainWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    ShowHighlight();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange) {
        ShowHighlight();
    }
}

void MainWindow::TileClicked(int slot) {
    const zmap::WindowState::Change change(state_);
    zmap::SelectSlot(state_.tools, slot);
}

void MainWindow::ToolClicked(int index, Qt::KeyboardModifiers modifiers) {
    const zmap::WindowState::Change change(state_);
    zmap::ToolClick(state_.tools, state_.view, platform_, index,
                    modifiers.testFlag(Qt::ShiftModifier));
    mapView_->FollowView();
}

void MainWindow::OpenBuilder(zmap::Strip strip) {
    QPointer<BuilderDialog>& dialog =
        strip == zmap::Strip::Ground ? groundBuilder_ : ceilingBuilder_;
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog = new BuilderDialog(strip, document_, state_.tools, platform_, this);
    dialog->show();
}

void MainWindow::ShowHint(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return;
    }
    std::optional<std::string> hint;
    const QString name = widget->objectName();
    if (name.startsWith(QStringLiteral("Tile_"))) {
        hint = zmap::HoverHint(zmap::HoverTarget::Tile, widget->property("index").toInt());
    } else if (name.startsWith(QStringLiteral("Tool_"))) {
        const int index = widget->property("index").toInt();
        if (index >= 0 && index < static_cast<int>(std::size(zmap::kToolHoverTargets))) {
            hint = zmap::HoverHint(zmap::kToolHoverTargets[index]);
        }
    } else if (widget == optionsPanel_->NameBox()) {
        hint = zmap::HoverHint(zmap::HoverTarget::MapNameBox);
    } else if (widget == optionsPanel_->TimeBox()) {
        hint = zmap::HoverHint(zmap::HoverTarget::TimeBox);
    } else {
        hint = zmap::HoverHint(zmap::HoverTarget::FrameBackground);
    }
    if (hint) {
        const zmap::WindowState::Change change(state_);
        state_.captions.status = *hint;
        state_.captions.reportShown = false;  // the pointer has moved on to another control
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mapView_) {
        return MapViewEvent(event) || QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseMove) {
        auto* frame = qobject_cast<CaptionFrame*>(watched);
        // A frame's own hint belongs to its bare area only: a move that Qt hands on from a
        // control inside it (a heading, a list) leaves the status line alone.
        const bool overChild =
            frame != nullptr &&
            frame->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()) != nullptr;
        if (!overChild) {
            ShowHint(watched);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DraggedMap(event->mimeData())) {
        AcceptWithoutMoving(event);
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::string> path = DraggedMap(event->mimeData());
    if (!path || !AcceptWithoutMoving(event)) {
        return;
    }
    // The drop ends first: a question asked inside it would hold the file manager's drag until
    // it was answered.
    QMetaObject::invokeMethod(
        this,
        [this, map = *path] {
            const zmap::WindowState::Change change(state_);
            if (zmap::OpenMapFile(document_, platform_, map)) {
                RememberOpenMap();
            }
        },
        Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    const bool hadChanges = document_.IsDirty();
    if (!zmap::MayExit(document_, platform_,
                       zmap::SaveDialogStart(document_, zmap::LoadFileHistory()))) {
        event->ignore();
        return;
    }
    if (hadChanges && !document_.IsDirty()) {
        RememberOpenMap();  // saved on the way out, as Save remembers it
    }
    highlightTimer_->stop();
    recovery_->Discard();  // the changes, if any, were given up just now
    ending_ = true;
    SaveViewWindows();
    matrixCode_.RemoveWritten(platform_);
    event->accept();
}

}  // namespace zmap
