#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace zmap {

// The main window's client area at any size from its default one up: the map box takes all the
// room the window has beyond its default size, wider and taller; the panels below the box move
// down with its bottom edge; the calculator-screen legend stays at the box's top right end; the
// status line moves down and widens, its hint taking the width and the piece and coordinates
// staying at its right end; everything left of or above the box stays where it is. It follows
// the client's resize events and calls back once the map box has its new size.
class ClientStretch : public QObject {
  public:
    ClientStretch(QWidget* client, QSize defaultSize, std::function<void()> boxResized);

    // The default places are read from the client's children by their object names when the
    // stretch is made; from then on it alone places those children.
    void Apply(QSize clientSize);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How a child follows the extra room (dx, dy): moved by a share of it, grown by a share.
    struct Follower {
        QPointer<QWidget> widget;
        QRect defaultPlace;
        bool right, down, wider, taller;
    };

    QWidget* client_;
    QSize defaultSize_;
    std::function<void()> boxResized_;
    std::vector<Follower> followers_;
};

}  // namespace zmap
