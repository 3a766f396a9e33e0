#include "qt/map/ShownFrame.h"

#include <algorithm>

#include "editing/WindowTools.h"
#include "qt/map/MapView.h"
#include "view/Backgrounds.h"
#include "view/DrawMap.h"

namespace zmap {

ShownFrame::ShownFrame(const zmap::Document& document, zmap::WindowState& state,
                       const zmap::Pictures& pictures)
    : document_(document),
      state_(state),
      pictures_(pictures),
      buffer_(zmap::kSurfaceWidth, zmap::kSurfaceHeight) {}

void ShownFrame::ShowIn(MapView* view) {
    view_ = view;
    view_->SetComposer([this] { ComposePending(); });
}

// The map box paints once for many notices, and composes just before. Each notice asks for the
// parts that differ from the frame on the screen so far; the last one of the pass sees the
// state that the frame will show, so together they hold every part the composition changes.
void ShownFrame::Request() {
    pending_ = true;
    const std::optional<zmap::ToolPreview> preview = zmap::ToolPreviewOf(state_, document_.Grid());
    const std::optional<std::vector<zmap::Rect>> damage = PendingDamage(preview);
    if (!damage) {
        view_->update();
        return;
    }
    for (const zmap::Rect& part : *damage) {
        view_->update(QRect(part.x + MapView::kFrameWidth, part.y + MapView::kFrameWidth,
                            part.width, part.height));
    }
}

void ShownFrame::CellsChanged(const std::optional<zmap::CellArea>& cells) {
    changedCells_ = zmap::CellsOfBoth(changedCells_, cells);
    Request();
}

void ShownFrame::FollowBackground(const std::string& text) {
    background_ = zmap::BackgroundAfter(text, background_);
}

// The tool's preview follows from the tools, the drag, the selection and the pointer.
zmap::FrameSources ShownFrame::PendingSources(const std::optional<zmap::ToolPreview>& preview) {
    return zmap::FrameSources{document_,
                              state_.view,
                              state_.scrollBar,
                              state_.tools.InBuildMode(),
                              background_,
                              &state_.selection,
                              state_.showGrid,
                              state_.screenColumn,
                              preview ? &*preview : nullptr,
                              &state_.pieceMarks};
}

std::optional<std::vector<zmap::Rect>> ShownFrame::PendingDamage(
    const std::optional<zmap::ToolPreview>& preview) {
    if (!shownLayers_) {
        return std::nullopt;  // no frame yet
    }
    return zmap::FrameDamage(*shownLayers_, zmap::LayersOf(PendingSources(preview), buffer_),
                             changedCells_, pictures_);
}

void ShownFrame::ComposePending() {
    if (!pending_) {
        return;
    }
    pending_ = false;
    const std::optional<zmap::ToolPreview> preview = zmap::ToolPreviewOf(state_, document_.Grid());
    const zmap::FrameSources sources = PendingSources(preview);
    const std::optional<std::vector<zmap::Rect>> damage = PendingDamage(preview);
    if (damage) {
        for (const zmap::Rect& part : *damage) {
            zmap::ComposeFrame(sources, pictures_, buffer_, scaled_, part);
        }
    } else {
        zmap::ComposeFrame(sources, pictures_, buffer_, scaled_);
    }
    shownLayers_ = zmap::LayersOf(sources, buffer_);
    changedCells_.reset();
}

void ShownFrame::FitToBox() {
    const QSize surface = view_->contentsRect().size();
    const int width = std::max(zmap::kSurfaceWidth, surface.width());
    const int height = std::max(zmap::kSurfaceHeight, surface.height());
    if (state_.view.surfaceWidth == width && state_.view.surfaceHeight == height) {
        return;
    }
    // A new buffer is a new frame, which the view's notice asks for.
    buffer_ = zmap::Canvas(width, height);
    const zmap::WindowState::Change change(state_);
    state_.view.surfaceWidth = width;
    state_.view.surfaceHeight = height;
}

}  // namespace zmap
