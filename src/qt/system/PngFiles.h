#pragma once

#include <memory>
#include <string>

#include "commands/ImageExportCommands.h"
#include "interop/TiledFiles.h"
#include "pictures/PictureLoader.h"
#include "pictures/PngCodec.h"
#include "storage/Files.h"

namespace zmap {

// The editor's PNG writers for the commands that write pictures, each file written atomically,
// so a failed write leaves no file of its own behind.

// A whole picture at once: SavePng.
inline PngFileWriter SavePngFiles() {
    return [](const Canvas& picture, const std::string& path) {
        std::string error;
        return SavePng(picture, path, error) ? Result::Success() : Result::Failure(error);
    };
}

// A picture a band of rows at a time, through libpng's row writer.
class PngBandFile : public BandedPictureWriter {
  public:
    void Start(int width, int height) override {
        encoder_ = std::make_unique<PngRowWriter>(width, height);
    }
    void Add(const Canvas& band) override { encoder_->WriteRows(band, band.Height()); }
    Result Finish(const std::string& path) override {
        const std::string bytes = encoder_->Finish();
        if (bytes.empty()) {
            return Result::Failure("The picture for " + path +
                                   " could not be encoded as PNG: " + encoder_->Error());
        }
        const Result written = WriteFileAtomically(path, bytes);
        return written.Ok() ? written
                            : Result::Failure("Could not write " + path + ": " + written.error);
    }

  private:
    std::unique_ptr<PngRowWriter> encoder_;
};

}  // namespace zmap
