#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QFormLayout;
class QLabel;

namespace zmap {

struct Pictures;

// The question of Edit > Replace Tiles…, Edit > Fill Selection and Edit > Find Piece…: which
// piece (with its picture and its name) to replace with which, which to fill with, or which to
// find. Replace offers the empty cell on both sides; Fill and Find offer the pieces only. The
// slots without a tile code are never offered. A line above the lists says where the command
// acts ("in the whole level"); for Replace it says how many cells the chosen pair will change
// ("Replace 50 cells in the whole level") and follows every change of either list. Enter
// accepts. The window only asks; the caller acts when it is accepted.
class PieceChooserDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Purpose { Replace, Fill, Find };

    // The line over the lists for Replace: what a replace of from with `to` would do.
    using ReplaceCaption = std::function<std::string(int16_t from, int16_t to)>;

    // Fill and Find: the list starts on preselected, and the line says where.
    PieceChooserDialog(Purpose purpose, const zmap::Pictures& pictures, int16_t preselected,
                       const std::string& where, QWidget* parent);
    // Replace: the lists start on from and to, and the line is caption's.
    PieceChooserDialog(const zmap::Pictures& pictures, int16_t from, int16_t to,
                       ReplaceCaption caption, QWidget* parent);

    Purpose purpose() const { return purpose_; }
    // The piece to replace (Replace only) and the piece to write or find; -1 is the empty cell.
    int16_t from() const;
    int16_t to() const;

  private:
    QComboBox* NewPieceList(const char* name, bool withEmpty, const zmap::Pictures& pictures,
                            int16_t preselected);
    void AddButtons();
    void ShowReplaceCaption();

    Purpose purpose_;
    ReplaceCaption caption_;
    QFormLayout* form_ = nullptr;
    QLabel* whereLine_ = nullptr;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
};

}  // namespace zmap
