#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "model/Block.h"
#include "model/Document.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/PieceMarks.h"
#include "view/ViewState.h"

namespace zmap {

// The "Level Overview" tool window: the whole level at 2 x 2 pixels a cell on the map's
// background colour, with a frame around the cells the map box shows. It redraws its cells
// only when the document reports a change of them (or the background changes), and its frame
// only when the view moves; nothing while nothing changes. A left press or drag on it asks for
// the map view to be centred on the cell under the pointer.
class LevelOverview : public QWidget {
    Q_OBJECT

  public:
    using CentreRequest = std::function<void(int column, int row)>;

    LevelOverview(zmap::Document& document, const zmap::Pictures& pictures, CentreRequest centreOn,
                  QWidget* parent);
    ~LevelOverview() override;

    // What the map shows now; the window repaints only when either differs from the last.
    void ShowView(const zmap::ViewState& view, zmap::Pixel background);
    // The selected cells, tinted and framed over the cells as the document holds them (a move
    // drag shows in the map box alone until the drop); repaints only when it differs.
    void ShowSelection(const std::optional<zmap::CellArea>& selected);
    // Find Piece's marking; the window repaints only when it differs from the last.
    void ShowMarks(const zmap::PieceMarks& marks);

    // The picture as it is shown, composed if out of date (for the window and its tests).
    const zmap::Canvas& Picture();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void CentreOn(QPointF at);

    zmap::Document& document_;
    const zmap::Pictures& pictures_;
    CentreRequest centreOn_;
    int subscription_ = 0;

    zmap::ViewState view_;
    zmap::Pixel background_ = zmap::Rgb(255, 255, 255);
    std::optional<zmap::CellArea> selected_;
    zmap::PieceMarks marks_;
    zmap::Canvas cells_;    // the level's cells, without the frame
    zmap::Canvas picture_;  // cells_ with the frame
    bool cellsStale_ = true;
    bool pictureStale_ = true;
};

}  // namespace zmap
