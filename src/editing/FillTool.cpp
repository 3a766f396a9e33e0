/*
 * Fills on the release rather than the press, so that a release ending a pan or tab drag, which
 * arrives with writes false, changes nothing.
 */
#include "editing/FillTool.h"

#include "editing/ButtonPiece.h"
#include "editing/FloodFill.h"
#include "editing/StatusReport.h"

namespace zmap {

void FillTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!writes || !release.OnLevel()) {
        return;
    }
    const std::optional<int16_t> piece = PieceOfButton(context.tools, release.buttons);
    if (!piece) {
        // Having no piece differs from having kEmptyCell: the click ends here, with a caption only
        // when Places accepts the button.
        if (Places(release.buttons)) {
            Report(context.captions, kChooseAPiece);
        }
        return;
    }
    const std::optional<CellArea> selection = context.SelectedArea();
    const std::optional<int> changed =
        FloodFill(context.document, selection, *release.cell, *piece);
    Report(context.captions, FloodFillMessage(changed, *piece, selection));
}

const char* FillTool::Hint() const {
    return "Left Click: Fill The Area --- Right Click: Empty The Area --- Ctrl To PAN";
}

}  // namespace zmap
