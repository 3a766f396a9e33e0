// A full disk or a failing device behind standard output is reported like any failed write.

#include <cerrno>
#include <cstring>

#include "cli/Commands.h"

namespace zmap::cli {

int FinishOutput(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) {
        return kOk;
    }
    // The write that failed left its reason in errno.
    const int error = errno;
    err << "zmap: Could not write standard output: "
        << (error != 0 ? std::strerror(error) : "the output stream failed") << '\n';
    return kFailed;
}

}  // namespace zmap::cli
