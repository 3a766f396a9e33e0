#include "qt/window/WindowPlace.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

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
    WindowPlace place{geometry.toRect(), maximised == QStringLiteral("true")};
    const QSize size = place.normal.size();
    if (!place.normal.isValid() || size.width() < minimum.width() ||
        size.height() < minimum.height()) {
        return std::nullopt;
    }
    if (screens.isEmpty()) {
        return place;
    }
    const QPoint centre = place.normal.center();
    const auto holding = std::find_if(screens.begin(), screens.end(),
                                      [&](const QRect& area) { return area.contains(centre); });
    const QRect& area = holding != screens.end() ? *holding : screens.front();
    if (size.width() > area.width() || size.height() > area.height()) {
        return std::nullopt;
    }
    if (holding == screens.end()) {
        place.normal.moveCenter(area.center());
    }
    return place;
}

QPoint KeptOnScreen(QPoint wanted, QSize size, const QRect& available) {
    if (!available.isValid()) {
        return wanted;
    }
    const auto within = [](int at, int length, int start, int areaLength) {
        return std::max(start, std::min(at, start + areaLength - length));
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
