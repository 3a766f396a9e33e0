/*
 * Checks the copies of unsaved maps that outlive a crash, from writing them to offering them at
 * the next start. A RecoveryKeeper watches one document and writes it to a numbered file of its
 * own; CollectLeftCopies gathers and locks the files of editors that ended; StartUpRecovering
 * offers the one that belongs to the start-up map, and OfferLeftCopies the rest. Tests that
 * recover build the keeper first, then collect, then offer, because an accepted copy lives on in
 * the keeper's file. Clock, locks and answers come from the fake platform, while the files are
 * real ones in a temporary folder.
 */
#include "commands/Recovery.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/FileCommands.h"
#include "commands/MapOptionsMemory.h"
#include "model/MapText.h"
#include "support/FakePlatform.h"
#include "support/InChild.h"
#include "support/TempFolder.h"

namespace zmap {
namespace {

namespace fs = std::filesystem;
using test_support::FakePlatform;
using test_support::ReadBytes;
using test_support::TempFolder;
using test_support::WriteBytes;

class RecoveryTest : public ::testing::Test {
  protected:
    RecoveryTest() {
        // The folder exists from the start; tests of a missing or broken one take it away
        // themselves.
        fs::create_directories(recovery);
        platform.recoveryFolder = recovery;
        platform.programFolder = folder.Path();
    }

    // The recovery copies in the folder, by name.
    std::vector<std::string> Copies() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(recovery)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted to make results
        // repeatable.
        std::sort(names.begin(), names.end());
        return names;
    }
    RecoveryCopy ReadCopy(const std::string& path) {
        RecoveryCopy copy;
        // A file that does not parse fails the test here, but the caller still gets a copy and
        // runs on.
        EXPECT_TRUE(ParseRecoveryCopy(ReadBytes(path), copy).Ok()) << path;
        return copy;
    }
    // An edit as a gesture makes it.
    void Edit(int column, int16_t slot) {
        // Closing the step before and after makes the cell an undo step of its own. The cell is
        // always in row 1, so a test gives a new column whenever the edit has to count as a
        // change.
        document.EndStep();
        document.SetCell(1, column, slot);
        document.EndStep();
    }
    // A copy left by an editor that ended, under the given file name.
    std::string LeaveCopy(const std::string& name, std::optional<std::string> path,
                          std::int64_t madeAtMs, int16_t slot) {
        RecoveryCopy copy;
        copy.madeAtMs = madeAtMs;
        copy.path = std::move(path);
        // The name follows from the path, as /maps/b.zmp gives b; without a path the map is
        // untitled.
        copy.name = copy.path ? GetMapName(*copy.path) : kUntitled;
        // The slot at (4, 4) marks the copy, so a test can tell which one ended up in the
        // document.
        copy.grid.Set(4, 4, slot);
        const std::string file = recovery + "/" + name;
        // No lock is taken for the file, which is what makes it look like the copy of an editor
        // that has ended.
        WriteBytes(file, RecoveryCopyBytes(copy));
        return file;
    }

    TempFolder folder;
    // Built from folder, so it has to be declared after it.
    std::string recovery = folder.File("recovery");
    FakePlatform platform;
    Document document;
    ToolState tools;
    ViewState view;
};

TEST_F(RecoveryTest, WritesAFewSecondsAfterTheLastChangeAndAtLeastEveryThirtySeconds) {
    RecoveryKeeper keeper(document, platform);
    ASSERT_EQ(keeper.CopyPath(), recovery + "/copy-1.zmaprecovery");
    const std::int64_t start = platform.nowMs;
    // Sets the clock to a time counted from the start, polls once and tells whether the copy
    // exists. The copy is removed between the phases, so its presence means that it was written in
    // the current one.
    const auto at = [&](std::int64_t ms) {
        platform.nowMs = start + ms;
        keeper.Poll();
        return fs::exists(keeper.CopyPath());
    };

    Edit(0, 3);
    // The edit is made at 0 ms, so 2999 ms is the last moment before the copy is due.
    EXPECT_FALSE(at(2999));
    EXPECT_TRUE(at(3000));
    EXPECT_EQ(ReadCopy(keeper.CopyPath()).grid.Get(1, 0), 3);

    // Continuous editing, a change every second: written 30 s after the first unwritten one.
    fs::remove(keeper.CopyPath());
    // Edits at 10 s, 11 s and so on to 39 s, each in a new column and polled half a second later,
    // so the 3 s of quiet never come about.
    for (std::int64_t ms = 10000; ms < 40000; ms += 1000) {
        platform.nowMs = start + ms;
        Edit(static_cast<int>(ms / 1000), 5);
        EXPECT_FALSE(at(ms + 500)) << ms;
    }
    // The first unwritten edit was made at 10 s, so the limit of 30 s is reached at 40 s. Another
    // edit at that very moment rules out that quiet caused the write.
    platform.nowMs = start + 40000;
    Edit(40, 5);
    EXPECT_TRUE(at(40000));

    // Nothing changed since: no write, however long it waits.
    fs::remove(keeper.CopyPath());
    EXPECT_FALSE(at(100000));
    // Only a change of the revision writes again.
    Edit(41, 6);
    // The clock stood at 100 s when the edit was made, so 4 s have passed, more than the quiet
    // time needs.
    EXPECT_TRUE(at(104000));
}

// A copy that cannot be written: said once in the status line, tried again at every change,
// said again only after a copy was written and a later one failed; editing and saving go on.
class UnprotectedTest : public RecoveryTest {
  protected:
    // Edits and lets the copy become due; returns the notices heard so far.
    const std::vector<std::string>& EditAndPoll(RecoveryKeeper& keeper, int column) {
        Edit(column, 4);
        // Exactly the quiet time, so each call leads to one attempt to write.
        platform.nowMs += 3000;
        keeper.Poll();
        // This is the growing list itself and not a snapshot: a later call adds to what an earlier
        // caller still refers to.
        return notices;
    }
    std::unique_ptr<RecoveryKeeper> NewKeeper() {
        auto keeper = std::make_unique<RecoveryKeeper>(document, platform);
        // Set before the first edit, so that the first failure is heard too. The notice refers to
        // the fixture, which therefore has to outlive the keeper.
        keeper->SetUnprotectedNotice([this](const std::string& text) { notices.push_back(text); });
        return keeper;
    }
    bool SaveAs(const std::string& path) {
        platform.savePaths.push_back(path);
        const bool saved = SaveMapAs(document, platform, platform.options);
        // Any message box, be it an error or a question, counts as a failure here and is quoted in
        // the report.
        for (const auto& message : platform.messages) {
            ADD_FAILURE() << message.title << " " << message.text;
        }
        return saved && fs::exists(path) && !document.IsDirty();
    }
    // The whole course: broken, failed twice (said once), fixed, written, broken again (said
    // again), and Save works throughout.
    void CheckCourse(const std::string& reason, const std::function<void()>& fix,
                     const std::function<void()>& breakAgain) {
        auto keeper = NewKeeper();
        // A notice is a fixed lead-in followed by the reason.
        EXPECT_EQ(EditAndPoll(*keeper, 0), std::vector<std::string>{kUnprotectedText + reason});
        // The second attempt fails as well but adds no notice, so the count stays at one, while
        // LastError still tells the reason.
        EXPECT_EQ(EditAndPoll(*keeper, 1).size(), 1u);
        EXPECT_EQ(keeper->LastError(), reason);
        EXPECT_TRUE(SaveAs(folder.File("saved.zmp")));

        fix();
        EditAndPoll(*keeper, 2);
        // A keeper that found no folder at first has to claim a file once there is one, without
        // being built anew.
        ASSERT_FALSE(keeper->CopyPath().empty());
        EXPECT_EQ(ReadCopy(keeper->CopyPath()).grid.Get(1, 2), 4);
        // A successful write clears the error, which is also what lets the next failure be
        // announced again.
        EXPECT_EQ(keeper->LastError(), "");
        EXPECT_EQ(notices.size(), 1u);

        breakAgain();
        EXPECT_EQ(EditAndPoll(*keeper, 3).size(), 2u);
        EXPECT_EQ(EditAndPoll(*keeper, 4).size(), 2u);
        // The later failure may have another reason than the first. So the first notice, less the
        // length of its reason, gives the lead-in, and the keeper's latest error is put behind it.
        EXPECT_EQ(notices.back(),
                  notices.front().substr(0, notices.front().size() - reason.size()) +
                      keeper->LastError());
        EXPECT_TRUE(SaveAs(folder.File("saved.zmp")));
    }

    std::vector<std::string> notices;
};

TEST_F(UnprotectedTest, NoRecoveryFolder) {
    // An empty path stands for a platform that could offer no folder. Later the folder is removed
    // instead, so the second failure is of another kind.
    platform.recoveryFolder.clear();
    CheckCourse(
        "no private recovery folder could be made", [this] { platform.recoveryFolder = recovery; },
        [this] { fs::remove_all(recovery); });
}

TEST_F(UnprotectedTest, AFileWhereTheFolderWasAndAFolderThatCannotBeWritten) {
    fs::remove_all(recovery);
    // A plain file under the folder's name: any path below it fails with the system's "Not a
    // directory".
    WriteBytes(recovery, "in the way");
    CheckCourse(
        "Not a directory",
        [this] {
            fs::remove(recovery);
            fs::create_directory(recovery);
        },
        [this] {
            fs::remove_all(recovery);
            WriteBytes(recovery, "in the way");
        });

    // A folder this user may not write, such as one that belongs to another user. Root may
    // write anywhere, so this part runs as an ordinary user.
    fs::remove(recovery);
    fs::create_directory(recovery);
    // The one place where the ordinary user may write, needed to show that saving still works.
    fs::create_directory(folder.File("mine"));
    // The child starts with what the fixture holds now, and its report must not contain the
    // notices of the course above.
    notices.clear();
    const std::vector<std::string> report =
        test_support::InChild([&]() -> std::vector<std::string> {
            // Root makes the temporary folder passable, hands over "mine" and keeps the recovery
            // folder to itself. The user is changed last, because after setuid the process has
            // lost the right to change groups and owners. It cannot turn back into root either,
            // hence the child process. A user who is not root just takes the write permission from
            // the folder, which 0500 leaves readable.
            if (::geteuid() == 0) {
                constexpr uid_t kNobody = 65534;
                if (::chmod(folder.Path().c_str(), 0711) != 0 ||
                    ::chown(folder.File("mine").c_str(), kNobody, kNobody) != 0 ||
                    ::chmod(recovery.c_str(), 0700) != 0 || ::setgroups(0, nullptr) != 0 ||
                    ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                    return {"skip", "cannot become an ordinary user"};
                }
            } else if (::chmod(recovery.c_str(), 0500) != 0) {
                return {"skip", "cannot make the folder read-only"};
            }
            auto keeper = NewKeeper();
            // Cells the course above has not changed yet.
            EditAndPoll(*keeper, 10);
            EditAndPoll(*keeper, 11);
            const bool saved = SaveAs(folder.File("mine/saved.zmp"));
            // Texts are all that the child hands back, so the outcome of the save travels as one
            // more of them.
            std::vector<std::string> texts = notices;
            texts.push_back(saved ? "saved" : "not saved");
            return texts;
        });
    ASSERT_FALSE(report.empty());
    // The skip has to be declared in the test's own process, so the child only asks for it by its
    // first text.
    if (report[0] == "skip") {
        GTEST_SKIP() << report[1];
    }
    // Said once over two edits (as root the folder cannot even be looked into; otherwise the
    // temporary file cannot be made), and the map was saved elsewhere.
    ASSERT_EQ(report.size(), 2u);
    // Only the start is compared, because what follows the system's error depends on which step
    // was refused.
    EXPECT_EQ(report[0].rfind(std::string(kUnprotectedText) + "Permission denied", 0), 0u)
        << report[0];
    EXPECT_EQ(report[1], "saved");
}

TEST_F(UnprotectedTest, AFullFileSystem) {
    const std::vector<std::string> report =
        test_support::InChild([&]() -> std::vector<std::string> {
            if (std::string why = test_support::MountSmallFileSystem(recovery, "64k");
                !why.empty()) {
                return {"skip", why};
            }
            const std::string filler = recovery + "/filler";
            // Writes blocks of 4096 bytes until the stream fails. The write is the loop's
            // condition, so its body is empty, and the filler file stays to hold the space.
            const auto fill = [&] {
                std::ofstream out(filler, std::ios::binary);
                const std::string block(4096, 'f');
                while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
                }
            };
            fill();
            // Removing the filler frees the space for the next copy, and filling it again brings
            // the same failure back.
            CheckCourse(
                "No space left on device (writing the temporary file)", [&] { fs::remove(filler); },
                fill);
            // Failed expectations in the child are unknown to the parent's test framework, so they
            // are turned into a word that the parent compares.
            return {::testing::Test::HasFailure() ? "failed" : "passed"};
        });
    ASSERT_FALSE(report.empty());
    if (report[0] == "skip") {
        GTEST_SKIP() << report[1];
    }
    EXPECT_EQ(report, std::vector<std::string>{"passed"});
}

TEST_F(RecoveryTest, TemporaryFilesOfAWriteCutShortAreRemovedAtTheNextStartButNotYoungOnes) {
    // Taken from the clock of the file system library, as the ages are subtracted from it to make
    // file times.
    const auto now = fs::file_time_type::clock::now();
    struct Case {
        std::string name;
        fs::file_time_type::duration age;
        bool removed;
    };
    // A temporary file goes only if its name has the right form and it is old enough: 61 seconds
    // suffice, a new one stays. A lock file stays whatever its age.
    const Case cases[] = {
        {".zmap-a1B2c3", std::chrono::hours(30), true},
        {".zmap-d4E5f6", std::chrono::seconds(61), true},
        {".zmap-g7H8i9", std::chrono::seconds(0), false},  // another editor may be writing it
        {".zmap-toolong", std::chrono::hours(30), false},  // not a name of ours
        {"copy-1.zmaprecovery.lock", std::chrono::hours(30), false},
    };
    for (const Case& c : cases) {
        WriteBytes(recovery + "/" + c.name, "part of a cop");
        // Set after the content, because writing would put the time back to now.
        fs::last_write_time(recovery + "/" + c.name, now - c.age);
    }
    // The returned copies do not matter here; the cleaning is a side effect of collecting.
    CollectLeftCopies(platform);
    for (const Case& c : cases) {
        EXPECT_EQ(fs::exists(recovery + "/" + c.name), !c.removed) << c.name;
    }
}

TEST_F(RecoveryTest, TheCopyHoldsTheMapItsAbsolutePathAndNameOrNoPath) {
    RecoveryKeeper keeper(document, platform);
    Edit(2, 9);
    // Writes at once, without waiting for the clock or a poll.
    keeper.WriteNow();
    RecoveryCopy copy = ReadCopy(keeper.CopyPath());
    EXPECT_FALSE(copy.path);
    EXPECT_EQ(copy.madeAtMs, platform.nowMs);
    EXPECT_EQ(copy.grid, document.Grid());

    document.SetFilePath("relative/level.zmp");
    document.SetName("level");
    // The cells are the same as before; the new path and name alone have to reach the file.
    keeper.WriteNow();
    copy = ReadCopy(keeper.CopyPath());
    // The path is made absolute, since the next start may happen in another working directory.
    EXPECT_EQ(copy.path, (fs::current_path() / "relative/level.zmp").string());
    EXPECT_EQ(copy.name, "level");
}

TEST_F(RecoveryTest, NoCopyOnceTheChangesAreSavedDiscardedOrUndone) {
    const std::string saved = folder.File("level.zmp");
    struct Case {
        const char* what;
        std::function<void(RecoveryKeeper&)> settle;
    };
    // Each case settles the changes in another way. Exit tells the keeper outright to discard,
    // while the others act on the document alone, and no poll follows them. So the copy has to
    // vanish as soon as the document has nothing unsaved left.
    const Case cases[] = {
        {"Save",
         [this](RecoveryKeeper&) {
             platform.savePaths.push_back(folder.File("level.zmp"));
             EXPECT_TRUE(SaveMap(document, platform, platform.options));
         }},
        {"New answered Discard",
         [this](RecoveryKeeper&) {
             platform.answers.push_back(MessageAnswer::Discard);
             NewMap(document, platform, platform.options);
         }},
        {"Open answered Discard",
         [this](RecoveryKeeper&) {
             platform.answers.push_back(MessageAnswer::Discard);
             platform.openPaths.push_back(folder.File("other.zmp"));
             EXPECT_TRUE(OpenMap(document, platform, platform.options));
         }},
        {"Exit answered Discard",
         [this](RecoveryKeeper& keeper) {
             platform.answers.push_back(MessageAnswer::Discard);
             EXPECT_TRUE(MayExit(document, platform, platform.options));
             keeper.Discard();
         }},
        {"every edit undone", [this](RecoveryKeeper&) { document.Undo(); }},
    };
    // Open answered Discard needs a map that can really be loaded; an empty one will do.
    WriteBytes(folder.File("other.zmp"), MapFileContent(MapTextOf(Map{})));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaced while no keeper exists, so each keeper watches a fresh and clean document.
        document = Document{};
        RecoveryKeeper keeper(document, platform);
        Edit(0, 1);
        keeper.WriteNow();
        // Without this check, a copy that was never written would pass for one that was removed.
        ASSERT_TRUE(fs::exists(keeper.CopyPath()));
        c.settle(keeper);
        EXPECT_FALSE(fs::exists(keeper.CopyPath()));
        EXPECT_TRUE(Copies().empty());
        // Does nothing if the case saved no map; after Save it gives the next case a folder
        // without that file.
        fs::remove(saved);
    }

    // Open answered Yes and then cancelled keeps the changes, and so their copy.
    document = Document{};
    RecoveryKeeper keeper(document, platform);
    Edit(0, 1);
    keeper.WriteNow();
    platform.answers.push_back(MessageAnswer::Yes);
    // No further path is queued for a dialog, so the command ends without opening anything.
    EXPECT_FALSE(OpenMap(document, platform, platform.options));
    EXPECT_TRUE(fs::exists(keeper.CopyPath()));
}

TEST_F(RecoveryTest, EditorsKeepCopiesOfTheirOwnAndOffersSkipRunningOnes) {
    // Makes the first copy look held by another process.
    platform.lockedElsewhere.insert(recovery + "/copy-1.zmaprecovery");
    LeaveCopy("copy-1.zmaprecovery", "/maps/running.zmp", 100, 1);  // its editor still runs
    LeaveCopy("copy-2.zmaprecovery", "/maps/ended.zmp", 200, 2);
    RecoveryKeeper keeper(document, platform);
    // Number 1 is locked and number 2 holds somebody's unsaved work, so the keeper goes on to the
    // first unused number and overwrites neither.
    EXPECT_EQ(keeper.CopyPath(), recovery + "/copy-3.zmaprecovery");

    // The first copy is skipped for its lock, and the keeper's own has not been written yet, which
    // leaves the second.
    const std::vector<LeftCopy> left = CollectLeftCopies(platform);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, recovery + "/copy-2.zmaprecovery");
    EXPECT_EQ(left[0].copy.grid.Get(4, 4), 2);
    EXPECT_TRUE(platform.locked.count(left[0].path));  // no other editor takes it meanwhile
}

TEST_F(RecoveryTest, DamagedCopiesAreReportedOnceAndSetAside) {
    const std::string whole = LeaveCopy("copy-1.zmaprecovery", std::nullopt, 100, 1);
    // Cut off after 500 bytes, like a file that was only partly written.
    WriteBytes(recovery + "/copy-2.zmaprecovery", ReadBytes(whole).substr(0, 500));
    WriteBytes(recovery + "/copy-3.zmaprecovery", "");
    fs::create_directory(recovery + "/copy-4.zmaprecovery");  // no file at all: left alone
    // One byte over the limit, the smallest size that is refused.
    WriteBytes(recovery + "/copy-5.zmaprecovery", std::string(kMaxRecoveryCopyBytes + 1, 'z'));

    const std::vector<LeftCopy> left = CollectLeftCopies(platform);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path, whole);
    // One message each for the cut, the empty and the oversized file; the whole copy and the
    // folder cause none.
    ASSERT_EQ(platform.messages.size(), 3u);
    for (const FakePlatform::Message& message : platform.messages) {
        EXPECT_EQ(message.title, kLoadErrorTitle);
        EXPECT_EQ(message.text.rfind("A Recovery Copy Could Not Be Read And Was Set Aside.\n", 0),
                  0u);
        EXPECT_NE(message.text.find(".damaged"), std::string::npos);
    }
    const std::vector<std::string> names = Copies();
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.ends_with(".damaged"); }),
              3);

    platform.messages.clear();
    // Drops the locks of the first collection, as if that editor had ended, so the whole copy can
    // be collected once more. The damaged ones now have other names and are not reported again.
    platform.locked.clear();
    EXPECT_EQ(CollectLeftCopies(platform).size(), 1u);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RecoveryTest, ACopyOfTheCommandLineMapIsOfferedBeforeTheMapLoads) {
    const std::string map = folder.File("castle.zmp");
    Map onDisk;
    onDisk.Set(0, 0, 7);
    WriteBytes(map, MapFileContent(MapTextOf(onDisk)));
    // Yes comes first and leaves the map file as it was, so both rounds start from the same
    // content.
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        platform = FakePlatform{};
        // The new platform has lost what the constructor had set, so the folder has to be named
        // again.
        platform.recoveryFolder = recovery;
        document = Document{};
        // The fake platform shows a time as T and its milliseconds, so the expected question does
        // not depend on a time zone.
        const std::string copy = LeaveCopy("copy-1.zmaprecovery", map, 1766380000000, 12);
        LeaveCopy("copy-2.zmaprecovery", "/maps/other.zmp", 1766380005000, 13);
        RecoveryKeeper keeper(document, platform);
        std::vector<LeftCopy> left = CollectLeftCopies(platform);
        platform.answers.push_back(answer);
        const MapOptions remembered{"CASTLE", "Water", "250", "Light Gry"};
        // Options are remembered under the canonical path, so start-up has to look them up in that
        // form.
        platform.options.kept[CanonicalMapPath(map)] = remembered;

        // The path is handed over in quotes, as a command line may have it, and must lose them
        // before it can match the copy's path.
        StartUpRecovering(document, tools, view, platform, platform.options, "\"" + map + "\"",
                          left, keeper);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].title, "Recover Map?");
        EXPECT_EQ(platform.messages[0].text,
                  "Recover The Unsaved Changes To castle From T1766380000000?\nNo Discards "
                  "Them!\n" +
                      map);
        EXPECT_EQ(platform.messages[0].buttons, MessageButtons::YesNoDefaultYes);
        EXPECT_EQ(document.FilePath(), map);
        EXPECT_EQ(document.Name(), "castle");
        EXPECT_EQ(document.Options(), remembered) << "the copy or the file, with its options";
        EXPECT_FALSE(document.CanUndo());
        ASSERT_EQ(left.size(), 1u);  // the other map's copy waits for its turn
        EXPECT_EQ(*left[0].copy.path, "/maps/other.zmp");
        EXPECT_FALSE(fs::exists(copy));  // taken over into this editor's copy, or discarded
        if (answer == MessageAnswer::Yes) {
            EXPECT_EQ(document.Grid().Get(4, 4), 12);
            // The file has 7 in this cell. The recovered map replaces the whole grid and is not
            // merged with the file.
            EXPECT_EQ(document.Grid().Get(0, 0), -1);
            EXPECT_TRUE(document.IsDirty());
            // The old copy is gone by now, so the recovered work must already be in the keeper's
            // file, or a second crash would lose it.
            EXPECT_EQ(ReadCopy(keeper.CopyPath()).grid, document.Grid());
            // Save writes it where it belongs.
            ASSERT_TRUE(SaveMap(document, platform, platform.options));
            EXPECT_EQ(ReadBytes(map), MapFileContent(MapTextOf(document.Grid())));
            EXPECT_FALSE(fs::exists(keeper.CopyPath()));
            WriteBytes(map, MapFileContent(MapTextOf(onDisk)));
        } else {
            // After No the map comes from the file alone and has nothing unsaved.
            EXPECT_EQ(document.Grid(), onDisk);
            EXPECT_FALSE(document.IsDirty());
        }
        fs::remove(recovery + "/copy-2.zmaprecovery");
    }
}

TEST_F(RecoveryTest, CopiesOfOtherMapsAreOfferedAfterTheStartUpMap) {
    // The times 100, 50 and 300 do not follow the file names, so the order of the questions shows
    // that the time decides.
    const std::string first = LeaveCopy("copy-1.zmaprecovery", std::nullopt, 100, 21);
    const std::string second = LeaveCopy("copy-2.zmaprecovery", "/maps/b.zmp", 50, 22);
    const std::string third = LeaveCopy("copy-3.zmaprecovery", "/maps/c.zmp", 300, 23);
    RecoveryKeeper keeper(document, platform);
    std::vector<LeftCopy> left = CollectLeftCopies(platform);
    StartUpRecovering(document, tools, view, platform, platform.options, std::nullopt, left,
                      keeper);
    // Without a start-up map no copy belongs to it, so nothing is asked and all three stay in the
    // list.
    EXPECT_TRUE(platform.messages.empty());
    ASSERT_EQ(left.size(), 3u);

    // Oldest first: b (No: removed), the untitled one (Yes), then c (Yes, but Cancel to
    // replacing the recovered untitled map: c stays for the next start).
    platform.answers = {MessageAnswer::No, MessageAnswer::Yes, MessageAnswer::Yes,
                        MessageAnswer::Cancel};
    FileHistory history;
    OfferLeftCopies(document, platform, platform.options, history, left, keeper);
    // The list is emptied even though one copy was not taken: that one is given up by releasing
    // its lock, and its file stays.
    EXPECT_TRUE(left.empty());
    ASSERT_EQ(platform.messages.size(), 4u);
    EXPECT_NE(platform.messages[0].text.find(" b From T50?"), std::string::npos);
    // A map without a file has no third line, where the path would stand.
    EXPECT_EQ(platform.messages[1].text,
              "Recover The Unsaved Changes To Untitled From T100?\nNo Discards Them!");
    // The recovered untitled map counts as unsaved, so accepting the next copy first brings up the
    // question about it.
    EXPECT_EQ(platform.messages[3].title, "Open Map?");
    EXPECT_FALSE(fs::exists(second));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_TRUE(fs::exists(third));
    EXPECT_FALSE(platform.locked.count(third));
    // 21 marks the untitled copy: neither the refused b nor the postponed c has reached the
    // document.
    EXPECT_EQ(document.Grid().Get(4, 4), 21);
    EXPECT_FALSE(document.HasFilePath());
    EXPECT_EQ(document.Name(), "Untitled");
    EXPECT_TRUE(document.IsDirty());
    EXPECT_EQ(ReadCopy(keeper.CopyPath()).grid, document.Grid());
}

// A copy taken over a map with unsaved changes asks Open's question: Save writes the map first
// (a map without a file asks for a path) and remembers it, Discard gives it up, and Cancel or a
// save that did not happen keep it, and the copy for the next start.
TEST_F(RecoveryTest, ACopyOverUnsavedChangesAsksSaveDiscardOrCancel) {
    const std::string saved = folder.File("mine.zmp");
    struct Case {
        const char* what;
        MessageAnswer answer;
        std::optional<std::string> savePath;  // the save dialog's answer
        bool recovered;                       // the copy replaced the map
    };
    const Case cases[] = {
        {"Save", MessageAnswer::Save, saved, true},
        {"Save, its dialog cancelled", MessageAnswer::Save, std::nullopt, false},
        {"Discard", MessageAnswer::Discard, std::nullopt, true},
        {"Cancel", MessageAnswer::Cancel, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document = Document{};
        platform.messages.clear();
        // Frees the names locked in the round before, so that the same ones can be claimed again.
        platform.locked.clear();
        const std::string left = LeaveCopy("copy-1.zmaprecovery", "/maps/c.zmp", 100, 23);
        RecoveryKeeper keeper(document, platform);
        std::vector<LeftCopy> copies = CollectLeftCopies(platform);
        ASSERT_EQ(copies.size(), 1u);
        StartUp(document, tools, view, platform, platform.options, std::nullopt);
        // Edited only after start-up, so the change is there when the copy is offered.
        Edit(0, 1);
        // The first answer accepts the copy, the second is for the unsaved map that it would
        // replace.
        platform.answers = {MessageAnswer::Yes, c.answer};
        if (c.savePath) {
            platform.savePaths.push_back(*c.savePath);
        }
        FileHistory history;
        OfferLeftCopies(document, platform, platform.options, history, copies, keeper);

        ASSERT_EQ(platform.messages.size(), 2u);
        EXPECT_EQ(platform.messages[1].text,
                  "Save The Changes To Untitled Before Opening Another Map?");
        EXPECT_EQ(platform.messages[1].title, "Open Map?");
        EXPECT_EQ(platform.messages[1].buttons, MessageButtons::SaveDiscardCancel);
        EXPECT_EQ(fs::exists(saved), c.savePath.has_value());
        // Only the map written by Save is remembered. The recovered one is not, as the empty list
        // after Discard shows.
        EXPECT_EQ(history.Recent(),
                  c.savePath ? std::vector<std::string>{saved} : std::vector<std::string>{});
        // Two marks tell the maps apart: 23 at (4, 4) comes from the copy and 1 at (1, 0) from the
        // edit. Just one of them may be present.
        EXPECT_EQ(document.Grid().Get(4, 4), c.recovered ? 23 : -1);
        EXPECT_EQ(document.Grid().Get(1, 0), c.recovered ? -1 : 1);
        EXPECT_EQ(document.Name(), c.recovered ? "c" : "Untitled");
        // True either way: a recovered map is unsaved, and so is the edit that was kept.
        EXPECT_TRUE(document.IsDirty());
        EXPECT_EQ(fs::exists(left), !c.recovered);
        if (!c.recovered) {
            EXPECT_FALSE(platform.locked.count(left)) << "kept for the next start";
        }
        fs::remove(left);
        fs::remove(saved);
        // The next round would collect the keeper's file as a left copy and find two where it
        // expects one.
        if (fs::exists(keeper.CopyPath())) {
            fs::remove(keeper.CopyPath());
        }
    }
}

// The copy keeps the stamp of the file as the crashed editor had read it: a file that another
// program wrote after the copy is not overwritten by the recovered map's Save without a
// question.
TEST_F(RecoveryTest, ARecoveredMapAsksBeforeSavingOverAFileChangedSinceTheCopy) {
    const std::string map = folder.File("castle.zmp");
    WriteBytes(map, MapFileContent(MapTextOf(Map{})));
    {
        // A platform of its own keeps the crashed editor's locks apart, so the fixture's platform
        // does not take its copy for one in use.
        FakePlatform crashed = platform;
        Document edited;
        RecoveryKeeper keeper(edited, crashed);
        // Loaded through the command and not just set up by hand, so that the document knows the
        // state of the file it came from.
        ASSERT_TRUE(LoadAsOpenMap(edited, crashed, crashed.options, map));
        edited.SetCell(1, 1, 5);
        keeper.WriteNow();
        ASSERT_TRUE(fs::exists(keeper.CopyPath()));
    }  // the keeper leaves its copy behind, as a crash would
    Map elsewhere;
    elsewhere.Set(2, 2, 7);
    // Now the file differs from what the crashed editor had read, and the copy knows nothing of
    // it.
    WriteBytes(map, MapFileContent(MapTextOf(elsewhere)));
    const std::string newer = ReadBytes(map);

    RecoveryKeeper keeper(document, platform);
    std::vector<LeftCopy> left = CollectLeftCopies(platform);
    platform.answers.push_back(MessageAnswer::Yes);
    StartUpRecovering(document, tools, view, platform, platform.options, map, left, keeper);
    ASSERT_TRUE(document.IsDirty());
    ASSERT_EQ(document.Grid().Get(1, 1), 5);
    // Clears the recovery question, so that the count below is for the save alone.
    platform.messages.clear();
    EXPECT_FALSE(SaveMap(document, platform, platform.options));  // No, as the empty queue answers
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Save Map?");
    // The refused save leaves the other program's bytes in place, and the recovered work stays
    // unsaved in the document instead of being lost.
    EXPECT_EQ(ReadBytes(map), newer);
    EXPECT_TRUE(document.IsDirty());
}

}  // namespace
}  // namespace zmap
