/*
 * Keeps blocks as files of one folder, where the file name alone carries the prefab's name.
 * Listing turns file names back into names and reads each match, keeping a failure as text in its
 * entry; writing and renaming go the other way through PrefabPath. Nothing is cached, so each call
 * sees the folder as it is then. File system errors come back as values through std::error_code.
 */
#include "storage/PrefabFiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "formats/ClipboardBlock.h"
#include "formats/PrefabName.h"
#include "storage/Files.h"

namespace zmap {

namespace fs = std::filesystem;

namespace {

// The block reader's messages speak of the clipboard; a listed prefab's speak of its file.
std::string AboutTheFile(std::string message) {
    // Longer phrases come first, as the bare "the clipboard" also matches inside them: "the
    // clipboard data is short" has to become "the file is short", not "the file data is short".
    // Only the first phrase found is replaced, once.
    for (const std::string_view clipboard :
         {"the clipboard data", "the clipboard block", "the clipboard text", "the clipboard"}) {
        const std::size_t at = message.find(clipboard);
        if (at != std::string::npos) {
            message.replace(at, clipboard.size(), "the file");
            break;
        }
    }
    return message;
}

StoredPrefab ReadPrefab(const fs::path& path, std::string name) {
    StoredPrefab prefab{std::move(name), path.string(), std::nullopt, {}};
    std::string bytes;
    Result read = ReadWholeFile(prefab.path, bytes, kLongestPrefabFile);
    Block block;
    if (read.Ok()) {
        read = ReadBlockData(bytes, block);
        read.error = AboutTheFile(std::move(read.error));
    }
    // read holds the block reader's result by now if the bytes could be read, so this one test
    // covers both kinds of failure.
    if (read.Ok()) {
        prefab.block = std::move(block);
    } else {
        prefab.problem = read.error;
    }
    return prefab;
}

Result Failure(const std::error_code& error) {
    return Result::Failure(error.message());
}

}  // namespace

std::vector<StoredPrefab> ListPrefabs(const std::string& folder) {
    std::vector<StoredPrefab> prefabs;
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        return prefabs;
    }
    // The non-throwing increment: an entry that vanishes or a folder that turns unreadable
    // part way ends the listing with what was found.
    for (; entries != fs::directory_iterator(); entries.increment(error)) {
        if (error) {
            break;
        }
        // A reference into the iterator's current entry, good only until the next increment.
        const fs::path& path = entries->path();
        std::optional<std::string> name = PrefabNameFromFileName(path.filename().string());
        if (name) {
            prefabs.push_back(ReadPrefab(path, std::move(*name)));
        }
    }
    // A directory is listed in no set order; the path settles equal names, so the order stays the
    // same between listings.
    std::sort(prefabs.begin(), prefabs.end(), [](const StoredPrefab& a, const StoredPrefab& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    return prefabs;
}

std::string PrefabPath(const std::string& folder, const std::string& name) {
    return (fs::path(folder) / PrefabFileName(name)).string();
}

bool PrefabExists(const std::string& folder, const std::string& name) {
    std::error_code error;
    // symlink_status does not follow links, so a link that leads nowhere still counts as a name in
    // use.
    return fs::exists(fs::symlink_status(PrefabPath(folder, name), error));
}

Result WritePrefab(const std::string& folder, const std::string& name, const Block& block) {
    std::error_code error;
    // A folder that exists already is no error here.
    fs::create_directories(folder, error);
    if (error) {
        return Failure(error);
    }
    return WriteFileAtomically(PrefabPath(folder, name), BlockData(block));
}

Result RenamePrefab(const std::string& path, const std::string& newName) {
    const std::string folder = fs::path(path).parent_path().string();
    const std::string target = PrefabPath(folder, newName);
    // Without this, keeping the same name would be refused below, as the prefab would find its own
    // file.
    if (target == path) {
        return {};
    }
    // fs::rename replaces an existing file without asking, so the name is looked up first.
    if (PrefabExists(folder, newName)) {
        return Result::Failure("a prefab named " + newName + " exists already");
    }
    std::error_code error;
    fs::rename(path, target, error);
    return error ? Failure(error) : Result{};
}

Result DeletePrefab(const std::string& path) {
    std::error_code error;
    // remove gives false without an error when nothing was there, which is reported as a failure
    // too.
    if (!fs::remove(path, error) && !error) {
        return Result::Failure("the prefab's file is gone already");
    }
    return error ? Failure(error) : Result{};
}

}  // namespace zmap
