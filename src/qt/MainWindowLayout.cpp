// The layout of the main window at its default size: every control at its designed place and
// size, named as the window's handlers and the tests know it (qt/ClientStretch moves the ones
// that follow the map box in a larger window).
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "editing/Palette.h"
#include "editing/PiecePicking.h"
#include "model/TileCatalogue.h"
#include "pictures/PictureLoader.h"
#include "qt/CaptionFrame.h"
#include "qt/ClickableLabel.h"
#include "qt/MainWindow.h"
#include "qt/PaletteLayout.h"
#include "qt/SelectionRing.h"
#include "qt/WidgetPlacement.h"
#include "view/Backgrounds.h"

namespace zmap {

using placement::Place;
using placement::PlaceAt;

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
// How much of a code-less slot shows: enough to recognise the picture, little enough to read as
// unusable.
constexpr double kUnusableSlotOpacity = 0.35;

QLabel* NewLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A red, underlined caption: the palette group headings and the warp panel's labels.
QLabel* NewRedLabel(const char* text, QWidget* parent) {
    QLabel* label = NewLabel(text, parent);
    placement::SetTextColour(label, kRed);
    placement::SetUnderlined(label);
    return label;
}

QComboBox* NewList(const QStringList& items, bool editable, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setEditable(editable);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

QStringList Items(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items) {
        list.append(QString::fromLatin1(item));
    }
    return list;
}

// The background names as the map view knows them.
QStringList BackgroundNames() {
    QStringList names;
    for (const zmap::NamedBackground& entry : zmap::kBackgrounds) {
        names.append(
            QString::fromLatin1(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
    }
    return names;
}

const QStringList kMapTypes = Items({"Normal", "Water", "Gorvak", "Hornblast"});
const QStringList kWarpTypes = Items({"Pipe - Down", "Pipe - Left", "Vine", "Open Air"});
const QStringList kTransitions = Items({"Fade To Black", "Fade To White", "Effect", "None"});

// A stand-in tool face for a picture that is missing: a grey button with a short word.
QPixmap DrawnToolFace(int index, bool pressed) {
    static constexpr const char* kWords[] = {"Build", "Edit", "Zoom +", "Zoom -"};
    QPixmap face(51, 20);
    face.fill(QColor(212, 208, 200));
    QPainter painter(&face);
    painter.setPen(pressed ? QColor(64, 64, 64) : Qt::white);
    painter.drawLine(0, 0, 50, 0);
    painter.drawLine(0, 0, 0, 19);
    painter.setPen(pressed ? Qt::white : QColor(64, 64, 64));
    painter.drawLine(50, 0, 50, 19);
    painter.drawLine(0, 19, 50, 19);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPointSizeF(7.0);
    painter.setFont(font);
    painter.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, 51, 20), Qt::AlignCenter,
                     QString::fromLatin1(kWords[index]));
    return face;
}

}  // namespace

void MainWindow::BuildViewLabels(QWidget* client) {
    mapLabel_ = Place(NewLabel(" Map:", client), "Lbl_Map", 96, 0, 80, 16);
    warning_ =
        Place(NewLabel("Warning: Map Will Look Better In-Game, Regardless Of Backcolor", client),
              "Lbl_AppearanceWarning", 176, 0, 400, 16);
    placement::SetTextColour(warning_, kRed);
    warning_->hide();

    QLabel* key = Place(NewLabel("Top Of Calculators Screen", client), "Lbl_BlueLineKey", 616, 0,
                        kClientWidth - 616, 16);
    placement::SetTextColour(key, kBlue);
    // The legend's line from (584, 8) to (608, 8), one pixel high.
    auto* line = Place(new QWidget(client), "Line_CalcTop", 584, 8, 25, 1);
    line->setAutoFillBackground(true);
    QPalette blue = line->palette();
    blue.setColor(QPalette::Window, kBlue);
    line->setPalette(blue);

    // A note kept with the window's design and never shown: the names of the flame codes, of
    // which only 121 has a palette slot.
    auto* note = new QPlainTextEdit(client);
    note->setObjectName(QStringLiteral("Text1"));
    note->setPlainText(
        QStringLiteral("121 - eFlameCW45\n122 - eFlameCW315\n123 - eFlameCW225\n"
                       "124 - eFlameCW135\n125 - eFlameCCW45\n126 - eFlameCCW315\n"
                       "127 - eFlameCCW225\n128 - eFlameCCW135\n"));
    note->hide();
}

void MainWindow::BuildPalette(QWidget* client) {
    for (const zmap::PanelPlace& info : zmap::PanelPlaces()) {
        auto* frame = new CaptionFrame(
            QString::fromUtf8(info.caption.data(), static_cast<qsizetype>(info.caption.size())),
            client);
        frame->setObjectName(QString::fromUtf8(info.objectName.data(),
                                               static_cast<qsizetype>(info.objectName.size())));
        frame->setGeometry(info.x, info.y, info.width, info.height);
        frame->setMouseTracking(true);
        frame->installEventFilter(this);
        (info.panel == zmap::Panel::Pieces ? pieces_ : enemies_) = frame;
    }
    for (const zmap::HeadingPlace& heading : zmap::HeadingPlaces()) {
        QWidget* panel = heading.panel == zmap::Panel::Pieces ? pieces_ : enemies_;
        const std::string caption(heading.caption);
        PlaceAt(NewRedLabel(caption.c_str(), panel), "", heading.x, heading.y);
    }

    // The highlight ring lies behind the selected slot; it moves between the panels with it.
    ring_ = new SelectionRing(pieces_);
    ring_->setObjectName(QStringLiteral("Sel"));
    ring_->move(-100, -100);

    for (int slot = 0; slot < zmap::kSlotCount; ++slot) {
        const zmap::SlotPlace& place = zmap::SlotPlaces()[static_cast<std::size_t>(slot)];
        auto* tile = new ClickableLabel(place.panel == zmap::Panel::Pieces ? pieces_ : enemies_);
        tile->setObjectName(QStringLiteral("Tile_%1").arg(slot));
        tile->setProperty("index", slot);
        tile->setAlignment(Qt::AlignCenter);
        const zmap::Canvas& picture = pictures_.tile[slot];
        if (!picture.IsNull()) {
            tile->setPixmap(QPixmap::fromImage(zmap::WrapCanvas(picture).copy()));
        }
        const zmap::PaletteBox box = zmap::SlotBox(slot, false);
        tile->setGeometry(box.x, box.y, box.width, box.height);
        tile->setMouseTracking(true);
        tile->installEventFilter(this);
        tile->setToolTip(QString::fromStdString(zmap::PieceToolTip(slot)));
        if (!zmap::IsSelectable(slot)) {
            // Dimmed as it is drawn: the picture itself and the hover hint stay as they are.
            auto* dim = new QGraphicsOpacityEffect(tile);
            dim->setOpacity(kUnusableSlotOpacity);
            tile->setGraphicsEffect(dim);
        }
        connect(tile, &ClickableLabel::clicked, this, [this, slot] { TileClicked(slot); });
        tiles_[slot] = tile;
    }

    // " W" over the white colour piece; a click on it is a click on that slot.
    const zmap::SlotPlace& whitePlace = zmap::SlotPlaces()[kWhiteSlot];
    auto* white = new ClickableLabel(pieces_);
    white->setText(QStringLiteral(" W"));
    white->setTextFormat(Qt::PlainText);
    white->setAttribute(Qt::WA_TranslucentBackground);
    Place(white, "Lbl_WHITE", whitePlace.x, whitePlace.y, 17, 17);
    white->setToolTip(QString::fromStdString(zmap::PieceToolTip(kWhiteSlot)));
    connect(white, &ClickableLabel::clicked, this, [this] { TileClicked(kWhiteSlot); });
    white_ = white;
}

void MainWindow::LoadToolFaces() {
    static constexpr const char* kNames[] = {"build", "edit", "zoomin", "zoomout"};
    for (int i = 0; i < 4; ++i) {
        const QString stem = QStringLiteral(":/tools/%1_").arg(QString::fromLatin1(kNames[i]));
        toolPressed_[i] = QPixmap(stem + QStringLiteral("pressed.png"));
        toolReleased_[i] = QPixmap(stem + QStringLiteral("released.png"));
        if (toolPressed_[i].isNull()) {
            toolPressed_[i] = DrawnToolFace(i, true);
        }
        if (toolReleased_[i].isNull()) {
            toolReleased_[i] = DrawnToolFace(i, false);
        }
    }
}

void MainWindow::BuildTools(QWidget* client) {
    LoadToolFaces();
    toolsFrame_ =
        Place(new CaptionFrame(QStringLiteral("Tools:"), client), "Frm_Tools", 8, 176, 81, 121);
    toolsFrame_->setMouseTracking(true);
    toolsFrame_->installEventFilter(this);
    for (int i = 0; i < 4; ++i) {
        auto* tool = new ClickableLabel(toolsFrame_);
        tool->setObjectName(QStringLiteral("Tool_%1").arg(i));
        tool->setProperty("index", i);
        tool->setGeometry(16, 16 + 24 * i, 51, 20);
        tool->setPixmap(toolReleased_[i]);
        tool->setMouseTracking(true);
        tool->installEventFilter(this);
        connect(tool, &ClickableLabel::pressed, this,
                [this, i] { toolButtons_[i]->setPixmap(toolPressed_[i]); });
        connect(tool, &ClickableLabel::released, this,
                [this, i] { toolButtons_[i]->setPixmap(toolReleased_[i]); });
        connect(tool, &ClickableLabel::clicked, this,
                [this, i](Qt::KeyboardModifiers modifiers) { ToolClicked(i, modifiers); });
        toolButtons_[i] = tool;
    }
}

void MainWindow::BuildOptions(QWidget* client) {
    optionsFrame_ =
        Place(new CaptionFrame(QStringLiteral("Options:"), client), "Frm_Options", 8, 10, 81, 161);
    optionsFrame_->setMouseTracking(true);
    optionsFrame_->installEventFilter(this);
    QWidget* frame = optionsFrame_;

    PlaceAt(NewLabel("BG Color:", frame), "Lbl_MagBGColor", 8, 13);
    backColour_ = Place(NewList(BackgroundNames(), true, frame), "Drop_MapBGColor", 8, 25, 65, 21);
    PlaceAt(NewLabel("Map Type:", frame), "Lbl_MapType", 8, 48);
    mapType_ = Place(NewList(kMapTypes, true, frame), "Drop_MapType", 8, 61, 65, 21);
    PlaceAt(NewLabel("Time Allotted:", frame), "Lbl_MapTime", 8, 84);
    time_ = Place(new QLineEdit(QStringLiteral("400"), frame), "Txt_Time", 8, 96, 57, 19);
    PlaceAt(NewLabel("Map Name:", frame), "Lbl_MapName", 8, 117);
    mapName_ =
        Place(new QLineEdit(QStringLiteral("untitled"), frame), "Txt_MapName", 8, 131, 57, 19);
    mapName_->setMaxLength(8);
    for (QLineEdit* box : {time_, mapName_}) {
        box->setMouseTracking(true);
        box->installEventFilter(this);
    }

    // The background list's text chooses the map's background; the name box is the
    // on-calculator name the export writes.
    state_.options.background = backColour_->currentText().toStdString();
    connect(backColour_, &QComboBox::editTextChanged, this, [this](const QString& text) {
        const zmap::WindowState::Change change(state_);
        state_.options.background = text.toStdString();
    });
    state_.options.calcName = mapName_->text().toStdString();
    connect(mapName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const zmap::WindowState::Change change(state_);
        state_.options.calcName = text.toStdString();
    });

    // Typing in either list, choosing from it, or scrolling its open list changes the map.
    for (QComboBox* list : {backColour_, mapType_}) {
        // The lists keep their four items and the text as typed: no completion, no case-blind
        // match, nothing inserted on Enter. Qt's editable list also picks an item and reports
        // it activated when editing ends (Enter, focus leaving); that is no choice of the user,
        // so the line edit's end of editing is not handed to the list at all.
        list->setCompleter(nullptr);
        list->setInsertPolicy(QComboBox::NoInsert);
        QObject::disconnect(list->lineEdit(), &QLineEdit::returnPressed, list, nullptr);
        QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
        const auto changed = [this] { zmap::OptionListChanged(document_); };
        connect(list, &QComboBox::activated, this, changed);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, changed);
        if (QScrollBar* scroll = list->view()->verticalScrollBar()) {
            connect(scroll, &QScrollBar::valueChanged, this, changed);
        }
    }
}

void MainWindow::BuildWarpPanel(QWidget* client) {
    warpFrame_ = Place(new CaptionFrame(QStringLiteral("Pipes / Warps / Vines / Misc:"), client),
                       "Frm_WarpVine", 552, 304, 193, 249);
    warpFrame_->setMouseTracking(true);
    warpFrame_->installEventFilter(this);
    QWidget* frame = warpFrame_;

    PlaceAt(NewRedLabel("Add A New Warp:", frame), "Lbl_AddWarp", 8, 24);
    auto* add =
        Place(new QPushButton(QStringLiteral("Add"), frame), "Btn_AddWarp", 104, 24, 41, 17);
    QPalette face = add->palette();
    face.setColor(QPalette::Button, Qt::white);
    add->setPalette(face);

    QLabel* properties = NewRedLabel("Warp Properties:", frame);
    QFont larger = properties->font();
    larger.setPointSizeF(larger.pointSizeF() + 2.0);
    properties->setFont(larger);
    PlaceAt(properties, "Lbl_WarpProps", 8, 48);

    PlaceAt(NewRedLabel("Type:", frame), "Lbl_WarpType", 8, 64);
    Place(NewList(kWarpTypes, false, frame), "Drop_WarpType", 8, 80, 177, 21)->setEnabled(false);
    PlaceAt(NewRedLabel("Transition:", frame), "Lbl_WarpTransition", 8, 112);
    Place(NewList(kTransitions, false, frame), "Drop_WarpTrans", 8, 128, 177, 21)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("Zandu's New Coordinates:", frame), "Lbl_NewCoords", 8, 160);
    PlaceAt(NewRedLabel("X:", frame), "Lbl_WarpX", 8, 176);
    Place(new QLineEdit(QStringLiteral("1"), frame), "Txt_NewWarpX", 24, 176, 41, 19)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("Y:", frame), "Lbl_WarpY", 72, 176);
    Place(new QLineEdit(QStringLiteral("1"), frame), "Txt_NewWarpY", 88, 176, 41, 19)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("New Map BG:", frame), "Lbl_WarpNewBG", 8, 200);
    Place(NewList(BackgroundNames(), false, frame), "Drop_NewBg", 8, 216, 81, 21)
        ->setEnabled(false);
    PlaceAt(NewRedLabel("New Map Type:", frame), "Lbl_WarpNewType", 104, 200);
    Place(NewList(kMapTypes, false, frame), "Drop_NewType", 104, 216, 81, 21)->setEnabled(false);
}

void MainWindow::BuildStatusBar(QWidget* client) {
    auto* bar = Place(new QWidget(client), "StatusBar", 0, 560, 753, 20);
    bar->setAutoFillBackground(true);
    QPalette white = bar->palette();
    white.setColor(QPalette::Window, Qt::white);
    bar->setPalette(white);
    // The hint's box leaves room for the piece under the pointer; the longest hint still fits.
    status_ = Place(NewLabel("", bar), "Lbl_Status", 0, 0, 513, 17);
    piece_ = Place(NewLabel("", bar), "Lbl_Piece", 520, 0, 113, 17);
    xyPos_ = Place(NewLabel("", bar), "Lbl_XYPos", 640, 0, 105, 17);
}

}  // namespace zmap
