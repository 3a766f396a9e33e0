#pragma once

#include <string>
#include <utility>

namespace zmap {

// The outcome of an operation that can fail in an expected way (a malformed file, an unwritable
// path, a value out of range): empty on success, otherwise one sentence for the user saying what
// is wrong ("No such file or directory"). Values travel in out-parameters that are written only
// on success, so a failure leaves the caller's data as it was.
struct Result {
    std::string error;

    bool Ok() const { return error.empty(); }

    static Result Success() { return {}; }
    static Result Failure(std::string why) { return {std::move(why)}; }
};

}  // namespace zmap
