/*
 * Turns the live menu bar into a two-column table of items and keys, and fills the Help menu that
 * opens it. ShowShortcuts walks the bar's actions, CollectRows goes down from each top menu
 * through its submenus while building the path of each item, and Shown strips the mnemonic marks
 * from the captions on the way. The rows are gathered when the window is asked for, so keys set
 * after the constructor ran are found too. The bar therefore has to outlive this object.
 */
#include "qt/actions/HelpActions.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtGlobal>

#include "base/AppIdentity.h"
#include "base/Version.h"
#include "platform/Dialogs.h"
#include "qt/actions/MenuItems.h"
#include "view/ViewState.h"

namespace zmap {

namespace {

// A caption as the menu shows it: "&" marks the mnemonic, "&&" is a literal "&".
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            // Looks one character ahead before dropping a mark, so a pair gives one "&" and a lone
            // one gives nothing: "S&ave As..." becomes "Save As..." and "A && B" becomes "A & B".
            // The bounds check covers a caption that ends in "&".
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                shown += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

struct ShortcutRow {
    QString item;  // "File ▸ Save As..."
    QString keys;  // "Ctrl+D, Ctrl+Shift+S"
};

// Every item of menu and its submenus that has keys, in the menu's order.
void CollectRows(const QMenu* menu, const QString& path, QList<ShortcutRow>& rows) {
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const QString item = path + QStringLiteral(" ▸ ") + Shown(action->text());
        // A submenu gets no row of its own; its caption lengthens the path of its items, as in
        // "File ▸ Open Recent ▸ Clear".
        if (const QMenu* sub = action->menu()) {
            CollectRows(sub, item, rows);
            continue;
        }
        QStringList keys;
        for (const QKeySequence& sequence : action->shortcuts()) {
            keys.append(sequence.toString(QKeySequence::NativeText));
        }
        if (!keys.isEmpty()) {
            rows.append({item, keys.join(QStringLiteral(", "))});
        }
    }
}

}  // namespace

HelpActions::HelpActions(QMenu* help, QMenuBar* bar, zmap::Dialogs& dialogs, QWidget* window)
    : QObject(window), bar_(bar), dialogs_(dialogs), window_(window) {
    help->setObjectName(QStringLiteral("HelpMenu"));
    connect(AddMenuItem(help, "KeyboardShortcutsItm", "&Keyboard Shortcuts"), &QAction::triggered,
            this, &HelpActions::ShowShortcuts);
    connect(AddMenuItem(help, "AboutItm", "&About"), &QAction::triggered, this, [this] {
        dialogs_.ShowMessage(AboutText(), std::string("About ") + kApplicationName,
                             zmap::MessageButtons::Ok);
    });
}

std::string HelpActions::AboutText() {
    return std::string(kApplicationName) + " " + kVersion + "\n" + ProgramCaption() +
           "\nLicence: MIT License\nQt " + qVersion();
}

// A window of its own beside the main one, built afresh from the items each time it opens.
void HelpActions::ShowShortcuts() {
    if (!shortcuts_) {
        shortcuts_ = new QWidget(window_, Qt::Window);
        shortcuts_->setObjectName(QStringLiteral("KeyboardShortcuts"));
        shortcuts_->setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
        // Closing destroys the window and the QPointer then reads null, so the next use builds a
        // new one. While it is open, the same window is kept and only its rows are refreshed.
        shortcuts_->setAttribute(Qt::WA_DeleteOnClose);
        auto* table = new QTableWidget(0, 2, shortcuts_);
        table->setObjectName(QStringLiteral("ShortcutsTable"));
        table->setHorizontalHeaderLabels({QStringLiteral("Item"), QStringLiteral("Keys")});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        table->horizontalHeader()->setStretchLastSection(true);
        auto* layout = new QVBoxLayout(shortcuts_);
        layout->addWidget(table);
        shortcuts_->resize(520, 560);
    }
    QList<ShortcutRow> rows;
    for (const QAction* menu : bar_->actions()) {
        if (menu->menu() != nullptr) {
            CollectRows(menu->menu(), Shown(menu->text()), rows);
        }
    }
    auto* table = shortcuts_->findChild<QTableWidget*>();
    // The rows must exist before setItem can fill them, and a shorter list drops the surplus ones.
    // The table owns its items and deletes the one that a new item replaces.
    table->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(rows[row].item));
        table->setItem(row, 1, new QTableWidgetItem(rows[row].keys));
    }
    table->resizeColumnToContents(0);
    shortcuts_->show();
    shortcuts_->raise();
    shortcuts_->activateWindow();
}

}  // namespace zmap
