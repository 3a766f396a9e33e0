#pragma once

#include <QWidget>
#include <string>

class QLabel;

namespace zmap {

class ClientStretch;

// The status line `StatusBar` along the bottom of the client area: the hint or report
// (Lbl_Status), the piece in the cell under the pointer (Lbl_Piece) and that cell (Lbl_XYPos).
class StatusLine : public QWidget {
  public:
    explicit StatusLine(QWidget* client);

    // The line moves down with the map box's bottom edge and widens with it, the hint taking
    // the width and the piece and the cell staying at its right end.
    void FollowMapBox(ClientStretch& stretch);

    void ShowCaptions(const std::string& status, const std::string& xyPos);
    void ShowPiece(const std::string& name);

  private:
    QLabel* status_ = nullptr;
    QLabel* piece_ = nullptr;
    QLabel* xyPos_ = nullptr;
};

}  // namespace zmap
