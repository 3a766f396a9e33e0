#pragma once

#include <cstdint>
#include <string>

namespace zmap {

// The wall clock.
class Clock {
  public:
    virtual ~Clock() = default;

    // The time now, in milliseconds since 1970 (UTC); such a time as the user reads it.
    virtual std::int64_t NowMs() = 0;
    virtual std::string TimeText(std::int64_t ms) = 0;
};

}  // namespace zmap
