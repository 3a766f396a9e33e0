// The leftovers of writes killed while their temporary file had a name.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "storage/Files.h"

namespace zmap {

namespace fs = std::filesystem;

namespace {

// A write keeps its temporary file's name for milliseconds (from the moment it is named, or for
// the whole write where it is made with its name); one older than this was left by a write that
// was killed. Removing a younger one could fail another program's write in progress.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& folder) {
    constexpr std::string_view kStart = ".zmap-";
    constexpr std::size_t kNameLength = kStart.size() + 6;
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != kNameLength || name.rfind(kStart, 0) != 0) {
            continue;
        }
        const std::string path = it->path().string();
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            continue;
        }
        std::error_code statError;
        const auto written = fs::last_write_time(it->path(), statError);
        if (!statError && now - written > kStaleTemporaryAge) {
            ::unlink(path.c_str());
        }
    }
}

}  // namespace zmap
