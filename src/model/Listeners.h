#pragma once

#include <functional>
#include <vector>

namespace zmap {

// The listeners of a notice that carries which parts changed, each kept under an id that
// removes it again. A listener may subscribe or unsubscribe listeners while it is told: one that
// leaves is told no more (not even the rest of the notice in progress, for its owner may be gone),
// every other one is told once, and one that joins hears from the next notice on.
class Listeners {
  public:
    using Listener = std::function<void(unsigned changes)>;

    int Subscribe(Listener listener);
    void Unsubscribe(int id);
    void Tell(unsigned changes) const;

  private:
    struct Subscription {
        int id;
        Listener listener;
    };
    std::vector<Subscription> subscriptions_;
    int nextId_ = 1;
};

}  // namespace zmap
