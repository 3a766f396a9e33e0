// The File and Tools menus of the main window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "document/FileCommands.h"
#include "editing/ZoomCommands.h"
#include "export/ExportCommand.h"
#include "ui/qt/ConvertDialog.h"
#include "ui/qt/MainWindow.h"

namespace {

// The menu owns the action it creates, so callers may use the returned pointer but must not delete
// it. The default empty key sequence leaves the item without a shortcut.
QAction* AddItem(QMenu* menu, const char* name, const char* caption,
                 const QKeySequence& shortcut = QKeySequence()) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

}  // namespace

// Builds both menus and fills zoomItems_, which ToolsMenuAboutToShow dereferences without a null
// check, so every slot must be set before the Tools menu first opens. Passing this as the context
// of each connection ends it when the window is destroyed.
void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    connect(AddItem(file, "NewItm", "&New", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, [this] { zmap::NewMap(editor_, platform_); });
    connect(AddItem(file, "OpenItm", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, [this] { zmap::OpenMap(editor_, platform_); });
    file->addSeparator();
    connect(AddItem(file, "SaveItm", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, [this] { zmap::SaveMap(editor_, platform_); });
    // Save already has S as its mnemonic in this menu, so this caption marks the a.
    connect(AddItem(file, "SaveAsItm", "S&ave As...", QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, [this] { zmap::SaveMapAs(editor_, platform_); });
    file->addSeparator();
    connect(AddItem(file, "ExportItm", "&Export To 89e"), &QAction::triggered, this,
            [this] { zmap::ExportMap(editor_, platform_); });
    file->addSeparator();
    // Exit closes the window, which asks before losing changes and then ends the editor.
    connect(AddItem(file, "ExitItm", "E&xit"), &QAction::triggered, this, &QWidget::close);

    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    connect(AddItem(tools, "BuildGroundItm", "Build &Ground"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ground); });
    connect(AddItem(tools, "BuildCeilingItm", "Build &Ceiling"), &QAction::triggered, this,
            [this] { OpenBuilder(zmap::Strip::Ceiling); });
    tools->addSeparator();
    connect(AddItem(tools, "ZoomStdItm", "&Zoom Standard"), &QAction::triggered, this,
            [this] { zmap::ZoomStandard(editor_); });

    QMenu* zoom = tools->addMenu(QStringLiteral("Zoom"));
    zoom->setObjectName(QStringLiteral("ZoomMenu"));
    // An item's position in ZoomItems() is its slot in zoomItems_, and ToolsMenuAboutToShow
    // compares that slot with checkedItem. The list must therefore fit the array and leave the
    // kZoomOtherItem slot free.
    int index = 0;
    for (const zmap::ZoomItem& item : zmap::ZoomItems()) {
        QAction* action = AddItem(zoom, item.objectName, item.caption);
        // A click toggles a checkable action by itself, whatever the zoom turns out to be; the
        // next opening of the Tools menu sets the mark again.
        action->setCheckable(true);
        // The lambda runs long after the loop has ended, so it captures a copy of the size and not
        // the loop's reference.
        const int16_t size = item.zoom;
        connect(action, &QAction::triggered, this, [this, size] { zmap::ZoomTo(editor_, size); });
        zoomItems_[index++] = action;
    }
    QAction* other = AddItem(zoom, "ZoomOtherItm", "&Other...");
    other->setCheckable(true);
    connect(other, &QAction::triggered, this, [this] { zmap::ZoomOther(editor_, platform_); });
    zoomItems_[zmap::kZoomOtherItem] = other;

    tools->addSeparator();
    connect(AddItem(tools, "BuildMatrixCodeItm", "Build &Matrix Code"), &QAction::triggered, this,
            [this] { zmap::BuildMatrixCode(editor_, platform_); });
    // The old-map converter is built in, but its item and separator stay hidden.
    tools->addSeparator()->setVisible(false);
    QAction* convert = AddItem(tools, "ConvertItm", "&Convert KT 1.2 Map...");
    convert->setVisible(false);
    connect(convert, &QAction::triggered, this, &MainWindow::OpenConverter);

    // The signal comes just before the menu appears, so the marks and the caption in the Zoom
    // submenu are brought up to date each time Tools opens, before the submenu can be reached.
    connect(tools, &QMenu::aboutToShow, this, &MainWindow::ToolsMenuAboutToShow);
}

void MainWindow::ToolsMenuAboutToShow() {
    const zmap::ToolsMenuMarks marks = zmap::ToolsMenuOpened(editor_);
    for (int i = 0; i < static_cast<int>(zoomItems_.size()); ++i) {
        // Every slot is written, which clears the previous mark. With checkedItem at 2, slot 2 is
        // checked and the others are not; a value that matches no slot leaves all of them
        // unchecked.
        zoomItems_[i]->setChecked(i == marks.checkedItem);
    }
    zoomItems_[zmap::kZoomOtherItem]->setText(QString::fromStdString(marks.otherCaption));
}

// The converter is modeless like the builders; a second use brings the open one forward.
void MainWindow::OpenConverter() {
    // Any non-null value is dereferenced here, so converter_ must be null whenever no dialog
    // exists.
    if (converter_) {
        converter_->raise();
        converter_->activateWindow();
        return;
    }
    converter_ = new ConvertDialog(platform_, this);
    converter_->show();
}
