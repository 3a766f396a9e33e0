/*
 * Creates menu actions with their object names and keys, and merges key lists without duplicates.
 */
#include "qt/actions/MenuItems.h"

#include <QAction>
#include <QMenu>

namespace zmap {

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QList<QKeySequence>& shortcuts) {
    // With no shortcut given, this calls the single-key overload; setShortcuts then sets the whole
    // list, whose first key is the one the menu shows.
    QAction* item = AddMenuItem(menu, name, caption);
    item->setShortcuts(shortcuts);
    return item;
}

QList<QKeySequence> WithSystemKeys(QKeySequence::StandardKey key,
                                   const QList<QKeySequence>& first) {
    QList<QKeySequence> keys = first;
    for (const QKeySequence& system : QKeySequence::keyBindings(key)) {
        // Appending keeps the caller's first key in front.
        if (!keys.contains(system)) {
            keys.append(system);
        }
    }
    return keys;
}

}  // namespace zmap
