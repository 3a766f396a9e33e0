/*
 * Turns an old map program into a calculator variable file, in three layers. The innermost works
 * on bytes in memory, the next adds reading and writing files and puts the path into the error,
 * and the outermost runs the window's fields, dialogs and messages. A failure travels up as text,
 * and the output file is written only after the whole conversion has succeeded.
 */
#include "export/Converter.h"

#include "document/Files.h"
#include "export/VariableFile.h"

namespace zmap {

ConversionResult ConvertOldMapBytes(std::string_view programFile, std::string_view calcName) {
    const std::optional<std::string> name = CalcNameBytes(calcName);
    if (!name) {
        return {UnencodableNameReason(calcName), {}};
    }
    // The words stop before the file's own checksum; a file too short to hold any word simply
    // gives an empty map.
    const std::size_t wordsEnd = programFile.size() >= kOldMapWordsOffset + kOldMapChecksumSize
                                     ? programFile.size() - kOldMapChecksumSize
                                     : kOldMapWordsOffset;
    std::string content;
    content.reserve((wordsEnd - kOldMapWordsOffset) / 2);
    for (std::size_t at = kOldMapWordsOffset; at + 2 <= wordsEnd; at += 2) {
        // Without the unsigned char step, a byte of 0x80 or more could turn negative where char is
        // signed and spoil the word.
        const unsigned low = static_cast<unsigned char>(programFile[at]);
        const unsigned high = static_cast<unsigned char>(programFile[at + 1]);
        const unsigned word = low | (high << 8);
        // Bytes 0x34 0x01 make 0x0134, or 308, which has no single-byte form; the content gathered
        // so far is dropped.
        if (word > 255) {
            return {"the word at offset " + std::to_string(at) + " is " + std::to_string(word) +
                        ", above 255",
                    {}};
        }
        content.push_back(static_cast<char>(word));
    }
    if (content.size() > kMaxVariableContent) {
        return {"the map is too large for a calculator variable", {}};
    }
    return {{}, BuildVariableFile(*name, kConvertedContentLength, content)};
}

ExportResult ConvertOldMap(const std::string& loadPath, const std::string& savePath,
                           std::string_view calcName) {
    std::string input;
    const FileResult read = ReadWholeFile(loadPath, input);
    if (!read.ok()) {
        return {"Could not read " + loadPath + ": " + read.error};
    }
    const ConversionResult converted = ConvertOldMapBytes(input, calcName);
    if (!converted.ok()) {
        // The conversion's own reasons carry no full stop, so it is added here.
        return {"Could not convert " + loadPath + ": " + converted.error + "."};
    }
    const FileResult written = WriteFileAtomically(savePath, converted.output);
    if (!written.ok()) {
        return {"Could not write " + savePath + ": " + written.error};
    }
    return {};
}

FileDialogRequest BrowseLoadRequest() {
    FileDialogRequest request;
    request.title = "Choose \"Super Zandu v1.2\"Map: (.8xp)";
    request.filter = "Ti-83 Executables |*.8xp;";
    return request;
}

FileDialogRequest BrowseSaveRequest() {
    FileDialogRequest request;
    request.title = "Save Converted Map As:";
    request.filter = "Ti-89 Data Variable |*.89e;";
    request.confirmOverwrite = true;
    return request;
}

void BrowseLoad(ConverterFields& fields, Platform& platform) {
    std::string chosen = platform.OpenFileDialog(BrowseLoadRequest());
    // An empty path stands for a cancelled dialog.
    if (!chosen.empty()) {
        fields.LoadPath = std::move(chosen);
    }
}

void BrowseSave(ConverterFields& fields, Platform& platform) {
    std::string chosen = platform.SaveFileDialog(BrowseSaveRequest());
    if (!chosen.empty()) {
        fields.SavePath = std::move(chosen);
    }
}

void RunConversion(const ConverterFields& fields, Platform& platform,
                   const std::function<void(bool)>& setInputsEnabled) {
    if (fields.LoadPath.empty()) {
        platform.ShowMessage("Invalid Load Path", "Error:", MessageButtons::Ok);
        return;
    }
    if (fields.SavePath.empty()) {
        platform.ShowMessage("Invalid Save Path", "Error:", MessageButtons::Ok);
        return;
    }
    // Both path checks return before this point, so the inputs are disabled only when a conversion
    // follows. They stay disabled until the closing message has been dismissed.
    setInputsEnabled(false);
    const ExportResult result = ConvertOldMap(fields.LoadPath, fields.SavePath, fields.MapName);
    if (result.ok()) {
        platform.ShowMessage("Converting Complete!", "Done:", MessageButtons::Ok);
    } else {
        platform.ShowMessage(result.error, "Error:", MessageButtons::Ok);
    }
    setInputsEnabled(true);
}

}  // namespace zmap
