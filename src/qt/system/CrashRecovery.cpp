/*
 * Drives the recovery keeper from the Qt event loop. A document change that leaves the keeper
 * pending starts the timer, and its ticks poll the keeper until nothing is pending, when the timer
 * stops. StartUp gathers the left copies before the start-up map is dealt with, then queues
 * OfferOthers if leftCopies_ still holds some.
 */
#include "qt/system/CrashRecovery.h"

#include <QTimer>

#include "settings/Settings.h"

namespace zmap {

CrashRecovery::CrashRecovery(Document& document, Platform& platform, OptionsMemory& memory,
                             QObject* parent)
    : QObject(parent),
      document_(document),
      platform_(platform),
      memory_(memory),
      keeper_(document, platform) {
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Tmr_Recovery"));
    timer_->setInterval(kPollMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        keeper_.Poll();
        if (!keeper_.Pending()) {
            timer_->stop();
        }
    });
    // After the keeper's own subscription, so it has seen the change by then.
    subscription_ = document_.Subscribe([this](unsigned) {
        // Starting a running timer begins its interval again, so changes less than 500 ms apart
        // could keep putting off the poll.
        if (keeper_.Pending() && !timer_->isActive()) {
            timer_->start();
        }
    });
}

CrashRecovery::~CrashRecovery() {
    // The subscribed lambda uses keeper_ and timer_, so it must be gone before they are.
    document_.Unsubscribe(subscription_);
}

void CrashRecovery::StartUp(ToolState& tools, ViewState& view,
                            const std::optional<std::string>& path) {
    leftCopies_ = CollectLeftCopies(platform_);
    StartUpRecovering(document_, tools, view, platform_, memory_, path, leftCopies_, keeper_);
    if (!leftCopies_.empty()) {
        QTimer::singleShot(0, this, &CrashRecovery::OfferOthers);
    }
    if (keeper_.Pending()) {
        timer_->start();
    }
}

void CrashRecovery::OfferOthers() {
    // A map saved on the way is remembered among the recent ones, as Save remembers it.
    FileHistory history = LoadFileHistory();
    const FileHistory before = history;
    OfferLeftCopies(document_, platform_, memory_, history, leftCopies_, keeper_);
    if (history.Recent() != before.Recent() || history.LastFolder() != before.LastFolder()) {
        StoreFileHistory(history);
    }
}

}  // namespace zmap
