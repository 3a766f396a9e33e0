#pragma once

// What the window tests do to the real main window: find its controls by their object names,
// point at a cell of the map box, and send moves that Qt Test's helpers cannot.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace zmap::test_support {

// The child named name, failing the test when there is none.
template <typename W = QWidget>
W* FindNamed(const QObject* window, const char* name) {
    W* widget = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A point of the map box (in its own coordinates, frame included) over the visible cell
// (column, row) at 100 %: 7 pixels past the cell's centre in the drawing surface, so a position
// that forgot the 2-pixel frame would land in the next cell.
inline QPoint MapCell(int column, int row) {
    return {2 + 8 + 7 + 16 * column, 2 + 8 + 7 + 16 * row};
}

// A move with buttons and modifiers held, which Qt Test's mouseMove cannot send (and which
// reaches a widget on the offscreen platform too).
inline void SendMove(QWidget* target, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, modifiers);
    QApplication::sendEvent(target, &move);
}

}  // namespace zmap::test_support
