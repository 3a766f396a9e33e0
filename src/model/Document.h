#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Block.h"
#include "model/EditHistory.h"
#include "model/FileStamp.h"
#include "model/Listeners.h"
#include "model/Map.h"
#include "model/MapOptions.h"

namespace zmap {

// What a change notice is about; a notice may carry several.
enum DocumentChange : unsigned {
    kCellsChanged = 1u << 0,    // the grid
    kFileChanged = 1u << 1,     // the path or the name
    kDirtyChanged = 1u << 2,    // whether the map has unsaved changes
    kHistoryChanged = 1u << 3,  // what undo and redo can do
    kMapReplaced = 1u << 4,     // another map arrived (loaded, recovered, New): what belonged to
                                // the one before (a selection) goes with it
    kOptionsChanged = 1u << 5   // the map's options
};

// How a map arrives: as its file holds it (loaded), or with changes that no file has (a
// recovered copy).
enum class Arrival { AsSaved, Unsaved };

// Everything a map brings as it arrives: its cells, the file it belongs to (none: a map of no
// file) with that file's stamp as read, the name the title shows, and its options.
struct ArrivingMap {
    Map grid;
    std::optional<std::string> path;
    std::optional<FileStamp> stamp;
    std::string name;
    MapOptions options;
    Arrival arrival = Arrival::AsSaved;
};

// The level being edited: the grid, the file it belongs to and that file's stamp as last read
// or written, the name shown in the title, the map's options, a revision that every change
// advances, the undo history and whether the map has unsaved changes. Every grid write goes through
// it, so whatever shows the level (the map view, the overview, the recovery writer) learns of a
// change from Revision() or from a notice instead of comparing copies.
//
// An edit is an explicit step: the gesture that makes it opens the step and closes it (press
// to release, Shift down to up; EditStep for a command that is one step), and a closed step
// that changed cells is one undo step however many cells it wrote. A write while no step is
// open opens one, which the next EndStep (or an undo, or any other command that ends steps)
// closes.
//
// The document alone decides whether the map has unsaved changes: it has none exactly when the
// history stands at its clean point (where the last save or load left it), no step in progress
// has written a cell, and no list option of the map was changed by the user since the save.
class Document {
  public:
    using Listener = Listeners::Listener;

    const Map& Grid() const { return grid_; }
    // Advances with every change of any kind.
    std::uint64_t Revision() const { return revision_; }
    // The cells that the latest kCellsChanged notice is about: the one cell written, or the
    // smallest rectangle around every cell that an undo, a redo or a whole-grid write changed
    // (the whole grid when another map arrived).
    const CellArea& ChangedCells() const { return changedCells_; }

    bool HasFilePath() const { return hasFilePath_; }
    const std::string& FilePath() const { return filePath_; }
    const std::string& Name() const { return name_; }
    bool IsDirty() const { return dirty_; }

    // Grid writes. A write that leaves a cell as it was changes nothing and notifies nobody.
    // SetCell is false for a cell outside the grid, which is not written.
    bool SetCell(int row, int column, int16_t slot);
    void FillRows(int first, int last, int16_t slot);
    void ClearCells();
    void ReplaceCells(const Map& cells);

    // The file the map belongs to; the name is set on its own, as the commands decide it.
    void SetFilePath(const std::string& path);
    void ForgetFilePath();
    void SetName(const std::string& name);
    // The file's stamp when this editor last read or wrote it (none: no file, or not known).
    // Another path, or none, forgets it.
    const std::optional<FileStamp>& FileOnDisk() const { return fileOnDisk_; }
    void SetFileOnDisk(const std::optional<FileStamp>& stamp) { fileOnDisk_ = stamp; }

    const MapOptions& Options() const { return options_; }
    // An option takes the text its control shows. The lists' options (the map type, the
    // background) are part of the map the user saves: the user's edit of either gives the map
    // unsaved changes until the next save, whatever undo does, even one that leaves its text (an
    // item chosen again, the open list scrolled). The boxes' options (the time, the calculator
    // name) and a text merely shown do not.
    void EditOption(MapOption option, const std::string& text, OptionEdit edit);
    // The map is what its file holds now (it was just saved): an open step ends, and the
    // history's place becomes the clean point.
    void MarkClean();

    // Another map replaces this one: its grid (without an undo step), file, stamp, name and
    // options, a history of its own that starts here, and one notice with kMapReplaced. AsSaved
    // makes this the clean point; Unsaved leaves the map changed with no clean point until a save.
    void Arrive(const ArrivingMap& map);
    // New: the grid emptied as one undo step of its own (so the cells can be had back), no file,
    // the given name, the default options, and the map clean.
    void StartNewMap(const std::string& name);

    // Edit steps and the history. Undo and Redo close an open step first, so an edit still in
    // progress is kept as a step (and can be redone).
    // A step's name is the gesture's ("Paint", "Fill"); a write with no step open opens one
    // with none. BeginStep on an open step gives it name, when name is not empty.
    void BeginStep(const std::string& name = {});
    void EndStep();
    bool StepIsOpen() const { return stepOpen_; }
    bool Undo();
    bool Redo();
    bool CanUndo() const { return history_.CanUndo() || stepChanged_; }
    bool CanRedo() const { return history_.CanRedo() && !stepChanged_; }
    // The name of what Undo (Redo) would take back (again): the step in progress when it wrote
    // a cell. Empty when there is nothing, or the step has no name.
    const std::string& UndoName() const { return stepChanged_ ? stepName_ : history_.UndoName(); }
    const std::string& RedoName() const { return history_.RedoName(); }

    // Listeners hear of every change after it is made. The id removes the listener again.
    int Subscribe(Listener listener);
    void Unsubscribe(int id);

  private:
    // Works out the unsaved-changes flag again: kDirtyChanged when it flipped, else 0.
    unsigned UpdateDirty();
    // Undo or Redo: closes the open step, then takes the history's step into the grid.
    bool StepThroughHistory(bool (EditHistory::*step)(Map&));
    void CellsWritten(const CellArea& cells);
    void Notify(unsigned changes);

    Map grid_;
    std::string filePath_;
    bool hasFilePath_ = false;
    std::string name_;
    std::optional<FileStamp> fileOnDisk_;
    MapOptions options_;
    bool dirty_ = false;
    bool optionChanged_ = false;  // since the last save or load
    std::uint64_t revision_ = 0;
    CellArea changedCells_;

    EditHistory history_;
    bool stepOpen_ = false;
    bool stepChanged_ = false;
    std::string stepName_;

    Listeners listeners_;
};

// One command's edit as one step: whatever step was open is closed first (it stays a step of
// its own), and the command's step closes when this goes out of scope.
class EditStep {
  public:
    explicit EditStep(Document& document, const std::string& name = {}) : document_(document) {
        document_.EndStep();
        document_.BeginStep(name);
    }
    ~EditStep() { document_.EndStep(); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

  private:
    Document& document_;
};

}  // namespace zmap
