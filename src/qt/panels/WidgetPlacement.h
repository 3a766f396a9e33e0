#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace zmap {

// Helpers for the main window's designed layout: every control gets its object name and its place
// in pixels relative to its parent, as the window was designed.
namespace placement {

template <typename W>
W* Place(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A control whose design gives only its place: it takes the size its content needs.
template <typename W>
W* PlaceAt(W* widget, const char* name, int left, int top) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->adjustSize();
    widget->move(left, top);
    return widget;
}

inline void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

inline void SetUnderlined(QWidget* widget) {
    QFont font = widget->font();
    font.setUnderline(true);
    widget->setFont(font);
}

}  // namespace placement

}  // namespace zmap
