// The main window's size: the map box's surface and the buffer follow the box, and the window
// comes back where it was at the end of the last run.
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <algorithm>
#include <cstdio>

#include "model/Map.h"
#include "qt/map/MapView.h"
#include "qt/toolwindows/ToolWindowPlace.h"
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

void MainWindow::PlaceToolWindow(QWidget* tool, QPoint wanted, bool remembered) {
    const QScreen* screen = this->screen();
    // The map area's rows that show the level, on the screen.
    const zmap::ViewState& view = state_.view;
    const zmap::ViewGeometry geometry = zmap::GeometryOf(view, mapTabs_);
    const int rowsHigh = std::min(geometry.MapAreaHeight(),
                                  (zmap::kRows - zmap::RowOffset(view.scrollY)) * view.zoomSize);
    const QPoint mapTopLeft = mapView_->mapToGlobal(mapView_->contentsRect().topLeft());
    const QRect rows(mapTopLeft, QSize(geometry.MapAreaWidth(), std::max(0, rowsHigh)));
    // The panels and the map box's scroll bars, which a first place keeps clear of too.
    QList<QRect> panels;
    if (!remembered) {
        for (const QWidget* panel :
             centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (panel != mapView_ && panel->isVisibleTo(this)) {
                panels.append(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
            }
        }
        panels.append(QRect(mapTopLeft + QPoint(0, geometry.MapBottom()),
                            QSize(geometry.surfaceWidth, zmap::scroll_bar::kArrowSize)));
        panels.append(QRect(mapTopLeft + QPoint(geometry.MapRight(), 0),
                            QSize(zmap::scroll_bar::kArrowSize, geometry.surfaceHeight)));
    }
    // A window not shown yet has not laid itself out, nor does it know its frame: taken as
    // thick as this window's.
    QSize size = tool->frameGeometry().size();
    if (!tool->isVisible()) {
        if (QLayout* layout = tool->layout()) {
            layout->activate();
        }
        size = tool->size() + frameGeometry().size() - QWidget::geometry().size();
    }
    const QPoint place = zmap::ToolWindowPlace(
        wanted, size, screen != nullptr ? screen->availableGeometry() : QRect(), rows, panels);
    // One that stays where it was is not moved: a window not shown yet may be off by its frame.
    if (!remembered || place != wanted) {
        tool->move(place);
    }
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
