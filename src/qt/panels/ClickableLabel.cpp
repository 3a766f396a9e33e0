/*
 * Turns mouse events into signals and accepts them, so that they are not handed on to the parent
 * widget.
 */
#include "qt/panels/ClickableLabel.h"

#include <QMouseEvent>

namespace zmap {

ClickableLabel::ClickableLabel(QWidget* parent) : QLabel(parent) {}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit released();
    // After a press in the label Qt delivers the release to it even from outside, hence the test
    // of the place.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked(event->modifiers());
    }
}

}  // namespace zmap
