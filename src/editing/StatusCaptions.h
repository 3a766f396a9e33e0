#pragma once

#include <string>

namespace zmap {

// The captions of the status line that input changes: the hint (Lbl_Status) and the pointer's
// cell (Lbl_XYPos).
struct StatusCaptions {
    std::string status;
    std::string xyPos;

    friend bool operator==(const StatusCaptions&, const StatusCaptions&) = default;
};

}  // namespace zmap
