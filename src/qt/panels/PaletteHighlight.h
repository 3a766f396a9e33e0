#pragma once

#include <QObject>

#include "editing/ToolState.h"
#include "view/Highlight.h"

class QTimer;
class QWidget;

namespace zmap {

class PalettePanel;

// The ring behind the palette's chosen piece and the timer Tmr_Draw that moves it through its
// colours. The ring shows in build mode; its colours move on only while it can be seen with a
// piece chosen, in the window on screen, not minimised and active: in the background the ring
// keeps the colour it has, so that an editor nobody is using costs nothing while idle. It
// watches the window's own events (shown, hidden, minimised, activated) for that.
class PaletteHighlight : public QObject {
  public:
    PaletteHighlight(PalettePanel& palette, const zmap::ToolState& tools, QWidget& window);

    // Shows or hides the ring as the tools now are, and starts or stops its colours.
    void Follow();
    // The window is closing: the colours stand still from here on.
    void Stop();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    PalettePanel& palette_;
    const zmap::ToolState& tools_;
    QWidget& window_;
    QTimer* timer_ = nullptr;
    zmap::Highlight highlight_;
};

}  // namespace zmap
