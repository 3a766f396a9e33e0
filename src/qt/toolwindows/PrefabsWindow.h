#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/Block.h"
#include "storage/PrefabFiles.h"
#include "view/Pictures.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zmap {

class Dialogs;
class Folders;

// The "Prefabs" tool window: the prefabs kept in the prefab folder, by name, each with its
// picture drawn by the map's rules; one that cannot be read is listed greyed out with why. A
// click on a prefab asks for it to become the brush; Rename and Delete act on the current one,
// asking first. The folder is read again whenever the window is shown and after each change
// (Reload, also for the main window after Save Selection As Prefab), never polled.
class PrefabsWindow : public QWidget {
    Q_OBJECT

  public:
    using UseAsBrush = std::function<void(const zmap::Block& block, const std::string& name)>;
    using Report = std::function<void(const std::string& text)>;

    static constexpr int kPictureWidth = 128;
    static constexpr int kPictureHeight = 48;

    PrefabsWindow(zmap::Dialogs& dialogs, zmap::Folders& folders, const zmap::Pictures& pictures,
                  UseAsBrush useAsBrush, Report report, QWidget* parent);

    void Reload();
    // What the list shows now, in its order.
    const std::vector<zmap::StoredPrefab>& Prefabs() const { return prefabs_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Clicked(QListWidgetItem* item);
    void RenameCurrent();
    void DeleteCurrent();
    const zmap::StoredPrefab* Current() const;
    void ShowButtons();

    zmap::Dialogs& dialogs_;
    zmap::Folders& folders_;
    const zmap::Pictures& pictures_;
    UseAsBrush useAsBrush_;
    Report report_;
    std::vector<zmap::StoredPrefab> prefabs_;
    QListWidget* list_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
};

}  // namespace zmap
