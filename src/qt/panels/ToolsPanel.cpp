/*
 * Builds the four tool buttons and shows which mode is active. The constructor loads the faces
 * first, because each button takes its released face as it is made; after that a press or release
 * swaps between the same two arrays. A click only goes out as toolClicked with the button's index,
 * and nothing here changes the tool. The display of the active tool changes when ShowTool is
 * called with the new state.
 */
#include "qt/panels/ToolsPanel.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "editing/ToolChoice.h"
#include "qt/panels/ClickableLabel.h"
#include "qt/panels/HoverHints.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

namespace {

// A stand-in tool face for a picture that is missing: a grey button with a short word.
QPixmap DrawnToolFace(int index, bool pressed) {
    // Indexed by button, so the order must match kNames in LoadFaces and the faces' arrays.
    static constexpr const char* kWords[] = {"Build", "Edit", "Zoom +", "Zoom -"};
    QPixmap face(51, 20);
    face.fill(QColor(212, 208, 200));
    QPainter painter(&face);
    // Light top and left edges with dark bottom and right ones look raised; swapping the two pens
    // makes the face look sunken.
    painter.setPen(pressed ? QColor(64, 64, 64) : Qt::white);
    painter.drawLine(0, 0, 50, 0);
    painter.drawLine(0, 0, 0, 19);
    painter.setPen(pressed ? Qt::white : QColor(64, 64, 64));
    painter.drawLine(50, 0, 50, 19);
    painter.drawLine(0, 19, 50, 19);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSizeF(7.0);
    painter.setFont(font);
    // The pressed word sits one pixel further right and down, so it seems to move with the button.
    painter.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, 51, 20), Qt::AlignCenter,
                     QString::fromLatin1(kWords[index]));
    return face;
}

}  // namespace

ToolsPanel::ToolsPanel(QWidget* client, HoverHints& hints)
    : CaptionFrame(QStringLiteral("Tools:"), client) {
    LoadFaces();
    placement::Place(this, "Frm_Tools", 8, 176, 81, 121);
    setMouseTracking(true);
    hints.Watch(this, zmap::HoverTarget::FrameBackground);
    for (int i = 0; i < 4; ++i) {
        auto* tool = new ClickableLabel(this);
        tool->setObjectName(QStringLiteral("Tool_%1").arg(i));
        tool->setProperty("index", i);
        // Rows are 24 pixels apart: button 2 starts at 16 + 48 = 64 and leaves a 4-pixel gap
        // before button 3 at 88.
        tool->setGeometry(16, 16 + 24 * i, 51, 20);
        tool->setPixmap(released_[i]);
        tool->setMouseTracking(true);
        hints.Watch(tool, zmap::kToolHoverTargets[i]);
        // The slots look the button up in buttons_ when they run, so the entry must be filled
        // before events arrive, as it is at the end of this pass.
        connect(tool, &ClickableLabel::pressed, this,
                [this, i] { buttons_[i]->setPixmap(pressed_[i]); });
        connect(tool, &ClickableLabel::released, this,
                [this, i] { buttons_[i]->setPixmap(released_[i]); });
        connect(tool, &ClickableLabel::clicked, this,
                [this, i](Qt::KeyboardModifiers modifiers) { emit toolClicked(i, modifiers); });
        buttons_[i] = tool;
    }
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("Lbl_ActiveTool"));
    name_->setGeometry(16, 106, 51, 13);
    name_->setAlignment(Qt::AlignCenter);
}

void ToolsPanel::LoadFaces() {
    static constexpr const char* kNames[] = {"build", "edit", "zoomin", "zoomout"};
    for (int i = 0; i < 4; ++i) {
        const QString stem = QStringLiteral(":/tools/%1_").arg(QString::fromLatin1(kNames[i]));
        pressed_[i] = QPixmap(stem + QStringLiteral("pressed.png"));
        released_[i] = QPixmap(stem + QStringLiteral("released.png"));
        // Each face is checked by itself, so a picture that did load is kept even when its partner
        // has to be drawn.
        if (pressed_[i].isNull()) {
            pressed_[i] = DrawnToolFace(i, true);
        }
        if (released_[i].isNull()) {
            released_[i] = DrawnToolFace(i, false);
        }
    }
}

// A frame around the button of the active mode, behind the button's own pictures.
void ToolsPanel::ShowTool(const zmap::ToolState& tools) {
    if (marker_ == nullptr) {
        marker_ = new QFrame(this);
        marker_->setObjectName(QStringLiteral("Frm_ActiveTool"));
        marker_->setFrameStyle(QFrame::Box | QFrame::Plain);
        marker_->setLineWidth(1);
        marker_->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker_->show();
    }
    const int button = zmap::RowOf(tools.currentTool).button;
    // The mode alone picks the row, 0 or 1. The frame reaches 2 pixels beyond the button on each
    // side: for row 1 it starts at 14 + 24 = 38, the button at 40.
    marker_->setGeometry(14, 14 + 24 * (tools.InBuildMode() ? 0 : 1), 55, 24);
    // Under its siblings, the frame shows only where it sticks out around the button.
    marker_->lower();
    // The fill and rectangle tools have no button: their name below the buttons says it.
    marker_->setVisible(button >= 0);
    name_->setText(QString::fromStdString(zmap::ToolName(tools)));
}

}  // namespace zmap
