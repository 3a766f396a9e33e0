#pragma once

#include <QColor>
#include <QWidget>

// The coloured square behind the selected palette slot. Only its 2-pixel ring shows around the
// slot, and its colour changes on every redraw tick, so a new colour repaints just the ring:
// the slot's picture in front of it is left alone.
class SelectionRing : public QWidget {
  public:
    explicit SelectionRing(QWidget* parent);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_ = Qt::red;
};
