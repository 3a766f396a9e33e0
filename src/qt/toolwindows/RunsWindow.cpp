/*
 * Builds a grid of checkable buttons, one per run rule, with pictures made by the map's own
 * drawing code. A click only sends runClicked with the button's index in Runs(); the window
 * changes no tool itself. The state comes back through ShowTools, which checks the chosen button
 * and shows or hides the window.
 */
#include "qt/toolwindows/RunsWindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "editing/Runs.h"
#include "editing/ToolEdit.h"
#include "model/Map.h"
#include "qt/system/CanvasImage.h"
#include "view/DrawMap.h"

namespace zmap {

namespace {

constexpr int kCell = 16;

// The run at its shortest, laid at the top-left of an empty level (a treetop over ground two
// rows below its top, for a short trunk), drawn at 100 % on white.
QPixmap RunPicture(const zmap::RunRule& rule, const zmap::Pictures& pictures) {
    // This level only gives the rule its ground to work from; the run's cells go into laid, so the
    // ground filled in here stays out of the picture.
    zmap::Map grid;
    grid.FillRows(3, zmap::kRows - 1, 0);
    const std::vector<zmap::RunCell> cells =
        zmap::RunCells(rule, {0, 0}, {0, 0}, grid, zmap::ToolBounds(std::nullopt));
    zmap::Map laid;
    int rows = 1, columns = 1;
    for (const zmap::RunCell& c : cells) {
        laid.Set(c.cell.row, c.cell.column, c.slot);
        // The size reaches one past the furthest cell: with cells down to row 2 and across to
        // column 1 it is 3 rows by 2 columns, a canvas 32 pixels wide and 48 high. Starting from 1
        // keeps it from being empty.
        rows = std::max(rows, c.cell.row + 1);
        columns = std::max(columns, c.cell.column + 1);
    }
    zmap::Canvas canvas(columns * kCell, rows * kCell, zmap::Rgb(255, 255, 255));
    zmap::DrawCells(laid, pictures, kCell, 0, 0, canvas);
    // The wrapped image uses the canvas's pixels, and the canvas ends with this function, hence
    // the copy.
    return QPixmap::fromImage(zmap::WrapCanvas(canvas).copy());
}

}  // namespace

RunsWindow::RunsWindow(const zmap::Pictures& pictures, std::function<void(QWidget*)> placeFirst,
                       QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::WindowDoesNotAcceptFocus),
      placeFirst_(std::move(placeFirst)) {
    setObjectName(QStringLiteral("RunsWindow"));
    setWindowTitle(QStringLiteral("Runs"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const std::span<const zmap::RunRule> runs = zmap::Runs();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("Run_%1").arg(i));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QPixmap picture = RunPicture(runs[i], pictures);
        button->setIcon(picture);
        button->setIconSize(picture.size());
        button->setText(QString::fromLatin1(runs[i].name));
        button->setToolTip(QString::fromLatin1(runs[i].name));
        button->setMinimumWidth(72);
        group->addButton(button, static_cast<int>(i));
        // Four buttons to a row: run 5 goes to row 1, column 1.
        layout->addWidget(button, static_cast<int>(i) / 4, static_cast<int>(i) % 4);
        buttons_.push_back(button);
    }
    // idClicked comes from clicks, not from setChecked, so ShowTools does not set off runClicked.
    connect(group, &QButtonGroup::idClicked, this, &RunsWindow::runClicked);
}

void RunsWindow::ShowTools(const zmap::ToolState& tools) {
    const bool shown = tools.currentTool == zmap::Tool::Run;
    const auto chosen = static_cast<std::size_t>(tools.chosenRun);
    // A negative chosenRun becomes a huge number in the cast and fails this test too; the checked
    // button then stays as it was.
    if (chosen < buttons_.size()) {
        buttons_[chosen]->setChecked(true);
    }
    if (shown == isVisible()) {
        return;
    }
    if (shown && !placed_) {
        // The window takes its real size first, so that placeFirst_ can work with it. Later
        // showings keep the place it has.
        adjustSize();
        placeFirst_(this);
        placed_ = true;
    }
    setVisible(shown);
}

}  // namespace zmap
