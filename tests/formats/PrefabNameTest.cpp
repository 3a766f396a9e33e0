/*
 * Checks how a typed prefab name becomes the name that is kept, and how that name maps to a file
 * name and back. Bytes that could trouble a file name are written as a percent sign and two
 * capital hex digits, so the name can be recovered exactly. A file name with escapes that the
 * writer would not produce is taken literally.
 */
#include "formats/PrefabName.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace zmap {
namespace {

// Trimming comes before the other checks: blanks and a tab alone are reported as a missing name,
// not as control characters. Sixty characters pass and 61 do not.
TEST(PrefabNameTest, ATypedNameIsTrimmedAndRefusedWithTheReasonWhenItCannotBeKept) {
    const struct {
        std::string typed;
        std::optional<std::string> kept;  // nothing: refused
        const char* reason;
    } cases[] = {
        {"Castle gate", "Castle gate", ""},
        {"  pipe 2x3\t", "pipe 2x3", ""},
        {"Tr\xc3\xa9sor", "Tr\xc3\xa9sor", ""},
        {std::string(60, 'a'), std::string(60, 'a'), ""},
        {"", std::nullopt, "A prefab needs a name."},
        {" \t ", std::nullopt, "A prefab needs a name."},
        {std::string(61, 'a'), std::nullopt, "A prefab's name has at most 60 characters."},
        {"two\nlines", std::nullopt, "A prefab's name cannot hold control characters."},
        {std::string("nul\0in", 6), std::nullopt,
         "A prefab's name cannot hold control characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string name = "untouched";
        const Result tidy = TidyPrefabName(c.typed, name);
        EXPECT_EQ(tidy.Ok(), c.kept.has_value());
        // On refusal the output keeps its earlier value, so the expected name falls back to the
        // preset one.
        EXPECT_EQ(name, c.kept.value_or("untouched"));
        EXPECT_EQ(tidy.error, c.reason);
    }
}

// The percent sign is escaped itself, 50% becoming 50%25, because otherwise a name that contains
// the text %2F could not be told from one with a slash. A leading dot is escaped too, so no name
// becomes a hidden file or the parent folder.
TEST(PrefabNameTest, EveryNameHasAFileNameOfItsOwnInsideTheFolderThatGivesItBack) {
    const struct {
        std::string name;
        const char* file;
    } cases[] = {
        {"Castle gate", "Castle gate.zprefab"},
        {"a/b", "a%2Fb.zprefab"},
        {"..", "%2E%2E.zprefab"},
        {".hidden", "%2Ehidden.zprefab"},
        {"50%", "50%25.zprefab"},
        {"Tr\xc3\xa9sor", "Tr%C3%A9sor.zprefab"},
        {"pipe (2x3)_b-c", "pipe (2x3)_b-c.zprefab"},
    };
    std::set<std::string> files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrefabFileName(c.name), c.file);
        EXPECT_EQ(PrefabNameFromFileName(c.file), c.name);
        files.insert(c.file);
    }
    // The set drops duplicates, so its size matches the table only if no two names share a file.
    EXPECT_EQ(files.size(), std::size(cases));
}

// The suffix must end the file name and have something before it. Compare low%2f, which stays as
// it is, with a%2Fb above, which gives a/b.
TEST(PrefabNameTest, OnlyPrefabFilesHaveANameAndAFileNamedByHandKeepsItsOwn) {
    const struct {
        const char* file;
        std::optional<std::string> name;
    } cases[] = {
        {"notes.txt", std::nullopt},
        {".zprefab", std::nullopt},
        {"gate.zprefab.bak", std::nullopt},
        {"my castle!.zprefab", "my castle!"},  // '!' is never written, so taken as it stands
        {"odd%2.zprefab", "odd%2"},            // a cut-off escape
        {"odd%zz.zprefab", "odd%zz"},
        {"low%2f.zprefab", "low%2f"},  // only capitals are written
        {"%.zprefab", "%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(PrefabNameFromFileName(c.file), c.name);
    }
}

}  // namespace
}  // namespace zmap
