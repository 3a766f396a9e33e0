/*
 * Checks the conversion of old map files on bytes in memory, on real files in a temporary folder,
 * and through the browse dialogs that fill in the paths. OldMap builds an input and Cells the
 * content expected from it, so a case spells out only the words that matter. FakePlatform records
 * the messages and dialogs for the tests to compare. A refused conversion must leave its output
 * string empty, and a failed one must leave the files on disk as they were.
 */
#include "commands/ConvertCommand.h"
#include "formats/OldMapConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "formats/VariableFile.h"
#include "storage/VariableFiles.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

// An old program file: the signature and the rest of its 105-byte header, the words
// little-endian followed by zero words up to a map's 3,216 cells, then the given tail (the
// file's own checksum, plus any stray byte before it).
std::string OldMap(std::vector<unsigned> words, const std::string& tail) {
    // The larger count is taken because resize would otherwise cut a list longer than a map.
    words.resize(std::max(words.size(), kOldMapCellCount), 0);
    // The 97 filler bytes complete the 105-byte header, so word n, counted from 0, starts at
    // offset 105 + 2n. The tests below rely on this for the offsets they expect.
    std::string file = std::string(kOldMapSignature) + std::string(97, 'h');
    for (const unsigned word : words) {
        file.push_back(static_cast<char>(word & 0xFF));
        file.push_back(static_cast<char>(word >> 8));
    }
    return file + tail;
}

// The content of a converted map: the given cells, then empty ones up to 3,216.
std::string Cells(std::string cells) {
    cells.resize(kOldMapCellCount, '\0');
    return cells;
}

// Each word of the input becomes one byte of the content, whatever the two checksum bytes hold:
// they differ between the cases and never show in the expected output.
TEST(ConvertOldMapBytes, ConvertsTheWordsBetweenHeaderAndChecksum) {
    struct Case {
        std::string input;
        std::string content;
    };
    // Strings with a zero byte inside are given their length, as a plain literal would end at the
    // first zero.
    const Case cases[] = {
        {OldMap({}, "\x01\x01"), Cells("")},
        {OldMap({5}, "\x01\x01"), Cells("\x05")},
        {OldMap({5}, "\x07\x01\x01"),
         Cells("\x05")},  // odd: the byte before the checksum is ignored
        {OldMap({0, 255, 122, 1}, std::string("\x00\x01", 2)),
         Cells(std::string("\x00\xFF\x7A\x01", 4))},
        {OldMap(std::vector<unsigned>(3216, 9), "cs"), std::string(3216, '\x09')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.size());
        std::string output;
        const Result result = ConvertOldMapBytes(c.input, "untitled", output);
        ASSERT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(output, BuildVariableFile("untitled", 0x0C90, c.content));
    }
    // What is no old map (empty, too short, without the signature) is refused.
    for (const std::string& input : {std::string(), std::string(105, 'h'), std::string(106, 'h'),
                                     OldMap({}, "cs").substr(0, 107)}) {
        // The inputs are 0, 105, 106 and 107 bytes long. Only the last starts with the signature;
        // it is a full header with a single word after it, far short of a map.
        std::string output;
        EXPECT_FALSE(ConvertOldMapBytes(input, "untitled", output).Ok()) << input.size();
        EXPECT_TRUE(output.empty());
    }
}

// The word 256 has index 2, so it starts at 105 + 2 x 2 = 109, and the error must give both that
// offset and the value.
TEST(ConvertOldMapBytes, RefusesAWordAbove255WithItsPosition) {
    std::string output;
    const Result result = ConvertOldMapBytes(OldMap({1, 2, 256, 3}, "cs"), "untitled", output);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(output.empty());
    EXPECT_NE(result.error.find("offset 109"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("256"), std::string::npos) << result.error;
}

TEST(ConvertOldMapBytes, NameIsEncodedLikeTheExport) {
    const std::string input = OldMap({5}, "cs");
    // The name takes the eight bytes from offset 64 of the converted file, and a shorter name is
    // filled up with zero bytes.
    const auto nameField = [&](std::string_view name) {
        std::string output;
        EXPECT_TRUE(ConvertOldMapBytes(input, name, output).Ok());
        return output.substr(64, 8);
    };
    EXPECT_EQ(nameField("untitled"), "untitled");
    // The two UTF-8 bytes C3 A9 become the single byte E9, which leaves four zero bytes to reach
    // eight.
    EXPECT_EQ(nameField("caf\xC3\xA9"), std::string("caf\xE9\0\0\0\0", 8));
    std::string refusedOutput;
    // The first name is an arrow, U+2192, which is valid UTF-8 but is refused like the empty name.
    // Both calls share one output string, so neither may write to it.
    for (const char* refusedName : {"\xE2\x86\x92", ""}) {
        const Result refused = ConvertOldMapBytes(input, refusedName, refusedOutput);
        EXPECT_FALSE(refused.Ok()) << refusedName;
        EXPECT_TRUE(refusedOutput.empty());
    }
}

// GoogleTest makes a new fixture for each test, so the folder, the messages and the recorded calls
// start afresh. setEnabled keeps the order of its calls, which shows when the controls were
// switched off and on.
class ConverterFilesTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakePlatform platform;
    std::vector<bool> enabledCalls;
    std::function<void(bool)> setEnabled = [this](bool on) { enabledCalls.push_back(on); };

    ConverterFields Fields(const std::string& load, const std::string& save) const {
        ConverterFields fields;
        fields.loadPath = load;
        fields.savePath = save;
        fields.mapName = "lvl";
        return fields;
    }
};

TEST_F(ConverterFilesTest, ConvertsToThePathAsTypedAndSaysSo) {
    WriteBytes(folder.File("old.8xp"), OldMap({5, 6}, "cs"));
    RunConversion(Fields(folder.File("old.8xp"), folder.File("new")), platform, setEnabled);
    // The path has no extension and is used as it stands. The name "lvl" is the one Fields fills
    // in.
    EXPECT_EQ(ReadBytes(folder.File("new")), BuildVariableFile("lvl", 0x0C90, Cells("\x05\x06")));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Converting Complete!");
    EXPECT_EQ(platform.messages[0].title, "Done:");
    // The controls go off once for the work and come back on once after it.
    EXPECT_EQ(enabledCalls, (std::vector<bool>{false, true}));
}

// With both paths empty the load path is the one reported, so it is checked first. No call to
// setEnabled may happen, since the refusal comes before the controls are switched off.
TEST_F(ConverterFilesTest, EmptyPathsAreRefusedBeforeAnythingElse) {
    struct Case {
        std::string load, save, message;
    };
    const Case cases[] = {
        {"", "", "Invalid Load Path"},
        {"", "x", "Invalid Load Path"},
        {"x", "", "Invalid Save Path"},
    };
    for (const Case& c : cases) {
        FakePlatform fresh;
        // The record belongs to the fixture, not to the case, so calls from an earlier case would
        // otherwise be counted again.
        enabledCalls.clear();
        RunConversion(Fields(c.load, c.save), fresh, setEnabled);
        ASSERT_EQ(fresh.messages.size(), 1u);
        EXPECT_EQ(fresh.messages[0].text, c.message);
        EXPECT_EQ(fresh.messages[0].title, "Error:");
        EXPECT_TRUE(enabledCalls.empty());
    }
}

TEST_F(ConverterFilesTest, FailuresAreShownLeaveNoOutputAndEnableTheControls) {
    WriteBytes(folder.File("bad.8xp"), OldMap({1, 256}, "cs"));
    WriteBytes(folder.File("good.8xp"), OldMap({1}, "cs"));
    struct Case {
        std::string load, save, named;
    };
    // One failure for each stage: an input that does not exist, a word above 255 at offset 105 + 2
    // x 1 = 107, and an output in a folder that does not exist. Each message must name its cause.
    const Case cases[] = {
        {folder.File("missing.8xp"), folder.File("out1.89e"), folder.File("missing.8xp")},
        {folder.File("bad.8xp"), folder.File("out2.89e"), "offset 107"},
        {folder.File("good.8xp"), folder.File("no/such/out3.89e"), folder.File("no/such/out3.89e")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load);
        FakePlatform fresh;
        enabledCalls.clear();
        RunConversion(Fields(c.load, c.save), fresh, setEnabled);
        ASSERT_EQ(fresh.messages.size(), 1u);
        EXPECT_EQ(fresh.messages[0].title, "Error:");
        EXPECT_NE(fresh.messages[0].text.find(c.named), std::string::npos)
            << fresh.messages[0].text;
        // The closing true matters most here: without it a failure would leave the controls
        // disabled.
        EXPECT_EQ(enabledCalls, (std::vector<bool>{false, true}));
    }
    // Only the two inputs are left: no output, no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

// The input can be read and fails only on its first word, so the output file, which already
// exists, must not be emptied or replaced before the conversion has succeeded.
TEST_F(ConverterFilesTest, AFailedConversionKeepsThePreviousOutput) {
    WriteBytes(folder.File("bad.8xp"), OldMap({256}, "cs"));
    WriteBytes(folder.File("out.89e"), "previous");
    EXPECT_FALSE(ConvertOldMapFile(folder.File("bad.8xp"), folder.File("out.89e"), "x").Ok());
    EXPECT_EQ(ReadBytes(folder.File("out.89e")), "previous");
}

TEST(ConverterBrowse, ChosenPathsReplaceTheFieldsAndCancelKeepsThem) {
    FakePlatform platform;
    ConverterFields fields;
    // One path is queued for each kind of dialog. The second round of calls has none left to
    // receive, and the fields must keep what the first round gave them.
    platform.openPaths.push_back("/maps/old.8xp");
    platform.savePaths.push_back("/maps/new");
    BrowseLoad(fields, platform);
    BrowseSave(fields, platform);
    EXPECT_EQ(fields.loadPath, "/maps/old.8xp");
    EXPECT_EQ(fields.savePath, "/maps/new");  // no extension appended
    BrowseLoad(fields, platform);
    BrowseSave(fields, platform);
    EXPECT_EQ(fields.loadPath, "/maps/old.8xp");
    EXPECT_EQ(fields.savePath, "/maps/new");

    // Two dialogs of each kind show that the second round did ask again, so the fields were kept
    // after a dialog and not because none was opened.
    ASSERT_EQ(platform.openDialogs.size(), 2u);
    EXPECT_EQ(platform.openDialogs[0].title, "Choose \"Super Zandu v1.2\"Map: (.8xp)");
    EXPECT_EQ(platform.openDialogs[0].filter, "Ti-83 Executables |*.8xp;");
    EXPECT_EQ(platform.openDialogs[0].initialName, "");
    ASSERT_EQ(platform.saveDialogs.size(), 2u);
    EXPECT_EQ(platform.saveDialogs[0].title, "Save Converted Map As:");
    EXPECT_EQ(platform.saveDialogs[0].filter, "Ti-89 Data Variable |*.89e;");
    EXPECT_TRUE(platform.saveDialogs[0].confirmOverwrite);
}

}  // namespace
}  // namespace zmap
