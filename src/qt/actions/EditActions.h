#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>

#include "view/ViewGeometry.h"

class QAction;
class QMenu;
class QWidget;

namespace zmap {

class Document;
class Platform;
class WindowState;
struct Pictures;

// The Edit menu `EditMenu` and its handlers: Undo and Redo, the selection's items (Cut, Copy,
// Paste, Delete, Select All, Deselect, Replace Tiles…, Fill Selection), Insert and Delete
// Columns, the clipboard brush, Save Selection As Prefab and Find Piece. The items follow the
// document's history, the selection and the clipboard, so a shortcut works as soon as the gesture
// that made a selection has ended. Over the map box it takes Esc first for what Esc ends before
// Deselect: a rectangle drag, the brush, Find Piece's marking.
class EditActions : public QObject {
  public:
    struct Parts {
        zmap::Document& document;
        zmap::WindowState& state;
        const zmap::Pictures& pictures;
        const zmap::TabSizes& tabs;
        zmap::Platform& platform;  // the questions of the columns and the prefabs
        // A prefab was kept: the Prefabs window shows it.
        std::function<void()> prefabsChanged;
    };
    // Fills edit; the choosers open over window; followView brings the map box up to date after
    // Find Next moved the view.
    EditActions(QMenu* edit, Parts parts, QWidget* mapBox, QWidget* window,
                std::function<void()> followView);
    ~EditActions() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void AddHistoryItems(QMenu* edit);
    void AddSelectionItems(QMenu* edit);
    void AddToolItems(QMenu* edit);
    void ShowHistoryItems();
    void ShowSelectionItems();
    void ShowPasteItem();

    void Copy();
    void Cut();
    void Paste();
    void Delete();
    void ChoosePieces(bool replace);
    void ShiftColumns(bool insert);
    void SaveAsPrefab();
    void UseBrush();
    void FindPiece();
    void FindNext(bool forward);
    bool EscapeHasWork() const;
    bool EscapeKey(QEvent* event);

    Parts parts_;
    QWidget* window_;
    std::function<void()> followView_;
    int documentListener_ = 0;
    int stateListener_ = 0;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* deselect_ = nullptr;
    QAction* fill_ = nullptr;
    QAction* savePrefab_ = nullptr;
    std::optional<int16_t> lastReplaceWith_;  // what Replace last wrote, for the next one
};

}  // namespace zmap
