/*
 * Tells by a widget's class, derived classes included, whether it takes typing; null gives false.
 */
#include "qt/window/TextEntry.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace zmap {

bool IsTextEntry(const QWidget* widget) {
    if (widget == nullptr) {
        return false;
    }
    // The class alone does not settle it for a combo box: one with fixed choices gives false.
    if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        return list->isEditable();
    }
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

}  // namespace zmap
