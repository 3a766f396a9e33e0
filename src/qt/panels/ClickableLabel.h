#pragma once

#include <QLabel>

namespace zmap {

// A label (picture or text) that reports a press and a release of any mouse button, and a click:
// a left press and release both inside it, with the keyboard's modifiers at the release. The
// palette slots, the tool buttons and the " W" caption over the white piece are such labels.
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ClickableLabel(QWidget* parent);

  signals:
    void pressed();
    void released();
    void clicked(Qt::KeyboardModifiers modifiers);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace zmap
