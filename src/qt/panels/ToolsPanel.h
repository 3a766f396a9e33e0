#pragma once

#include <QPixmap>
#include <array>

#include "editing/ToolState.h"
#include "qt/panels/CaptionFrame.h"

class QFrame;
class QLabel;

namespace zmap {

class ClickableLabel;
class HoverHints;

// The panel `Frm_Tools` ("Tools:"): the buttons Tool_0..Tool_3 (build, edit, zoom in, zoom
// out), each showing its pressed face while the button is held, and the frame around the
// button of the active mode (Frm_ActiveTool), with the active tool's name below the buttons
// (Lbl_ActiveTool). A click is reported with the keyboard's
// modifiers at the click (Shift zooms by four steps).
class ToolsPanel : public CaptionFrame {
    Q_OBJECT

  public:
    // The frame and the buttons show their hover hints through hints.
    ToolsPanel(QWidget* client, HoverHints& hints);

    // The marker around the active mode's button (none for the tools without a button) and the
    // active tool's name.
    void ShowTool(const zmap::ToolState& tools);

  signals:
    void toolClicked(int index, Qt::KeyboardModifiers modifiers);

  private:
    void LoadFaces();

    std::array<ClickableLabel*, 4> buttons_{};
    std::array<QPixmap, 4> pressed_;
    std::array<QPixmap, 4> released_;
    QFrame* marker_ = nullptr;
    QLabel* name_ = nullptr;
};

}  // namespace zmap
