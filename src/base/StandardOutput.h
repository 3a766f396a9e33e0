#pragma once

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string_view>

namespace zmap {

// Flushes what a program printed to out (its standard output) and tells whether all of it was
// written. When it was not (a full disk, a device error, a closed descriptor), prints
// "PROGRAM: Could not write standard output: REASON" to err, so that no program of ours ends
// with success after losing its output.
inline bool FlushStandardOutput(std::ostream& out, std::ostream& err, std::string_view program) {
    out.flush();
    if (out) {
        return true;
    }
    // The write that failed left its reason in errno.
    const int error = errno;
    err << program << ": Could not write standard output: "
        << (error != 0 ? std::strerror(error) : "the output stream failed") << '\n';
    return false;
}

}  // namespace zmap
