/*
 * The zoom commands write to a ViewState whose zoomSize is 16 at 100 %, so a percentage p becomes
 * p * 16 / 100 and a zoom z is shown as z * 100 / 16. The tests drive the typed percentage through
 * a fake platform that supplies the answer and records prompts and messages. They also check the
 * menu marks computed from the current zoom, the fixed items, and the zoom that fits sixteen rows
 * into a given height.
 */
#include "editing/ZoomCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/FakePlatform.h"

namespace zmap {
namespace {

struct OtherCase {
    std::optional<std::string> answer;  // nothing: Cancel
    int expected;                       // the zoom starts at 40
    bool refused;
};

TEST(ZoomCommandsTest, OtherAcceptsWholePercentagesFrom13To400) {
    // The typed number is first rounded to a whole percentage, then range-checked, then converted
    // to the nearest zoom. "13.5" becomes 14, and 14 * 16 / 100 = 2.24 gives 2; "110" gives 17.6
    // and so 18. "12.5" rounds to 12 and is refused. "32767" is readable but out of range, so the
    // zoom stays at 40, whereas "32768" counts as unreadable and sets 16.
    const OtherCase cases[] = {
        {"13", 2, false},          {"12", 40, true},
        {"400", 64, false},        {"401", 40, true},
        {"110", 18, false},        {"  112.5 ", 18, false},  // 112 % after rounding half to even
        {"+200", 32, false},       {"13.5", 2, false},       // 14 %
        {"12.5", 40, true},                                  // 12 %
        {"0", 40, true},           {"-50", 40, true},
        {"32767", 40, true},       {"abc", 16, false},  // unreadable answers count as 100 %
        {"", 16, false},           {"1e2x", 16, false},
        {"1.2.3", 16, false},      {"- 5", 16, false},
        {".", 16, false},          {"32768", 16, false},  // does not fit 16 bits
        {std::nullopt, 40, false},
    };
    for (const OtherCase& c : cases) {
        SCOPED_TRACE(c.answer ? "answer \"" + *c.answer + "\"" : std::string("cancel"));
        test_support::FakePlatform platform;
        // The answer is queued before the command runs, because ZoomOther asks for it during the
        // call. An empty optional stands for Cancel, which leaves the zoom alone without a
        // message.
        platform.typedTexts.push_back(c.answer);
        ViewState view;
        view.zoomSize = 40;
        ZoomOther(view, platform);
        EXPECT_EQ(view.zoomSize, c.expected);
        ASSERT_EQ(platform.prompts.size(), 1u);
        EXPECT_EQ(platform.prompts[0].first, "Please Enter The Percentage:");
        EXPECT_EQ(platform.prompts[0].second, "What Percentage:");
        if (c.refused) {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, "Invalid Zoom. Range Between 13% > zoom < 400%.");
            EXPECT_EQ(platform.messages[0].title, "Invaild Range:");
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
    }
}

struct MarksCase {
    int zoom;
    int checked;
    const char* otherCaption;
};

TEST(ZoomCommandsTest, ToolsMenuChecksTheFixedItemOrNamesTheOddZoom) {
    // A zoom without a fixed item checks the Other item and adds its percentage to the caption: 3
    // * 100 / 16 = 18.75. For a fixed zoom the checked value is the item's index and the caption
    // stays bare.
    const MarksCase cases[] = {
        {18, kZoomOtherItem, "&Other... (112.5)"},
        {20, kZoomOtherItem, "&Other... (125)"},
        {2, kZoomOtherItem, "&Other... (12.5)"},
        {3, kZoomOtherItem, "&Other... (18.75)"},
        {64, 9, "&Other..."},
        {16, 3, "&Other..."},
        {4, 0, "&Other..."},
    };
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.zoom);
        ViewState view;
        view.zoomSize = static_cast<int16_t>(c.zoom);
        const ToolsMenuMarks marks = ToolsMenuOpened(view);
        EXPECT_EQ(marks.checkedItem, c.checked);
        EXPECT_EQ(marks.otherCaption, c.otherCaption);
    }
}

TEST(ZoomCommandsTest, EachFixedItemSetsItsZoomAndIsCheckedNextTime) {
    ViewState view;
    for (size_t i = 0; i < ZoomItems().size(); ++i) {
        const ZoomItem& item = ZoomItems()[i];
        SCOPED_TRACE(item.objectName);
        ZoomTo(view, item.zoom);
        // std::stoi reads the leading digits of the caption and stops at the first other
        // character, so the caption must begin with its percentage.
        EXPECT_EQ(view.zoomSize * 100 / 16, std::stoi(item.caption));
        EXPECT_EQ(ToolsMenuOpened(view).checkedItem, static_cast<int>(i));
    }
    view.scrollX = 7;
    ZoomStandard(view);
    EXPECT_EQ(view.zoomSize, kStandardZoom);
    EXPECT_EQ(view.scrollX, 7);  // the view stays where it was
}

TEST(ZoomCommandsTest, FitRowsTakesTheLargestZoomAtWhichTheSixteenRowsFit) {
    struct Case {
        int surfaceHeight;
        int zoom;
    };
    // The expected zooms follow from taking 20 off the height, dividing by 16 rows and dropping
    // the fraction. A height of 1300 would give 1280 / 16 = 80 and is held at 64.
    const Case cases[] = {
        {276, 16},   // the default box: 256 / 16
        {291, 16},   // 271 / 16 = 16.9
        {292, 17},   // 272 / 16
        {596, 36},   // 576 / 16
        {1044, 64},  // 1024 / 16
        {1300, 64},  // no further than the largest zoom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surfaceHeight);
        ViewState view;
        view.surfaceHeight = c.surfaceHeight;
        // Starting values that differ from the expected ones, so that a zoom or scrollY left unset
        // is noticed.
        view.zoomSize = 3;
        view.scrollX = 40;
        view.scrollY = 99;
        FitRows(view);
        EXPECT_EQ(view.zoomSize, c.zoom);
        EXPECT_EQ(view.scrollY, 0);   // the top row
        EXPECT_EQ(view.scrollX, 40);  // the same columns
    }
}

}  // namespace
}  // namespace zmap
