#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "commands/MapOptionsMemory.h"
#include "view/Pictures.h"

class QDropEvent;
class QMenu;
class QWidget;

namespace zmap {

class Document;
class Platform;
class WindowState;

// The File menu `FileMenu` and its handlers: New, Open, Open Recent with the list of recent
// maps kept between runs, Save, Save As, Export To 89e, Import Tiled Map, Export Tiled Map,
// Export As Image and Exit, which closes the window. It also opens a map file dropped on the
// window and asks before the window closes.
class FileActions : public QObject {
  public:
    // What the exchanges with other programs read besides the document: the pictures (none:
    // tiles and levels are drawn without them), the option panel's texts (none: an untitled
    // map's), and where an imported map's options are shown (none: nowhere).
    struct Exchange {
        const zmap::Pictures* pictures = nullptr;
        std::function<zmap::MapOptions()> typedOptions;
        std::function<void(const zmap::MapOptions&)> showImportedOptions;
    };

    // Fills file; window is the one Exit closes and the one a map is dropped on. saved is told
    // after each save of the map by Save or Save As.
    FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                zmap::Platform& platform, QWidget* window, std::function<void()> saved,
                Exchange exchange);
    // The same without the exchanges' parts.
    FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                zmap::Platform& platform, QWidget* window, std::function<void()> saved)
        : FileActions(file, document, state, platform, window, std::move(saved), Exchange{}) {}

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
    std::function<void()> saved_;
    Exchange exchange_;
    QWidget* window_;
    QMenu* recent_ = nullptr;
};

}  // namespace zmap
