#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QComboBox;

namespace zmap {

struct Pictures;

// The question of Edit > Replace Tiles…, Edit > Fill Selection and Edit > Find Piece…: which
// piece (with its picture and its name) to replace with which, which to fill with, or which to
// find. Replace offers the empty cell on both sides; Fill and Find offer the pieces only. The
// slots without a tile code are never offered. A line above the lists says where the command
// acts ("in the whole level"). The window only asks; the caller acts when it is accepted.
class PieceChooserDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Purpose { Replace, Fill, Find };

    PieceChooserDialog(Purpose purpose, const zmap::Pictures& pictures, int16_t preselected,
                       const std::string& where, QWidget* parent);

    Purpose purpose() const { return purpose_; }
    // The piece to replace (Replace only) and the piece to write or find; -1 is the empty cell.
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
