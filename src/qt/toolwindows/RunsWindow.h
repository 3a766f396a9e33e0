#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "editing/ToolState.h"
#include "view/Pictures.h"

class QToolButton;

namespace zmap {

// The window `RunsWindow` ("Runs"): one button per run of editing/Runs.h (Run_0, Run_1, ...),
// showing the run at its shortest as the map draws it, with its name below; a click chooses the
// run tool with that run. It shows while the run tool is the active one, where placeFirst puts
// it the first time, and never takes the keyboard focus, so the map's keys go on working.
class RunsWindow : public QWidget {
    Q_OBJECT

  public:
    RunsWindow(const zmap::Pictures& pictures, std::function<void(QWidget*)> placeFirst,
               QWidget* parent);

    // Checks the chosen run's button; shown while the run tool is active, hidden otherwise.
    void ShowTools(const zmap::ToolState& tools);

  signals:
    void runClicked(int run);

  private:
    std::vector<QToolButton*> buttons_;
    std::function<void(QWidget*)> placeFirst_;
    bool placed_ = false;
};

}  // namespace zmap
