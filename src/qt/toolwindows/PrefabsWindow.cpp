/*
 * Shows the stored prefabs as a list and hands a clicked one to the brush callback. Reload reads
 * the folder into prefabs_ and adds one list row per entry in the same order, so a row number is
 * also an index into prefabs_; Clicked and Current rely on that. Renaming and deleting are left to
 * the prefab commands, and the list is read again before their message goes to report_.
 */
#include "qt/toolwindows/PrefabsWindow.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands/PrefabCommands.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "qt/system/CanvasImage.h"
#include "view/BlockRender.h"

namespace zmap {

namespace {

constexpr zmap::Pixel kPictureBackground = zmap::Rgb(255, 255, 255);

// The prefab's picture, scaled down without smoothing into the list's picture size.
QIcon PrefabIcon(const zmap::Block& block, const zmap::Pictures& pictures) {
    const int zoom =
        zmap::ZoomToFit(block, PrefabsWindow::kPictureWidth, PrefabsWindow::kPictureHeight);
    const zmap::Canvas picture = zmap::RenderBlock(block, pictures, zoom, kPictureBackground);
    // Without a picture the row gets an empty icon and shows its text alone.
    if (picture.IsNull()) {
        return {};
    }
    // A copy: the wrapped image is valid only while the canvas lives.
    const QPixmap pixmap = QPixmap::fromImage(zmap::WrapCanvas(picture).copy());
    // The proportions are kept, so one side may end up shorter than the box: 256 x 48 pixels
    // become 128 x 24.
    return QIcon(pixmap.scaled(PrefabsWindow::kPictureWidth, PrefabsWindow::kPictureHeight,
                               Qt::KeepAspectRatio, Qt::FastTransformation));
}

QString Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PrefabsWindow::PrefabsWindow(zmap::Dialogs& dialogs, zmap::Folders& folders,
                             const zmap::Pictures& pictures, UseAsBrush useAsBrush, Report report,
                             QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      dialogs_(dialogs),
      folders_(folders),
      pictures_(pictures),
      useAsBrush_(std::move(useAsBrush)),
      report_(std::move(report)) {
    setObjectName(QStringLiteral("Form_Prefabs"));
    setWindowTitle(QStringLiteral("Prefabs"));
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List_Prefabs"));
    list_->setIconSize(QSize(kPictureWidth, kPictureHeight));
    // Rows with a picture and unreadable ones without may differ in height, so the list must
    // measure each.
    list_->setUniformItemSizes(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(list_);
    auto* hint = new QLabel(QStringLiteral("Click a prefab to stamp it with the brush."), this);
    hint->setObjectName(QStringLiteral("Lbl_PrefabHint"));
    layout->addWidget(hint);
    auto* buttons = new QHBoxLayout;
    rename_ = new QPushButton(QStringLiteral("&Rename…"), this);
    rename_->setObjectName(QStringLiteral("Btn_RenamePrefab"));
    delete_ = new QPushButton(QStringLiteral("&Delete…"), this);
    delete_->setObjectName(QStringLiteral("Btn_DeletePrefab"));
    buttons->addWidget(rename_);
    buttons->addWidget(delete_);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(280, 360);

    connect(list_, &QListWidget::itemClicked, this, &PrefabsWindow::Clicked);
    // Activation adds the keyboard: Enter on the current row sends no itemClicked.
    connect(list_, &QListWidget::itemActivated, this, &PrefabsWindow::Clicked);
    connect(list_, &QListWidget::currentRowChanged, this, &PrefabsWindow::ShowButtons);
    connect(rename_, &QPushButton::clicked, this, &PrefabsWindow::RenameCurrent);
    connect(delete_, &QPushButton::clicked, this, &PrefabsWindow::DeleteCurrent);
    // The list is still empty here, so both buttons start disabled.
    ShowButtons();
}

void PrefabsWindow::showEvent(QShowEvent* event) {
    Reload();
    QWidget::showEvent(event);
}

void PrefabsWindow::Reload() {
    const std::string folder = folders_.PrefabFolder();
    // Copied before clear() deletes the items. The current row is found again by this text, so a
    // prefab whose text has changed, as after a rename, is not picked again.
    const QString current = list_->currentItem() ? list_->currentItem()->text() : QString();
    prefabs_ = folder.empty() ? std::vector<zmap::StoredPrefab>{} : zmap::ListPrefabs(folder);
    list_->clear();
    for (const zmap::StoredPrefab& prefab : prefabs_) {
        // Giving list_ as the parent appends the item and makes the list its owner; rows must be
        // added in the order of prefabs_.
        auto* item = new QListWidgetItem(list_);
        if (prefab.Readable()) {
            item->setText(Text(prefab.name));
            item->setIcon(PrefabIcon(*prefab.block, pictures_));
            item->setToolTip(
                QStringLiteral("%1 × %2 cells").arg(prefab.block->columns).arg(prefab.block->rows));
        } else {
            item->setText(Text(prefab.name + " (unreadable: " + prefab.problem + ")"));
            // Only the colour is greyed: the item stays enabled, so it can be made current for
            // Rename and Delete, and a click on it reports the problem.
            item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
        }
        if (item->text() == current) {
            list_->setCurrentItem(item);
        }
    }
    // Clearing and selecting may have sent currentRowChanged while the list and prefabs_ did not
    // match yet; this sets the buttons by the finished list.
    ShowButtons();
}

// Null when no row is current (currentRow() is then -1). The pointer goes into prefabs_ and is
// good only until the next Reload.
const zmap::StoredPrefab* PrefabsWindow::Current() const {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(prefabs_.size())) {
        return nullptr;
    }
    return &prefabs_[static_cast<std::size_t>(row)];
}

void PrefabsWindow::ShowButtons() {
    // An unreadable prefab can still be renamed or deleted: it is the user's file.
    const bool any = Current() != nullptr;
    rename_->setEnabled(any);
    delete_->setEnabled(any);
}

void PrefabsWindow::Clicked(QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0 || row >= static_cast<int>(prefabs_.size())) {
        return;
    }
    const zmap::StoredPrefab& prefab = prefabs_[static_cast<std::size_t>(row)];
    if (!prefab.Readable()) {
        report_("The prefab " + prefab.name + " cannot be read: " + prefab.problem + ".");
        return;
    }
    // Both arguments refer into prefabs_, which Reload replaces, so the callback must copy what it
    // wants to keep.
    useAsBrush_(*prefab.block, prefab.name);
}

void PrefabsWindow::RenameCurrent() {
    const zmap::StoredPrefab* prefab = Current();
    if (prefab == nullptr) {
        return;
    }
    // The command needs prefab before Reload, which leaves the pointer dangling; said is a string
    // of its own and outlives it. An empty one means there is nothing to report.
    const std::string said = zmap::RenameStoredPrefab(*prefab, dialogs_);
    Reload();
    if (!said.empty()) {
        report_(said);
    }
}

void PrefabsWindow::DeleteCurrent() {
    const zmap::StoredPrefab* prefab = Current();
    if (prefab == nullptr) {
        return;
    }
    // The same order as in RenameCurrent: the command first, then Reload, and prefab is not
    // touched after that.
    const std::string said = zmap::DeleteStoredPrefab(*prefab, dialogs_);
    Reload();
    if (!said.empty()) {
        report_(said);
    }
}

}  // namespace zmap
