#include "qt/dialogs/PieceChooserDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "editing/Palette.h"
#include "model/TileCatalogue.h"
#include "qt/system/CanvasImage.h"
#include "view/Pictures.h"

namespace zmap {

namespace {

constexpr int kIconSize = 24;  // the tallest pictures are scaled down to fit the list's rows

QIcon PieceIcon(const zmap::Canvas& picture) {
    if (picture.IsNull()) {
        return {};
    }
    // A copy: the wrapped image is valid only while the canvas lives unchanged.
    const QPixmap pixmap = QPixmap::fromImage(zmap::WrapCanvas(picture).copy());
    return QIcon(pixmap.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::FastTransformation));
}

int16_t SlotIn(const QComboBox* list) {
    return static_cast<int16_t>(list->currentData().toInt());
}

}  // namespace

PieceChooserDialog::PieceChooserDialog(Purpose purpose, const zmap::Pictures& pictures,
                                       int16_t preselected, const std::string& where,
                                       QWidget* parent)
    : QDialog(parent), purpose_(purpose) {
    auto* form = new QFormLayout(this);
    auto* whereLine = new QLabel(QString::fromStdString(where), this);
    whereLine->setObjectName(QStringLiteral("Lbl_ActsWhere"));
    form->addRow(whereLine);
    switch (purpose) {
        case Purpose::Replace:
            setObjectName(QStringLiteral("Form_ReplaceTiles"));
            setWindowTitle(QStringLiteral("Replace Tiles"));
            from_ = NewPieceList("Drop_ReplaceFrom", true, pictures, preselected);
            to_ = NewPieceList("Drop_ReplaceWith", true, pictures, kEmptyCell);
            form->addRow(QStringLiteral("Replace:"), from_);
            form->addRow(QStringLiteral("With:"), to_);
            break;
        case Purpose::Fill:
            setObjectName(QStringLiteral("Form_FillSelection"));
            setWindowTitle(QStringLiteral("Fill Selection"));
            to_ = NewPieceList("Drop_FillWith", false, pictures, preselected);
            form->addRow(QStringLiteral("Fill with:"), to_);
            break;
        case Purpose::Find:
            setObjectName(QStringLiteral("Form_FindPiece"));
            setWindowTitle(QStringLiteral("Find Piece"));
            to_ = NewPieceList("Drop_FindPiece", false, pictures, preselected);
            form->addRow(QStringLiteral("Find:"), to_);
            break;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QComboBox* PieceChooserDialog::NewPieceList(const char* name, bool withEmpty,
                                            const zmap::Pictures& pictures, int16_t preselected) {
    auto* list = new QComboBox(this);
    list->setObjectName(QString::fromLatin1(name));
    list->setIconSize(QSize(kIconSize, kIconSize));
    list->setMaxVisibleItems(16);
    if (withEmpty) {
        list->addItem(QStringLiteral("Empty cell"), static_cast<int>(kEmptyCell));
    }
    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        if (!zmap::IsSelectable(slot)) {
            continue;  // a piece without a tile code can be neither saved nor exported
        }
        const std::string_view pieceName = zmap::PieceName(slot);
        list->addItem(PieceIcon(pictures.tile[static_cast<std::size_t>(slot)]),
                      QString::fromUtf8(pieceName.data(), static_cast<qsizetype>(pieceName.size())),
                      slot);
    }
    const int index = list->findData(static_cast<int>(preselected));
    list->setCurrentIndex(index >= 0 ? index : 0);
    return list;
}

int16_t PieceChooserDialog::from() const {
    return from_ != nullptr ? SlotIn(from_) : kEmptyCell;
}

int16_t PieceChooserDialog::to() const {
    return SlotIn(to_);
}

}  // namespace zmap
