/*
 * Lists the pairs of pieces that look alike in grey and the places where they meet in the level.
 * The pairs are found once, at construction, and stay fixed; only their places are looked up
 * again, by Refill, after the document reports changed cells. Refill stores a cell in the items
 * that have one, and Clicked reads it back to hand it to the show callback.
 */
#include "qt/toolwindows/GreyCheckWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <string>

#include "model/TileCatalogue.h"

namespace zmap {

namespace {

// Where an item points in the level: its cell, kept in the item's data.
constexpr int kColumnRole = Qt::UserRole;
constexpr int kRowRole = Qt::UserRole + 1;

// Copied into a std::string first, because fromStdString takes nothing else.
QString Name(int slot) {
    return QString::fromStdString(std::string(zmap::PieceName(slot)));
}

// Columns 3 and 7 become "3, 7"; no columns give an empty text.
QString JoinedColumns(const std::vector<int>& columns) {
    QStringList texts;
    for (const int column : columns) {
        texts << QString::number(column);
    }
    return texts.join(QStringLiteral(", "));
}

}  // namespace

// The pictures are read only here, to find the pairs; no reference to them is kept in this
// constructor.
GreyCheckWindow::GreyCheckWindow(zmap::Document& document, const zmap::Pictures& pictures,
                                 ShowRequest show, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      document_(document),
      show_(std::move(show)),
      lookalikes_(zmap::FindGreyLookalikes(pictures)) {
    setObjectName(QStringLiteral("CheckGreys"));
    setWindowTitle(QStringLiteral("Check Greys"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Lbl_GreysSummary"));
    summary_->setWordWrap(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("Lst_Greys"));
    list_->setColumnCount(2);
    list_->setHeaderLabels(
        {QStringLiteral("Pieces alike in grey"), QStringLiteral("Side by side at columns")});
    list_->setRootIsDecorated(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    resize(640, 380);
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Clicked(item); });
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Clicked(item); });
    // A stroke changes many cells in one pass of the event loop: the list is made once after it.
    subscription_ = document_.Subscribe([this](unsigned changes) {
        // The flag lets one refill wait at a time: twenty reports during a stroke queue one timer,
        // and the nineteen after the first do nothing.
        if ((changes & zmap::kCellsChanged) != 0 && !refillQueued_) {
            refillQueued_ = true;
            QTimer::singleShot(0, this, [this] { Refill(); });
        }
    });
    // Fills the list directly, since no change may be reported for a long time.
    Refill();
    list_->setColumnWidth(0, 400);
}

GreyCheckWindow::~GreyCheckWindow() {
    document_.Unsubscribe(subscription_);
}

bool GreyCheckWindow::KeepsKey(const QKeyEvent& key) const {
    // Enter on the numeric keypad carries the keypad modifier, so without this mask it would not
    // be kept.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return true;
        default:
            return false;
    }
}

void GreyCheckWindow::Refill() {
    // Cleared first, so that a change reported from now on queues another refill.
    refillQueued_ = false;
    const std::vector<zmap::LookalikesInLevel> used =
        zmap::LookalikesSideBySide(document_.Grid(), lookalikes_);
    // Deletes all items, and with them the selection and which pairs were unfolded; no item
    // pointer may be kept across a refill.
    list_->clear();
    std::size_t next = 0;
    int usedPairs = 0;
    for (const zmap::GreyLookalike& pair : lookalikes_) {
        // Walks both lists in step, so used must hold its pairs in the order of lookalikes_. With
        // pairs A, B, C and used A, C: A matches and next becomes 1, B differs from C and is
        // listed without places, then C matches. A pair out of order would block all those after
        // it.
        const bool inLevel = next < used.size() && used[next].pair == pair;
        QString text = QStringLiteral("%1 and %2 (").arg(Name(pair.first), Name(pair.second));
        text +=
            pair.differing == 0
                ? QStringLiteral("the same greys)")
                : QStringLiteral("%1 of %2 pixels differ)").arg(pair.differing).arg(pair.pixels);
        auto* item = new QTreeWidgetItem(list_, QStringList(text));
        item->setToolTip(0, text);
        // Such an item gets no cell, which is how Clicked knows that it leads nowhere.
        if (!inLevel) {
            continue;
        }
        ++usedPairs;
        const zmap::LookalikesInLevel& places = used[next++];
        item->setText(1, JoinedColumns(places.Columns()));
        item->setToolTip(1, item->text(1));
        // The pair's own row leads to the first of its places, so cells must not be empty for a
        // pair in used.
        item->setData(0, kColumnRole, places.cells.front().column);
        item->setData(0, kRowRole, places.cells.front().row);
        for (const zmap::MeetingCell& cell : places.cells) {
            const int column = cell.column, row = cell.row;
            // A meeting is stored by its left or upper cell. From column 12, row 4 the other piece
            // is at column 13, row 4 when across is set, otherwise at column 12, row 5.
            const int otherColumn = cell.across ? column + 1 : column;
            const int otherRow = cell.across ? row : row + 1;
            // Both names go in with a single arg call, so a percent sign in one is not taken for a
            // placeholder. Get takes the row first, unlike the text.
            auto* place = new QTreeWidgetItem(
                item, QStringList(
                          QStringLiteral("Column %1, row %2: %3 %4 %5")
                              .arg(column)
                              .arg(row)
                              .arg(Name(document_.Grid().Get(row, column)),
                                   cell.across ? QStringLiteral("beside") : QStringLiteral("above"),
                                   Name(document_.Grid().Get(otherRow, otherColumn)))));
            place->setData(0, kColumnRole, column);
            place->setData(0, kRowRole, row);
        }
    }
    if (lookalikes_.empty()) {
        summary_->setText(QStringLiteral("No two pieces look alike in grey."));
    } else {
        summary_->setText(
            QStringLiteral("Pairs of pieces that look alike on the calculator's grey screen: %1. "
                           "Used side by side in the level: %2.")
                .arg(lookalikes_.size())
                .arg(usedPairs));
    }
}

void GreyCheckWindow::Clicked(QTreeWidgetItem* item) {
    // An item without a cell must stop here: toInt on its empty data would give 0 and show column
    // 0, row 0.
    if (item == nullptr || !item->data(0, kColumnRole).isValid() || !show_) {
        return;
    }
    show_(item->data(0, kColumnRole).toInt(), item->data(0, kRowRole).toInt());
}

}  // namespace zmap
