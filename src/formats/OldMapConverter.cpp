/*
 * Rewrites an old program file as a variable file, checking the name, the signature and the number
 * of words before it narrows each word to one content byte.
 */
#include "formats/OldMapConverter.h"

#include "formats/VariableFile.h"

namespace zmap {

namespace {

// The number of whole words between the header and the checksum.
std::size_t WordCount(std::string_view programFile) {
    // 105 + 2 = 107 bytes frame the words, so a file of 6,539 bytes holds (6539 - 107) / 2 =
    // 3,216. The size test keeps the unsigned subtraction from wrapping on a shorter file.
    const std::size_t framing = kOldMapWordsOffset + kOldMapChecksumSize;
    return programFile.size() > framing ? (programFile.size() - framing) / 2 : 0;
}

}  // namespace

Result ConvertOldMapBytes(std::string_view programFile, std::string_view calcName,
                          std::string& output) {
    const Result validName = ValidateCalcName(calcName);
    if (!validName.Ok()) {
        return validName;
    }
    // Anything else (an empty file, a text, a stream of zeros) would become a map of garbage.
    if (!programFile.starts_with(kOldMapSignature)) {
        return Result::Failure("the file does not start with the program-file signature \"" +
                               std::string(kOldMapSignature) + "\"");
    }
    const std::size_t words = WordCount(programFile);
    if (words != kOldMapCellCount) {
        return Result::Failure("the file holds " + std::to_string(words) +
                               (words == 1 ? " cell" : " cells") + ", not " +
                               std::to_string(kOldMapCellCount));
    }
    std::string content;
    content.reserve(words);
    // The last word starts at 105 + 2 * 3215 = 6535, still ahead of the checksum.
    for (std::size_t at = kOldMapWordsOffset; content.size() < words; at += 2) {
        // Without the unsigned casts a byte from 0x80 up could turn negative and spoil the word.
        const unsigned low = static_cast<unsigned char>(programFile[at]);
        const unsigned high = static_cast<unsigned char>(programFile[at + 1]);
        const unsigned word = low | (high << 8);
        if (word > 255) {
            return Result::Failure("the word at offset " + std::to_string(at) + " is " +
                                   std::to_string(word) + ", above 255");
        }
        content.push_back(static_cast<char>(word));
    }
    // The name passed validation above, so the optional holds a value here.
    output = BuildVariableFile(*CalcNameBytes(calcName), kConvertedContentLength, content);
    return Result::Success();
}

}  // namespace zmap
