#include "qt/system/CrashRecovery.h"

#include <QTimer>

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
        if (keeper_.Pending() && !timer_->isActive()) {
            timer_->start();
        }
    });
}

CrashRecovery::~CrashRecovery() {
    document_.Unsubscribe(subscription_);
}

void CrashRecovery::StartUp(ToolState& tools, ViewState& view,
                            const std::optional<std::string>& path) {
    left_ = CollectLeftCopies(platform_);
    StartUpRecovering(document_, tools, view, platform_, memory_, path, left_, keeper_);
    if (!left_.empty()) {
        QTimer::singleShot(0, this, &CrashRecovery::OfferOthers);
    }
    if (keeper_.Pending()) {
        timer_->start();
    }
}

void CrashRecovery::OfferOthers() {
    OfferLeftCopies(document_, platform_, memory_, left_, keeper_);
}

}  // namespace zmap
