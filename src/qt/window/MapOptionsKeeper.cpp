#include "qt/window/MapOptionsKeeper.h"

#include <QMetaObject>

#include "commands/MapOptionsMemory.h"
#include "model/Document.h"
#include "qt/panels/OptionsPanel.h"
#include "settings/Settings.h"

namespace zmap {

MapOptionsKeeper::MapOptionsKeeper(zmap::Document& document, OptionsPanel& panel)
    : document_(document), panel_(panel) {
    listener_ = document_.Subscribe([this](unsigned changes) {
        if ((changes & zmap::kMapReplaced) != 0) {
            Arrived();
        } else if ((changes & zmap::kDirtyChanged) != 0 && !document_.IsDirty()) {
            MayHaveBeenWritten();  // a save, perhaps from the question of Exit
        }
    });
    if (document_.HasFilePath()) {
        Arrived();  // the map of the command line or of a recovered copy
    }
}

MapOptionsKeeper::~MapOptionsKeeper() {
    document_.Unsubscribe(listener_);
}

void MapOptionsKeeper::Remember() {
    stamp_ = document_.FileOnDisk();
    if (!document_.HasFilePath()) {
        return;
    }
    zmap::MapOptionsMemory memory = zmap::LoadMapOptionsMemory();
    memory.Remember(zmap::CanonicalMapPath(document_.FilePath()), panel_.Typed());
    zmap::StoreMapOptionsMemory(memory);
}

void MapOptionsKeeper::ShowImported(const zmap::MapOptions& options) {
    due_ = false;
    stamp_ = document_.FileOnDisk();
    panel_.Show(options);
}

// The map became clean: when its file was written just now (its stamp is new), it was saved,
// and the options go with it. Undo back to the saved map leaves the stamp as it was.
void MapOptionsKeeper::MayHaveBeenWritten() {
    if (document_.HasFilePath() && document_.FileOnDisk() && document_.FileOnDisk() != stamp_) {
        Remember();
    }
}

// Another map arrived: its path is set only after the notice, so the options are shown once
// the command that brought it has finished.
void MapOptionsKeeper::Arrived() {
    if (due_) {
        return;
    }
    due_ = true;
    QMetaObject::invokeMethod(
        this, [this] { ShowArrived(); }, Qt::QueuedConnection);
}

void MapOptionsKeeper::ShowArrived() {
    if (!due_) {
        return;
    }
    due_ = false;
    stamp_ = document_.FileOnDisk();
    std::optional<zmap::MapOptions> remembered;
    if (document_.HasFilePath()) {
        remembered =
            zmap::LoadMapOptionsMemory().Find(zmap::CanonicalMapPath(document_.FilePath()));
    }
    // Shown as if typed, though without counting as a change of the map.
    panel_.Show(remembered.value_or(zmap::MapOptions{}));
}

}  // namespace zmap
