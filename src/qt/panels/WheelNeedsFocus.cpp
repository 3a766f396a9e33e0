/*
 * Puts one shared event filter on the combo boxes and spin boxes below a root widget, so that a
 * wheel turn over one without focus goes to its parent instead. The search runs once per call, so
 * controls must exist by then to be covered.
 */
#include "qt/panels/WheelNeedsFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace zmap {

namespace {

class WheelFilter : public QObject {
  public:
    explicit WheelFilter(QObject* parent) : QObject(parent) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && !widget->hasFocus()) {
                event->ignore();  // Qt hands an ignored wheel on to the parent
                // True keeps the event from the control itself, which would otherwise still change
                // its value.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void Guard(QWidget* root, QWidget* control, WheelFilter* filter) {
    if (control->window() != root->window()) {
        return;  // a tool window of its own keeps its own rules
    }
    // Under a policy that includes the wheel, the turn itself could give focus and so pass the
    // filter's test.
    control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(filter);
}

}  // namespace

void RequireFocusForWheel(QWidget* root) {
    auto* filter = new WheelFilter(root);
    for (QComboBox* list : root->findChildren<QComboBox*>()) {
        Guard(root, list, filter);
    }
    for (QAbstractSpinBox* box : root->findChildren<QAbstractSpinBox*>()) {
        Guard(root, box, filter);
    }
}

}  // namespace zmap
