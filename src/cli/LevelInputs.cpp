/*
 * Reads a command's map from a file or the standard input, and the pictures when the command
 * draws. Both sources end in one Result, so LoadMap reports their failures with the same line.
 * LoadLevel builds on LoadMap and reads the map first, so a bad map is reported before any picture
 * is loaded.
 */
#include "cli/LevelInputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "model/MapText.h"
#include "pictures/PictureLoader.h"
#include "storage/Files.h"
#include "storage/MapFile.h"

namespace zmap::cli {

namespace {

// The standard input to its end, at most maxBytes of it (one byte more is read to tell).
Result ReadStandardInput(std::string& bytes, std::size_t maxBytes) {
    std::string read;
    char buffer[65536];
    // At exactly maxBytes one more pass is made: the end of the input then succeeds, while any
    // further byte ends the loop as too large.
    while (read.size() <= maxBytes) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got == 0) {
            bytes = std::move(read);
            return Result::Success();
        }
        if (got < 0) {
            // A signal interrupted the read before any data came; it is simply tried again.
            if (errno == EINTR) {
                continue;
            }
            return Result::Failure(std::strerror(errno));
        }
        read.append(buffer, static_cast<std::size_t>(got));
    }
    return Result::Failure("the input is larger than 4 MiB");
}

}  // namespace

Result ReadInput(const std::string& path, std::string& bytes) {
    if (IsStandardStream(path)) {
        return ReadStandardInput(bytes, kMaxInputBytes);
    }
    return ReadWholeFile(path, bytes);
}

std::optional<Map> LoadMap(const std::string& path, std::ostream& err) {
    Map grid;
    Result loaded = Result::Success();
    if (IsStandardStream(path)) {
        std::string text;
        loaded = ReadInput(path, text);
        if (loaded.Ok()) {
            loaded = ParseMapText(text, grid);
        }
    } else {
        loaded = LoadMapFile(path, grid);
    }
    if (!loaded.Ok()) {
        err << "zmap: cannot load " << (IsStandardStream(path) ? "standard input" : path) << ": "
            << loaded.error << '\n';
        return std::nullopt;
    }
    return grid;
}

bool LoadLevel(const std::string& path, Map& grid, Pictures& pictures, std::ostream& err) {
    std::optional<Map> loaded = LoadMap(path, err);
    if (!loaded) {
        return false;
    }
    std::string error;
    if (!LoadPictures(pictures, error)) {
        err << "zmap: " << error << '\n';
        return false;
    }
    // Set last, so a failure of either load leaves the caller's map as it was.
    grid = std::move(*loaded);
    return true;
}

}  // namespace zmap::cli
