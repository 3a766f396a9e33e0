/*
 * Keeps the last pointer position, buttons and modifiers, and runs a timer while they call for
 * scrolling. Follow stores them and starts or stops the timer; each tick scrolls one step, then
 * replays a mouse move at the stored point.
 */
#include "qt/map/AutoScroller.h"

#include <QTimer>

#include "editing/AutoScroll.h"

namespace zmap {

AutoScroller::AutoScroller(zmap::MapMouseTarget target, zmap::WindowState& state, QObject* parent)
    : QObject(parent), target_(target), state_(state), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("Tmr_AutoScroll"));
    timer_->setInterval(zmap::kAutoScrollTickMs);
    connect(timer_, &QTimer::timeout, this, &AutoScroller::Tick);
}

bool AutoScroller::Due() const {
    return zmap::DragAutoScrolls(target_, buttons_, modifiers_) &&
           !zmap::AutoScrollStepAt(target_.view, at_.x(), at_.y()).IsZero();
}

void AutoScroller::Follow(QPointF at, int buttons, int modifiers) {
    at_ = at;
    buttons_ = buttons;
    modifiers_ = modifiers;
    // Only a change of state touches the timer: start() on a running QTimer restarts its interval,
    // so steady moves would keep putting off the tick.
    if (Due() != timer_->isActive()) {
        Due() ? timer_->start() : timer_->stop();
    }
}

void AutoScroller::Stop() {
    timer_->stop();
}

void AutoScroller::Tick() {
    // Checked again, as the view can change between two moves.
    if (!Due()) {
        timer_->stop();
        return;
    }
    const zmap::WindowState::Change change(state_);
    const zmap::AutoScrollStep step = zmap::AutoScrollStepAt(target_.view, at_.x(), at_.y());
    if (!zmap::ScrollBy(target_.view, target_.tabs, step)) {
        timer_->stop();  // at the end of the scroll range
        return;
    }
    zmap::MouseMove(target_, buttons_, modifiers_, static_cast<float>(at_.x()),
                    static_cast<float>(at_.y()));
}

}  // namespace zmap
