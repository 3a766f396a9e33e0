#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QMenu;

namespace zmap {

// An item added to menu with its object name, its caption (UTF-8, "&" before the mnemonic) and
// its shortcut or shortcuts.
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut = QKeySequence());
QAction* AddMenuItem(QMenu* menu, const char* name, const char* caption,
                     const QList<QKeySequence>& shortcuts);

// The keys first, then the platform's own keys for key that first does not hold already.
QList<QKeySequence> WithSystemKeys(QKeySequence::StandardKey key,
                                   const QList<QKeySequence>& first = {});

}  // namespace zmap
