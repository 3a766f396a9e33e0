#pragma once

#include <QString>

#include "commands/MapOptionsMemory.h"
#include "qt/panels/CaptionFrame.h"

class QComboBox;
class QLineEdit;

namespace zmap {

class HoverHints;

// The panel `Frm_Options` ("Options:"): the background list Drop_MapBGColor, the map type list
// Drop_MapType, the time box Txt_Time and the on-calculator name box Txt_MapName. The lists keep
// their four items and the text as typed.
class OptionsPanel : public CaptionFrame {
    Q_OBJECT

  public:
    // The frame, the time box and the name box show their hover hints through hints.
    OptionsPanel(QWidget* client, HoverHints& hints);

    QString BackgroundText() const;
    QString CalcName() const;

    // The options as typed, and showing others as if typed (no signal of a user's change).
    zmap::MapOptions Typed() const;
    void Show(const zmap::MapOptions& options);

  signals:
    void backgroundTextChanged(const QString& text);
    void calcNameChanged(const QString& text);
    // A change of either list by the user: typed into, chosen from, or its open list scrolled.
    void listChangedByUser();

  private:
    QComboBox* backColour_ = nullptr;
    QComboBox* mapType_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* mapName_ = nullptr;
};

}  // namespace zmap
