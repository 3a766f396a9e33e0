#include "qt/window/WindowPlace.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "settings/Settings.h"

namespace zmap {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximisedKey = QStringLiteral("window/maximised");

}  // namespace

std::optional<WindowPlace> LoadWindowPlace(QSize minimum, const QList<QRect>& screens) {
    const Settings settings;
    const QVariant geometry = settings.Value(kGeometryKey);
    // The settings file keeps the flag as text.
    const QString maximised = settings.Value(kMaximisedKey, false).toString();
    if (geometry.typeId() != QMetaType::QRect ||
        (maximised != QStringLiteral("true") && maximised != QStringLiteral("false"))) {
        return std::nullopt;
    }
    // A damaged entry can name any numbers: QRect's own width and centre are int sums that
    // overflow near the ends of the range, so they are worked out in 64 bits here.
    const QRect rect = geometry.toRect();
    const std::int64_t width = std::int64_t{rect.right()} - rect.left() + 1;
    const std::int64_t height = std::int64_t{rect.bottom()} - rect.top() + 1;
    if (width < minimum.width() || height < minimum.height()) {
        return std::nullopt;  // an empty or inverted rectangle included
    }
    WindowPlace place{rect, maximised == QStringLiteral("true")};
    if (screens.isEmpty()) {
        return place;
    }
    const QPoint centre(static_cast<int>((std::int64_t{rect.left()} + rect.right()) / 2),
                        static_cast<int>((std::int64_t{rect.top()} + rect.bottom()) / 2));
    const auto holding = std::find_if(screens.begin(), screens.end(),
                                      [&](const QRect& area) { return area.contains(centre); });
    const QRect& area = holding != screens.end() ? *holding : screens.front();
    if (width > area.width() || height > area.height()) {
        return std::nullopt;
    }
    // From here the size is a screen's at most, and the sums cannot overflow.
    if (holding == screens.end()) {
        place.normal.moveCenter(area.center());
    }
    return place;
}

QPoint KeptOnScreen(QPoint wanted, QSize size, const QRect& available) {
    if (!available.isValid()) {
        return wanted;
    }
    // In 64 bits: a window's size restored from the settings meets the screen's numbers here.
    const auto within = [](int at, int length, int start, int areaLength) {
        const std::int64_t last = std::int64_t{start} + areaLength - length;
        return static_cast<int>(std::max<std::int64_t>(start, std::min<std::int64_t>(at, last)));
    };
    return {within(wanted.x(), size.width(), available.left(), available.width()),
            within(wanted.y(), size.height(), available.top(), available.height())};
}

void StoreWindowPlace(const QWidget& window) {
    Settings settings;
    const bool maximised = window.isMaximized();
    settings.SetValue(kGeometryKey, maximised ? window.normalGeometry() : window.geometry());
    settings.SetValue(kMaximisedKey, maximised);
}

void PlaceOnScreen(QWidget& window) {
    window.layout()->activate();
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
    if (const std::optional<WindowPlace> place = LoadWindowPlace(window.minimumSize(), screens)) {
        window.setGeometry(place->normal);
        if (place->maximised) {
            window.setWindowState(window.windowState() | Qt::WindowMaximized);
        }
        return;
    }
    window.adjustSize();
    if (const QScreen* screen = window.screen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

}  // namespace zmap
