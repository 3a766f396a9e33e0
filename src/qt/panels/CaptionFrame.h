#pragma once

#include <QWidget>

namespace zmap {

// A white panel with a thin etched border and its caption in blue at the top left, cut into the
// border line. The palette, tool, option and warp panels are such frames; their controls are
// children placed at fixed positions inside.
class CaptionFrame : public QWidget {
    Q_OBJECT

  public:
    CaptionFrame(const QString& caption, QWidget* parent);

    QString Caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

}  // namespace zmap
