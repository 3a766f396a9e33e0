#include "qt/toolwindows/ToolWindowItem.h"

#include <QAction>
#include <QEvent>
#include <QWidget>
#include <utility>

#include "settings/Settings.h"

namespace zmap {

ToolWindowItem::ToolWindowItem(QAction* item, QWidget* window, Keys keys,
                               std::function<void()> placeFirst, std::function<bool()> ending,
                               QWidget* owner)
    : QObject(owner),
      item_(item),
      window_(window),
      keys_(std::move(keys)),
      ending_(std::move(ending)) {
    bool placed = window_->restoreGeometry(Settings().Value(keys_.geometry).toByteArray());
    connect(item_, &QAction::toggled, this,
            [this, owner, placed, place = std::move(placeFirst)](bool open) mutable {
                if (open && !placed) {
                    place();
                    placed = true;
                }
                window_->setVisible(open && owner->isVisible());  // else it opens with the owner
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
    window_->setVisible(item_->isChecked());
}

void ToolWindowItem::Save() const {
    Settings settings;
    settings.SetValue(keys_.open, item_->isChecked());
    if (item_->isChecked()) {
        settings.SetValue(keys_.geometry, window_->saveGeometry());
    }
}

bool ToolWindowItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Close && !ending_()) {
        item_->setChecked(false);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zmap
