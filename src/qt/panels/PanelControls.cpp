/*
 * Builds the labels, red captions and drop-down lists that panels are made of, and the string
 * lists that fill them. Each control gets the given parent, which then owns and deletes it; its
 * object name and place are left to the caller.
 */
#include "qt/panels/PanelControls.h"

#include <QComboBox>
#include <QLabel>

#include "qt/panels/WidgetPlacement.h"
#include "view/Backgrounds.h"

namespace zmap {

QLabel* NewLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* NewRedLabel(const char* text, QWidget* parent) {
    QLabel* label = NewLabel(text, parent);
    placement::SetTextColour(label, kCaptionRed);
    placement::SetUnderlined(label);
    return label;
}

QComboBox* NewList(const QStringList& items, bool editable, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    list->addItems(items);
    // An empty list has no row 0, so the index then stays at -1.
    list->setCurrentIndex(0);
    return list;
}

QStringList Items(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromLatin1(item));
    }
    return list;
}

QStringList BackgroundNames() {
    QStringList names;
    for (const NamedBackground& entry : kBackgrounds) {
        // The length is passed along with the pointer, so the name need not end in a null
        // character.
        names.append(
            QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    }
    return names;
}

QStringList MapTypeNames() {
    return Items({"Normal", "Water", "Gorvak", "Hornblast"});
}

}  // namespace zmap
