/*
 * Remembers each followed control's place and, when the client is resized, places it anew from
 * that remembered place plus the room gained, then calls back. Starting from the default place
 * rather than the current one keeps repeated resizes from adding up.
 */
#include "qt/panels/ClientStretch.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>

namespace zmap {

ClientStretch::ClientStretch(QWidget* client, QSize defaultSize, std::function<void()> boxResized)
    : QObject(client),
      client_(client),
      defaultSize_(defaultSize),
      boxResized_(std::move(boxResized)) {
    client->installEventFilter(this);
}

void ClientStretch::Follow(QWidget* control, Stretch how) {
    // Stores the geometry of this moment, so the control has to be placed first, with the client
    // at its default size.
    followers_.push_back({control, control->geometry(), how});
}

void ClientStretch::Apply(QSize clientSize) {
    // A client smaller than the default counts as no extra room: with a default width of 754, 800
    // gives dx 46 and 700 gives 0.
    const int dx = std::max(0, clientSize.width() - defaultSize_.width());
    const int dy = std::max(0, clientSize.height() - defaultSize_.height());
    for (const Follower& follower : followers_) {
        if (follower.widget == nullptr) {
            continue;
        }
        QRect place = follower.defaultPlace;
        place.translate(follower.how.right ? dx : 0, follower.how.down ? dy : 0);
        place.setSize(place.size() +
                      QSize(follower.how.wider ? dx : 0, follower.how.taller ? dy : 0));
        follower.widget->setGeometry(place);
    }
    if (boxResized_) {
        boxResized_();
    }
}

bool ClientStretch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        Apply(client_->size());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
