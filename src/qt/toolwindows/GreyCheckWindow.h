#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "model/Document.h"
#include "qt/toolwindows/KeepsKeys.h"
#include "view/GreyLookalikes.h"
#include "view/Pictures.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace zmap {

// The "Check Greys" tool window: the pairs of palette pieces that look alike on the
// calculator's grey screen, and under each pair every place where the level puts the two side
// by side. A click on a place (or on a pair, for its first place) asks for the map view to show
// that cell. The places follow the document's change notices. The list keeps the keys that walk
// it (the arrows, Enter, Space); every other key goes on to the map.
class GreyCheckWindow : public QWidget, public KeepsKeys {
    Q_OBJECT

  public:
    using ShowRequest = std::function<void(int column, int row)>;

    GreyCheckWindow(zmap::Document& document, const zmap::Pictures& pictures, ShowRequest show,
                    QWidget* parent);
    ~GreyCheckWindow() override;

    bool KeepsKey(const QKeyEvent& key) const override;

    // The list as it is shown (for its tests): one top-level item per pair.
    QTreeWidget* List() const { return list_; }

  private:
    void Refill();
    void Clicked(QTreeWidgetItem* item);

    zmap::Document& document_;
    ShowRequest show_;
    int subscription_ = 0;
    bool refillQueued_ = false;
    std::vector<zmap::GreyLookalike> lookalikes_;  // the palette's, fixed for the run
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace zmap
