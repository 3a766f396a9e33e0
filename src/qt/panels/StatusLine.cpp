#include "qt/panels/StatusLine.h"

#include <QLabel>

#include "qt/panels/ClientStretch.h"
#include "qt/panels/PanelControls.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

namespace {

// Labels show their text as is, so a doubled ampersand (the way a caption escapes one) is shown
// as a single one.
QString AsShown(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

using placement::Place;

StatusLine::StatusLine(QWidget* client) : QWidget(client) {
    Place(this, "StatusBar", 0, 560, 753, 20);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The hint's box leaves room for the piece under the pointer; the longest hint still fits.
    status_ = Place(NewLabel("", this), "Lbl_Status", 0, 0, 513, 17);
    piece_ = Place(NewLabel("", this), "Lbl_Piece", 520, 0, 113, 17);
    xyPos_ = Place(NewLabel("", this), "Lbl_XYPos", 640, 0, 105, 17);
}

void StatusLine::FollowMapBox(ClientStretch& stretch) {
    stretch.Follow(this, stretch::kMovesDownWider);
    stretch.Follow(status_, stretch::kWider);
    stretch.Follow(piece_, stretch::kMovesRight);
    stretch.Follow(xyPos_, stretch::kMovesRight);
}

void StatusLine::ShowCaptions(const std::string& status, const std::string& xyPos) {
    status_->setText(AsShown(status));
    xyPos_->setText(AsShown(xyPos));
}

void StatusLine::ShowPiece(const std::string& name) {
    piece_->setText(QString::fromStdString(name));
}

}  // namespace zmap
