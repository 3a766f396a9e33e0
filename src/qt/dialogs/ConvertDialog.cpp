/*
 * Lays out a fixed four-step form and hands its texts to the conversion code. The widgets are the
 * only store of what was entered: each action reads them afresh through Fields into a
 * ConverterFields, and the browse actions write just their own path back. Convert passes
 * RunConversion a callback with which it can switch the inputs off and on.
 */
#include "qt/dialogs/ConvertDialog.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "commands/ConvertCommand.h"
#include "formats/OldMapConverter.h"
#include "platform/Dialogs.h"
#include "qt/panels/WidgetPlacement.h"
#include "qt/system/PathBytes.h"

namespace zmap {

namespace {

using placement::Place;

constexpr double kFieldPointSize = 9.75;    // the step labels and the text boxes
constexpr double kConvertPointSize = 12.0;  // the Convert! button
constexpr int kMapNameMaxLength = 8;        // on-calculator names have eight characters

// Changes only the size and keeps the rest of the widget's font. It returns the widget in its own
// type, so the call can wrap Place and still be assigned to a typed member.
template <typename W>
W* Sized(W* widget, double pointSize) {
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
    return widget;
}

QString FromStd(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

ConvertDialog::ConvertDialog(zmap::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form_Convert"));
    setWindowTitle(QStringLiteral("Convert A \"Super Zandu v1.2\" Map To QVX 89:"));
    // The dialog has to be created with new, and whoever keeps a pointer to it needs one that
    // clears itself, such as a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(kWidth, kHeight);

    // The default values of ConverterFields are the start texts, so they are changed there and not
    // here.
    const zmap::ConverterFields start;

    Sized(Place(new QLabel(QStringLiteral("Step 1: Choose A KT1.2 Map To Convert:"), this),
                "Lbl_Step1", 8, 8, 289, 17),
          kFieldPointSize);
    loadPath_ =
        Sized(Place(new QLineEdit(ShownPath(start.loadPath), this), "Txt_LoadPath", 8, 24, 265, 21),
              kFieldPointSize);
    browseLoad_ =
        Place(new QPushButton(QStringLiteral("..."), this), "Cmd_BrowseLoad", 272, 24, 33, 21);

    Sized(Place(new QLabel(QStringLiteral("Step 2: Choose A Place To Save QVX Map:"), this),
                "Lbl_Step2", 8, 56, 289, 17),
          kFieldPointSize);
    savePath_ =
        Sized(Place(new QLineEdit(ShownPath(start.savePath), this), "Txt_SavePath", 8, 72, 265, 24),
              kFieldPointSize);
    browseSave_ =
        Place(new QPushButton(QStringLiteral("..."), this), "Cmd_BrowseSave", 272, 72, 33, 21);

    Sized(Place(new QLabel(QStringLiteral("Step 3: Choose An On-calc Variable Name:"), this),
                "Lbl_Step3", 8, 104, 289, 17),
          kFieldPointSize);
    mapName_ =
        Sized(Place(new QLineEdit(FromStd(start.mapName), this), "Txt_MapName", 8, 120, 97, 24),
              kFieldPointSize);
    // setMaxLength also cuts a text that is already in the box, so a longer start name would lose
    // its end: "abcdefghi" would become "abcdefgh".
    mapName_->setMaxLength(kMapNameMaxLength);

    Sized(Place(new QLabel(QStringLiteral("Step 4: Convert!"), this), "Lbl_Step4", 8, 152, 289, 17),
          kFieldPointSize);
    convert_ = Sized(
        Place(new QPushButton(QStringLiteral("Convert!"), this), "Cmd_Convert", 8, 168, 297, 41),
        kConvertPointSize);

    // Stays empty: the conversion shows no progress.
    Place(new QWidget(this), "Pic_Progress", 8, 208, 297, 17);

    // No button is the default: Return in a text box must not start a browse or a conversion.
    for (QPushButton* button : {browseLoad_, browseSave_, convert_}) {
        // Push buttons inside a QDialog are auto-default unless told otherwise, so a new button
        // belongs in this list too.
        button->setAutoDefault(false);
    }
    connect(browseLoad_, &QPushButton::clicked, this, &ConvertDialog::BrowseLoad);
    connect(browseSave_, &QPushButton::clicked, this, &ConvertDialog::BrowseSave);
    connect(convert_, &QPushButton::clicked, this, &ConvertDialog::Convert);
}

zmap::ConverterFields ConvertDialog::Fields() const {
    zmap::ConverterFields fields;
    // The fields show paths as text; PathFromShown gives back a name that is not UTF-8.
    fields.loadPath = PathFromShown(loadPath_->text());
    fields.savePath = PathFromShown(savePath_->text());
    fields.mapName = mapName_->text().toStdString();
    return fields;
}

// The command works on a copy of all the fields, but only the load path is shown again; a change
// it made to another field would be dropped. If the path comes back unchanged, the box keeps the
// same text.
void ConvertDialog::BrowseLoad() {
    zmap::ConverterFields fields = Fields();
    zmap::BrowseLoad(fields, dialogs_);
    loadPath_->setText(ShownPath(fields.loadPath));
}

// The counterpart of BrowseLoad: the command also sees the load path and the map name, but only
// the save path is written back.
void ConvertDialog::BrowseSave() {
    zmap::ConverterFields fields = Fields();
    zmap::BrowseSave(fields, dialogs_);
    savePath_->setText(ShownPath(fields.savePath));
}

// The conversion gets the texts as they are at the click, so later typing cannot alter it. The
// callback uses this dialog, which must therefore live for as long as the callback may be called.
void ConvertDialog::Convert() {
    zmap::RunConversion(Fields(), dialogs_, [this](bool enabled) { SetInputsEnabled(enabled); });
}

// The casts give the list one element type, since line edits and buttons have no common type the
// compiler would deduce. An input added to the form has to be added here, or it stays usable while
// the others are disabled.
void ConvertDialog::SetInputsEnabled(bool enabled) {
    for (QWidget* input : {static_cast<QWidget*>(loadPath_), static_cast<QWidget*>(savePath_),
                           static_cast<QWidget*>(mapName_), static_cast<QWidget*>(browseLoad_),
                           static_cast<QWidget*>(browseSave_), static_cast<QWidget*>(convert_)}) {
        input->setEnabled(enabled);
    }
}

}  // namespace zmap
