#pragma once

#include <QObject>
#include <string>

class QDropEvent;
class QMenu;
class QWidget;

namespace zmap {

class Document;
class OptionsMemory;
class Platform;
class WindowState;

// The File menu `FileMenu` and its handlers: New, Open, Open Recent with the list of recent
// maps kept between runs, Save, Save As, Export To 89e and Exit, which closes the window. It
// also opens a map file dropped on the window and asks before the window closes.
class FileActions : public QObject {
  public:
    // Fills file; window is the one Exit closes and the one a map is dropped on. The map's
    // options are remembered in memory as it is saved, and come back as it is opened.
    FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                zmap::Platform& platform, zmap::OptionsMemory& memory, QWidget* window);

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

    zmap::Document& document_;
    zmap::WindowState& state_;
    zmap::Platform& platform_;
    zmap::OptionsMemory& memory_;
    QMenu* recent_ = nullptr;
};

}  // namespace zmap
