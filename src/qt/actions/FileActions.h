#pragma once

#include <QObject>
#include <string>

#include "view/Pictures.h"

class QDropEvent;
class QMenu;
class QWidget;

namespace zmap {

class Document;
class OptionsMemory;
class Platform;
class WindowState;

// The File menu `FileMenu` and its handlers: New, Open, Open Recent with the list of recent
// maps kept between runs, Save, Save As, Export To 89e, Import Tiled Map, Export Tiled Map,
// Export As Image and Exit, which closes the window. It also opens a map file dropped on the
// window and asks before the window closes.
class FileActions : public QObject {
  public:
    // Fills file; window is the one Exit closes and the one a map is dropped on. The map's
    // options are remembered in memory as it is saved, and come back as it is opened. The
    // exchanges with other programs draw the tiles with pictures (none: without them).
    FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                zmap::Platform& platform, zmap::OptionsMemory& memory, QWidget* window,
                const zmap::Pictures* pictures = nullptr);

    // The open map's file goes to the front of the recent maps.
    void RememberOpenMap();
    // Whether the window may close: Exit's question about unsaved changes was answered so.
    bool MayClose();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void New();
    void Open();
    void Save(bool as);
    void OpenRecent(const std::string& path);
    void ClearRecent();
    void ShowRecentItems();
    void OpenDropped(QDropEvent* event);
    void ImportTiled();
    void ExportTiled();
    void ExportImage();
    const zmap::Pictures& Pictures() const;

    zmap::Document& document_;
    zmap::WindowState& state_;
    zmap::Platform& platform_;
    zmap::OptionsMemory& memory_;
    QWidget* window_;
    const zmap::Pictures* pictures_;
    QMenu* recent_ = nullptr;
};

}  // namespace zmap
