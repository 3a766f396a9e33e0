#pragma once

#include <QColor>
#include <QObject>
#include <array>

#include "editing/ToolState.h"
#include "model/TileCatalogue.h"
#include "view/Pictures.h"

class QWidget;

namespace zmap {

class CaptionFrame;
class ClientStretch;
class HoverHints;
class ClickableLabel;
class SelectionRing;

// The palette: the panels Frm_Pieces and Frm_Enemies in the client area with their group
// headings, the slots Tile_0..Tile_97 at their places (qt/panels/PaletteLayout.h), the ring `Sel`
// behind the selected slot and the caption " W" (Lbl_WHITE) over the white piece, a click on
// which is a click on that slot. The slots without a tile code show dimmed.
class PalettePanel : public QObject {
    Q_OBJECT

  public:
    // The frames and the slots show their hover hints through hints.
    PalettePanel(QWidget* client, const zmap::Pictures& pictures, HoverHints& hints);
    // Both panels move down with the map box's bottom edge.
    void FollowMapBox(ClientStretch& stretch) const;

    // The selected slot with its border and the ring around it; the ring out of sight while no
    // slot is selected.
    void ShowSelection(const zmap::ToolState& tools);
    void ShowRing(bool shown);
    void SetRingColour(const QColor& colour);

  signals:
    void slotClicked(int slot);

  private:
    CaptionFrame* pieces_ = nullptr;
    CaptionFrame* enemies_ = nullptr;
    SelectionRing* ring_ = nullptr;
    std::array<ClickableLabel*, zmap::kSlotCount> tiles_{};
    ClickableLabel* white_ = nullptr;
};

}  // namespace zmap
