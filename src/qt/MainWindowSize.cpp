// The main window's size: the map box's surface and the buffer follow the box, and the window
// comes back where it was at the end of the last run.
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "qt/MainWindow.h"
#include "qt/MapBox.h"
#include "qt/WindowPlace.h"

namespace zmap {

void MainWindow::FitSurfaceToBox() {
    const QSize surface = mapBox_->contentsRect().size();
    const int width = std::max(zmap::kSurfaceWidth, surface.width());
    const int height = std::max(zmap::kSurfaceHeight, surface.height());
    if (state_.view.surfaceWidth == width && state_.view.surfaceHeight == height) {
        return;
    }
    // A new buffer is a new frame, which the view's notice asks for.
    buffer_ = zmap::Canvas(width, height);
    const zmap::WindowState::Change change(state_);
    state_.view.surfaceWidth = width;
    state_.view.surfaceHeight = height;
}

void MainWindow::PlaceOnScreen() {
    layout()->activate();
    const QScreen* screen = this->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    if (const std::optional<WindowPlace> place = LoadWindowPlace(minimumSize(), available)) {
        setGeometry(place->normal);
        if (place->maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        return;
    }
    adjustSize();
    if (screen != nullptr) {
        QRect frame = frameGeometry();
        frame.moveCenter(available.center());
        move(frame.topLeft());
    }
}

}  // namespace zmap
