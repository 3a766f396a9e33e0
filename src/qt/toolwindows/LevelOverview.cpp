/*
 * Draws the whole level small from two cached layers: the bare cells, and a copy of them with the
 * selection, marks and view frame on top. The Show methods and the document's notices just set a
 * stale flag and call update(); the drawing waits until paintEvent or another caller asks
 * Picture() for the result. Mouse input goes the other way, from a pixel to a cell to the centreOn
 * callback.
 */
#include "qt/toolwindows/LevelOverview.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "qt/system/CanvasImage.h"
#include "view/DrawPieceMarks.h"
#include "view/DrawSelection.h"
#include "view/OverviewRender.h"

namespace zmap {

LevelOverview::LevelOverview(zmap::Document& document, const zmap::Pictures& pictures,
                             CentreRequest centreOn, QWidget* parent)
    // It never takes the keyboard: the keys stay with the main window and its map.
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus),
      document_(document),
      pictures_(pictures),
      centreOn_(std::move(centreOn)) {
    setObjectName(QStringLiteral("LevelOverview"));
    setWindowTitle(QStringLiteral("Level Overview"));
    setFixedSize(zmap::kOverviewWidth, zmap::kOverviewHeight);
    // Qt no longer erases the widget before paintEvent, so the picture has to cover all of it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only a change of the cells makes the picture old; a hidden window repaints when shown.
    subscription_ = document_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kCellsChanged) != 0) {
            cellsStale_ = true;
            update();
        }
    });
}

LevelOverview::~LevelOverview() {
    // The document is still there: its owner deletes this window first.
    document_.Unsubscribe(subscription_);
}

// The background is part of the cells layer, so a new one costs a full redraw; a moved view costs
// only a new copy of the cells and what is drawn on it.
void LevelOverview::ShowView(const zmap::ViewState& view, zmap::Pixel background) {
    if (background != background_) {
        background_ = background;
        cellsStale_ = true;
        update();
    }
    if (!(view == view_)) {
        view_ = view;
        pictureStale_ = true;
        update();
    }
}

void LevelOverview::ShowSelection(const std::optional<zmap::CellArea>& selected) {
    if (selected != selected_) {
        selected_ = selected;
        pictureStale_ = true;
        update();
    }
}

void LevelOverview::ShowMarks(const zmap::PieceMarks& marks) {
    if (!(marks == marks_)) {
        marks_ = marks;
        pictureStale_ = true;
        update();
    }
}

const zmap::Canvas& LevelOverview::Picture() {
    if (cellsStale_) {
        cells_ = zmap::RenderOverviewCells(document_.Grid(), pictures_, background_);
        cellsStale_ = false;
        pictureStale_ = true;
    }
    if (pictureStale_) {
        // The old frame and tints cannot be taken off again, so each composition starts from the
        // clean cells.
        picture_ = cells_;
        if (selected_) {
            zmap::Selection selection;
            selection.area = selected_;
            zmap::DrawOverviewSelection(selection, zmap::kOverviewZoom, picture_);
        }
        zmap::DrawOverviewMarks(document_.Grid(), marks_, picture_);
        zmap::DrawOverviewFrame(view_, picture_);
        pictureStale_ = false;
    }
    return picture_;
}

void LevelOverview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), zmap::WrapCanvas(Picture()));
}

void LevelOverview::CentreOn(QPointF at) {
    // A drag may leave the widget and give negative positions: floor turns -0.5 into -1, where the
    // cast alone would give 0, a pixel inside.
    const zmap::OverviewCell cell = zmap::OverviewCellAt(static_cast<int>(std::floor(at.x())),
                                                         static_cast<int>(std::floor(at.y())));
    if (centreOn_) {
        centreOn_(cell.column, cell.row);
    }
}

void LevelOverview::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        CentreOn(event->position());
    }
    event->accept();
}

void LevelOverview::mouseMoveEvent(QMouseEvent* event) {
    // A move event has no button() of its own; buttons() holds those still down.
    if (event->buttons().testFlag(Qt::LeftButton)) {
        CentreOn(event->position());
    }
    event->accept();
}

}  // namespace zmap
