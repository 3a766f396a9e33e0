#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/Recovery.h"

class QTimer;

namespace zmap {

// The window's side of crash recovery: the start-up with the copies left behind, a timer that
// lets the keeper write this editor's copy when it is due (running only while a change waits,
// so an idle editor is not woken), and the offers of other maps' copies once the window is up.
class CrashRecovery : public QObject {
    Q_OBJECT

  public:
    // How often the keeper is asked whether a copy is due: well within its few seconds.
    static constexpr int kPollMs = 500;

    CrashRecovery(Document& document, Platform& platform, OptionsMemory& memory,
                  QObject* parent = nullptr);
    ~CrashRecovery() override;

    // StartUp with recovery: a copy of the command-line map is offered first; the copies of
    // other maps when the event loop next runs, after the start-up map is shown.
    void StartUp(ToolState& tools, ViewState& view, const std::optional<std::string>& path);
    // The changes were discarded (Exit answered Yes).
    void Discard() { keeper_.Discard(); }
    // The report that a copy could not be written, for the status line (see RecoveryKeeper).
    void SetUnprotectedNotice(std::function<void(const std::string&)> notice) {
        keeper_.SetUnprotectedNotice(std::move(notice));
    }

  private:
    void OfferOthers();

    Document& document_;
    Platform& platform_;
    OptionsMemory& memory_;
    RecoveryKeeper keeper_;
    std::vector<LeftCopy> leftCopies_;
    QTimer* timer_ = nullptr;
    int subscription_ = 0;
};

}  // namespace zmap
