#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// Whether a UTF-8 text can be the on-calculator name of a variable. Only its first 8
// characters are written, so only they are checked: they must be there (an empty name is
// refused), printable (no control character below 0x20, nor 0x7F) and each have a
// Windows-1252 code. The error quotes the name, control characters written as escapes so that
// the message stays on one line.
Result ValidateCalcName(std::string_view calcName);

// The on-calculator name field for a UTF-8 name: its first 8 characters in Windows-1252, or
// nothing when ValidateCalcName refuses the name.
std::optional<std::string> CalcNameBytes(std::string_view calcName);

}  // namespace zmap
