#pragma once

#include <QDialog>

#include "editing/Builders.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace zmap {

class Document;
class Dialogs;
struct ToolState;

// The ground or ceiling builder: a small fixed tool window that asks for a height of 1..15 rows
// and fills that strip of every column with the selected palette slot. It keeps nothing but its
// controls; it deletes itself when closed, so the next opening starts from the start texts.
class BuilderDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 149;

    BuilderDialog(zmap::Strip strip, zmap::Document& document, const zmap::ToolState& tools,
                  zmap::Dialogs& dialogs, QWidget* parent);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowHeight(int height);
    void BuildAndClose();

    zmap::Strip strip_;
    zmap::Document& document_;
    const zmap::ToolState& tools_;
    zmap::Dialogs& dialogs_;
    QLabel* step2_ = nullptr;
    QScrollBar* height_ = nullptr;
};

}  // namespace zmap
