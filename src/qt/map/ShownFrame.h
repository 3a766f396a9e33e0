#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editing/WindowState.h"
#include "model/Document.h"
#include "raster/Canvas.h"
#include "view/ComposeFrame.h"
#include "view/FrameDamage.h"
#include "view/Pictures.h"

namespace zmap {

class MapView;

// The map box's frame: the buffer it shows, what the frame on the screen was composed from and
// the document's cells changed since. A notice that touches the frame asks the box to repaint
// only the parts the pending frame changes (all of it when it cannot tell), and the frame is
// composed once, just before that paint, again only in those parts.
class ShownFrame {
  public:
    ShownFrame(const zmap::Document& document, zmap::WindowState& state,
               const zmap::Pictures& pictures);

    const zmap::Canvas& Buffer() const { return buffer_; }
    // The frame's background, which the tool windows show too.
    const zmap::Pixel& Background() const { return background_; }
    // The box that shows the buffer; it asks for the composition before it paints.
    void ShowIn(MapView* view);

    // Many notices in one pass of the event loop make one frame.
    void Request();
    // The document's cells in `cells` changed since the frame on the screen.
    void CellsChanged(const std::optional<zmap::CellArea>& cells);
    // The last background that the list's text named; typed text that names none keeps it.
    void FollowBackground(const std::string& text);
    // Composes the frame now when a notice has asked for one since the last.
    void ComposePending();
    // The view's surface and the buffer follow the map box's size.
    void FitToBox();

  private:
    zmap::FrameSources PendingSources(const std::optional<zmap::ToolPreview>& preview);
    // The parts of the frame on the screen that the pending one changes; nothing when it
    // changes all of it.
    std::optional<std::vector<zmap::Rect>> PendingDamage(
        const std::optional<zmap::ToolPreview>& preview);

    const zmap::Document& document_;
    zmap::WindowState& state_;
    const zmap::Pictures& pictures_;
    MapView* view_ = nullptr;
    zmap::Canvas buffer_;
    zmap::ScaledPictures scaled_;  // the pictures scaled for the last frame's zoom
    bool pending_ = true;
    // What the buffer shows (none before the first frame), and the cells changed since.
    std::optional<zmap::FrameLayers> shownLayers_;
    std::optional<zmap::CellArea> changedCells_;
    zmap::Pixel background_ = zmap::Rgb(255, 128, 128);
};

}  // namespace zmap
