#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace zmap {

// A prefab is a block of cells kept under a name of the user's own, one file each: the file's
// name keeps the prefab's name, its bytes are the clipboard's block form (ClipboardBlock.h).
// The name is UTF-8 text of at most kLongestPrefabName bytes, without control characters and
// not blank.
inline constexpr std::size_t kLongestPrefabName = 60;
inline constexpr std::string_view kPrefabExtension = ".zprefab";

// The typed name as it is kept (blanks at either end dropped), or a failure saying what is
// wrong with it; name is written only on success.
Result TidyPrefabName(std::string_view typed, std::string& name);

// The file name that keeps a prefab of that name: the name's bytes with every byte but a
// letter, a digit, a space, '-', '_', '(' and ')' written as %XX, then the extension. Two names
// never share a file name, no file name holds '/', and none starts with '.'.
std::string PrefabFileName(std::string_view name);

// The name a file name keeps: nothing when it does not end in the extension (or is nothing
// but it), else the decoded name, or the part before the extension as it stands when that is
// no file name PrefabFileName writes (a file named by hand).
std::optional<std::string> PrefabNameFromFileName(std::string_view fileName);

}  // namespace zmap
