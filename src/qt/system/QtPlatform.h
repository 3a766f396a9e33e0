#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Platform.h"
#include "qt/system/RecoveryLocks.h"

namespace zmap {

// The platform seam on Qt: message and input boxes, the file dialogs, a text viewer, the program's
// folder, deleting files and the user's private folder. Dialogs are parented to the window given
// with SetDialogParent (the main window once it exists), so they stay on top of it.
class QtPlatform : public Platform {
  public:
    void SetDialogParent(QWidget* parent) { parent_ = parent; }

    MessageAnswer ShowMessage(const std::string& text, const std::string& title,
                              MessageButtons buttons) override;
    std::optional<std::string> AskText(const std::string& prompt, const std::string& title,
                                       const std::string& initial = {}) override;
    std::optional<int> AskNumber(const NumberRequest& request) override;
    std::string OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;
    std::optional<std::vector<int>> AskChoices(const ChoicesRequest& request) override;
    bool OpenTextViewer(const std::string& path) override;
    std::string ProgramFolder() override;
    void DeleteFile(const std::string& path) override;
    bool IsFolderWritable(const std::string& folder) override;
    std::string PrivateFolder() override;
    bool MakePrivateFolder(const std::string& folder) override;
    std::string RecoveryFolder() override;
    std::string PrefabFolder() override;
    bool LockRecoveryCopy(const std::string& copyPath) override;
    void UnlockRecoveryCopy(const std::string& copyPath) override;
    std::int64_t NowMs() override;
    std::string TimeText(std::int64_t ms) override;

  private:
    QPointer<QWidget> parent_;
    RecoveryLocks recoveryLocks_;
};

}  // namespace zmap
