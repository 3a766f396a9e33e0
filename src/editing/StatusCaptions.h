#pragma once

#include <string>

namespace zmap {

// The captions of the status line that input changes: the hint (Lbl_Status) and the pointer's
// cell (Lbl_XYPos). ReportShown: the status is a command's report (editing/StatusReport.h),
// which the map's hint does not replace.
struct StatusCaptions {
    std::string status;
    std::string xyPos;
    bool reportShown = false;

    friend bool operator==(const StatusCaptions&, const StatusCaptions&) = default;
};

}  // namespace zmap
