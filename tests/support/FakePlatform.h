#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace zmap::test_support {

// A scripted platform: every question is recorded, and answered from a queue. An empty queue
// answers as a cancelling user would (No, Cancel, an empty path), so a test never blocks.
class FakePlatform : public Platform {
public:
    struct Message {
        std::string text, title;
        MessageButtons buttons;
    };

    // Scripted answers, consumed front first.
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<std::string>> typedTexts;
    std::deque<std::string> openPaths;
    std::deque<std::string> savePaths;
    bool shiftDown = false;
    bool viewerStarts = true;
    std::string programFolder = ".";

    // What was asked.
    std::vector<Message> messages;
    std::vector<std::pair<std::string, std::string>> prompts;  // prompt, title
    std::vector<FileDialogRequest> openDialogs;
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<std::string> viewedFiles;
    std::vector<std::string> deletedFiles;

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override {
        messages.push_back({text, title, buttons});
        if (buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        return Pop(answers, MessageAnswer::No);
    }
    std::optional<std::string> AskText(const std::string& prompt,
                                       const std::string& title) override {
        prompts.emplace_back(prompt, title);
        return Pop(typedTexts, std::optional<std::string>{});
    }
    std::string OpenFileDialog(const FileDialogRequest& request) override {
        openDialogs.push_back(request);
        return Pop(openPaths, std::string{});
    }
    std::string SaveFileDialog(const FileDialogRequest& request) override {
        saveDialogs.push_back(request);
        return Pop(savePaths, std::string{});
    }
    bool IsShiftDown() override { return shiftDown; }
    bool OpenTextViewer(const std::string& path) override {
        viewedFiles.push_back(path);
        return viewerStarts;
    }
    std::string ProgramFolder() override { return programFolder; }
    void DeleteFile(const std::string& path) override { deletedFiles.push_back(path); }

    // Folders the program cannot write in; the private folder and whether it can be made.
    std::set<std::string> readOnlyFolders;
    std::string privateFolder = "private";
    bool privateFolderMade = true;
    std::vector<std::string> madeFolders;

    bool IsFolderWritable(const std::string& folder) override {
        return readOnlyFolders.count(folder) == 0;
    }
    std::string PrivateFolder() override { return privateFolder; }
    bool MakePrivateFolder(const std::string& folder) override {
        madeFolders.push_back(folder);
        return privateFolderMade;
    }

private:
    template <typename T>
    static T Pop(std::deque<T>& queue, T fallback) {
        if (queue.empty()) {
            return fallback;
        }
        T value = std::move(queue.front());
        queue.pop_front();
        return value;
    }
};

}  // namespace zmap::test_support
