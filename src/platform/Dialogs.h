#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zmap {

// SaveDiscardCancel is the desktop's own question before unsaved changes are lost: its
// standard buttons, Save the default, Escape and the close box Cancel. OkCancel asks before a
// command that loses cells: Cancel is the default, so an Enter typed ahead loses nothing.
enum class MessageButtons { Ok, YesNo, YesNoDefaultYes, SaveDiscardCancel, OkCancel };
enum class MessageAnswer { Ok, Yes, No, Save, Discard, Cancel };

// A whole number asked for in a small box of its own (a spin box with the focus, Enter for Ok),
// kept within minimum..maximum.
struct NumberRequest {
    std::string prompt;
    std::string title;
    int minimum = 0;
    int maximum = 0;
    int initial = 0;
};

struct FileDialogRequest {
    std::string title;
    std::string filter;  // "description|pattern", as the behaviour writes it
    std::string initialName;
    bool confirmOverwrite = false;  // save dialogs: ask before replacing an existing file
};

// A question of a few lists, each a label and its options, one chosen to begin with; objectName
// names the list's control, so window tests can find it.
struct ChoiceField {
    std::string label;
    std::vector<std::string> options;
    int chosen = 0;
    std::string objectName;
};
struct ChoicesRequest {
    std::string title;
    std::vector<ChoiceField> fields;
};

// The questions to the user, each modal: message boxes, the input box and the file dialogs.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                                      MessageButtons buttons) = 0;
    // The typed text, or nothing when the user cancelled. The box starts with initial.
    virtual std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                               const std::string& initial = {}) = 0;
    // The number within the request's range, or nothing when the user cancelled.
    virtual std::optional<int> AskNumber(const NumberRequest& request) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual std::string OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string SaveFileDialog(const FileDialogRequest& request) = 0;
    // The index chosen in each field, in order, or nothing when the user cancelled.
    virtual std::optional<std::vector<int>> AskChoices(const ChoicesRequest& request) = 0;
};

}  // namespace zmap
