#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace zmap {

// The status line `StatusBar` along the bottom of the client area: the hint or report
// (Lbl_Status), the piece in the cell under the pointer (Lbl_Piece) and that cell (Lbl_XYPos).
class StatusLine : public QWidget {
  public:
    explicit StatusLine(QWidget* client);

    void ShowCaptions(const std::string& status, const std::string& xyPos);
    void ShowPiece(const std::string& name);

  private:
    QLabel* status_ = nullptr;
    QLabel* piece_ = nullptr;
    QLabel* xyPos_ = nullptr;
};

}  // namespace zmap
