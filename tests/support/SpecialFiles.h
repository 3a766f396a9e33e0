#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace zmap::test_support {

// What a name can lead to besides a regular file that a reader would take, each set up in a
// fresh folder: pipes (one whose writer stays open and has written more than a map), a terminal,
// endless devices, a link to one, a folder, and a sparse file of 100 MB. Reading any of them in
// full either waits forever or takes far more than a map.
class SpecialFiles {
  public:
    struct Case {
        std::string path;
        std::string error;  // what ReadWholeFile says of it
    };

    SpecialFiles() {
        const std::string pipe = folder_.File("pipe");
        const std::string silent = folder_.File("pipe-without-writer");
        if (::mkfifo(pipe.c_str(), 0600) != 0 || ::mkfifo(silent.c_str(), 0600) != 0) {
            ADD_FAILURE() << "mkfifo failed";
        }
        writer_ = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(writer_, 0);
        EXPECT_EQ(::write(writer_, std::string(kBytesInThePipe, 'p').data(), kBytesInThePipe),
                  static_cast<ssize_t>(kBytesInThePipe));
        EXPECT_EQ(::symlink("/dev/zero", folder_.File("zero-link").c_str()), 0);
        EXPECT_EQ(::mkdir(folder_.File("folder").c_str(), 0700), 0);
        WriteBytes(folder_.File("sparse"), "");
        EXPECT_EQ(::truncate(folder_.File("sparse").c_str(), 100 * 1000 * 1000), 0);
    }
    ~SpecialFiles() { ::close(writer_); }
    SpecialFiles(const SpecialFiles&) = delete;
    SpecialFiles& operator=(const SpecialFiles&) = delete;

    std::vector<Case> Cases() const {
        return {
            {folder_.File("pipe"), "not a regular file"},
            {folder_.File("pipe-without-writer"), "not a regular file"},
            {"/dev/ptmx", "not a regular file"},
            {"/dev/zero", "not a regular file"},
            {"/dev/urandom", "not a regular file"},
            {folder_.File("zero-link"), "not a regular file"},
            {folder_.File("folder"), "Is a directory"},
            {folder_.File("sparse"), "the file is larger than 4 MiB"},
        };
    }
    // Whether every byte the pipe's writer put in is still there: no reader took any.
    bool PipeUntouched() const {
        char rest[kBytesInThePipe + 100];
        return ::read(writer_, rest, sizeof rest) == static_cast<ssize_t>(kBytesInThePipe);
    }
    std::string File(const std::string& name) const { return folder_.File(name); }

  private:
    static constexpr std::size_t kBytesInThePipe = 300;
    TempFolder folder_;
    int writer_ = -1;
};

}  // namespace zmap::test_support
