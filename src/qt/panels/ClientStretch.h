#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

namespace zmap {

// How a control of the client area follows the room the window has beyond its default size
// (dx, dy): moved right by dx, moved down by dy, widened by dx, heightened by dy.
struct Stretch {
    bool right = false;
    bool down = false;
    bool wider = false;
    bool taller = false;
};

namespace stretch {
inline constexpr Stretch kFillsRoom{false, false, true, true};    // the map box
inline constexpr Stretch kMovesRight{true, false, false, false};  // at the box's right end
inline constexpr Stretch kMovesDown{false, true, false, false};   // below the box
inline constexpr Stretch kMovesDownWider{false, true, true, false};
inline constexpr Stretch kWider{false, false, true, false};
}  // namespace stretch

// The main window's client area at any size from its default one up: the map box takes all the
// room the window has beyond its default size, and each panel tells (Follow) how its controls
// go with the box's edges; everything left of or above the box stays where it is. It follows
// the client's resize events and calls back once the map box has its new size.
class ClientStretch : public QObject {
  public:
    ClientStretch(QWidget* client, QSize defaultSize, std::function<void()> boxResized);

    // The control's place now is its default place; from then on the stretch alone places it.
    // The controls are placed in the order they were added.
    void Follow(QWidget* control, Stretch how);
    void Apply(QSize clientSize);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Follower {
        QPointer<QWidget> widget;
        QRect defaultPlace;
        Stretch how;
    };

    QWidget* client_;
    QSize defaultSize_;
    std::function<void()> boxResized_;
    std::vector<Follower> followers_;
};

}  // namespace zmap
