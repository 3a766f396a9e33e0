// The layout of the main window at its default size: the labels above the map box here, and
// the panels (palette, tools, options, warp, status line) created in their places, each by its
// own class, in the order that stacks them as designed (qt/ClientStretch moves the ones that
// follow the map box in a larger window).
#include <QLabel>
#include <QPlainTextEdit>

#include "qt/panels/PanelControls.h"
#include "qt/panels/WidgetPlacement.h"
#include "qt/window/MainWindow.h"

namespace zmap {

using placement::Place;

void MainWindow::BuildViewLabels(QWidget* client) {
    mapLabel_ = Place(NewLabel(" Map:", client), "Lbl_Map", 96, 0, 80, 16);
    warning_ =
        Place(NewLabel("Warning: Map Will Look Better In-Game, Regardless Of Backcolor", client),
              "Lbl_AppearanceWarning", 176, 0, 400, 16);
    placement::SetTextColour(warning_, kCaptionRed);
    warning_->hide();

    QLabel* key = Place(NewLabel("Top Of Calculators Screen", client), "Lbl_BlueLineKey", 616, 0,
                        kClientWidth - 616, 16);
    placement::SetTextColour(key, kCaptionBlue);
    // The legend's line from (584, 8) to (608, 8), one pixel high.
    auto* line = Place(new QWidget(client), "Line_CalcTop", 584, 8, 25, 1);
    line->setAutoFillBackground(true);
    QPalette blue = line->palette();
    blue.setColor(QPalette::Window, kCaptionBlue);
    line->setPalette(blue);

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

}  // namespace zmap
