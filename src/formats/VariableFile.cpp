#include "formats/VariableFile.h"

#include <algorithm>

namespace zmap {

namespace {

void AppendLittleEndian(std::string& out, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

// The default folder is "main", a zero byte and then 8B 76 0A rather than zero padding: the
// bytes every file of ours has always carried, kept so that our files stay byte-identical.
constexpr std::string_view kSignature{"**TI89**\x01\x00", 10};
constexpr std::string_view kDefaultFolder{"main\x00\x8B\x76\x0A", 8};
constexpr std::size_t kCommentSize = 40;
constexpr uint32_t kDataOffset = 82;
constexpr std::string_view kMarker{"\xA5\x5A", 2};

}  // namespace

uint16_t VariableChecksum(std::string_view bytes) {
    uint32_t sum = 0;
    for (const char byte : bytes) {
        sum += static_cast<unsigned char>(byte);
    }
    return static_cast<uint16_t>(sum & 0xFFFFu);
}

std::string BuildVariableFile(std::string_view nameBytes, uint16_t contentLengthField,
                              std::string_view content) {
    std::string file;
    file.reserve(kVariableHeaderSize + content.size() + kVariableTrailerSize);
    file.append(kSignature);
    file.append(kDefaultFolder);
    file.append(kCommentSize, '\0');
    AppendLittleEndian(file, 1, 2);  // one entry
    AppendLittleEndian(file, kDataOffset, 4);

    const std::string_view name = nameBytes.substr(0, std::min(nameBytes.size(), kNameFieldSize));
    file.append(name);
    file.append(kNameFieldSize - name.size(), '\0');

    file.push_back('\0');            // type: expression
    file.push_back('\0');            // attribute: none
    AppendLittleEndian(file, 0, 2);  // reserved
    const auto fileSize =
        static_cast<uint32_t>(kVariableHeaderSize + content.size() + kVariableTrailerSize);
    AppendLittleEndian(file, fileSize, 4);
    file.append(kMarker);
    AppendLittleEndian(file, 0, 4);  // data lead-in

    file.push_back(static_cast<char>(contentLengthField >> 8));
    file.push_back(static_cast<char>(contentLengthField & 0xFFu));
    file.append(content);

    // The checksum covers the length field and the content: everything after the lead-in.
    AppendLittleEndian(file, VariableChecksum(std::string_view(file).substr(kLengthFieldOffset)),
                       2);
    return file;
}

}  // namespace zmap
