#pragma once

#include <QObject>
#include <functional>
#include <string>

class QDropEvent;
class QMenu;
class QWidget;

namespace zmap {

class Document;
class Platform;
class WindowState;

// The File menu `FileMenu` and its handlers: New, Open, Open Recent with the list of recent
// maps kept between runs, Save, Save As, Export To 89e and Exit, which closes the window. It
// also opens a map file dropped on the window and asks before the window closes.
class FileActions : public QObject {
  public:
    // Fills file; window is the one Exit closes and the one a map is dropped on. saved is told
    // after each save of the map by Save or Save As.
    FileActions(QMenu* file, zmap::Document& document, zmap::WindowState& state,
                zmap::Platform& platform, QWidget* window, std::function<void()> saved);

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
    std::function<void()> saved_;
    QMenu* recent_ = nullptr;
};

}  // namespace zmap
