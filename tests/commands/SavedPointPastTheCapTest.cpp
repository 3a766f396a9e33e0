// The saved point of a map whose history went past its cap, as the user meets it: the title's
// mark and the Exit question at every place that undo and redo reach. Once the oldest states
// are dropped with the save among them, no place is the saved map; while the save is kept, its
// place alone is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/FileCommands.h"
#include "model/Document.h"
#include "model/EditHistory.h"
#include "support/FakePlatform.h"
#include "support/TempFolder.h"
#include "view/ComposeFrame.h"

namespace zmap {
namespace {

constexpr int kCap = static_cast<int>(EditHistory::kMaxUndoStates);

TEST(SavedPointPastTheCapTest, OnlyTheSavedPlaceIsCleanAndOnlyWhileItIsKept) {
    struct Case {
        int savedAfter;  // edits made when the map was saved (0: saved as it was opened)
        int edits;       // edits in all
    };
    const Case cases[] = {
        {0, kCap},               // the save is the oldest state kept
        {0, kCap + 1},           // ... and one edit more drops it
        {1, kCap + 1},           // saved after the first edit, which is still kept
        {1, kCap + 2},           // dropped
        {50, kCap + 60},         // dropped long ago
        {100, kCap + 60},        // in the middle of what is kept
        {kCap + 60, kCap + 60},  // saved at the end, past the cap
        {kCap - 1, 2 * kCap},    // dropped
        {kCap, 2 * kCap},        // the oldest kept
    };
    test_support::TempFolder folder;
    for (const Case& c : cases) {
        // A file of its own: a file another case wrote would be asked about before the save.
        const std::string path = folder.File("level" + std::to_string(&c - cases) + ".zmp");
        SCOPED_TRACE("saved after " + std::to_string(c.savedAfter) + " of " +
                     std::to_string(c.edits) + " edits");
        test_support::FakePlatform platform;
        Document document;
        document.Arrive({Map{}, path, std::nullopt, "level", {}, Arrival::AsSaved});
        const auto save = [&] { ASSERT_TRUE(SaveMap(document, platform, platform.options)); };
        if (c.savedAfter == 0) {
            save();
        }
        for (int edit = 1; edit <= c.edits; ++edit) {
            {
                const EditStep step(document);
                document.SetCell(edit / kColumns, edit % kColumns, 1);
            }
            if (edit == c.savedAfter) {
                save();
            }
        }
        const bool kept = c.savedAfter >= c.edits - kCap;
        // At place (edits made), the title and Exit say whether the map is the saved one.
        const auto expectAt = [&](int place) {
            SCOPED_TRACE("at " + std::to_string(place));
            const bool saved = kept && place == c.savedAfter;
            EXPECT_EQ(WindowTitle(document).back() == '*', !saved) << WindowTitle(document);
            platform.messages.clear();
            EXPECT_EQ(MayExit(document, platform, platform.options),
                      saved);  // the question is cancelled
            EXPECT_EQ(platform.messages.size(), saved ? 0u : 1u);
        };
        int place = c.edits;
        expectAt(place);
        while (document.Undo()) {
            expectAt(--place);
        }
        EXPECT_EQ(place, c.edits - std::min(c.edits, kCap));
        while (document.Redo()) {
            expectAt(++place);
        }
        EXPECT_EQ(place, c.edits);
    }
}

}  // namespace
}  // namespace zmap
