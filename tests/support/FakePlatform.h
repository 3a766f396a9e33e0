#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/FakeOptionsMemory.h"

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
    std::deque<std::optional<int>> typedNumbers;
    std::deque<std::string> openPaths;
    std::deque<std::string> savePaths;
    std::deque<std::optional<std::vector<int>>> choices;  // none left: each field as offered
    bool viewerStarts = true;
    std::string programFolder = ".";
    // Where the file commands remember the maps' options (no seam of the platform's: the tests
    // hand it on beside it).
    FakeOptionsMemory options;

    // What was asked.
    std::vector<Message> messages;
    std::vector<std::pair<std::string, std::string>> prompts;  // prompt, title
    std::vector<std::string> initialTexts;                     // what each text box started with
    std::vector<NumberRequest> numberRequests;
    std::vector<FileDialogRequest> openDialogs;
    std::vector<FileDialogRequest> saveDialogs;
    std::vector<ChoicesRequest> choiceDialogs;
    std::vector<std::string> viewedFiles;
    std::vector<std::string> deletedFiles;

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override {
        messages.push_back({text, title, buttons});
        if (buttons == MessageButtons::Ok) {
            return MessageAnswer::Ok;
        }
        const bool cancels =
            buttons == MessageButtons::SaveDiscardCancel || buttons == MessageButtons::OkCancel;
        return Pop(answers, cancels ? MessageAnswer::Cancel : MessageAnswer::No);
    }
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& initial = {}) override {
        prompts.emplace_back(prompt, title);
        initialTexts.push_back(initial);
        return Pop(typedTexts, std::optional<std::string>{});
    }
    // A scripted number outside the request's range comes back as typed, so a test can show
    // what the caller does with one.
    std::optional<int> AskNumber(const NumberRequest& request) override {
        numberRequests.push_back(request);
        return Pop(typedNumbers, std::optional<int>{});
    }
    std::string OpenFileDialog(const FileDialogRequest& request) override {
        openDialogs.push_back(request);
        return Pop(openPaths, std::string{});
    }
    std::string SaveFileDialog(const FileDialogRequest& request) override {
        saveDialogs.push_back(request);
        return Pop(savePaths, std::string{});
    }
    std::optional<std::vector<int>> AskChoices(const ChoicesRequest& request) override {
        choiceDialogs.push_back(request);
        if (choices.empty()) {
            std::vector<int> offered;
            for (const ChoiceField& field : request.fields) {
                offered.push_back(field.chosen);
            }
            return offered;
        }
        return Pop(choices, std::optional<std::vector<int>>{});
    }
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

    // Recovery: no folder unless a test gives one; locks that other editors hold; a clock that
    // moves only when a test moves it.
    std::string recoveryFolder;
    std::set<std::string> lockedElsewhere;
    std::set<std::string> locked;
    std::int64_t nowMs = 1766380000000;

    std::string RecoveryFolder() override { return recoveryFolder; }
    // The prefabs: none kept unless a test gives a folder.
    std::string prefabFolder;
    std::string PrefabFolder() override { return prefabFolder; }
    bool LockRecoveryCopy(const std::string& copyPath) override {
        if (lockedElsewhere.count(copyPath) != 0) {
            return false;
        }
        locked.insert(copyPath);
        return true;
    }
    void UnlockRecoveryCopy(const std::string& copyPath) override { locked.erase(copyPath); }
    std::int64_t NowMs() override { return nowMs; }
    std::string TimeText(std::int64_t ms) override { return "T" + std::to_string(ms); }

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
