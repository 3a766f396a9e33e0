#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "model/Map.h"
#include "storage/Files.h"
#include "storage/MapFile.h"
#include "storage/VariableFiles.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::TempFolder;
using test_support::WriteBytes;

TEST(ReadWholeFile, AReadErrorPartwayIsAFailureNotAnException) {
    // Opening our own memory succeeds; reading its first page (never mapped) fails with EIO.
    std::string bytes = "untouched";
    const Result result = ReadWholeFile("/proc/self/mem", bytes);
    EXPECT_EQ(result.error, "Input/output error");
    EXPECT_EQ(bytes, "untouched");
}

TEST(ReadWholeFile, TakesFilesUpToTheBoundAndRefusesLongerOnes) {
    TempFolder folder;
    struct Case {
        std::size_t size;
        std::string error;
    };
    const Case cases[] = {
        {0, ""},
        {99, ""},
        {100, ""},
        {101, "the file is larger than 100 bytes"},
        {100000, "the file is larger than 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string path = folder.File("input");
        WriteBytes(path, std::string(c.size, 'x'));
        std::string bytes = "untouched";
        const Result result = ReadWholeFile(path, bytes, 100);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(bytes, c.error.empty() ? std::string(c.size, 'x') : "untouched");
    }
}

TEST(ReadWholeFile, EndlessDevicesStopAtTheBound) {
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        std::string bytes = "untouched";
        EXPECT_EQ(ReadWholeFile(device, bytes).error, "the file is larger than 4 MiB") << device;
        EXPECT_EQ(ReadWholeFile(device, bytes, 3 * 1024).error, "the file is larger than 3 KiB")
            << device;
        EXPECT_EQ(bytes, "untouched");
    }
}

TEST(ReadWholeFile, ReadsAPipeNoFurtherThanOneBytePastTheBound) {
    TempFolder folder;
    const std::string fifo = folder.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    // Without a writer the pipe is simply empty: opening it does not wait for one.
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(fifo, bytes).ok());
    EXPECT_EQ(bytes, "");

    // Opened for reading and writing, the pipe stays open: a reader that asks for more than it
    // needs either waits forever or takes bytes that are then missing here.
    const int keep = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(keep, 0);
    ASSERT_EQ(::write(keep, std::string(300, 'p').data(), 300), 300);
    EXPECT_EQ(ReadWholeFile(fifo, bytes, 100).error, "the file is larger than 100 bytes");
    char rest[400];
    EXPECT_EQ(::read(keep, rest, sizeof rest), 199);
    ::close(keep);
}

TEST(ReadWholeFile, MapFilesAndOldProgramsAreReadWithinTheBound) {
    TempFolder folder;
    Map grid;
    const Result map = LoadMapFile("/dev/zero", grid);
    EXPECT_EQ(map.error, "the file is larger than 4 MiB");
    const Result old = ConvertOldMapFile("/dev/zero", folder.File("out.89e"), "lvl");
    EXPECT_EQ(old.error, "Could not read /dev/zero: the file is larger than 4 MiB");
    EXPECT_TRUE(folder.Names().empty());
}

}  // namespace
}  // namespace zmap
