/*
 * Fills a widget with one colour and limits colour-change repaints to its outer ring.
 */
#include "qt/SelectionRing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr int kRingWidth = 2;

}  // namespace

SelectionRing::SelectionRing(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background first, so paintEvent must cover every pixel it is asked
    // for.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SelectionRing::setColour(const QColor& colour) {
    if (colour == colour_) {
        return;
    }
    colour_ = colour;
    const QRect whole = rect();
    update(QRegion(whole).subtracted(
        QRegion(whole.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth))));
}

void SelectionRing::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), colour_);
}
