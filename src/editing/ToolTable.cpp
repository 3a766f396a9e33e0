/*
 * Holds the fixed table of tools and builds the tool objects from it. The numeric value of Tool is
 * the index throughout: RowOf reads the table with it, and ToolSet stores and finds its tools by
 * it. Compile-time checks tie the table to the enum, so a new tool needs its enum value, its row
 * and kToolCount changed together.
 */
#include "editing/ToolTable.h"

#include "editing/BuildTool.h"
#include "editing/CaptureTool.h"
#include "editing/EditTool.h"
#include "editing/FillTool.h"
#include "editing/RectangleTool.h"
#include "editing/RunTool.h"
#include "editing/StampTool.h"

namespace zmap {

namespace {

// Gives each tool class a function of the same signature, whose address a constexpr row can hold.
template <typename T>
std::unique_ptr<MapTool> Make() {
    return std::make_unique<T>();
}

// The stamp has no item of its own: Edit > Use Clipboard As Brush chooses it, and the build
// tool's item and button stay marked, since it stamps where build mode places.
constexpr ToolRow kTools[] = {
    {Tool::Build, "Build", "&Build", "B", "ToolBuildItm", Tool::Build, 0, &Make<BuildTool>},
    {Tool::Edit, "Edit", "&Edit", "E", "ToolEditItm", Tool::Edit, 1, &Make<EditTool>},
    {Tool::Fill, "Fill", "&Fill", "F", "ToolFillItm", Tool::Fill, -1, &Make<FillTool>},
    {Tool::Rectangle, "Rectangle", "&Rectangle", "RP", "ToolRectangleItm", Tool::Rectangle, -1,
     &Make<RectangleTool>},
    {Tool::Stamp, "Stamp", nullptr, "", nullptr, Tool::Build, 0, &Make<StampTool>},
    {Tool::Run, "Run", "R&un", "U", "ToolRunItm", Tool::Run, -1, &Make<RunTool>},
    {Tool::Capture, "Capture", "&Capture Brush", "C", "ToolCaptureItm", Tool::Capture, -1,
     &Make<CaptureTool>},
};
static_assert(std::size(kTools) == kToolCount);

// If the Fill row stood at index 1, its value 2 would not match and the build would stop.
constexpr bool InToolOrder() {
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        if (static_cast<std::size_t>(kTools[i].tool) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InToolOrder(), "RowOf finds a tool's row by its value");

}  // namespace

std::span<const ToolRow> ToolRows() {
    return kTools;
}

const ToolRow& RowOf(Tool tool) {
    return kTools[static_cast<std::size_t>(tool)];
}

// The checks above make the rows cover each index once, so no pointer stays null and Of and
// Statuses dereference without a test.
ToolSet::ToolSet() {
    for (const ToolRow& row : kTools) {
        tools_[static_cast<std::size_t>(row.tool)] = row.make();
    }
}

MapTool& ToolSet::Of(Tool tool) const {
    return *tools_[static_cast<std::size_t>(tool)];
}

std::array<ToolGesture, kToolCount> ToolSet::Statuses() const {
    std::array<ToolGesture, kToolCount> statuses;
    for (std::size_t i = 0; i < kToolCount; ++i) {
        statuses[i] = tools_[i]->Status();
    }
    return statuses;
}

}  // namespace zmap
