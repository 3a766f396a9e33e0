/*
 * Fills the panel white through its palette, then paints the border and, over the border's top
 * line, the caption.
 */
#include "qt/panels/CaptionFrame.h"

#include <QPainter>

namespace zmap {

CaptionFrame::CaptionFrame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void CaptionFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    // drawRect covers one pixel more than the width and height it is given: in a panel 81 pixels
    // wide the grey box spans x 0 to 79 and its shifted white copy 1 to 80, the last column.
    const QRect border(0, lineY, width() - 2, height() - lineY - 2);
    // An etched line: dark grey with a white line below and to the right of it.
    painter.setPen(QColor(255, 255, 255));
    painter.drawRect(border.translated(1, 1));
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(border);

    const int textWidth = metrics.horizontalAdvance(caption_);
    const QRect textBox(8, 0, textWidth + 2, metrics.height());
    // Clears the border line behind the caption, so it has to come after both boxes.
    painter.fillRect(textBox, Qt::white);
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace zmap
