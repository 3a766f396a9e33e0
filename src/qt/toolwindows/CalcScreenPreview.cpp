/*
 * Shows part of the level as a calculator screen and composes that picture only when it is needed.
 * Every change of column, scale or colour passes through a setter into ShowOptions, which brings
 * the controls in line, marks the picture stale and tells the changed callback. Changes of the
 * cells and of the background only mark it stale. The next paint of the inner surface then asks
 * Picture for the image, which is composed once and kept. Pointer columns take a detour through
 * follow_ and the rest_ timer before they reach SetColumn.
 */
#include "qt/toolwindows/CalcScreenPreview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/system/CanvasImage.h"

namespace zmap {

// The picture itself, at its own size, so the window's layout follows the scale.
class CalcScreenPreview::Surface : public QWidget {
  public:
    explicit Surface(CalcScreenPreview* owner) : QWidget(owner), owner_(owner) {
        setObjectName(QStringLiteral("CalcScreenPicture"));
        // Qt then clears nothing behind the picture, so the picture must cover the whole widget;
        // ShowOptions keeps the widget's size in step with the scale.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        // A stale picture is composed here, inside the paint, so several changes between two
        // paints cost one composition.
        painter.drawImage(QPoint(0, 0), zmap::WrapCanvas(owner_->Picture()));
    }

  private:
    CalcScreenPreview* owner_;
};

CalcScreenPreview::CalcScreenPreview(zmap::Document& document, const zmap::Pictures& pictures,
                                     QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      document_(document),
      pictures_(pictures) {
    setObjectName(QStringLiteral("CalcScreen"));
    setWindowTitle(QStringLiteral("Calculator Screen"));
    // The keys move the screen; the controls take clicks only, so no key goes to them.
    setFocusPolicy(Qt::StrongFocus);

    scale_ = new QComboBox(this);
    scale_->setObjectName(QStringLiteral("Drop_ScreenScale"));
    // Items run upwards from the smallest scale without gaps; ShowOptions relies on this when it
    // turns a scale into an index.
    for (int scale = zmap::kMinScreenScale; scale <= zmap::kMaxScreenScale; ++scale) {
        scale_->addItem(QStringLiteral("%1 x").arg(scale), scale);
    }
    scale_->setFocusPolicy(Qt::NoFocus);
    colour_ = new QCheckBox(QStringLiteral("&Colour"), this);
    colour_->setObjectName(QStringLiteral("Chk_ScreenColour"));
    colour_->setFocusPolicy(Qt::NoFocus);
    columns_ = new QLabel(this);
    columns_->setObjectName(QStringLiteral("Lbl_ScreenColumns"));
    // The sheet is offered on the window's context menu: a control of its own would change the
    // window that the map's frame and its tests know.
    sheet_ = new QAction(QStringLiteral("Save S&heet..."), this);
    sheet_->setObjectName(QStringLiteral("ScreenSheetItm"));
    auto* scaleLabel = new QLabel(QStringLiteral("&Scale:"), this);
    scaleLabel->setBuddy(scale_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(scaleLabel);
    controls->addWidget(scale_);
    controls->addSpacing(8);
    controls->addWidget(colour_);
    controls->addStretch(1);
    controls->addWidget(columns_);
    surface_ = new Surface(this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(surface_, 0, Qt::AlignLeft | Qt::AlignTop);
    // The window takes its size from the layout, so it grows and shrinks with the surface when the
    // scale changes, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // activated comes only from the user's choice, so the setCurrentIndex in ShowOptions does not
    // lead back here.
    connect(scale_, &QComboBox::activated, this,
            [this](int index) { SetScale(scale_->itemData(index).toInt()); });
    // toggled also comes from the setChecked in ShowOptions. The loop ends there because
    // options_.colour already holds the new value and SetColour returns at once.
    connect(colour_, &QCheckBox::toggled, this, [this](bool on) { SetColour(on); });
    rest_.setSingleShot(true);
    rest_.setInterval(zmap::kScreenFollowRestMs);
    connect(&rest_, &QTimer::timeout, this, [this] {
        if (const std::optional<int> column = follow_.Rested()) {
            SetColumn(*column);
        }
    });
    connect(sheet_, &QAction::triggered, this, [this] {
        // The saver is looked up when the action is triggered, since it is set after construction;
        // until then the menu entry does nothing.
        if (saveSheet_) {
            saveSheet_(options_.scale, options_.colour, background_);
        }
    });
    // Only a change of the cells makes the picture old; a hidden window composes when shown.
    subscription_ = document_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kCellsChanged) != 0) {
            MarkStale();
        }
    });
    // Needs all the controls and the surface to exist. changed_ is still empty here, so nobody is
    // told of the starting values.
    ShowOptions();
}

CalcScreenPreview::~CalcScreenPreview() {
    // The document is still there: its owner deletes this window first.
    document_.Unsubscribe(subscription_);
}

void CalcScreenPreview::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    // The action belongs to the window, not to this menu, so it outlives the menu on the stack.
    menu.addAction(sheet_);
    menu.exec(event->globalPos());
}

// A new background marks the picture stale at once, while a new column has to wait for the rest.
// When PointerAt reports nothing new and the pointer is still over the map, a running timer is
// left to finish; when the pointer is elsewhere, it is stopped and the screen stays.
void CalcScreenPreview::Follow(std::optional<int> pointerColumn, zmap::Pixel background) {
    if (background != background_) {
        background_ = background;
        MarkStale();
    }
    if (follow_.PointerAt(pointerColumn)) {
        rest_.start();  // again from now
    } else if (!pointerColumn) {
        rest_.stop();
    }
}

void CalcScreenPreview::SetColumn(int column) {
    // Clamping comes before the comparison, so Left at column 0 asks for -1, gets 0 and returns
    // without a new picture or a call of changed_.
    column = std::clamp(column, 0, zmap::kLastFullScreenColumn);
    if (column == options_.column) {
        return;
    }
    options_.column = column;
    ShowOptions();
}

void CalcScreenPreview::SetScale(int scale) {
    scale = std::clamp(scale, zmap::kMinScreenScale, zmap::kMaxScreenScale);
    if (scale == options_.scale) {
        return;
    }
    options_.scale = scale;
    ShowOptions();
}

void CalcScreenPreview::SetColour(bool colour) {
    if (colour == options_.colour) {
        return;
    }
    options_.colour = colour;
    ShowOptions();
}

void CalcScreenPreview::ShowOptions() {
    scale_->setCurrentIndex(options_.scale - zmap::kMinScreenScale);
    colour_->setChecked(options_.colour);
    columns_->setText(QStringLiteral("Columns %1 - %2")
                          .arg(options_.column)
                          .arg(options_.column + zmap::kScreenColumns - 1));
    // At scale 3 this is 480 x 300, at scale 2 it is 320 x 200.
    surface_->setFixedSize(zmap::kScreenWidth * options_.scale,
                           zmap::kScreenHeight * options_.scale);
    MarkStale();
    // Comes last, so that the callback reads the new values from Options.
    if (changed_) {
        changed_();
    }
}

void CalcScreenPreview::MarkStale() {
    stale_ = true;
    surface_->update();
}

// The reference is to the window's own canvas, whose content is replaced by the first call after a
// change.
const zmap::Canvas& CalcScreenPreview::Picture() {
    if (stale_) {
        picture_ = zmap::CalcScreen(document_.Grid(), pictures_, background_, options_);
        stale_ = false;
    }
    return picture_;
}

// Must name the same keys as keyPressEvent. The keypad modifier is masked out, so arrows on the
// numeric keypad count as unmodified.
bool CalcScreenPreview::KeepsKey(const QKeyEvent& key) const {
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key.key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

void CalcScreenPreview::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        // The base class leaves the event ignored, which marks the key as not used by this window.
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Left:
            SetColumn(options_.column - 1);
            break;
        case Qt::Key_Right:
            SetColumn(options_.column + 1);
            break;
        case Qt::Key_Home:
            SetColumn(0);
            break;
        case Qt::Key_End:
            SetColumn(zmap::kLastFullScreenColumn);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    // Reached by the four handled keys, even when the column was already at its limit and nothing
    // moved.
    event->accept();
}

}  // namespace zmap
