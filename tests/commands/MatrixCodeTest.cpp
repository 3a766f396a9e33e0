// Build Matrix Code's scratch file, on real files: always in the private folder, and removed at
// the end only when this run wrote it and it is still what was written.
#include "commands/MatrixCode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/FileCommands.h"
#include "model/MapText.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

namespace fs = std::filesystem;
using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// Any text that Build would not produce will do, so that an overwritten file can be told from this
// one.
constexpr const char* kSomeoneElses = "a Temp.txt the editor never wrote\n";

Map SomeMap() {
    Map grid;
    grid.Set(2, 3, 10);
    grid.Set(15, 500, 67);
    return grid;
}

// The program's folder is writable and holds a Temp.txt of its own, as a build folder or
// ~/bin may.
class MatrixCodeTest : public ::testing::Test {
  public:
    MatrixCodeTest() {
        // The private folder lies inside the program's folder, so one listing shows a stray file
        // in either place.
        platform.programFolder = folder.Path();
        WriteBytes(folder.File("Temp.txt"), kSomeoneElses);
        platform.privateFolder = folder.File("cache");
        fs::create_directory(platform.privateFolder);
        document.ReplaceCells(SomeMap());
    }

    // The program's folder is as it was: its own Temp.txt and the cache folder, nothing else.
    void ExpectTheProgramsFolderUntouched() {
        EXPECT_EQ(ReadBytes(folder.File("Temp.txt")), kSomeoneElses);
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Temp.txt", "cache"}));
    }

    TempFolder folder;
    // Built from folder, so it must be declared after it: members are initialised in the order of
    // their declaration.
    const std::string scratch = folder.File("cache/Temp.txt");
    Document document;
    FakePlatform platform;
    MatrixCodeScratch matrixCode;
};

TEST_F(MatrixCodeTest, TheTextGoesToThePrivateFolderAndIsShown) {
    EXPECT_EQ(ScratchFilePath(platform), scratch);
    document.FillRows(0, 15, 57);  // the longest text
    // The longest text is written first, so that the shorter one from the second build would leave
    // a tail if the file were not cut.
    matrixCode.Build(document, platform);
    document.ReplaceCells(SomeMap());
    matrixCode.Build(document, platform);
    EXPECT_EQ(ReadBytes(scratch), MapTextOf(SomeMap()));
    // The private folder is asked for on each build, not just on the first.
    EXPECT_EQ(platform.madeFolders,
              (std::vector<std::string>{folder.File("cache"), folder.File("cache")}));
    EXPECT_EQ(platform.viewedFiles, (std::vector<std::string>{scratch, scratch}));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(folder.Names("cache"), std::vector<std::string>{"Temp.txt"});
    ExpectTheProgramsFolderUntouched();

    // The message gives the path, so the user can still open the file by hand.
    platform.viewerStarts = false;
    matrixCode.Build(document, platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Unable To Start A Text Viewer For The Matrix Code.\n" + scratch);
}

TEST_F(MatrixCodeTest, APrivateFolderThatCannotBeHadIsReportedAndNothingIsWritten) {
    struct Case {
        std::string privateFolder;
        bool made;
        std::string message;
    };
    const Case cases[] = {
        {folder.File("not made"), false,
         "Error Saving File Requested.\n" + folder.File("not made/Temp.txt") +
             "\nCannot create the folder"},
        {"", false, "Error Saving File Requested.\nTemp.txt\nNo folder to write it in"},
        {folder.File("gone"), true, ""},  // said to be made, yet missing: the write fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.privateFolder);
        // A fresh platform clears the messages and files recorded in the last round, but also the
        // folders set by the fixture, so these are set again.
        platform = FakePlatform{};
        platform.programFolder = folder.Path();
        platform.privateFolder = c.privateFolder;
        platform.privateFolderMade = c.made;
        matrixCode.Build(document, platform);
        EXPECT_TRUE(platform.viewedFiles.empty());
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, kSaveErrorTitle);
        // The third case leaves its message empty, so there the title alone is checked.
        if (!c.message.empty()) {
            EXPECT_EQ(platform.messages[0].text, c.message);
        }
        // matrixCode is kept through all the rounds. No build succeeded, so it has nothing to
        // remove, whichever folder the platform names.
        matrixCode.RemoveWritten(platform);
        EXPECT_TRUE(platform.deletedFiles.empty());
        ExpectTheProgramsFolderUntouched();
    }
    // The platform still has the folder of the last case. The path is put together without
    // checking that the folder exists.
    EXPECT_EQ(ScratchFilePath(platform), folder.File("gone/Temp.txt"));
    platform.privateFolder.clear();
    // Without a private folder there is no path at all, and the program's folder does not take its
    // place.
    EXPECT_EQ(ScratchFilePath(platform), "");
}

TEST_F(MatrixCodeTest, TheEndRemovesOnlyTheFileThisRunWroteWhileItIsStillThatFile) {
    // Moves the file's time back by 10 seconds. A rewrite straight after the build could otherwise
    // get the same time on a file system with coarse time stamps, and the two files would look
    // alike.
    const auto touch = [this] {
        fs::last_write_time(scratch, fs::last_write_time(scratch) - std::chrono::seconds(10));
    };
    struct Case {
        const char* what;
        std::function<void()> run;  // what the run did before it ended
        bool removed;
    };
    const Case cases[] = {
        {"a run that never built it, with a file left by an earlier one",
         [this] { WriteBytes(scratch, MapTextOf(SomeMap())); }, false},
        {"built", [this] { matrixCode.Build(document, platform); }, true},
        {"built, then saved with other text in the viewer",
         [this] {
             matrixCode.Build(document, platform);
             WriteBytes(scratch, "char Map[16][501]={0};\n");
         },
         false},
        {"built, then written again with the same text by something else",
         [this, touch] {
             matrixCode.Build(document, platform);
             // The bytes stay the same and only the time differs, which is enough for the file to
             // count as someone else's.
             WriteBytes(scratch, ReadBytes(scratch));
             touch();
         },
         false},
        {"built, then removed by something else",
         [this] {
             matrixCode.Build(document, platform);
             fs::remove(scratch);
         },
         false},
        {"built, changed by something else, and built again",
         [this] {
             matrixCode.Build(document, platform);
             WriteBytes(scratch, "changed");
             // The second build overwrites the foreign change and makes the file this run's own
             // again, so it is removed.
             matrixCode.Build(document, platform);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the last round left; removing a file that does not exist is no error here.
        fs::remove(scratch);
        platform.deletedFiles.clear();
        // A new object has no memory of the previous round's build, as at the start of a new run.
        matrixCode = MatrixCodeScratch{};
        c.run();
        matrixCode.RemoveWritten(platform);
        // When the file must stay, no deletion may even be asked for, so the list has to be empty.
        EXPECT_EQ(platform.deletedFiles,
                  c.removed ? std::vector<std::string>{scratch} : std::vector<std::string>{});
        ExpectTheProgramsFolderUntouched();
    }
}

}  // namespace
}  // namespace zmap
