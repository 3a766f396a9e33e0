#include "qt/toolwindows/ToolDock.h"

#include <QDockWidget>
#include <QMainWindow>

namespace zmap {

QDockWidget* DockFor(QWidget* tool, QWidget* owner, const QString& name) {
    auto* dock = new QDockWidget(tool->windowTitle(), owner);
    dock->setObjectName(name);
    dock->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::LeftDockWidgetArea |
                          Qt::RightDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // A tool that takes no activation (the overview) gives its floating dock none either.
    dock->setAttribute(Qt::WA_ShowWithoutActivating,
                       tool->testAttribute(Qt::WA_ShowWithoutActivating));
    // A widget of the dock now, no window of its own.
    tool->setWindowFlags(Qt::Widget);
    dock->setWidget(tool);
    if (auto* main = qobject_cast<QMainWindow*>(owner)) {
        main->addDockWidget(Qt::BottomDockWidgetArea, dock);
    }
    dock->setFloating(true);
    dock->hide();
    return dock;
}

}  // namespace zmap
