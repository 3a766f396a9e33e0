/*
 * Checks the file that keeps an unsaved map with its name, its path and the stamp of the file it
 * came from. Each field is a line with a name and a length, then that many bytes and a line break,
 * and a checksum of everything before it closes the copy. The tests write a copy, read it back,
 * look at the exact bytes and then damage them. Reading is all or nothing: a refused copy leaves
 * the target as it was.
 */
#include "formats/RecoveryCopy.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/FileStamp.h"
#include "model/MapText.h"

namespace zmap {
namespace {

RecoveryCopy SomeCopy() {
    RecoveryCopy copy;
    copy.madeAtMs = 1766380000123;
    copy.path = "/home/designer/levels/castle.zmp";
    // The last number has its top bit set, so it would come back wrong if it went through a signed
    // type.
    copy.file = FileStamp{16136, 1766379999123456789, 0xfedcba9876543210ull};
    copy.name = "castle";
    copy.grid.Set(0, 0, 1);
    // The last cell of the 16 by 501 grid; with the first cell set above, an error at either end
    // of the map shows up.
    copy.grid.Set(15, 500, 97);
    copy.grid.Set(7, 250, 40);
    return copy;
}

// Compares field by field, so a failure names the field that was lost.
void ExpectSameCopy(const RecoveryCopy& read, const RecoveryCopy& written) {
    EXPECT_EQ(read.madeAtMs, written.madeAtMs);
    EXPECT_EQ(read.path, written.path);
    EXPECT_EQ(read.file, written.file);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.grid, written.grid);
}

TEST(RecoveryCopyTest, ReadsBackWhatItWrote) {
    RecoveryCopy untitled = SomeCopy();
    untitled.path.reset();
    untitled.file.reset();
    untitled.name = "Untitled";
    RecoveryCopy oddPath = SomeCopy();
    // The path imitates the format's own lines and holds a zero byte and a byte that is not UTF-8.
    // It survives because the reader goes by the stated length and does not search for a line
    // break. The length given to the constructor keeps the zero byte from ending the string.
    oddPath.path = std::string("/tmp/a\nname 3\nend\n\0\xff.zmp", 23);
    oddPath.name = "";
    RecoveryCopy empty;
    RecoveryCopy earlyClock = SomeCopy();  // a file clock whose epoch lies after the file's time
    earlyClock.file = FileStamp{0, -5, 0};
    RecoveryCopy noStamp = SomeCopy();  // as an older editor wrote them, or a file not yet read
    noStamp.file.reset();
    for (const RecoveryCopy& written :
         {SomeCopy(), untitled, oddPath, empty, earlyClock, noStamp}) {
        RecoveryCopy read;
        // Two of the copies have an empty name, so this shows that the reader really sets the name
        // and does not skip an empty one.
        read.name = "before";
        ASSERT_TRUE(ParseRecoveryCopy(RecoveryCopyBytes(written), read).Ok());
        ExpectSameCopy(read, written);
    }
}

// The stamp is a field of its own after the path; a copy without it is the form older editors
// wrote, and reads as before.
TEST(RecoveryCopyTest, TheFileStampFollowsThePathAndMayBeMissing) {
    const std::string bytes = RecoveryCopyBytes(SomeCopy());
    // The length counts both spaces: 5 + 1 + 19 + 1 + 16 = 42.
    EXPECT_NE(bytes.find("castle.zmp\nfile 42\n16136 1766379999123456789 fedcba9876543210\nname "),
              std::string::npos);
    RecoveryCopy older = SomeCopy();
    older.file.reset();
    const std::string olderBytes = RecoveryCopyBytes(older);
    EXPECT_EQ(olderBytes.find("\nfile "), std::string::npos);
    RecoveryCopy read;
    ASSERT_TRUE(ParseRecoveryCopy(olderBytes, read).Ok());
    EXPECT_FALSE(read.file.has_value());
}

TEST(RecoveryCopyTest, TheMapFieldIsTheTextThatSaveWrites) {
    const std::string bytes = RecoveryCopyBytes(SomeCopy());
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(bytes.rfind("zmapedit recovery copy 1\ntime 13\n1766380000123\npath 32\n", 0), 0u);
    EXPECT_NE(bytes.find("\nmap " + std::to_string(MapTextOf(SomeCopy().grid).size()) + "\n" +
                         MapTextOf(SomeCopy().grid) + "\ncheck 16\n"),
              std::string::npos);
}

// The check is FNV-1a over everything before it, as the file stamp's sum is (the standard test
// values of the 64-bit sum), written as 16 hex digits.
TEST(RecoveryCopyTest, TheCheckIsTheContentChecksumOfTheBytesBeforeIt) {
    EXPECT_EQ(ContentChecksum(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(ContentChecksum("a"), 0xaf63dc4c8601ec8cull);
    const std::string bytes = RecoveryCopyBytes(SomeCopy());
    // Taken from the end, because the checksum is the last field and covers everything before its
    // own header line.
    const std::size_t check = bytes.rfind("check 16\n");
    ASSERT_NE(check, std::string::npos);
    // Sixteen digits and the closing zero.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(ContentChecksum(bytes.substr(0, check))));
    // The header line has 9 characters, the sum 16 and the line break 1, which makes 26.
    EXPECT_EQ(bytes.substr(check, 26), "check 16\n" + std::string(hex) + "\n");
}

// A copy cut off anywhere, or with any byte changed, is refused and changes nothing.
TEST(RecoveryCopyTest, RefusesCutOffAndAlteredCopies) {
    const std::string whole = RecoveryCopyBytes(SomeCopy());
    const RecoveryCopy untouched;
    const auto expectRefused = [&](const std::string& bytes, const std::string& what) {
        RecoveryCopy read;
        const Result result = ParseRecoveryCopy(bytes, read);
        EXPECT_FALSE(result.Ok()) << what;
        EXPECT_FALSE(result.error.empty()) << what;
        ExpectSameCopy(read, untouched);
    };
    // Tries every length up to 200, where the short fields lie, then every 211th, since parsing
    // the long map text thousands of times would be slow.
    for (std::size_t length = 0; length < whole.size(); length += (length < 200 ? 1 : 211)) {
        expectRefused(whole.substr(0, length), "cut at " + std::to_string(length));
    }
    // The loop can step over this length, so the copy that lacks only its final line break is
    // tried on its own.
    expectRefused(whole.substr(0, whole.size() - 1), "no last line break");
    // Alters each byte near the start and near the end, where the headers and the checksum are,
    // and every 101st between them.
    for (std::size_t at = 0; at < whole.size();
         at += (at < 200 || at + 200 > whole.size() ? 1 : 101)) {
        std::string altered = whole;
        // Flipping one bit always gives a different byte, whatever the byte was.
        altered[at] = static_cast<char>(altered[at] ^ 0x01);
        expectRefused(altered, "byte " + std::to_string(at) + " altered");
    }

    // These inputs only have to be refused with some reason; the wording is left open.
    const struct {
        const char* what;
        std::string bytes;
    } kCases[] = {
        {"another file", "\"char Map[16][501]={\r\n"},
        {"trailing bytes", whole + "x"},
        {"a length with a leading zero", "zmapedit recovery copy 1\ntime 02\n12\n"},
        {"a length past the end", "zmapedit recovery copy 1\ntime 99\n12\n"},
        {"a huge length", "zmapedit recovery copy 1\ntime 99999999999999999999999\n"},
        {"a negative time", "zmapedit recovery copy 1\ntime 2\n-1\nname 0\n\nmap 0\n\nend\n"},
        {"an empty path",
         "zmapedit recovery copy 1\ntime 1\n1\npath 0\n\nname 0\n\nmap 0\n\nend\n"},
        {"a bad file stamp",
         "zmapedit recovery copy 1\ntime 1\n1\npath 2\n/a\nfile 5\n1 2 3\nname 0\n\nmap "
         "0\n\nend\n"},
        {"a stamp without a path",
         "zmapedit recovery copy 1\ntime 1\n1\nfile 20\n1 2 0000000000000000\nname 0\n\nend\n"},
        {"no map text", "zmapedit recovery copy 1\ntime 1\n1\nname 0\n\nmap 0\n\nend\n"},
        {"over the size bound", std::string(kMaxRecoveryCopyBytes + 1, 'z')},
    };
    for (const auto& c : kCases) {
        expectRefused(c.bytes, c.what);
    }
}

}  // namespace
}  // namespace zmap
