#pragma once

#include <string>

namespace zmap {

// The locks that mark a recovery copy as kept by a running editor.
class CopyLocks {
  public:
    virtual ~CopyLocks() = default;

    // Takes the lock that marks the recovery copy at copyPath as kept by this editor, until it
    // is released or the program ends; false while another running editor holds it. A lock
    // left behind by an editor that has ended is taken over.
    virtual bool LockRecoveryCopy(const std::string& copyPath) = 0;
    virtual void UnlockRecoveryCopy(const std::string& copyPath) = 0;
};

}  // namespace zmap
