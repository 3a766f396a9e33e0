#pragma once

#include <QDialog>
#include <cstdint>

#include "editing/Builders.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace zmap {

class Document;
class Dialogs;
struct ToolState;

// The ground or ceiling builder: a small fixed dialog, modal to the main window, that asks for a
// height of 1..15 rows and fills that strip of every column with the palette's piece as it was
// when the builder opened, which it names. The height has the focus and shows its value from
// the start; Enter is Ok and Esc Cancel. Without a piece it says so and Ok is disabled. It
// deletes itself when closed, so the next opening starts from the start texts.
class BuilderDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 149;

    // The piece is taken from tools now; a piece chosen later does not change what it builds.
    BuilderDialog(zmap::Strip strip, zmap::Document& document, const zmap::ToolState& tools,
                  zmap::Dialogs& dialogs, QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowHeight(int height);
    void BuildAndClose();

    zmap::Strip strip_;
    zmap::Document& document_;
    int16_t piece_;  // the palette's piece when the builder opened
    zmap::Dialogs& dialogs_;
    QLabel* step2_ = nullptr;
    QScrollBar* height_ = nullptr;
};

}  // namespace zmap
