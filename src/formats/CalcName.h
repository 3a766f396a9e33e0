#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// Whether a UTF-8 text can be the on-calculator name of a variable, by the calculator's rule:
// 1 to 8 characters, each a letter (A to Z, a to z, or an accented letter of Windows-1252's
// upper half), a digit or "_", the first a letter. A name the rule refuses would be written
// and then refused by the calculator, so it is refused here, before anything is written. The
// error quotes the name, control characters written as escapes so that the message stays on
// one line, says what is wrong and, where the rule is broken, states the rule.
inline constexpr const char* kCalcNameRule =
    "the calculator takes 1 to 8 letters, digits or _, the first a letter";

Result ValidateCalcName(std::string_view calcName);

// The on-calculator name field for a UTF-8 name: the name in Windows-1252, or nothing when
// ValidateCalcName refuses the name.
std::optional<std::string> CalcNameBytes(std::string_view calcName);

}  // namespace zmap
