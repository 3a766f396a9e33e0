/*
 * Checks how prefabs are kept as one file each in a folder. The tests write through the storage
 * functions, or put raw files in place, then compare what the listing returns with the names,
 * blocks and problems expected. The path in a listed entry is the handle for renaming and
 * deleting, so the tests list first and pass that path on. The steps of the first test build on
 * each other and cannot be reordered.
 */
#include "storage/PrefabFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "formats/ClipboardBlock.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

using test_support::TempFolder;
using test_support::WriteBytes;

const Block kGate{2, 3, {1, -1, 1, 1, 4, 1}};

std::vector<std::string> NamesOf(const std::vector<StoredPrefab>& prefabs) {
    std::vector<std::string> names;
    for (const StoredPrefab& prefab : prefabs) {
        names.push_back(prefab.name);
    }
    return names;
}

TEST(PrefabFilesTest, PrefabsAreWrittenListedByNameRenamedAndDeleted) {
    TempFolder home;
    const std::string folder = home.File("data/prefabs");  // made by the first write
    EXPECT_TRUE(ListPrefabs(folder).empty());

    ASSERT_TRUE(WritePrefab(folder, "gate", kGate).Ok());
    // A slash cannot stand in a file name, so the file is called a%2Fb.zprefab while the listing
    // gives the name back as a/b.
    ASSERT_TRUE(WritePrefab(folder, "a/b", Block{1, 1, {7}}).Ok());
    WriteBytes(folder + "/notes.txt", "not a prefab");
    std::vector<StoredPrefab> prefabs = ListPrefabs(folder);
    // An assertion that stops the test, since the lines below index prefabs[1]. The text file is
    // left out of the list.
    ASSERT_EQ(NamesOf(prefabs), (std::vector<std::string>{"a/b", "gate"}));
    EXPECT_EQ(prefabs[1].block, kGate);
    EXPECT_EQ(prefabs[1].path, folder + "/gate.zprefab");
    EXPECT_TRUE(PrefabExists(folder, "gate"));
    EXPECT_FALSE(PrefabExists(folder, "Gate"));

    // A second write of a name replaces it.
    ASSERT_TRUE(WritePrefab(folder, "gate", Block{1, 1, {2}}).Ok());
    EXPECT_EQ(ListPrefabs(folder)[1].block, (Block{1, 1, {2}}));

    // The path comes from the listing made before the second write; it still holds because
    // replacing a prefab keeps its file.
    EXPECT_EQ(RenamePrefab(prefabs[1].path, "a/b").error, "a prefab named a/b exists already");
    ASSERT_TRUE(RenamePrefab(prefabs[1].path, "gate 2").Ok());
    EXPECT_EQ(NamesOf(ListPrefabs(folder)), (std::vector<std::string>{"a/b", "gate 2"}));
    // The target exists here, but it is the prefab itself, so this is no clash.
    EXPECT_TRUE(RenamePrefab(ListPrefabs(folder)[1].path, "gate 2").Ok()) << "the same name";

    ASSERT_TRUE(DeletePrefab(ListPrefabs(folder)[0].path).Ok());
    EXPECT_EQ(NamesOf(ListPrefabs(folder)), (std::vector<std::string>{"gate 2"}));
    EXPECT_EQ(DeletePrefab(folder + "/a%2Fb.zprefab").error, "the prefab's file is gone already");
    EXPECT_EQ(home.Names("data/prefabs"),
              (std::vector<std::string>{"gate 2.zprefab", "notes.txt"}));
}

// Nothing in the folder stops the listing: each file that is no prefab is listed with why.
TEST(PrefabFilesTest, DamagedOversizedAndSpecialFilesAreListedAsUnreadable) {
    TempFolder folder;
    const std::string biggest = BlockData(Block{16, 501, std::vector<int16_t>(16 * 501, 97)});
    ASSERT_LE(biggest.size(), kLongestPrefabFile);
    WriteBytes(folder.File("biggest.zprefab"), biggest);
    // The header promises 2 by 2, so four values, and only three follow.
    WriteBytes(folder.File("damaged.zprefab"), "zmapedit-block 2 2\n1,2\n3\n");
    WriteBytes(folder.File("empty.zprefab"), "");
    WriteBytes(folder.File("text.zprefab"), "\t{1,2}");
    // One byte over the limit. Spaces are no block either, so the expected message shows that the
    // size is judged first.
    WriteBytes(folder.File("huge.zprefab"), std::string(kLongestPrefabFile + 1, ' '));
    WriteBytes(folder.File("piece 56.zprefab"), "zmapedit-block 1 1\n56\n");
    // Opening a pipe for reading normally waits for a writer, so a listing that did so would hang
    // here.
    ASSERT_EQ(::mkfifo(folder.File("pipe.zprefab").c_str(), 0600), 0);
    // The device behind this link never ends, so reading it to the end would not return.
    ASSERT_EQ(::symlink("/dev/zero", folder.File("zero.zprefab").c_str()), 0);
    ASSERT_EQ(::mkdir(folder.File("folder.zprefab").c_str(), 0700), 0);

    const std::vector<StoredPrefab> prefabs = ListPrefabs(folder.Path());
    const struct {
        const char* name;
        const char* problem;  // empty: readable
    } expected[] = {
        {"biggest", ""},
        {"damaged", "the file is not a block"},
        {"empty", "the file is not a block"},
        {"folder", "Is a directory"},
        {"huge", "the file is larger than 64 KiB"},
        {"piece 56", "the file holds a value that is no piece: 56"},
        {"pipe", "not a regular file"},
        {"text", "the file is not a block"},
        {"zero", "not a regular file"},
    };
    ASSERT_EQ(prefabs.size(), std::size(expected));
    for (std::size_t i = 0; i < prefabs.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(prefabs[i].name, expected[i].name);
        EXPECT_EQ(prefabs[i].problem, expected[i].problem);
        EXPECT_EQ(prefabs[i].Readable(), *expected[i].problem == '\0');
    }
}

TEST(PrefabFilesTest, AFolderThatCannotBeMadeIsAFailureWithTheReason) {
    TempFolder home;
    // A plain file stands where a parent folder is needed, so the folder cannot be made, even by
    // root.
    WriteBytes(home.File("file"), "in the way");
    const Result written = WritePrefab(home.File("file/prefabs"), "gate", kGate);
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(written.error.empty());
    EXPECT_TRUE(ListPrefabs(home.File("file/prefabs")).empty());
}

}  // namespace
}  // namespace zmap
