#pragma once

#include <QObject>
#include <string>

class QLabel;
class QWidget;

namespace zmap {

class ClientStretch;

// The captions above the map box: the zoom (Lbl_Map), the warning shown for a background the
// calculator does not have (Lbl_AppearanceWarning) and the legend of the screen's top line
// (Lbl_BlueLineKey beside its blue line Line_CalcTop), with the note Text1 kept with the
// window's design and never shown.
class MapHeading : public QObject {
  public:
    explicit MapHeading(QWidget* client);

    void ShowZoom(const std::string& caption);
    void ShowWarning(bool shown);
    // The legend stays at the map box's top right end.
    void FollowMapBox(ClientStretch& stretch) const;

  private:
    QLabel* zoom_ = nullptr;
    QLabel* warning_ = nullptr;
    QLabel* legend_ = nullptr;
    QWidget* line_ = nullptr;
};

}  // namespace zmap
