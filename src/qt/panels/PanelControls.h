#pragma once

#include <QColor>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QLabel;
class QWidget;

namespace zmap {

// The controls the panels of the main window are made of, as the window's design draws them.
inline const QColor kCaptionBlue(0, 0, 255);
inline const QColor kCaptionRed(255, 0, 0);

// A label showing its text as is.
QLabel* NewLabel(const char* text, QWidget* parent);
// A red, underlined caption: the palette group headings and the warp panel's labels.
QLabel* NewRedLabel(const char* text, QWidget* parent);
// A list of items, showing the first.
QComboBox* NewList(const QStringList& items, bool editable, QWidget* parent);
QStringList Items(std::initializer_list<const char*> items);
// The background names as the map view knows them.
QStringList BackgroundNames();
// The map types, in the lists of the options and the warp panels.
QStringList MapTypeNames();

}  // namespace zmap
