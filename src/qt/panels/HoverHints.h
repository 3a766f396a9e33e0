#pragma once

#include <QHash>
#include <QObject>
#include <functional>
#include <string>

#include "editing/Palette.h"

class QWidget;

namespace zmap {

// The status line's hints for the pointer over the panels' controls: each panel names the
// hint of each control it watches (Watch), and a move over one shows that hint. A move over a
// panel's frame counts only over its bare area: one that Qt hands on from a control inside it
// (a heading, a list) leaves the status line alone.
class HoverHints : public QObject {
  public:
    using Show = std::function<void(const std::string& hint)>;
    HoverHints(Show show, QObject* parent);

    // slot names the palette slot for HoverTarget::Tile.
    void Watch(QWidget* control, zmap::HoverTarget target, int slot = -1);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Hint {
        zmap::HoverTarget target;
        int slot;
    };
    Show show_;
    QHash<const QObject*, Hint> hints_;
};

}  // namespace zmap
