#include "ui/qt/MapBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "document/Editor.h"
#include "ui/Canvas.h"
#include "ui/qt/MouseBits.h"
#include "ui/qt/PictureLoader.h"

MapBox::MapBox(zmap::Editor& editor, const zmap::Canvas& buffer, zmap::TabSizes tabs,
               QWidget* parent)
    : QFrame(parent), editor_(editor), buffer_(buffer), tabs_(tabs) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kFrameWidth);
    // Moves without a button held arrive too: painting with Shift alone needs them.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

void MapBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // Only the drawing surface shows the buffer; the frame stays around it.
    painter.setClipRect(contentsRect());
    painter.drawImage(QPoint(kFrameWidth, kFrameWidth), zmap::WrapCanvas(buffer_));
}

// Qt keeps sending moves and the release to the box while a button pressed in it is held, with
// positions relative to the box, so a drag that leaves the box goes on as the handlers expect.
void MapBox::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    zmap::MouseDown(editor_, tabs_, zmap::ButtonBits(event->button()),
                    zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    event->accept();
}

void MapBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    zmap::MouseMove(editor_, tabs_, zmap::ButtonBits(event->buttons()),
                    zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                    static_cast<float>(at.y()));
    event->accept();
}

void MapBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position() - QPointF(kFrameWidth, kFrameWidth);
    zmap::MouseUp(editor_, tabs_, zmap::ButtonBits(event->button()),
                  zmap::ModifierBits(event->modifiers()), static_cast<float>(at.x()),
                  static_cast<float>(at.y()));
    event->accept();
}
