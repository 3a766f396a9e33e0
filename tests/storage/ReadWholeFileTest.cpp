/*
 * Checks how reads fail: on an error partway, on a file above the size bound, and on paths that
 * SpecialFiles supplies. Each failure must give an exact message and leave the caller's buffer or
 * map unchanged. The same special paths go first through ReadWholeFile itself, then through
 * LoadMapFile and ConvertOldMapFile, so that both callers are held to the same refusals.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/Map.h"
#include "storage/Files.h"
#include "storage/MapFile.h"
#include "storage/VariableFiles.h"
#include "support/SpecialFiles.h"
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
    // The bound is inclusive: with a bound of 100, a file of 100 bytes is read and one of 101 is
    // the first refused. An empty file is a success that gives an empty string, not an error.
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

TEST(ReadWholeFile, ReadsOnlyRegularFilesWithinTheBoundAndNeverWaits) {
    const test_support::SpecialFiles special;
    for (const test_support::SpecialFiles::Case& c : special.Cases()) {
        SCOPED_TRACE(c.path);
        std::string bytes = "untouched";
        EXPECT_EQ(ReadWholeFile(c.path, bytes).error, c.error);
        EXPECT_EQ(bytes, "untouched");
    }
    EXPECT_TRUE(special.PipeUntouched());
}

TEST(ReadWholeFile, MapFilesAndOldProgramsAreReadOnlyFromRegularFilesWithinTheBound) {
    const test_support::SpecialFiles special;
    for (const test_support::SpecialFiles::Case& c : special.Cases()) {
        SCOPED_TRACE(c.path);
        Map grid;
        // A marked cell shows that a failed load leaves the map alone; a map cleared before the
        // read would lose the 1.
        grid.Set(0, 0, 1);
        EXPECT_EQ(LoadMapFile(c.path, grid).error, c.error);
        EXPECT_EQ(grid.Get(0, 0), 1);
        const std::string out = special.File("out.89e");
        // The converter puts the input path before the reader's own message. It must also fail
        // before it creates its output, which is checked in each round because the rounds share
        // one output path.
        EXPECT_EQ(ConvertOldMapFile(c.path, out, "lvl").error,
                  "Could not read " + c.path + ": " + c.error);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace
}  // namespace zmap
