/*
 * Builds the palette's widgets from the layout tables: two frames, their headings, the ring, a
 * label for each slot and the caption over the white piece. A click on a slot only emits
 * slotClicked; the selection on show changes when ShowSelection is called with the tools' state,
 * which sets the labels' frames and sizes and puts the ring round the chosen one. ShowRing and
 * SetRingColour change the ring's visibility and colour without touching its place.
 */
#include "qt/panels/PalettePanel.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <cstddef>
#include <optional>
#include <string>

#include "editing/Palette.h"
#include "editing/PiecePicking.h"
#include "qt/panels/CaptionFrame.h"
#include "qt/panels/ClickableLabel.h"
#include "qt/panels/ClientStretch.h"
#include "qt/panels/HoverHints.h"
#include "qt/panels/PaletteLayout.h"
#include "qt/panels/PanelControls.h"
#include "qt/panels/SelectionRing.h"
#include "qt/panels/WidgetPlacement.h"
#include "qt/system/CanvasImage.h"

namespace zmap {

namespace {

// How much of a code-less slot shows: enough to recognise the picture, little enough to read as
// unusable.
constexpr double kUnusableSlotOpacity = 0.35;

// A string_view need not end in a null character, so its length is passed along.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PalettePanel::PalettePanel(QWidget* client, const zmap::Pictures& pictures, HoverHints& hints)
    : QObject(client) {
    // The frames come first, since the headings, the ring and the slots made below take them as
    // parents.
    for (const zmap::PanelPlace& info : zmap::PanelPlaces()) {
        auto* frame = new CaptionFrame(FromView(info.caption), client);
        frame->setObjectName(FromView(info.objectName));
        frame->setGeometry(info.x, info.y, info.width, info.height);
        frame->setMouseTracking(true);
        hints.Watch(frame, zmap::HoverTarget::FrameBackground);
        (info.panel == zmap::Panel::Pieces ? pieces_ : enemies_) = frame;
    }
    for (const zmap::HeadingPlace& heading : zmap::HeadingPlaces()) {
        QWidget* panel = heading.panel == zmap::Panel::Pieces ? pieces_ : enemies_;
        const std::string caption(heading.caption);
        placement::PlaceAt(NewRedLabel(caption.c_str(), panel), "", heading.x, heading.y);
    }

    // The highlight ring lies behind the selected slot; it moves between the panels with it.
    ring_ = new SelectionRing(pieces_);
    ring_->setObjectName(QStringLiteral("Sel"));
    // A child widget is clipped to its parent, so a place far outside keeps the ring out of sight
    // without touching its visible flag, which ShowRing sets.
    ring_->move(-100, -100);

    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        const zmap::SlotPlace& place = zmap::SlotPlaces()[static_cast<std::size_t>(slot)];
        auto* tile = new ClickableLabel(place.panel == zmap::Panel::Pieces ? pieces_ : enemies_);
        tile->setObjectName(QStringLiteral("Tile_%1").arg(slot));
        tile->setProperty("index", slot);
        tile->setAlignment(Qt::AlignCenter);
        const zmap::Canvas& picture = pictures.tile[static_cast<std::size_t>(slot)];
        // A slot without a picture still gets its label, so that tiles_ has a widget at each
        // index.
        if (!picture.IsNull()) {
            // copy() gives the image its own pixels, so the pixmap is not made from memory that
            // belongs to the canvas.
            tile->setPixmap(QPixmap::fromImage(zmap::WrapCanvas(picture).copy()));
        }
        const zmap::PaletteBox box = zmap::SlotBox(slot, false);
        tile->setGeometry(box.x, box.y, box.width, box.height);
        tile->setMouseTracking(true);
        hints.Watch(tile, zmap::HoverTarget::Tile, slot);
        tile->setToolTip(QString::fromStdString(zmap::PieceToolTip(slot)));
        if (!zmap::IsSelectable(slot)) {
            // Dimmed as it is drawn: the picture itself and the hover hint stay as they are.
            auto* dim = new QGraphicsOpacityEffect(tile);
            dim->setOpacity(kUnusableSlotOpacity);
            tile->setGraphicsEffect(dim);
        }
        // Dimmed slots emit the signal as well, since the effect changes only how they look.
        connect(tile, &ClickableLabel::clicked, this, [this, slot] { emit slotClicked(slot); });
        tiles_[static_cast<std::size_t>(slot)] = tile;
    }

    // " W" over the white colour piece; a click on it is a click on that slot.
    const zmap::SlotPlace& whitePlace = zmap::SlotPlaces()[zmap::kWhiteSlot];
    // Made after the tiles, so it lies on top of the white one and gets the mouse events there;
    // that is why it needs a click connection and a tool tip of its own.
    white_ = new ClickableLabel(pieces_);
    white_->setText(QStringLiteral(" W"));
    white_->setTextFormat(Qt::PlainText);
    white_->setAttribute(Qt::WA_TranslucentBackground);
    placement::Place(white_, "Lbl_WHITE", whitePlace.x, whitePlace.y, 17, 17);
    white_->setToolTip(QString::fromStdString(zmap::PieceToolTip(zmap::kWhiteSlot)));
    connect(white_, &ClickableLabel::clicked, this, [this] { emit slotClicked(zmap::kWhiteSlot); });
}

void PalettePanel::ShowSelection(const zmap::ToolState& tools) {
    const int slot = tools.selectedSlot;
    // All labels are set, not just the old and the new choice, so the previous selection need not
    // be remembered. The selected one grows by 2 pixels each way to make room for its 1-pixel
    // frame and shrinks back when another is chosen.
    for (int i = 0; i < zmap::kSlotCount; ++i) {
        const bool selected = i == slot;
        const zmap::PaletteBox box = zmap::SlotBox(i, selected);
        ClickableLabel* tile = tiles_[static_cast<std::size_t>(i)];
        tile->setFrameStyle(selected ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
        tile->setLineWidth(1);
        tile->setGeometry(box.x, box.y, box.width, box.height);
    }

    const std::optional<zmap::PaletteBox> ring = zmap::RingBox(tools);
    // RingBox does not check the slot's range, so the test here guards the index into tiles_.
    if (!ring || slot < 0 || slot >= zmap::kSlotCount) {
        ring_->move(-100, -100);  // out of sight while no slot is selected
        return;
    }
    ClickableLabel* selected = tiles_[static_cast<std::size_t>(slot)];
    QWidget* panel = selected->parentWidget();
    if (ring_->parentWidget() != panel) {
        // setParent hides the widget, so its state is read before and put back after. isHidden
        // tells of the ring's own flag, whereas isVisible would also be false while a parent is
        // not shown.
        const bool visible = !ring_->isHidden();
        ring_->setParent(panel);
        ring_->setVisible(visible);
    }
    ring_->setGeometry(ring->x, ring->y, ring->width, ring->height);
    // The ring lies behind the selected slot, with the " W" caption still over the white one.
    ring_->raise();
    selected->raise();
    white_->raise();
}

void PalettePanel::ShowRing(bool shown) {
    // isHidden() equal to shown means that the ring is not yet as asked; otherwise there is
    // nothing to do.
    if (ring_->isHidden() == shown) {
        ring_->setVisible(shown);
    }
}

void PalettePanel::SetRingColour(const QColor& colour) {
    ring_->setColour(colour);
}

// Following the two frames is enough: the slots and the ring are their children and move with
// them.
void PalettePanel::FollowMapBox(ClientStretch& stretch) const {
    stretch.Follow(pieces_, stretch::kMovesDown);
    stretch.Follow(enemies_, stretch::kMovesDown);
}

}  // namespace zmap
