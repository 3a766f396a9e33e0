#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zmap {

// The Windows-1252 bytes of a UTF-8 text, one byte per character; nothing when the text is not
// valid UTF-8 or holds a character that Windows-1252 has no code for.
std::optional<std::string> EncodeWindows1252(std::string_view utf8);

// The first count characters of a UTF-8 text (all of it when it is shorter). Invalid UTF-8 is
// cut byte by byte, so that the encoder still sees and refuses it.
std::string_view FirstCharacters(std::string_view utf8, std::size_t count);

}  // namespace zmap
