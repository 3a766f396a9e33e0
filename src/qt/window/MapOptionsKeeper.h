#pragma once

#include <QObject>
#include <optional>

#include "commands/MapOptionsMemory.h"
#include "model/FileStamp.h"

namespace zmap {

class Document;
class OptionsPanel;

// The map's options (its on-calculator name, type, time and background) remembered per map
// file in the settings when the map is saved, and shown again when it is opened by any way.
class MapOptionsKeeper : public QObject {
  public:
    MapOptionsKeeper(zmap::Document& document, OptionsPanel& panel);
    ~MapOptionsKeeper() override;

    // The map was saved: its options go with it.
    void Remember();
    // A map arrived from another program's file with these options: they are shown instead of
    // those of an untitled map.
    void ShowImported(const zmap::MapOptions& options);

  private:
    void MayHaveBeenWritten();
    void Arrived();
    void ShowArrived();

    zmap::Document& document_;
    OptionsPanel& panel_;
    int listener_ = 0;
    bool due_ = false;                      // a map arrived whose options are yet to be shown
    std::optional<zmap::FileStamp> stamp_;  // the file as the options were last kept for
};

}  // namespace zmap
