#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "commands/MatrixCode.h"
#include "editing/Builders.h"
#include "editing/Tool.h"

class QActionGroup;
class QMenu;
class QWidget;

namespace zmap {

class BuilderDialog;
class Document;
class Platform;
class WindowState;

// The Tools menu `ToolsMenu` and its handlers: the Tool submenu with the tools' letters (which
// act only while the map box has the focus), the ground and ceiling builders, the zooms, Check
// Greys, Build Matrix Code and the old-map converter, whose item stays hidden. The Tool submenu
// checks the active tool and the Zoom submenu the view's zoom.
class ToolsActions : public QObject {
  public:
    // Fills tools; the tools' letters belong to mapBox. followView brings the map box up to date
    // after a zoom; openGreyCheck opens the grey check's window; the builders and the converter
    // open over window.
    ToolsActions(QMenu* tools, zmap::Document& document, zmap::WindowState& state,
                 zmap::Platform& platform, QWidget* mapBox, QWidget* window,
                 std::function<void()> followView, std::function<void()> openGreyCheck);
    ~ToolsActions() override;

    // The end of the run: Build Matrix Code's file goes, if it is still the one this run wrote.
    void EndRun();

  private:
    void AddToolMenu(QMenu* tools, QWidget* mapBox);
    void AddZoomMenu(QMenu* tools);
    void ShowZoomItems();
    void ShowToolItems();
    void ChooseTool(zmap::Tool tool);
    void OpenBuilder(zmap::Strip strip);
    void OpenConverter();
    // A change of the view's zoom, then the map box brought up to date.
    void Zoom(const std::function<void()>& change);

    zmap::Document& document_;
    zmap::WindowState& state_;
    zmap::Platform& platform_;
    QWidget* window_;
    std::function<void()> followView_;
    int stateListener_ = 0;
    QActionGroup* toolItems_ = nullptr;
    QMenu* zoom_ = nullptr;
    QPointer<BuilderDialog> groundBuilder_;
    QPointer<BuilderDialog> ceilingBuilder_;
    QPointer<QWidget> converter_;
    zmap::MatrixCodeScratch matrixCode_;
};

}  // namespace zmap
