// Paths whose bytes are not valid UTF-8 through the Qt boundary: shown with the replacement
// character, given back with their own bytes.
#include "qt/system/PathBytes.h"

#include <gtest/gtest.h>

#include <QUrl>
#include <filesystem>
#include <string>

#include "support/QtTestEnvironment.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using zmap::test_support::TempFolder;
using zmap::test_support::WriteBytes;

TEST(PathBytes, ANameThatIsNotUtf8IsShownWithTheReplacementCharacterAndFoundAgain) {
    TempFolder folder;
    fs::create_directory(folder.File("maps \xfe"));
    const std::string bad = folder.File("maps \xfe/bad\xff.zmp");
    const std::string twin = folder.File("maps \xfe/twin\xf0.zmp");
    const std::string twin2 = folder.File("maps \xfe/twin\xf1.zmp");
    const std::string good = folder.File("maps \xfe/ch\xc3\xa2teau.zmp");
    for (const std::string& path : {bad, twin, twin2, good}) {
        WriteBytes(path, "map");
    }
    EXPECT_TRUE(zmap::ShownPath(bad).endsWith(QStringLiteral("/maps \uFFFD/bad\uFFFD.zmp")));

    struct Case {
        std::string shownFrom;  // the path whose text a dialog or a field gives back
        std::string expected;
    };
    const Case cases[] = {
        {bad, bad},    // the folder and the name matched to their entries
        {good, good},  // valid UTF-8 as it is
        // Two entries show alike: which one is meant cannot be told.
        {twin, folder.File("maps \xfe/twin\xef\xbf\xbd.zmp")},
        // A new name to save under, in a folder that is not UTF-8.
        {folder.File("maps \xfe/new.zmp"), folder.File("maps \xfe/new.zmp")},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zmap::PathFromShown(zmap::ShownPath(c.shownFrom)), c.expected) << c.shownFrom;
    }
}

TEST(PathBytes, ADroppedAddressGivesItsOwnBytes) {
    EXPECT_EQ(zmap::LocalPathOf(QUrl::fromEncoded("file:///maps/bad%FF%20one.zmp")),
              "/maps/bad\xff one.zmp");
    EXPECT_EQ(zmap::LocalPathOf(QUrl::fromLocalFile(QStringLiteral("/maps/ch\u00e2teau #1.zmp"))),
              "/maps/ch\xc3\xa2teau #1.zmp");
    EXPECT_EQ(zmap::LocalPathOf(QUrl(QStringLiteral("https://example.com/a.zmp"))), std::nullopt);
}

}  // namespace
