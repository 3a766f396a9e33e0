#include "qt/MainWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>

#include "commands/FileCommands.h"
#include "commands/RecentFiles.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/PiecePicking.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "pictures/PictureLoader.h"
#include "platform/Platform.h"
#include "qt/BuilderDialog.h"
#include "qt/CalcScreenPreview.h"
#include "qt/CaptionFrame.h"
#include "qt/ClickableLabel.h"
#include "qt/ClientStretch.h"
#include "qt/CrashRecovery.h"
#include "qt/FileWatch.h"
#include "qt/GreyCheckWindow.h"
#include "qt/LevelOverview.h"
#include "qt/MapBox.h"
#include "qt/MapKeyRouter.h"
#include "qt/QuitWatcher.h"
#include "qt/SelectionRing.h"
#include "qt/Settings.h"
#include "qt/ShiftReleaseWatcher.h"
#include "qt/WheelNeedsFocus.h"

namespace zmap {

namespace {

// The layout was designed for a narrow 8-point face; a condensed face of that size keeps the
// texts inside their fixed places (where there is no condensed face, the normal one serves).
constexpr double kWindowPointSize = 8.0;

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

// Labels show their text as is, so a doubled ampersand (the way a caption escapes one) is shown
// as a single one.
QString AsShown(const std::string& text) {
    return FromStd(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Qt reads "[*]" in a window title as its placeholder for the modified mark and shows a
// doubled one as a single literal "[*]"; doubling each keeps a map named "*" as it is.
QString LiteralTitle(const std::string& title) {
    return FromStd(title).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

// The map a drag carries: exactly one local file, a map file. Several files, a folder, text or
// a remote address are no map to open.
std::optional<std::string> DraggedMap(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().front().isLocalFile()) {
        return std::nullopt;
    }
    std::string path = data->urls().front().toLocalFile().toStdString();
    if (!zmap::IsMapFile(path)) {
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
    // Before anything reads a setting: a settings file that would block or never end is left
    // alone, and the status line says so.
    const std::string settingsProblem = zmap::KeepSettingsFileSafe();
    // Nothing but the tick draws into the buffer, so an unchanged frame need not be composed
    // again, nor sent to the screen.
    chrome_.reuseUnchangedFrames = true;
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
    mapBox_ = new MapBox(zmap::MapMouseTarget{document_, view_, scrollBar_, tools_, captions_,
                                              mapTabs_, &selection_, &pointer_, &toolGestures_},
                         buffer_, client);
    mapBox_->setObjectName(QStringLiteral("MapBox"));
    mapBox_->SetKeyActions(platform_, [this] {
        zmap::PickPieceUnderCursor(tools_, document_, view_);
        ShowSelection();
    });
    mapBox_->setGeometry(96, 16, zmap::kBoxOuterWidth, zmap::kBoxOuterHeight);

    BuildViewLabels(client);
    BuildPalette(client);
    BuildTools(client);
    BuildOptions(client);
    BuildWarpPanel(client);
    BuildStatusBar(client);
    BuildMenus();
    new ClientStretch(client, QSize(kClientWidth, kClientHeight), [this] { FitSurfaceToBox(); });

    recovery_ = std::make_unique<CrashRecovery>(document_, platform_, this);
    recovery_->SetUnprotectedNotice([this](const std::string& text) { captions_.status = text; });
    recovery_->StartUp(tools_, view_, path);
    fileWatch_ = std::make_unique<FileWatch>(document_, platform_);
    if (document_.HasFilePath()) {
        RememberOpenMap();
    }
    setAcceptDrops(true);
    document_.Subscribe([this](unsigned changes) { DocumentChanged(changes); });
    ShowEditItems();
    ShowSelection();
    // A Shift stroke lasts as long as Shift is held, wherever the keyboard focus is.
    new ShiftReleaseWatcher([this] { zmap::EndMapGesture(document_); }, this);
    // The map's keys work from the whole window; the lists change only with the focus in them,
    // and the map has it at start.
    new MapKeyRouter(mapBox_, this, overview_, this);
    // However the run ends, this window closes first and remembers the tool windows as they are.
    new QuitWatcher([this] { return ending_ || close(); }, [this] { SaveViewWindows(); }, this);
    RequireFocusForWheel(this);
    mapBox_->setFocus(Qt::OtherFocusReason);
    if (!settingsProblem.empty()) {
        captions_.status = settingsProblem;
    }

    drawTimer_ = new QTimer(this);
    drawTimer_->setObjectName(QStringLiteral("Tmr_Draw"));
    drawTimer_->setInterval(zmap::kVisibleTickMs);
    connect(drawTimer_, &QTimer::timeout, this, &MainWindow::tick);
    drawTimer_->start();
}

MainWindow::~MainWindow() {
    // They listen to the document, which goes before the child windows do.
    delete overview_;
    delete screen_;
    delete greyCheck_;
}

void MainWindow::DocumentChanged(unsigned changes) {
    zmap::ClearReportAfter(captions_, changes);
    if ((changes & zmap::kMapReplaced) != 0) {
        zmap::Deselect(selection_);  // the cells it named belong to the map that went
    }
    if ((changes & zmap::kHistoryChanged) != 0) {
        ShowEditItems();
    }
}

void MainWindow::tick() {
    // The screen preview follows the pointer before the frame marks where the screen is.
    const std::optional<int> screenColumn = ScreenPreviewColumn();
    if (screenColumn) {
        const std::optional<zmap::Pixel> named = zmap::BackgroundColourNamed(options_.background);
        screen_->Follow(
            pointer_.overMap ? std::optional<int>(pointer_.overMap->column) : std::nullopt,
            named.value_or(chrome_.bufferBackground));
    }
    zmap::FrameSources sources{document_,           view_,       scrollBar_, tools_.InBuildMode(),
                               options_.background, &selection_, showGrid_,  ScreenPreviewColumn()};
    const std::optional<zmap::ToolPreview> preview =
        zmap::ToolPreviewOf(tools_, toolGestures_, selection_.area, pointer_.overMap);
    sources.toolPreview = preview ? &*preview : nullptr;
    sources.pieceMarks = &pieceMarks_;
    zmap::RedrawTick(sources, pictures_, buffer_, chrome_, isMinimized());
    if (chrome_.frameChanged) {
        mapBox_->update();
    }
    overview_->ShowView(view_, chrome_.bufferBackground);
    overview_->ShowSelection(selection_.area);
    overview_->ShowMarks(pieceMarks_);
    ShowChrome();
}

void MainWindow::ShowChrome() {
    ShowSelection();

    sel_->setColour(QColor::fromRgb(chrome_.selColour));
    if (sel_->isHidden() == chrome_.selVisible) {
        sel_->setVisible(chrome_.selVisible);
    }
    if (warning_->isHidden() == chrome_.warningVisible) {
        warning_->setVisible(chrome_.warningVisible);
    }
    if (chrome_.mapLabelChanged) {
        mapLabel_->setText(FromStd(chrome_.mapLabel));
    }
    if (chrome_.titleChanged) {
        setWindowTitle(LiteralTitle(chrome_.title));
    }
    if (drawTimer_ != nullptr && drawTimer_->interval() != chrome_.timerIntervalMs) {
        drawTimer_->setInterval(chrome_.timerIntervalMs);
    }

    const char* mapHint = !pointer_.overMap      ? ""
                          : tools_.InBuildMode() ? zmap::kMapBoxHint
                                                 : zmap::kEditModeHint;
    zmap::FollowSelectionInStatus(captions_, selection_, namedSelection_, !tools_.InBuildMode(),
                                  mapHint);
    // The captions are compared as the handlers left them, so an idle tick converts nothing.
    if (captions_.status != shownStatus_) {
        shownStatus_ = captions_.status;
        status_->setText(AsShown(shownStatus_));
    }
    if (captions_.xyPos != shownXYPos_) {
        shownXYPos_ = captions_.xyPos;
        xyPos_->setText(AsShown(shownXYPos_));
    }
    // The piece in the cell under the pointer, once the pointer has been over the map.
    const int pieceSlot = captions_.xyPos.empty() ? -1 : zmap::SlotUnderCursor(document_, view_);
    if (pieceSlot != shownPieceSlot_) {
        shownPieceSlot_ = pieceSlot;
        piece_->setText(FromStd(std::string(zmap::PieceName(pieceSlot))));
    }
    if (shownTool_ != tools_.currentTool) {
        shownTool_ = tools_.currentTool;
        mapBox_->setCursor(shownTool_ == zmap::kEditTool ? Qt::CrossCursor : Qt::ArrowCursor);
        ShowToolMarker();
    }
    ShowActiveTool();
    ShowSelectionItems();
}

void MainWindow::ShowSelection() {
    const int slot = tools_.selectedSlot;
    if (slot == shownSlot_) {
        return;
    }
    for (int i = 0; i < zmap::kSlotCount; ++i) {
        const bool selected = i == slot;
        const zmap::PaletteBox box = zmap::SlotBox(i, selected);
        tiles_[i]->setFrameStyle(selected ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        tiles_[i]->setLineWidth(1);
        tiles_[i]->setGeometry(box.x, box.y, box.width, box.height);
    }
    shownSlot_ = slot;

    const std::optional<zmap::PaletteBox> ring = zmap::SelBox(tools_);
    if (!ring || slot < 0 || slot >= zmap::kSlotCount) {
        sel_->move(-100, -100);  // out of sight while no slot is selected
        return;
    }
    QWidget* panel = tiles_[slot]->parentWidget();
    if (sel_->parentWidget() != panel) {
        const bool visible = !sel_->isHidden();
        sel_->setParent(panel);
        sel_->setVisible(visible);
    }
    sel_->setGeometry(ring->x, ring->y, ring->width, ring->height);
    // The ring lies behind the selected slot, with the " W" caption still over slot 83.
    sel_->raise();
    tiles_[slot]->raise();
    white_->raise();
}

void MainWindow::TileClicked(int slot) {
    zmap::SelectSlot(tools_, slot);
    ShowSelection();
}

void MainWindow::ToolClicked(int index) {
    zmap::ToolClick(tools_, view_, platform_, index);
    ShowSelection();
}

void MainWindow::OpenBuilder(zmap::Strip strip) {
    QPointer<BuilderDialog>& dialog =
        strip == zmap::Strip::Ground ? groundBuilder_ : ceilingBuilder_;
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    dialog = new BuilderDialog(strip, document_, tools_, platform_, this);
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
    } else if (widget == mapName_) {
        hint = zmap::HoverHint(zmap::HoverTarget::MapNameBox);
    } else if (widget == time_) {
        hint = zmap::HoverHint(zmap::HoverTarget::TimeBox);
    } else {
        hint = zmap::HoverHint(zmap::HoverTarget::FrameBackground);
    }
    if (hint) {
        captions_.status = *hint;
        captions_.reportShown = false;  // the pointer has moved on to another control
        shownStatus_ = captions_.status;
        status_->setText(AsShown(shownStatus_));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mapBox_) {
        return MapBoxEvent(event) || QMainWindow::eventFilter(watched, event);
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
    drawTimer_->stop();
    recovery_->Discard();  // the changes, if any, were given up just now
    ending_ = true;
    SaveViewWindows();
    zmap::ShutDown(platform_);
    event->accept();
}

}  // namespace zmap
