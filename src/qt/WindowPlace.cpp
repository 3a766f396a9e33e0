/*
 * Saves the main window's normal rectangle and maximised flag through QSettings, and checks both
 * on loading before they are used. The two functions share the keys below, so a change to a key or
 * its value's type must suit both.
 */
#include "qt/WindowPlace.h"

#include <QSettings>
#include <QWidget>

namespace zmap {

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kMaximisedKey = QStringLiteral("window/maximised");

}  // namespace

std::optional<WindowPlace> LoadWindowPlace(QSize minimum, const QRect& available) {
    const QSettings settings;
    const QVariant geometry = settings.value(kGeometryKey);
    // The settings file keeps the flag as text.
    const QString maximised = settings.value(kMaximisedKey, false).toString();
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
    // An invalid area skips the screen checks. The size is checked first, so a centred window fits
    // the area; any overlap at all leaves the place unchanged.
    if (available.isValid()) {
        if (size.width() > available.width() || size.height() > available.height()) {
            return std::nullopt;
        }
        if (!available.intersects(place.normal)) {
            place.normal.moveCenter(available.center());
        }
    }
    return place;
}

void StoreWindowPlace(const QWidget& window) {
    QSettings settings;
    const bool maximised = window.isMaximized();
    // geometry() of a maximised window is its maximised size, which would lose the size to restore
    // to.
    settings.setValue(kGeometryKey, maximised ? window.normalGeometry() : window.geometry());
    settings.setValue(kMaximisedKey, maximised);
}

}  // namespace zmap
