/*
 * Runs one table of names through the name check and through the code that writes names into
 * files, and expects them all to agree. The check returns an error text, empty for a good name,
 * and that text decides what the byte conversion, the variable builder and the old-map converter
 * must do with the same name. The other inputs are kept valid, so only the name can cause a
 * refusal.
 */
#include "formats/CalcName.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/MapVariable.h"
#include "formats/OldMapConverter.h"
#include "model/Map.h"

namespace zmap {
namespace {

TEST(ValidateCalcName, TakesWhatTheCalculatorTakesAndNamesTheFaultOfTheRest) {
    struct Case {
        // A std::string rather than a char pointer, so that a name can hold a zero byte.
        std::string name, error;
    };
    const Case cases[] = {
        {"untitled", ""},
        {"a", ""},
        {"caf\xC3\xA9", ""},  // café
        {"Lvl_2", ""},
        {"abcdefgh", ""},
        {"\xC3\x89t\xC3\xA9_9", ""},  // Été_9: accented letters are letters
        {"", "the on-calc name is empty"},
        {"a\tb", "the on-calc name \"a\\tb\" holds a control character"},
        {"a\nb", "the on-calc name \"a\\nb\" holds a control character"},
        {"\r", "the on-calc name \"\\r\" holds a control character"},
        {std::string("a\0", 2), "the on-calc name \"a\\x00\" holds a control character"},
        {"\x1F", "the on-calc name \"\\x1F\" holds a control character"},
        {"del\x7F", "the on-calc name \"del\\x7F\" holds a control character"},
        {"a\xE2\x86\x92",
         "the on-calc name \"a\xE2\x86\x92\" holds a character that has no "
         "Windows-1252 code"},
        {"\xC2\x81",
         "the on-calc name \"\xC2\x81\" holds a character that has no Windows-1252 "
         "code"},  // U+0081, a control character of Latin-1 without a code
        {"\xE9t\xE9",
         "the on-calc name \"\xE9t\xE9\" holds a character that has no "
         "Windows-1252 code"},  // not UTF-8
    };
    for (const Case& c : cases) {
        // PrintToString escapes control characters, which keeps the trace readable for names with
        // line breaks or zero bytes.
        SCOPED_TRACE(::testing::PrintToString(c.name));
        EXPECT_EQ(ValidateCalcName(c.name).error, c.error);
        // Every writer of the name refuses exactly the names the check refuses.
        EXPECT_EQ(CalcNameBytes(c.name).has_value(), c.error.empty());
        EXPECT_EQ(BuildMapVariable(Map(), c.name).has_value(), c.error.empty());
        std::string output = "untouched";
        // A well-formed old file: the signature, 97 bytes to fill up the header, two bytes for
        // each cell and a two-byte tail.
        const std::string oldMap = std::string(kOldMapSignature) + std::string(97, 'h') +
                                   std::string(2 * kOldMapCellCount, '\0') + "cs";
        EXPECT_EQ(ConvertOldMapBytes(oldMap, c.name, output).error, c.error);
        if (!c.error.empty()) {
            // A refused name must leave the caller's output as it was, not emptied or half
            // written.
            EXPECT_EQ(output, "untouched");
        }
    }
}

}  // namespace
}  // namespace zmap
