#pragma once

#include <QString>

#include "model/MapOptions.h"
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

    // Shows the map's options; a control that shows its text already is left as it is (its
    // cursor and its undo too).
    void Show(const zmap::MapOptions& options);

  signals:
    // A control shows another text, whoever put it there (Shown), or the user edited it
    // (ByUser): typed into it, chose from a list, or scrolled a list's open list.
    void optionEdited(zmap::MapOption option, const QString& text, zmap::OptionEdit edit);

  private:
    QComboBox* backColour_ = nullptr;
    QComboBox* mapType_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* mapName_ = nullptr;
};

}  // namespace zmap
