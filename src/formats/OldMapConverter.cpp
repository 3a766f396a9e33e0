#include "formats/OldMapConverter.h"

#include "formats/VariableFile.h"

namespace zmap {

Result ConvertOldMapBytes(std::string_view programFile, std::string_view calcName,
                          std::string& output) {
    const std::optional<std::string> name = CalcNameBytes(calcName);
    if (!name) {
        return Result::Failure(UnencodableNameReason(calcName));
    }
    // The words stop before the file's own checksum; a file too short to hold any word simply
    // gives an empty map.
    const std::size_t wordsEnd = programFile.size() >= kOldMapWordsOffset + kOldMapChecksumSize
                                     ? programFile.size() - kOldMapChecksumSize
                                     : kOldMapWordsOffset;
    std::string content;
    content.reserve((wordsEnd - kOldMapWordsOffset) / 2);
    for (std::size_t at = kOldMapWordsOffset; at + 2 <= wordsEnd; at += 2) {
        const unsigned low = static_cast<unsigned char>(programFile[at]);
        const unsigned high = static_cast<unsigned char>(programFile[at + 1]);
        const unsigned word = low | (high << 8);
        if (word > 255) {
            return Result::Failure("the word at offset " + std::to_string(at) + " is " +
                                   std::to_string(word) + ", above 255");
        }
        content.push_back(static_cast<char>(word));
    }
    if (content.size() > kMaxVariableContent) {
        return Result::Failure("the map is too large for a calculator variable");
    }
    output = BuildVariableFile(*name, kConvertedContentLength, content);
    return Result::Success();
}

}  // namespace zmap
