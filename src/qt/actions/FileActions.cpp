#include "qt/actions/FileActions.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

#include "commands/ExportCommand.h"
#include "commands/FileCommands.h"
#include "commands/ImageExportCommands.h"
#include "commands/RecentFiles.h"
#include "commands/TiledMapCommands.h"
#include "editing/WindowState.h"
#include "model/Document.h"
#include "platform/Platform.h"
#include "qt/actions/MenuItems.h"
#include "qt/system/PathBytes.h"
#include "qt/system/PngFiles.h"
#include "settings/Settings.h"
#include "view/Backgrounds.h"

namespace zmap {

namespace {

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

FileActions::FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                         zmap::Platform& platform, zmap::OptionsMemory& memory, QWidget* window,
                         const zmap::Pictures* pictures)
    : QObject(window),
      document_(document),
      state_(state),
      platform_(platform),
      memory_(memory),
      window_(window),
      pictures_(pictures) {
    file->setObjectName(QStringLiteral("FileMenu"));
    connect(AddMenuItem(file, "NewItm", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &FileActions::New);
    connect(AddMenuItem(file, "OpenItm", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &FileActions::Open);
    recent_ = file->addMenu(QStringLiteral("Open &Recent"));
    recent_->setObjectName(QStringLiteral("OpenRecentMenu"));
    // Built as the File menu opens, never while one of its items is being chosen.
    connect(file, &QMenu::aboutToShow, this, &FileActions::ShowRecentItems);
    ShowRecentItems();
    file->addSeparator();
    // Save asks first when the file was changed on disk by something else.
    connect(AddMenuItem(file, "SaveItm", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { Save(false); });
    // Ctrl+D first, as it always was; Ctrl+Shift+S as other editors have it.
    connect(AddMenuItem(file, "SaveAsItm", "S&ave As...",
                        {QKeySequence(Qt::CTRL | Qt::Key_D),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, [this] { Save(true); });
    file->addSeparator();
    connect(AddMenuItem(file, "ExportItm", "&Export To 89e"), &QAction::triggered, this,
            [this] { zmap::ExportMap(document_, document_.Options().calcName, platform_); });
    file->addSeparator();
    connect(AddMenuItem(file, "ImportTiledItm", "&Import Tiled Map..."), &QAction::triggered, this,
            &FileActions::ImportTiled);
    connect(AddMenuItem(file, "ExportTiledItm", "Export &Tiled Map..."), &QAction::triggered, this,
            &FileActions::ExportTiled);
    connect(AddMenuItem(file, "ExportImageItm", "Export As I&mage...",
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
            &QAction::triggered, this, &FileActions::ExportImage);
    file->addSeparator();
    // Exit (Ctrl+Q) closes the window, which asks before losing changes and then ends the editor.
    connect(AddMenuItem(file, "ExitItm", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, window, &QWidget::close);
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

// With unsaved changes New, Open and a drop ask Exit's question first; its Save asks for a path
// where Save As would start.
void FileActions::New() {
    const zmap::WindowState::Change change(state_);
    zmap::NewMap(document_, platform_, memory_,
                 zmap::SaveDialogStart(document_, zmap::LoadFileHistory()),
                 [this] { RememberOpenMap(); });
}

void FileActions::Open() {
    const zmap::WindowState::Change change(state_);
    const zmap::FileHistory history = zmap::LoadFileHistory();
    if (zmap::OpenMap(document_, platform_, memory_, zmap::OpenDialogStart(document_, history),
                      zmap::SaveDialogStart(document_, history), [this] { RememberOpenMap(); })) {
        RememberOpenMap();
    }
}

// Save asks first when the file was changed on disk by something else.
void FileActions::Save(bool as) {
    const std::string start = zmap::SaveDialogStart(document_, zmap::LoadFileHistory());
    if (as ? zmap::SaveMapAs(document_, platform_, memory_, start)
           : zmap::SaveMap(document_, platform_, memory_, start)) {
        RememberOpenMap();
    }
}

// An import arrives as an Open does, untitled, with the options its properties hold.
void FileActions::ImportTiled() {
    const zmap::WindowState::Change change(state_);
    zmap::ImportTiledMap(document_, platform_, memory_, {},
                         zmap::SaveDialogStart(document_, zmap::LoadFileHistory()));
}

const zmap::Pictures& FileActions::Pictures() const {
    static const zmap::Pictures kNone;
    return pictures_ != nullptr ? *pictures_ : kNone;
}

void FileActions::ExportTiled() {
    // The dialog offers the map file's name with ".tmx" for ".zmp", in its folder.
    std::string start;
    if (document_.HasFilePath()) {
        start = document_.FilePath();
        const std::size_t dot = start.rfind('.');
        if (dot != std::string::npos && start.find('/', dot) == std::string::npos) {
            start.erase(dot);
        }
        start += ".tmx";
    }
    zmap::ExportTiledMap(document_, document_.Options(), Pictures(), zmap::SavePngFiles(),
                         platform_, start);
}

// A large zoom takes a moment to draw and to write: the progress, band by band, shows after a
// short while.
void FileActions::ExportImage() {
    const zmap::Pixel background = zmap::BackgroundColourNamed(document_.Options().background)
                                       .value_or(zmap::Rgb(255, 255, 255));
    std::unique_ptr<QProgressDialog> progress;
    const auto report = [&](int done, int total) {
        if (!progress) {
            progress = std::make_unique<QProgressDialog>(
                QStringLiteral("Exporting the level as an image..."), QString(), 0, total, window_);
            progress->setObjectName(QStringLiteral("ExportImageProgress"));
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(400);
            progress->setCancelButton(nullptr);
            progress->setAutoReset(false);
        }
        progress->setValue(done);
    };
    zmap::PngBandFile file;
    zmap::ExportLevelImage(document_, Pictures(), state_.view.zoomSize, background, platform_, file,
                           report);
}

void FileActions::RememberOpenMap() {
    zmap::FileHistory history = zmap::LoadFileHistory();
    history.Remember(document_.FilePath());
    zmap::StoreFileHistory(history);
}

bool FileActions::MayClose() {
    const bool hadChanges = document_.IsDirty();
    if (!zmap::MayExit(document_, platform_, memory_,
                       zmap::SaveDialogStart(document_, zmap::LoadFileHistory()))) {
        return false;
    }
    if (hadChanges && !document_.IsDirty()) {
        RememberOpenMap();  // saved on the way out, as Save remembers it
    }
    return true;
}

void FileActions::OpenRecent(const std::string& path) {
    const zmap::WindowState::Change change(state_);
    zmap::FileHistory history = zmap::LoadFileHistory();
    zmap::OpenRecentMap(document_, platform_, memory_, history, path);
    zmap::StoreFileHistory(history);
}

void FileActions::ClearRecent() {
    zmap::FileHistory history = zmap::LoadFileHistory();
    history.ClearRecent();
    zmap::StoreFileHistory(history);
}

void FileActions::ShowRecentItems() {
    const zmap::FileHistory history = zmap::LoadFileHistory();
    recent_->clear();
    for (std::size_t i = 0; i < history.Recent().size(); ++i) {
        const std::string& path = history.Recent()[i];
        QAction* item =
            recent_->addAction(QString::fromStdString(zmap::RecentItemCaption(i, path)));
        item->setObjectName(QStringLiteral("RecentItm_%1").arg(i));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    recent_->addSeparator();
    connect(AddMenuItem(recent_, "ClearRecentItm", "&Clear"), &QAction::triggered, this,
            &FileActions::ClearRecent);
    recent_->menuAction()->setEnabled(!history.Recent().empty());
}

bool FileActions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (DraggedMap(enter->mimeData())) {
            AcceptWithoutMoving(enter);
        }
        return true;
    }
    if (event->type() == QEvent::Drop) {
        OpenDropped(static_cast<QDropEvent*>(event));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void FileActions::OpenDropped(QDropEvent* event) {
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
            if (zmap::OpenMapFile(document_, platform_, memory_, map,
                                  zmap::SaveDialogStart(document_, zmap::LoadFileHistory()),
                                  [this] { RememberOpenMap(); })) {
                RememberOpenMap();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace zmap
