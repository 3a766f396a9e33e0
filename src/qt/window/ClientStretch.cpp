/*
 * Lays out a client area's named children again whenever the client is resized. The constructor
 * records each child it finds where it stands, so the children must be created, named and placed
 * before this object is made; a name without a child is passed over. The event filter then hands
 * every new client size to Apply.
 */
#include "qt/window/ClientStretch.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace zmap {

namespace {

struct Rule {
    const char* name;
    bool right, down, wider, taller;
};

// Object names of the controls that follow the map box, and how.
constexpr Rule kRules[] = {
    {"MapBox", false, false, true, true},        {"Lbl_BlueLineKey", true, false, false, false},
    {"Line_CalcTop", true, false, false, false}, {"Frm_Pieces", false, true, false, false},
    {"Frm_Enemies", false, true, false, false},  {"Frm_WarpVine", false, true, false, false},
    {"StatusBar", false, true, true, false},     {"Lbl_Status", false, false, true, false},
    {"Lbl_Piece", true, false, false, false},    {"Lbl_XYPos", true, false, false, false},
};

}  // namespace

ClientStretch::ClientStretch(QWidget* client, QSize defaultSize, std::function<void()> boxResized)
    : QObject(client),
      client_(client),
      defaultSize_(defaultSize),
      boxResized_(std::move(boxResized)) {
    for (const Rule& rule : kRules) {
        auto* widget = client->findChild<QWidget*>(QString::fromLatin1(rule.name));
        if (widget != nullptr) {
            followers_.push_back(
                {widget, widget->geometry(), rule.right, rule.down, rule.wider, rule.taller});
        }
    }
    client->installEventFilter(this);
}

void ClientStretch::Apply(QSize clientSize) {
    // Room beyond the default, never below zero: with a default of 754 by 580, a client of 854 by
    // 620 gives dx 100 and dy 40, so StatusBar moves down 40 and widens by 100.
    const int dx = std::max(0, clientSize.width() - defaultSize_.width());
    const int dy = std::max(0, clientSize.height() - defaultSize_.height());
    for (const Follower& follower : followers_) {
        if (follower.widget == nullptr) {
            continue;
        }
        // Starting from the recorded place, not the current one, keeps repeated resizes from
        // adding up.
        QRect place = follower.defaultPlace;
        place.translate(follower.right ? dx : 0, follower.down ? dy : 0);
        place.setSize(place.size() + QSize(follower.wider ? dx : 0, follower.taller ? dy : 0));
        follower.widget->setGeometry(place);
    }
    if (boxResized_) {
        boxResized_();
    }
}

bool ClientStretch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        // Qt sends the event once the size has changed, so size() is already the new one.
        Apply(client_->size());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
