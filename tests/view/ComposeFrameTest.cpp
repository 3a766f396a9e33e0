#include "view/ComposeFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SyntheticPictures.h"
#include "support/OptionEdits.h"
#include "view/Backgrounds.h"
#include "view/DrawScreenExtent.h"
#include "view/Highlight.h"

namespace zmap {
namespace {

using namespace test_support;

class ComposeFrameTest : public ::testing::Test {
  protected:
    void Compose() {
        ComposeFrame({document, view, bars, buildMode, background}, pictures, buffer, scaled);
    }

    // The rows of the map area on which the calculator-screen line lies.
    std::vector<int> LineRows() const {
        std::vector<int> rows;
        for (int y = 0; y < 256; ++y) {
            if (buffer.At(300, y) == kCalcTopLineColour) {
                rows.push_back(y);
            }
        }
        return rows;
    }

    Document document;
    ViewState view;
    ScrollBarState bars;
    bool buildMode = true;
    Pixel background = Rgb(255, 255, 255);
    Pictures pictures = SyntheticPictures();
    Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
    ScaledPictures scaled;
};

TEST(BackgroundColourNamed, KnowsTheFourNamesExactly) {
    EXPECT_EQ(BackgroundColourNamed("White"), Rgb(255, 255, 255));
    EXPECT_EQ(BackgroundColourNamed("Light Gry"), Rgb(192, 192, 192));
    EXPECT_EQ(BackgroundColourNamed("Dark Gry"), Rgb(128, 128, 128));
    EXPECT_EQ(BackgroundColourNamed("Black"), Rgb(0, 0, 0));
    for (const char* other : {"white", "Light Grey", "Black ", "", "Gray"}) {
        EXPECT_EQ(BackgroundColourNamed(other), std::nullopt) << other;
    }
}

TEST_F(ComposeFrameTest, LineLiesNineAndThreeQuarterRowsDown) {
    buildMode = false;  // no cursor in the way
    struct Case {
        int16_t zoom, scrollY;
        std::vector<int> rows;
    };
    for (const Case& c : std::vector<Case>{
             {16, 0, {156}},
             {4, 0, {39}},
             {32, 0, {}},      // y 312, below the surface
             {16, 13, {124}},  // two rows scrolled: 32 pixels up
             {32, 65, {56}},   // 312 - 8 x 32
             {2, 0, {20}},     // 19.5 to the even row
             {6, 0, {58}},     // 58.5 to the even row
             {3, 0, {29}},     // 29.25
             {5, 0, {49}},     // 48.75
             {16, 130, {}},    // 156 - 256, above the surface
         }) {
        view.zoomSize = c.zoom;
        view.scrollY = c.scrollY;
        Compose();
        EXPECT_EQ(LineRows(), c.rows) << "zoom " << c.zoom << " scroll " << c.scrollY;
        if (!c.rows.empty()) {
            EXPECT_TRUE(IsExactlyRect(buffer, kCalcTopLineColour, {0, c.rows[0], 625, 1}))
                << "the line reaches from the left edge to the vertical bar";
        }
    }
}

TEST_F(ComposeFrameTest, LineOverCursorAndBarsOverLine) {
    // A cursor whose frame is green tells the line's blue from the frame's.
    constexpr Pixel kGreen = Rgb(0, 255, 0);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (pictures.cursorFrame.At(x, y) == kBlue) {
                pictures.cursorFrame.Set(x, y, kGreen);
            }
        }
    }
    view.cursorX = 5;
    view.cursorY = 9;  // square 78..97 x 142..161, across the line at 156
    document.SetCell(9, 5, 0);
    Compose();
    EXPECT_EQ(buffer.At(78, 155), kGreen);
    EXPECT_EQ(buffer.At(78, 156), kCalcTopLineColour);  // line over the frame
    EXPECT_EQ(buffer.At(88, 156), kCalcTopLineColour);  // and over the cell inside
    EXPECT_EQ(buffer.At(88, 155), TileColour(0));
    EXPECT_EQ(buffer.At(624, 156), kCalcTopLineColour);
    EXPECT_EQ(buffer.At(625, 156), kTrackVert);  // the bar covers the line's right end
}

TEST_F(ComposeFrameTest, ClearsToTheChosenBackgroundWhichTypedTextKeeps) {
    // What the list's text chooses: a named colour, or the last one for text naming none.
    EXPECT_EQ(BackgroundAfter("Purple", Rgb(255, 128, 128)), Rgb(255, 128, 128));
    EXPECT_FALSE(ShowsBackgroundWarning("Purple"));
    struct Step {
        const char* text;
        Pixel colour;
        bool warning;
    };
    Pixel chosen = Rgb(255, 128, 128);
    for (const Step step : std::vector<Step>{{"Black", Rgb(0, 0, 0), true},
                                             {"typed", Rgb(0, 0, 0), false},
                                             {"Light Gry", Rgb(192, 192, 192), true},
                                             {"Dark Gry", Rgb(128, 128, 128), true},
                                             {"dark gry", Rgb(128, 128, 128), false},
                                             {"White", Rgb(255, 255, 255), false}}) {
        chosen = BackgroundAfter(step.text, chosen);
        EXPECT_EQ(chosen, step.colour) << step.text;
        EXPECT_EQ(ShowsBackgroundWarning(step.text), step.warning) << step.text;
        background = chosen;
        buffer.Set(300, 100, Rgb(9, 9, 9));  // last frame's drawing must not survive
        Compose();
        EXPECT_EQ(buffer.At(300, 100), step.colour) << step.text;
    }
}

TEST(Highlight, CyclesThroughItsPhases) {
    Highlight highlight;
    EXPECT_EQ(highlight.colour, Rgb(255, 0, 0)) << "red before the first step";
    struct Expect {
        int steps;  // counted from the start
        int phase;
        Pixel colour;
    };
    int done = 0;
    for (const Expect e : std::vector<Expect>{
             {1, 5, Rgb(5, 50, 250)},
             {50, 250, Rgb(250, 50, 5)},
             {51, 255, Rgb(250, 50, 5)},  // exactly 255: the colour stays
             {52, 260, Rgb(251, 50, 5)},
             {102, 510, Rgb(1, 50, 255)},
             {103, 0, Rgb(0, 50, 255)},
             {104, 5, Rgb(5, 50, 250)},
         }) {
        for (; done < e.steps; ++done) {
            AdvanceHighlight(highlight);
        }
        EXPECT_EQ(highlight.phase, e.phase) << e.steps;
        EXPECT_EQ(highlight.colour, e.colour) << e.steps;
    }
}

TEST_F(ComposeFrameTest, EditModeDrawsNoCursor) {
    view.cursorX = 3;
    view.cursorY = 5;
    Compose();
    const Canvas withCursor = buffer;
    buildMode = false;
    Compose();
    // The cursor frame of cell (3, 5) at 100 % covers x 46..69, y 78..101.
    int differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 625; ++x) {
            const bool inFrame = x >= 46 && x < 70 && y >= 78 && y < 102;
            if (withCursor.At(x, y) != buffer.At(x, y)) {
                ASSERT_TRUE(inFrame) << x << "," << y;
                ++differing;
            }
        }
    }
    EXPECT_GT(differing, 0) << "build mode shows the cursor, edit mode does not";
}

TEST_F(ComposeFrameTest, ScreenExtentLiesOverTheMapUnderTheCursorAndTheLine) {
    view.scrollX = 10;
    view.cursorX = 2;
    view.cursorY = 14;  // square 30..49 x 222..241: its top and bottom cross the left edge
    document.SetCell(12, 13, 0);
    Compose();
    const Canvas closed = buffer;
    ComposeFrame({document, view, bars, buildMode, background, nullptr, false, 12}, pictures,
                 buffer, scaled);
    long changed = 0, marked = 0;
    for (int y = 0; y < buffer.Height(); ++y) {
        for (int x = 0; x < buffer.Width(); ++x) {
            changed += buffer.At(x, y) != closed.At(x, y) ? 1 : 0;
            marked += buffer.At(x, y) == kScreenExtentColour ? 1 : 0;
        }
    }
    // Columns 12..21 of the level from the line at 156 to the level's bottom at 255: the left
    // and right edges below the line and the bottom edge between them, less the 4 pixels where
    // the cursor's top and bottom cross the left edge.
    EXPECT_EQ(marked, 99 + 99 + 158 - 4);
    EXPECT_EQ(changed, marked) << "nothing else of the frame changes";
    EXPECT_EQ(buffer.At(32, 156), kCalcTopLineColour) << "the line lies over the top edge";
    EXPECT_EQ(buffer.At(191, 157), kScreenExtentColour);
    EXPECT_EQ(buffer.At(52, 200), TileColour(0)) << "the cell inside is left alone";
    EXPECT_EQ(buffer.At(32, 222), kBlue) << "the cursor lies over the left edge";
    EXPECT_EQ(buffer.At(32, 224), kScreenExtentColour);
}

TEST(FrameChrome, LabelAndTitle) {
    Document document;
    document.SetName("World 1");
    struct Case {
        int16_t zoom;
        bool dirty;
        const char* label;
        const char* title;
    };
    for (const Case& c : std::vector<Case>{
             {16, false, " Map: (100%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]"},
             {2, true, " Map: (12.5%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]*"},
             {3, true, " Map: (18.75%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]*"},
             {64, false, " Map: (400%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]"},
         }) {
        c.dirty ? zmap::test_support::TouchOptionList(document) : document.MarkClean();
        EXPECT_EQ(MapLabel(c.zoom), c.label);
        EXPECT_EQ(WindowTitle(document), c.title);
    }
}

}  // namespace
}  // namespace zmap
