// Reads every kind of variable file we write with the calculator file library that link
// software uses, and checks that the library sees all of it: one entry with our name, type,
// folder and bytes, and a stored checksum equal to the one it computes.

// The library's headers are C and use the C keyword restrict.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/MapVariable.h"
#include "formats/OldMapConverter.h"
#include "model/TileCatalogue.h"
#include "storage/VariableFiles.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

class TifilesRead : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { tifiles_library_init(); }
    static void TearDownTestSuite() { tifiles_library_exit(); }

    // Reads path with the library and checks the one entry against what we meant to write.
    static void ExpectReadInFull(const std::string& path, const std::string& name,
                                 const std::string& lengthAndContent) {
        FileContent* content = tifiles_content_create_regular(CALC_TI89);
        ASSERT_NE(content, nullptr);
        const int status = tifiles_file_read_regular(path.c_str(), content);
        EXPECT_EQ(status, 0);
        if (status == 0) {
            EXPECT_EQ(content->checksum, content->stored_checksum);
            ASSERT_EQ(content->num_entries, 1u);
            const VarEntry* entry = content->entries[0];
            EXPECT_STREQ(entry->name, name.c_str());
            EXPECT_EQ(entry->type, 0x00);
            EXPECT_STREQ(entry->folder, "main");
            ASSERT_EQ(entry->size, lengthAndContent.size());
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(entry->data), entry->size),
                      lengthAndContent);
        }
        tifiles_content_delete_regular(content);
    }

    TempFolder folder;
};

TEST_F(TifilesRead, ReadsEveryMapExportInFull) {
    Map empty;
    Map full;
    Map everyCode;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            full.Set(row, column, SlotOfCode(121));
            const int code = (row * kColumns + column) % 122;
            everyCode.Set(row, column, SlotOfCode(static_cast<int16_t>(code)));
        }
    }
    const struct {
        const char* label;
        const Map& grid;
        std::string name;
    } cases[] = {{"empty", empty, "untitled"}, {"full", full, "lvl"}, {"every", everyCode, "a"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = folder.File(std::string(c.label) + ".89e");
        ASSERT_TRUE(WriteMapVariableFile(c.grid, c.name, path).Ok());
        ExpectReadInFull(path, c.name, "\x1F\x50" + EncodeMapContent(c.grid));
    }
}

TEST_F(TifilesRead, ReadsConverterOutputsOfEveryCellValue) {
    // An old map always holds 3,216 cells; what varies is their values, and with them the sum.
    const struct {
        const char* label;
        unsigned (*value)(std::size_t cell);
    } patterns[] = {
        {"empty", [](std::size_t) { return 0u; }},
        {"every value", [](std::size_t cell) { return static_cast<unsigned>(cell % 256); }},
        {"all 255", [](std::size_t) { return 255u; }},
    };
    for (const auto& pattern : patterns) {
        SCOPED_TRACE(pattern.label);
        std::string input = std::string(kOldMapSignature) + std::string(97, 'h');
        std::string content;
        for (std::size_t i = 0; i < kOldMapCellCount; ++i) {
            const char value = static_cast<char>(pattern.value(i));
            input += {value, '\0'};
            content.push_back(value);
        }
        input += "cs";
        const std::string load = folder.File("old.8xp");
        const std::string save = folder.File(std::string(pattern.label) + ".89e");
        WriteBytes(load, input);
        ASSERT_TRUE(ConvertOldMapFile(load, save, "conv").Ok());
        ExpectReadInFull(save, "conv", "\x0C\x90" + content);
    }
}

}  // namespace
}  // namespace zmap
