#include "qt/panels/OptionsPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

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

    // The background list's text chooses the map's background; the name box is the
    // on-calculator name the export writes.
    connect(backColour_, &QComboBox::editTextChanged, this, &OptionsPanel::backgroundTextChanged);
    connect(mapName_, &QLineEdit::textChanged, this, &OptionsPanel::calcNameChanged);

    // Typing in either list, choosing from it, or scrolling its open list changes the map.
    for (QComboBox* list : {backColour_, mapType_}) {
        // The lists keep their four items and the text as typed: no completion, no case-blind
        // match, nothing inserted on Enter. Qt's editable list also picks an item and reports
        // it activated when editing ends (Enter, focus leaving); that is no choice of the user,
        // so the line edit's end of editing is not handed to the list at all.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        connect(list, &QComboBox::activated, this, &OptionsPanel::listChangedByUser);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, &OptionsPanel::listChangedByUser);
        if (QScrollBar* scroll = list->view()->verticalScrollBar()) {
            connect(scroll, &QScrollBar::valueChanged, this, &OptionsPanel::listChangedByUser);
        }
    }
}

QString OptionsPanel::BackgroundText() const {
    return backColour_->currentText();
}

QString OptionsPanel::CalcName() const {
    return mapName_->text();
}

zmap::MapOptions OptionsPanel::Typed() const {
    return {mapName_->text().toStdString(), mapType_->currentText().toStdString(),
            time_->text().toStdString(), backColour_->currentText().toStdString()};
}

void OptionsPanel::Show(const zmap::MapOptions& options) {
    mapName_->setText(QString::fromStdString(options.calcName));
    mapType_->setCurrentText(QString::fromStdString(options.mapType));
    time_->setText(QString::fromStdString(options.time));
    backColour_->setCurrentText(QString::fromStdString(options.background));
}

}  // namespace zmap
