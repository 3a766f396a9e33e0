#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;

namespace zmap {

struct Pictures;

// The question of Edit > Replace Tiles… and Edit > Fill Selection: which piece (with its
// picture and its name) to replace with which, or which to fill with. Replace offers the empty
// cell on both sides; Fill offers the pieces only. The slots without a tile code are never
// offered. The window only asks; the caller acts when it is accepted.
class PieceChooserDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Purpose { Replace, Fill };

    PieceChooserDialog(Purpose purpose, const zmap::Pictures& pictures, int16_t preselected,
                       QWidget* parent);

    Purpose purpose() const { return purpose_; }
    // The piece to replace (Replace only) and the piece to write; -1 is the empty cell.
    int16_t from() const;
    int16_t to() const;

  private:
    QComboBox* NewPieceList(const char* name, bool withEmpty, const zmap::Pictures& pictures,
                            int16_t preselected);

    Purpose purpose_;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
};

}  // namespace zmap
