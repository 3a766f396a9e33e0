/*
 * Lays out the warp panel's captions, lists and coordinate fields at fixed pixel places, all in
 * the constructor. The controls are children of the panel, which deletes them, and no pointers to
 * them are kept, so the object names given here are the handle by which they can be found. The
 * lists and coordinate fields start disabled, showing their first item or "1".
 */
#include "qt/panels/WarpPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "qt/panels/ClientStretch.h"
#include "qt/panels/PanelControls.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

using placement::Place;
using placement::PlaceAt;

WarpPanel::WarpPanel(QWidget* client)
    : CaptionFrame(QStringLiteral("Pipes / Warps / Vines / Misc:"), client) {
    Place(this, "Frm_WarpVine", 552, 304, 193, 249);
    setMouseTracking(true);
    const QStringList warpTypes = Items({"Pipe - Down", "Pipe - Left", "Vine", "Open Air"});
    const QStringList transitions = Items({"Fade To Black", "Fade To White", "Effect", "None"});

    PlaceAt(NewRedLabel("Add A New Warp:", this), "Lbl_AddWarp", 8, 24);
    auto* add = Place(new QPushButton(QStringLiteral("Add"), this), "Btn_AddWarp", 104, 24, 41, 17);
    // palette() gives a constant reference, so the change is made on a copy and has to be set
    // back.
    QPalette face = add->palette();
    face.setColor(QPalette::Button, Qt::white);
    add->setPalette(face);

    QLabel* properties = NewRedLabel("Warp Properties:", this);
    QFont larger = properties->font();
    larger.setPointSizeF(larger.pointSizeF() + 2.0);
    // The larger font must be set before PlaceAt, which sizes the label to its text; set
    // afterwards, it could be cut off.
    properties->setFont(larger);
    PlaceAt(properties, "Lbl_WarpProps", 8, 48);

    PlaceAt(NewRedLabel("Type:", this), "Lbl_WarpType", 8, 64);
    Place(NewList(warpTypes, false, this), "Drop_WarpType", 8, 80, 177, 21)->setEnabled(false);
    PlaceAt(NewRedLabel("Transition:", this), "Lbl_WarpTransition", 8, 112);
    Place(NewList(transitions, false, this), "Drop_WarpTrans", 8, 128, 177, 21)->setEnabled(false);
    PlaceAt(NewRedLabel("Zandu's New Coordinates:", this), "Lbl_NewCoords", 8, 160);
    PlaceAt(NewRedLabel("X:", this), "Lbl_WarpX", 8, 176);
    Place(new QLineEdit(QStringLiteral("1"), this), "Txt_NewWarpX", 24, 176, 41, 19)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("Y:", this), "Lbl_WarpY", 72, 176);
    Place(new QLineEdit(QStringLiteral("1"), this), "Txt_NewWarpY", 88, 176, 41, 19)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("New Map BG:", this), "Lbl_WarpNewBG", 8, 200);
    // The two lower lists share the width of the lists above: 8 to 89 and 104 to 185, where 8 +
    // 177 = 185 too.
    Place(NewList(BackgroundNames(), false, this), "Drop_NewBg", 8, 216, 81, 21)->setEnabled(false);
    PlaceAt(NewRedLabel("New Map Type:", this), "Lbl_WarpNewType", 104, 200);
    Place(NewList(MapTypeNames(), false, this), "Drop_NewType", 104, 216, 81, 21)
        ->setEnabled(false);
}

void WarpPanel::FollowMapBox(ClientStretch& stretch) {
    // The controls are placed relative to the panel, so moving it carries them along.
    stretch.Follow(this, stretch::kMovesDown);
}

}  // namespace zmap
