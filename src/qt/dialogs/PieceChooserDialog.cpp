/*
 * Builds one chooser dialog for three purposes: replacing a piece, filling a selection and finding
 * a piece. All share a line of text on top, one or two piece lists and the Ok and Cancel buttons.
 * Each list entry carries its slot number as data, and from() and to() read the choice from there
 * and not from the entry's position. The second constructor builds on the first for Replace and
 * rewrites the top line whenever either list changes.
 */
#include "qt/dialogs/PieceChooserDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "editing/Palette.h"
#include "model/TileCatalogue.h"
#include "qt/system/CanvasImage.h"
#include "view/Pictures.h"

namespace zmap {

namespace {

constexpr int kIconSize = 24;  // the tallest pictures are scaled down to fit the list's rows

QIcon PieceIcon(const zmap::Canvas& picture) {
    // A slot without a picture still gets its entry, with the name alone.
    if (picture.IsNull()) {
        return {};
    }
    // A copy: the wrapped image is valid only while the canvas lives unchanged.
    const QPixmap pixmap = QPixmap::fromImage(zmap::WrapCanvas(picture).copy());
    // The picture is fitted into 24 by 24 with its proportions kept: 16 by 32 becomes 12 by 24,
    // and 8 by 8 grows to 24 by 24. The fast transformation does not smooth, so pixel edges stay
    // sharp.
    return QIcon(pixmap.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::FastTransformation));
}

// The lists store slots as int and this narrows them back. A list without any entry would read as
// 0.
int16_t SlotIn(const QComboBox* list) {
    return static_cast<int16_t>(list->currentData().toInt());
}

}  // namespace

PieceChooserDialog::PieceChooserDialog(Purpose purpose, const zmap::Pictures& pictures,
                                       int16_t preselected, const std::string& where,
                                       QWidget* parent)
    : QDialog(parent), purpose_(purpose) {
    form_ = new QFormLayout(this);
    whereLine_ = new QLabel(QString::fromStdString(where), this);
    whereLine_->setObjectName(QStringLiteral("Lbl_ActsWhere"));
    form_->addRow(whereLine_);
    // Each case must set to_, because to() uses it without a check. from_ stays null except for
    // Replace.
    switch (purpose) {
        case Purpose::Replace:
            setObjectName(QStringLiteral("Form_ReplaceTiles"));
            setWindowTitle(QStringLiteral("Replace Tiles"));
            from_ = NewPieceList("Drop_ReplaceFrom", true, pictures, preselected);
            // The replacement starts as the empty cell, so accepting at once would clear the
            // preselected piece.
            to_ = NewPieceList("Drop_ReplaceWith", true, pictures, kEmptyCell);
            form_->addRow(QStringLiteral("Replace:"), from_);
            form_->addRow(QStringLiteral("With:"), to_);
            break;
        case Purpose::Fill:
            setObjectName(QStringLiteral("Form_FillSelection"));
            setWindowTitle(QStringLiteral("Fill Selection"));
            // This list has no empty entry, so a preselected empty cell is not found and the first
            // piece is chosen instead.
            to_ = NewPieceList("Drop_FillWith", false, pictures, preselected);
            form_->addRow(QStringLiteral("Fill with:"), to_);
            break;
        case Purpose::Find:
            setObjectName(QStringLiteral("Form_FindPiece"));
            setWindowTitle(QStringLiteral("Find Piece"));
            to_ = NewPieceList("Drop_FindPiece", false, pictures, preselected);
            form_->addRow(QStringLiteral("Find:"), to_);
            break;
    }
    // Rows are appended in order, so the buttons must be added after the lists to stand at the
    // bottom.
    AddButtons();
}

PieceChooserDialog::PieceChooserDialog(const zmap::Pictures& pictures, int16_t from, int16_t to,
                                       ReplaceCaption caption, QWidget* parent)
    : PieceChooserDialog(Purpose::Replace, pictures, from, std::string(), parent) {
    // findData gives -1 for a piece that is not listed, and max turns that into entry 0, the empty
    // cell. The index is set before the signals are connected, so the caption is not asked for
    // yet.
    to_->setCurrentIndex(std::max(0, to_->findData(static_cast<int>(to))));
    caption_ = std::move(caption);
    const auto follow = [this] { ShowReplaceCaption(); };
    connect(from_, &QComboBox::currentIndexChanged, this, follow);
    connect(to_, &QComboBox::currentIndexChanged, this, follow);
    // The signals report only later changes, so the first text has to be set by hand.
    ShowReplaceCaption();
}

void PieceChooserDialog::AddButtons() {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    // Enter accepts wherever the focus is in the dialog; a list's own popup takes it first.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form_->addRow(buttons);
}

void PieceChooserDialog::ShowReplaceCaption() {
    // Calling an empty std::function throws, so without a caption the line keeps the text it was
    // made with.
    if (caption_) {
        whereLine_->setText(QString::fromStdString(caption_(from(), to())));
    }
}

// Positions and slots differ, as unselectable slots are left out: without the empty entry, if slot
// 1 were skipped, slot 2 would stand at position 1. Any lookup therefore has to go through the
// stored data.
QComboBox* PieceChooserDialog::NewPieceList(const char* name, bool withEmpty,
                                            const zmap::Pictures& pictures, int16_t preselected) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setIconSize(QSize(kIconSize, kIconSize));
    list->setMaxVisibleItems(16);
    if (withEmpty) {
        // Stored as int like the slots below, so that findData, which is also given an int,
        // compares equal types.
        list->addItem(QStringLiteral("Empty cell"), static_cast<int>(kEmptyCell));
    }
    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        if (!zmap::IsSelectable(slot)) {
            continue;  // a piece without a tile code can be neither saved nor exported
        }
        const std::string_view pieceName = zmap::PieceName(slot);
        // The name is a string_view and need not end in a zero byte, so its length is passed
        // along.
        list->addItem(PieceIcon(pictures.tile[static_cast<std::size_t>(slot)]),
                      QString::fromUtf8(pieceName.data(), static_cast<qsizetype>(pieceName.size())),
                      slot);
    }
    const int index = list->findData(static_cast<int>(preselected));
    // A preselected piece that is not in the list falls back to the first entry, so the dialog
    // opens with something chosen.
    list->setCurrentIndex(index >= 0 ? index : 0);
    return list;
}

// Fill and Find have no such list and report the empty cell here.
int16_t PieceChooserDialog::from() const {
    return from_ != nullptr ? SlotIn(from_) : kEmptyCell;
}

int16_t PieceChooserDialog::to() const {
    return SlotIn(to_);
}

}  // namespace zmap
