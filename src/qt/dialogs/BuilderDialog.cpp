#include "qt/dialogs/BuilderDialog.h"

#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include "editing/Palette.h"
#include "editing/ToolState.h"
#include "model/Document.h"
#include "platform/Dialogs.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

namespace {

using placement::Place;

// The fixed places were laid out for a narrow 8-point face; the faces available here run
// wider, so the texts get a slightly smaller size to stay inside their places.
constexpr double kTextPointSize = 7.5;

// The keys of a horizontal scroll bar: right and down step up, left and up step down, the page
// keys move a page, Home and End go to the ends. Qt's own horizontal scroll bar steps the
// arrows the wrong way round, so the dialog maps the keys itself.
QAbstractSlider::SliderAction ActionForKey(int key) {
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_PageDown:
            return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_PageUp:
            return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_Home:
            return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End:
            return QAbstractSlider::SliderToMaximum;
        default:
            return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

BuilderDialog::BuilderDialog(zmap::Strip strip, zmap::Document& document,
                             const zmap::ToolState& tools, zmap::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      strip_(strip),
      document_(document),
      piece_(tools.selectedSlot),
      dialogs_(dialogs) {
    const zmap::BuilderTexts& texts = zmap::TextsFor(strip);
    setObjectName(QString::fromLatin1(texts.objectName));
    setWindowTitle(QString::fromLatin1(texts.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the main window only: whatever else is open (the overview) stays usable.
    setWindowModality(Qt::WindowModal);
    setFixedSize(kWidth, kHeight);

    QFont small = font();
    small.setPointSizeF(kTextPointSize);
    setFont(small);

    Place(new QLabel(QString::fromLatin1(texts.step1), this), "Lbl_Step1", 8, 8, 297, 17);
    step2_ = Place(new QLabel(this), "Lbl_Step2", 8, 32, 161, 17);

    height_ = Place(new QScrollBar(Qt::Horizontal, this), "Scroll_Height", 8, 48, 297, 33);
    height_->setRange(zmap::kMinStripHeight, zmap::kMaxStripHeight);
    height_->setSingleStep(1);
    height_->setPageStep(5);
    height_->setValue(1);
    height_->setFocusPolicy(Qt::StrongFocus);  // arrow keys and page keys move it too
    height_->installEventFilter(this);
    // valueChanged fires for steps, pages, keys and every move of a dragged thumb alike.
    connect(height_, &QScrollBar::valueChanged, this, &BuilderDialog::ShowHeight);
    ShowHeight(height_->value());
    height_->setFocus();

    auto* ok = Place(new QPushButton(QStringLiteral("Ok"), this), "Btn_Ok", 8, 88, 81, 25);
    connect(ok, &QPushButton::clicked, this, &BuilderDialog::BuildAndClose);
    auto* cancel =
        Place(new QPushButton(QStringLiteral("Cancel"), this), "Btn_Cancle", 88, 88, 81, 25);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Enter is Ok wherever the focus is (the height keeps the arrow keys); the piece it builds
    // with is named beside the buttons, so Enter fills nothing by surprise.
    ok->setAutoDefault(false);
    ok->setDefault(true);
    cancel->setAutoDefault(false);
    ok->setEnabled(zmap::IsSelectable(piece_));
    auto* piece = Place(new QLabel(QString::fromStdString(zmap::BuilderPieceCaption(piece_)), this),
                        "Lbl_Piece", 176, 88, 129, 25);
    piece->setWordWrap(true);

    auto* warn =
        Place(new QLabel(QString::fromLatin1(texts.warning), this), "Lbl_Warn", 8, 120, 297, 25);
    warn->setWordWrap(true);
    QPalette red = warn->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warn->setPalette(red);
}

bool BuilderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == height_ && event->type() == QEvent::KeyPress) {
        const auto action = ActionForKey(static_cast<QKeyEvent*>(event)->key());
        if (action != QAbstractSlider::SliderNoAction) {
            height_->triggerAction(action);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void BuilderDialog::ShowHeight(int height) {
    step2_->setText(QString::fromStdString(zmap::HeightCaption(strip_, height)));
}

void BuilderDialog::BuildAndClose() {
    if (zmap::BuildStrip(document_, piece_, dialogs_, strip_, height_->value())) {
        close();
    }
}

}  // namespace zmap
