#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "model/Document.h"
#include "qt/toolwindows/KeepsKeys.h"
#include "raster/Canvas.h"
#include "view/CalcScreen.h"
#include "view/Pictures.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QAction;

namespace zmap {

// The "Calculator Screen" tool window: what the calculator's screen shows of the level, in its
// four greys or in colour, each pixel 1 to 4 times as large (3 to begin with: 480 x 300). Its
// first column follows the pointer over the map once the pointer has rested on a column for a
// moment (five columns left of the pointer's, held inside the level; see ScreenFollow), so a
// pointer on its way across the map to this window leaves it where it was; it stays while the
// pointer is elsewhere. Left and Right move it by a column, Home and End to the level's ends;
// every other key goes on to the map. It composes its picture only when the document reports a
// change of the cells, or its column, background, scale or greys change.
class CalcScreenPreview : public QWidget, public KeepsKeys {
    Q_OBJECT

  public:
    CalcScreenPreview(zmap::Document& document, const zmap::Pictures& pictures, QWidget* parent);
    ~CalcScreenPreview() override;

    // What the map shows now: the column under the pointer while it is over the map (nothing
    // while it is elsewhere), and the map's background colour. The screen moves once the
    // pointer has rested on another column.
    void Follow(std::optional<int> pointerColumn, zmap::Pixel background);

    // Left, Right, Home and End without modifiers.
    bool KeepsKey(const QKeyEvent& key) const override;

    // The screen's first column, scale and greys or colour.
    const zmap::ScreenOptions& Options() const { return options_; }
    void SetScale(int scale);
    void SetColour(bool colour);
    void SetColumn(int column);

    // Called when the first column, the scale or the greys change (for the map's frame and for
    // what is remembered).
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // Its context menu's "Save Sheet..." asks for the sheet of the screens met every 10 columns,
    // with this window's scale and greys or colour on the map's background; save writes it.
    using SheetSaver = std::function<void(int scale, bool colour, zmap::Pixel background)>;
    void SetSheetSaver(SheetSaver save) { saveSheet_ = std::move(save); }

    // The picture as it is shown, composed if out of date (for the window and its tests).
    const zmap::Canvas& Picture();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    class Surface;

    void MarkStale();
    void ShowOptions();

    zmap::Document& document_;
    const zmap::Pictures& pictures_;
    std::function<void()> changed_;
    SheetSaver saveSheet_;
    int subscription_ = 0;

    zmap::ScreenOptions options_{.column = 0, .scale = 3, .colour = false};
    zmap::Pixel background_ = zmap::Rgb(255, 255, 255);
    zmap::ScreenFollow follow_;
    QTimer rest_;  // the pointer's rest on a column
    zmap::Canvas picture_;
    bool stale_ = true;

    QComboBox* scale_ = nullptr;
    QCheckBox* colour_ = nullptr;
    QLabel* columns_ = nullptr;
    QAction* sheet_ = nullptr;
    Surface* surface_ = nullptr;
};

}  // namespace zmap
