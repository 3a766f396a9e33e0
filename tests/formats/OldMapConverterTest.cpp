#include "formats/OldMapConverter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/VariableFile.h"

namespace zmap {
namespace {

// An old program file as the calculator keeps it: the signature and the rest of the 105-byte
// header, the given number of cells (value i % 123 at cell i), the tail (a stray byte, the
// checksum).
std::string OldProgram(std::size_t cells, const std::string& tail = "cs") {
    std::string file = std::string(kOldMapSignature) + "\x1A\x0A" + std::string(95, 'h');
    for (std::size_t i = 0; i < cells; ++i) {
        file += {static_cast<char>(i % 123), '\0'};
    }
    return file + tail;
}

std::string Content() {
    std::string content;
    for (std::size_t i = 0; i < kOldMapCellCount; ++i) {
        content.push_back(static_cast<char>(i % 123));
    }
    return content;
}

TEST(ConvertOldMapBytes, ConvertsAnOldMapCellForCell) {
    for (const std::string& tail : {std::string("cs"), std::string("\x07\x01\x01")}) {
        std::string output;
        const Result result = ConvertOldMapBytes(OldProgram(kOldMapCellCount, tail), "lvl", output);
        ASSERT_TRUE(result.Ok()) << result.error;
        // A stray byte before the checksum is ignored, as it always was.
        EXPECT_EQ(output, BuildVariableFile("lvl", 0x0C90, Content())) << tail.size();
    }
}

TEST(ConvertOldMapBytes, RefusesWhatIsNoOldMap) {
    const std::string noSignature =
        "the file does not start with the program-file signature "
        "\"**TI83F*\"";
    std::string text = "char Map[16][501]=\r\n{\r\n\t{1,2,3}\r\n};";
    struct Case {
        const char* label;
        std::string input, error;
    };
    const Case cases[] = {
        {"empty", "", noSignature},
        {"text", text, noSignature},
        {"zeros", std::string(1024 * 1024, '\0'), noSignature},
        {"zeros the size of a map", std::string(OldProgram(kOldMapCellCount).size(), '\0'),
         noSignature},
        {"signature cut short", "**TI83F", noSignature},
        {"the signature alone", std::string(kOldMapSignature), "the file holds 0 cells, not 3216"},
        {"header only", OldProgram(0, ""), "the file holds 0 cells, not 3216"},
        {"one cell", OldProgram(1), "the file holds 1 cell, not 3216"},
        {"one cell short", OldProgram(3215), "the file holds 3215 cells, not 3216"},
        {"one cell over", OldProgram(3217), "the file holds 3217 cells, not 3216"},
        {"twice a map", OldProgram(6432), "the file holds 6432 cells, not 3216"},
    };
    for (const Case& c : cases) {
        std::string output = "untouched";
        EXPECT_EQ(ConvertOldMapBytes(c.input, "lvl", output).error, c.error) << c.label;
        EXPECT_EQ(output, "untouched") << c.label;
    }
}

TEST(ConvertOldMapBytes, RefusesAWordAbove255AtItsOffset) {
    std::string input = OldProgram(kOldMapCellCount);
    input[105 + 2 * 3215 + 1] = '\x01';  // the last cell: 0x0100 + its own value
    std::string output;
    EXPECT_EQ(ConvertOldMapBytes(input, "lvl", output).error,
              "the word at offset 6535 is " + std::to_string(256 + 3215 % 123) + ", above 255");
    EXPECT_TRUE(output.empty());
}

}  // namespace
}  // namespace zmap
