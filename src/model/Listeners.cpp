#include "model/Listeners.h"

#include <algorithm>
#include <utility>

namespace zmap {

int Listeners::Subscribe(Listener listener) {
    const int id = nextId_++;
    subscriptions_.push_back({id, std::move(listener)});
    return id;
}

void Listeners::Unsubscribe(int id) {
    std::erase_if(subscriptions_,
                  [id](const Subscription& subscription) { return subscription.id == id; });
}

void Listeners::Tell(unsigned changes) const {
    // Those subscribed when the notice starts, each looked up again before it is told; the
    // listener is copied, so one that unsubscribes itself keeps running.
    std::vector<int> ids;
    ids.reserve(subscriptions_.size());
    for (const Subscription& subscription : subscriptions_) {
        ids.push_back(subscription.id);
    }
    for (const int id : ids) {
        const auto found =
            std::find_if(subscriptions_.begin(), subscriptions_.end(),
                         [id](const Subscription& subscription) { return subscription.id == id; });
        if (found != subscriptions_.end()) {
            const Listener listener = found->listener;
            listener(changes);
        }
    }
}

}  // namespace zmap
