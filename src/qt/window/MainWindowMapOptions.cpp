// The map's options (its on-calculator name, type, time and background) remembered per map
// file in the settings when the map is saved, and shown again when it is opened by any way.
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>

#include "commands/MapOptionsMemory.h"
#include "qt/panels/OptionsPanel.h"
#include "settings/Settings.h"
#include "qt/window/MainWindow.h"

namespace zmap {

zmap::MapOptions MainWindow::TypedOptions() const {
    return optionsPanel_->Typed();
}

// Shown as if typed, though without counting as a change of the map.
void MainWindow::ShowOptions(const zmap::MapOptions& options) {
    optionsPanel_->Show(options);
}

void MainWindow::RememberMapOptions() {
    optionsStamp_ = document_.FileOnDisk();
    if (!document_.HasFilePath()) {
        return;
    }
    zmap::MapOptionsMemory memory = zmap::LoadMapOptionsMemory();
    memory.Remember(zmap::CanonicalMapPath(document_.FilePath()), TypedOptions());
    zmap::StoreMapOptionsMemory(memory);
}

// The map became clean: when its file was written just now (its stamp is new), it was saved,
// and the options go with it. Undo back to the saved map leaves the stamp as it was.
void MainWindow::MapMayHaveBeenWritten() {
    if (document_.HasFilePath() && document_.FileOnDisk() &&
        document_.FileOnDisk() != optionsStamp_) {
        RememberMapOptions();
    }
}

// Another map arrived: its path is set only after the notice, so the options are shown once
// the command that brought it has finished.
void MainWindow::MapArrived() {
    if (mapOptionsDue_) {
        return;
    }
    mapOptionsDue_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowArrivedMapOptions(); }, Qt::QueuedConnection);
}

void MainWindow::ShowArrivedMapOptions() {
    if (!mapOptionsDue_) {
        return;
    }
    mapOptionsDue_ = false;
    optionsStamp_ = document_.FileOnDisk();
    std::optional<zmap::MapOptions> remembered;
    if (document_.HasFilePath()) {
        remembered =
            zmap::LoadMapOptionsMemory().Find(zmap::CanonicalMapPath(document_.FilePath()));
    }
    ShowOptions(remembered.value_or(zmap::MapOptions{}));
}

}  // namespace zmap
