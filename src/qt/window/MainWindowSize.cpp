// The main window's size: the map box's surface and the buffer follow the box, and the window
// comes back where it was at the end of the last run.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>

#include "qt/map/MapView.h"
#include "qt/window/MainWindow.h"
#include "qt/window/WindowPlace.h"

namespace zmap {

void MainWindow::FitSurfaceToBox() {
    const QSize surface = mapView_->contentsRect().size();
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

void MainWindow::PlaceToolWindow(QWidget* tool, QPoint wanted) {
    const QScreen* screen = this->screen();
    tool->move(KeptOnScreen(wanted, tool->frameGeometry().size(),
                            screen != nullptr ? screen->availableGeometry() : QRect()));
}

void MainWindow::PlaceOnScreen() {
    layout()->activate();
    // The primary screen first.
    QList<QRect> screens;
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screens.append(primary->availableGeometry());
    }
    for (const QScreen* other : QGuiApplication::screens()) {
        if (other != QGuiApplication::primaryScreen()) {
            screens.append(other->availableGeometry());
        }
    }
    if (const std::optional<WindowPlace> place = LoadWindowPlace(minimumSize(), screens)) {
        setGeometry(place->normal);
        if (place->maximised) {
            setWindowState(windowState() | Qt::WindowMaximized);
        }
        return;
    }
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace zmap
