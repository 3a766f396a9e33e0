#include "qt/panels/SelectionRing.h"

#if ZMAP_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

namespace zmap {

namespace {

constexpr int kRingWidth = 2;

// The X connection, when the screen's visual takes a pixel as 0xRRGGBB (a TrueColor visual of
// 8 bits a channel, as nearly every X server has); nothing otherwise, and nothing in a build
// without XCB.
xcb_connection_t* X11Connection() {
#if ZMAP_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return nullptr;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen == nullptr) {
        return nullptr;
    }
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem > 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem > 0;
             xcb_visualtype_next(&visuals)) {
            const xcb_visualtype_t* visual = visuals.data;
            if (visual->visual_id == screen->root_visual) {
                const bool rgb888 = visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                                    visual->red_mask == 0xFF0000u &&
                                    visual->green_mask == 0x00FF00u &&
                                    visual->blue_mask == 0x0000FFu;
                return rgb888 ? connection : nullptr;
            }
        }
    }
#endif
    return nullptr;
}

}  // namespace

SelectionRing::SelectionRing(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connection_ = X11Connection();
    if (connection_ != nullptr) {
        // A native window of its own; its siblings stay as they are.
        QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
        setAttribute(Qt::WA_NativeWindow);
    }
}

QRegion SelectionRing::Ring() const {
    const QRect whole = rect();
    return QRegion(whole).subtracted(
        QRegion(whole.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth)));
}

void SelectionRing::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (connection_ != nullptr) {
        // The hole lets the slot's picture, drawn in the panel's window, show through.
        setMask(Ring());
        FillByWindowSystem();
    }
}

void SelectionRing::setColour(const QColor& colour) {
    if (colour == colour_) {
        return;
    }
    colour_ = colour;
    if (!FillByWindowSystem()) {
        update(Ring());
    }
}

bool SelectionRing::FillByWindowSystem() {
#if ZMAP_HAVE_XCB
    if (connection_ == nullptr || !testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    xcb_connection_t* connection = connection_;
    const auto window = static_cast<xcb_window_t>(winId());
    const uint32_t pixel = colour_.rgb() & 0xFFFFFFu;  // a 24-bit TrueColor visual
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(connection, 0, window, 0, 0, 0, 0);
    xcb_flush(connection);
    return true;
#else
    return false;
#endif
}

void SelectionRing::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), colour_);
}

}  // namespace zmap
