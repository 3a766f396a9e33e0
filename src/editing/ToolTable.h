#pragma once

#include <array>
#include <memory>
#include <span>

#include "editing/MapTool.h"
#include "editing/Tool.h"

namespace zmap {

// One row per tool, in the order of Tool: everything the window needs to offer it.
struct ToolRow {
    Tool tool;
    const char* name;        // as the status line and the Tools frame give it ("Fill")
    const char* menuText;    // the Tool submenu's item, with its mnemonic; none: no item
    const char* keys;        // the letters that choose it while the map has the focus
    const char* objectName;  // the Qt object name of its menu item
    Tool shownAs;            // the tool whose menu item and button show it as the active one
    int button;              // its button of the Tools frame (Tool_0, Tool_1), -1 for none
    std::unique_ptr<MapTool> (*make)();
};

std::span<const ToolRow> ToolRows();
const ToolRow& RowOf(Tool tool);

// One instance of every tool, each with its own gesture state; the window keeps one set for the
// whole run.
class ToolSet {
  public:
    ToolSet();
    ToolSet(const ToolSet&) = delete;
    ToolSet& operator=(const ToolSet&) = delete;

    MapTool& Of(Tool tool) const;
    MapTool& Active(const ToolState& tools) const { return Of(tools.currentTool); }

    // Every tool's drag, in the order of Tool, so that a change of any of them can be noticed.
    std::array<ToolGesture, kToolCount> Statuses() const;

  private:
    std::array<std::unique_ptr<MapTool>, kToolCount> tools_;
};

}  // namespace zmap
