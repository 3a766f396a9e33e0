#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zmap {

class Dialogs;
struct ConverterFields;

// The converter window: turns an old-format map program file into a calculator variable file
// without touching the editor's own map. A fixed tool window that keeps its texts between
// conversions and deletes itself when closed, so the next showing starts from the start texts.
class ConvertDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kWidth = 312;
    static constexpr int kHeight = 232;

    ConvertDialog(zmap::Dialogs& dialogs, QWidget* parent);

  private:
    zmap::ConverterFields Fields() const;
    void BrowseLoad();
    void BrowseSave();
    void Convert();
    void SetInputsEnabled(bool enabled);

    zmap::Dialogs& dialogs_;
    QLineEdit* loadPath_ = nullptr;
    QLineEdit* savePath_ = nullptr;
    QLineEdit* mapName_ = nullptr;
    QPushButton* browseLoad_ = nullptr;
    QPushButton* browseSave_ = nullptr;
    QPushButton* convert_ = nullptr;
};

}  // namespace zmap
