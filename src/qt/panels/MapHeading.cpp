/*
 * Builds the captions above the map box at fixed places in the client area and changes them
 * through two calls: one sets the zoom text, the other shows or hides the warning. The legend and
 * its line are handed to the stretch, which moves them when the window grows.
 */
#include "qt/panels/MapHeading.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "qt/panels/ClientStretch.h"
#include "qt/panels/PanelControls.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

using placement::Place;

namespace {

// The legend's width comes from this: 754 - 616 = 138 pixels, so that it ends at this width.
constexpr int kClientWidth = 754;

}  // namespace

MapHeading::MapHeading(QWidget* client) : QObject(client) {
    zoom_ = Place(NewLabel(" Map:", client), "Lbl_Map", 96, 0, 80, 16);
    warning_ =
        Place(NewLabel("Warning: Map Will Look Better In-Game, Regardless Of Backcolor", client),
              "Lbl_AppearanceWarning", 176, 0, 400, 16);
    placement::SetTextColour(warning_, kCaptionRed);
    warning_->hide();

    legend_ = Place(NewLabel("Top Of Calculators Screen", client), "Lbl_BlueLineKey", 616, 0,
                    kClientWidth - 616, 16);
    placement::SetTextColour(legend_, kCaptionBlue);
    // The legend's line from (584, 8) to (608, 8), one pixel high.
    line_ = Place(new QWidget(client), "Line_CalcTop", 584, 8, 25, 1);
    // A plain QWidget draws nothing of its own; filling its one-pixel-high box with the palette's
    // window colour is what makes the line.
    line_->setAutoFillBackground(true);
    QPalette blue = line_->palette();
    blue.setColor(QPalette::Window, kCaptionBlue);
    line_->setPalette(blue);

    // A note kept with the window's design and never shown: the names of the flame codes, of
    // which only 121 has a palette slot.
    auto* note = new QPlainTextEdit(client);
    note->setObjectName(QStringLiteral("Text1"));
    note->setPlainText(
        QStringLiteral("121 - eFlameCW45\n122 - eFlameCW315\n123 - eFlameCW225\n"
                       "124 - eFlameCW135\n125 - eFlameCCW45\n126 - eFlameCCW315\n"
                       "127 - eFlameCCW225\n128 - eFlameCCW135\n"));
    note->hide();
}

void MapHeading::ShowZoom(const std::string& caption) {
    zoom_->setText(QString::fromStdString(caption));
}

void MapHeading::ShowWarning(bool shown) {
    warning_->setVisible(shown);
}

// The zoom and the warning are left out, so they keep their places. Call this while the legend and
// the line are still at their default places, as Follow stores the geometry they have then.
void MapHeading::FollowMapBox(ClientStretch& stretch) const {
    stretch.Follow(legend_, stretch::kMovesRight);
    stretch.Follow(line_, stretch::kMovesRight);
}

}  // namespace zmap
