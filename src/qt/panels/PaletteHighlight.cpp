/*
 * Keeps a timer that at each tick advances the highlight's state and passes the new colour to the
 * palette's ring. Follow decides from the tools and the window's state whether it runs. The event
 * filter calls Follow when the window's state changes, while a change of the tools needs a call
 * from outside.
 */
#include "qt/panels/PaletteHighlight.h"

#include <QColor>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "editing/Palette.h"
#include "qt/panels/PalettePanel.h"

namespace zmap {

// The window is the parent, so this object is deleted with it; the palette and the tools are held
// by reference and have to live as long.
PaletteHighlight::PaletteHighlight(PalettePanel& palette, const zmap::ToolState& tools,
                                   QWidget& window)
    : QObject(&window), palette_(palette), tools_(tools), window_(window) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Tmr_Draw"));
    timer_->setInterval(zmap::kHighlightStepMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        zmap::AdvanceHighlight(highlight_);
        palette_.SetRingColour(QColor::fromRgb(highlight_.colour));
    });
    window_.installEventFilter(this);
}

void PaletteHighlight::Follow() {
    const bool shows = tools_.InBuildMode();
    palette_.ShowRing(shows);
    // The ring can show without moving: in build mode with no piece chosen, or with the window
    // inactive, the timer stands still and highlight_ keeps its colour.
    const bool moving = shows && zmap::HasChosenPiece(tools_) && window_.isVisible() &&
                        !window_.isMinimized() && window_.isActiveWindow();
    // start() on a running timer would begin its interval again, so frequent calls could hold back
    // the next tick; only a change touches the timer.
    if (moving != timer_->isActive()) {
        moving ? timer_->start() : timer_->stop();
    }
}

void PaletteHighlight::Stop() {
    timer_->stop();
}

// The window has already taken the change these events tell of (its visible, minimised and
// active flags), so the filter may look at it before the window's own handlers run.
bool PaletteHighlight::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::WindowStateChange:
            case QEvent::ActivationChange:
                Follow();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
