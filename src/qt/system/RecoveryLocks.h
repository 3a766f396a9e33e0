#pragma once

#include <QLockFile>
#include <map>
#include <memory>
#include <string>

namespace zmap {

// The locks of the recovery copies this editor keeps or is deciding about, one QLockFile each
// beside its copy ("COPY.lock"). QLockFile writes the holder's process id into the lock, so a
// lock left by an editor that was killed is seen to be stale and taken over, while one whose
// editor still runs is not, however old it is.
class RecoveryLocks {
  public:
    bool Lock(const std::string& copyPath);
    void Unlock(const std::string& copyPath);

  private:
    std::map<std::string, std::unique_ptr<QLockFile>> held_;
};

// The recovery folder below the user's data folder, made private (0700); empty when it cannot
// be made.
std::string PrivateRecoveryFolder();

}  // namespace zmap
