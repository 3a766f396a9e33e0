/*
 * Keeps a window's visibility in step with a checkable action and stores both in the settings.
 * RestoreOpen and a close from the title bar only change the check; the toggled handler then shows
 * or hides the window and writes the settings.
 */
#include "qt/toolwindows/ToolWindowItem.h"

#include <QAction>
#include <QEvent>
#include <QWidget>
#include <utility>

#include "settings/Settings.h"

namespace zmap {

ToolWindowItem::ToolWindowItem(QAction* item, QWidget* window, Keys keys,
                               std::function<void(bool remembered)> place,
                               std::function<bool()> ending, QWidget* owner)
    : QObject(owner),
      item_(item),
      window_(window),
      keys_(std::move(keys)),
      place_(std::move(place)),
      ending_(std::move(ending)) {
    // False when nothing usable is stored, and the first Show then tells place_ that the window
    // has no place yet.
    placed_ = window_->restoreGeometry(Settings().Value(keys_.geometry).toByteArray());
    connect(item_, &QAction::toggled, this, [this, owner](bool open) {
        if (open && owner->isVisible()) {
            Show();
        } else {
            window_->setVisible(false);  // opened before the owner shows: with it
        }
        Settings remembered;
        remembered.SetValue(keys_.open, open);
        if (!open) {
            remembered.SetValue(keys_.geometry, window_->saveGeometry());
        }
    });
    window_->installEventFilter(this);
}

void ToolWindowItem::RestoreOpen() {
    item_->setChecked(Settings().Value(keys_.open, false).toBool());
}

void ToolWindowItem::ShowWithOwner() {
    if (item_->isChecked()) {
        Show();
    } else {
        window_->setVisible(false);
    }
}

void ToolWindowItem::Show() {
    // A window already on screen is not placed again, so it stays where the user moved it.
    if (!window_->isVisible()) {
        place_(placed_);
        placed_ = true;
    }
    window_->setVisible(true);
}

void ToolWindowItem::Save() const {
    Settings settings;
    settings.SetValue(keys_.open, item_->isChecked());
    if (item_->isChecked()) {
        settings.SetValue(keys_.geometry, window_->saveGeometry());
    }
}

bool ToolWindowItem::eventFilter(QObject* watched, QEvent* event) {
    // The close event is not swallowed: unchecking hides the window and stores its geometry first,
    // then the close goes on.
    if (watched == window_ && event->type() == QEvent::Close && !ending_()) {
        item_->setChecked(false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
