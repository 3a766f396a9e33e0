#include "qt/panels/OptionsPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <utility>

#include "qt/panels/HoverHints.h"
#include "qt/panels/PanelControls.h"
#include "qt/panels/WidgetPlacement.h"

namespace zmap {

using placement::Place;
using placement::PlaceAt;

OptionsPanel::OptionsPanel(QWidget* client, HoverHints& hints)
    : CaptionFrame(QStringLiteral("Options:"), client) {
    Place(this, "Frm_Options", 8, 10, 81, 161);
    setMouseTracking(true);

    PlaceAt(NewLabel("BG Color:", this), "Lbl_MagBGColor", 8, 13);
    backColour_ = Place(NewList(BackgroundNames(), true, this), "Drop_MapBGColor", 8, 25, 65, 21);
    PlaceAt(NewLabel("Map Type:", this), "Lbl_MapType", 8, 48);
    mapType_ = Place(NewList(MapTypeNames(), true, this), "Drop_MapType", 8, 61, 65, 21);
    PlaceAt(NewLabel("Time Allotted:", this), "Lbl_MapTime", 8, 84);
    time_ = Place(new QLineEdit(QStringLiteral("400"), this), "Txt_Time", 8, 96, 57, 19);
    PlaceAt(NewLabel("Map Name:", this), "Lbl_MapName", 8, 117);
    mapName_ =
        Place(new QLineEdit(QStringLiteral("untitled"), this), "Txt_MapName", 8, 131, 57, 19);
    mapName_->setMaxLength(8);
    for (QLineEdit* box : {time_, mapName_}) {
        box->setMouseTracking(true);
    }
    hints.Watch(this, zmap::HoverTarget::FrameBackground);
    hints.Watch(time_, zmap::HoverTarget::TimeBox);
    hints.Watch(mapName_, zmap::HoverTarget::MapNameBox);

    // Every text a control shows is its option's, and what the user does to a control is an
    // edit of it.
    const auto report = [this](zmap::MapOption option, zmap::OptionEdit edit) {
        return [this, option, edit](const QString& text) { emit optionEdited(option, text, edit); };
    };
    connect(mapName_, &QLineEdit::textChanged, this,
            report(zmap::MapOption::CalcName, zmap::OptionEdit::Shown));
    connect(mapName_, &QLineEdit::textEdited, this,
            report(zmap::MapOption::CalcName, zmap::OptionEdit::ByUser));
    connect(time_, &QLineEdit::textChanged, this,
            report(zmap::MapOption::Time, zmap::OptionEdit::Shown));
    connect(time_, &QLineEdit::textEdited, this,
            report(zmap::MapOption::Time, zmap::OptionEdit::ByUser));

    // Typing in either list, choosing from it, or scrolling its open list edits it.
    for (const auto& [list, option] : {std::pair{backColour_, zmap::MapOption::Background},
                                       std::pair{mapType_, zmap::MapOption::MapType}}) {
        // The lists keep their four items and the text as typed: no completion, no case-blind
        // match, nothing inserted on Enter. Qt's editable list also picks an item and reports
        // it activated when editing ends (Enter, focus leaving); that is no choice of the user,
        // so the line edit's end of editing is not handed to the list at all.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        connect(list, &QComboBox::editTextChanged, this, report(option, zmap::OptionEdit::Shown));
        const auto byUser = [this, list = list, option = option] {
            emit optionEdited(option, list->currentText(), zmap::OptionEdit::ByUser);
        };
        connect(list, &QComboBox::activated, this, byUser);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, byUser);
        if (QScrollBar* scroll = list->view()->verticalScrollBar()) {
            connect(scroll, &QScrollBar::valueChanged, this, byUser);
        }
    }
}

void OptionsPanel::Show(const zmap::MapOptions& options) {
    const auto showIn = [](QLineEdit* box, const std::string& text) {
        if (box->text() != QString::fromStdString(text)) {
            box->setText(QString::fromStdString(text));
        }
    };
    const auto showInList = [](QComboBox* list, const std::string& text) {
        if (list->currentText() != QString::fromStdString(text)) {
            list->setCurrentText(QString::fromStdString(text));
        }
    };
    showIn(mapName_, options.calcName);
    showInList(mapType_, options.mapType);
    showIn(time_, options.time);
    showInList(backColour_, options.background);
}

}  // namespace zmap
