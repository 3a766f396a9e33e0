#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "export/CodeBin.h"
#include "ui/Platform.h"

namespace zmap {

// The old program file: a header of 105 bytes, then one 16-bit little-endian word per cell,
// then the file's own 2-byte checksum, which is not map data.
inline constexpr std::size_t kOldMapWordsOffset = 105;
inline constexpr std::size_t kOldMapChecksumSize = 2;
// The content length field of a converted map, whatever the number of content bytes.
inline constexpr uint16_t kConvertedContentLength = 3216;

// Result of converting bytes in memory: on success output holds the whole variable file; on
// failure output is empty and error says why (without a file name; callers add it).
struct ConversionResult {
    std::string error;
    std::string output;
    bool ok() const { return error.empty(); }
};

// The words of an old map, one content byte each: the words from offset 105 up to, not
// including, the last two bytes; an odd byte left over is ignored. A word above 255 fails.
ConversionResult ConvertOldMapBytes(std::string_view programFile, std::string_view calcName);

// Reads loadPath, converts it and writes savePath exactly as given, atomically: on failure
// nothing new is left at savePath and any previous file stays intact.
ExportResult ConvertOldMap(const std::string& loadPath, const std::string& savePath,
                           std::string_view calcName);

// The texts of the converter window that the logic reads and writes.
struct ConverterFields {
    std::string LoadPath = "C:\\";     // Txt_LoadPath
    std::string SavePath = "C:\\";     // Txt_SavePath
    std::string MapName = "untitled";  // Txt_MapName
};

FileDialogRequest BrowseLoadRequest();
FileDialogRequest BrowseSaveRequest();

// Cmd_BrowseLoad and Cmd_BrowseSave: a chosen path replaces the field; cancelling keeps it.
void BrowseLoad(ConverterFields& fields, Platform& platform);
void BrowseSave(ConverterFields& fields, Platform& platform);

// Cmd_Convert: refuses an empty load path, then an empty save path ("Error:"); otherwise
// disables the six controls, converts, shows "Converting Complete!" ("Done:") or the failure
// ("Error:"), and enables the controls again.
void RunConversion(const ConverterFields& fields, Platform& platform,
                   const std::function<void(bool)>& setInputsEnabled);

}  // namespace zmap
