/*
 * Runs the periodic redraw and checks both of its results: the pixels of the buffer and the window
 * state kept in ViewChrome, such as title, label, highlight and timer interval. A test changes the
 * document, view or options, ticks, and then reads the outcome. The ViewChrome object is passed to
 * successive ticks and carries the highlight phase, the last known background colour and what is
 * needed to notice changes, so the number and order of ticks matter.
 */
#include "view/RedrawTick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "SyntheticPictures.h"
#include "view/DrawScreenExtent.h"

namespace zmap {
namespace {

using namespace test_support;

class RedrawTickTest : public ::testing::Test {
  protected:
    // Sources are put together again for each tick, so a change to any fixture member takes effect
    // at the next call. The buffer and chrome carry over from tick to tick.
    void Tick(bool minimised = false) {
        RedrawTick({document, view, bars, buildMode, background}, pictures, buffer, chrome,
                   minimised);
    }

    // The rows of the map area on which the calculator-screen line lies.
    std::vector<int> LineRows() const {
        std::vector<int> rows;
        // The map area ends at y 255, and the horizontal bar lies below it. Column 300 is away
        // from the left edge and the vertical bar.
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
    std::string background = "White";
    Pictures pictures = SyntheticPictures();
    Canvas buffer{kSurfaceWidth, kSurfaceHeight, Rgb(1, 2, 3)};
    ViewChrome chrome;
};

TEST(BackgroundColourNamed, KnowsTheFourNamesExactly) {
    EXPECT_EQ(BackgroundColourNamed("White"), Rgb(255, 255, 255));
    EXPECT_EQ(BackgroundColourNamed("Light Gry"), Rgb(192, 192, 192));
    EXPECT_EQ(BackgroundColourNamed("Dark Gry"), Rgb(128, 128, 128));
    EXPECT_EQ(BackgroundColourNamed("Black"), Rgb(0, 0, 0));
    // Case, spelling and trailing spaces all count, and a name that does not match gives no colour
    // instead of a default.
    for (const char* other : {"white", "Light Grey", "Black ", "", "Gray"}) {
        EXPECT_EQ(BackgroundColourNamed(other), std::nullopt) << other;
    }
}

// The line is at 9.75 * zoom, less zoom for each row scrolled away, rounded to the nearest pixel
// with halves going to the even number. Zoom 2 gives 19.5 and so 20, while zoom 6 gives 58.5 and
// so 58.
TEST_F(RedrawTickTest, LineLiesNineAndThreeQuarterRowsDown) {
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
        Tick();
        EXPECT_EQ(LineRows(), c.rows) << "zoom " << c.zoom << " scroll " << c.scrollY;
        if (!c.rows.empty()) {
            // The width of 625 is the surface without the 20 pixels of the vertical bar. The check
            // also rules out pixels of the line's colour anywhere else.
            EXPECT_TRUE(IsExactlyRect(buffer, kCalcTopLineColour, {0, c.rows[0], 625, 1}))
                << "the line reaches from the left edge to the vertical bar";
        }
    }
}

// Reads pixels where two layers overlap to prove the drawing order: cell, cursor, line, then bars.
TEST_F(RedrawTickTest, LineOverCursorAndBarsOverLine) {
    // A cursor whose frame is green tells the line's blue from the frame's.
    constexpr Pixel kGreen = Rgb(0, 255, 0);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (pictures.cursorSel.At(x, y) == kBlue) {
                pictures.cursorSel.Set(x, y, kGreen);
            }
        }
    }
    view.cursorX = 5;
    // Row 9 covers y 144..159 at the default zoom, so the line at 156 runs through it. The
    // cursor's square reaches 2 pixels beyond the cell on each side.
    view.cursorY = 9;  // square 78..97 x 142..161, across the line at 156
    document.SetCell(9, 5, 0);
    Tick();
    EXPECT_EQ(buffer.At(78, 155), kGreen);
    EXPECT_EQ(buffer.At(78, 156), kCalcTopLineColour);  // line over the frame
    EXPECT_EQ(buffer.At(88, 156), kCalcTopLineColour);  // and over the cell inside
    EXPECT_EQ(buffer.At(88, 155), TileColour(0));
    EXPECT_EQ(buffer.At(624, 156), kCalcTopLineColour);
    EXPECT_EQ(buffer.At(625, 156), kTrackVert);  // the bar covers the line's right end
}

// A name that is not known leaves the last matched colour in place, so typing a name letter by
// letter does not disturb the view. The steps build on one another and their order matters.
TEST_F(RedrawTickTest, ClearsToTheNamedBackgroundAndKeepsItForTypedText) {
    background = "Purple";
    Tick();
    EXPECT_EQ(buffer.At(300, 100), Rgb(255, 128, 128)) << "the colour before any match";
    EXPECT_FALSE(chrome.warningVisible);

    struct Step {
        const char* text;
        Pixel colour;
        bool warning;
    };
    // The warning follows the current text and not the colour in use: after "Black", the text
    // "typed" still shows black but has no warning. White matches without a warning.
    for (const Step step : std::vector<Step>{{"Black", Rgb(0, 0, 0), true},
                                             {"typed", Rgb(0, 0, 0), false},
                                             {"Light Gry", Rgb(192, 192, 192), true},
                                             {"Dark Gry", Rgb(128, 128, 128), true},
                                             {"dark gry", Rgb(128, 128, 128), false},
                                             {"White", Rgb(255, 255, 255), false}}) {
        background = step.text;
        buffer.Set(300, 100, Rgb(9, 9, 9));  // last frame's drawing must not survive
        Tick();
        EXPECT_EQ(buffer.At(300, 100), step.colour) << step.text;
        EXPECT_EQ(chrome.bufferBackground, step.colour) << step.text;
        EXPECT_EQ(chrome.warningVisible, step.warning) << step.text;
    }
}

// The phase grows by 5 each tick and returns to 0 after 510, so a cycle takes 103 ticks. Below 255
// the colour is (phase, 50, 255 - phase). Above 255 it is (511 - phase, 50, phase - 255), so phase
// 260 gives (251, 50, 5).
TEST_F(RedrawTickTest, HighlightCyclesThroughItsPhases) {
    struct Expect {
        int ticks;  // counted from the start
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
        // The counter is not reset between expectations, so the second entry adds 49 ticks to the
        // first one's single tick.
        for (; done < e.ticks; ++done) {
            Tick();
        }
        EXPECT_TRUE(chrome.selVisible);
        EXPECT_EQ(chrome.selPhase, e.phase) << e.ticks;
        EXPECT_EQ(chrome.selColour, e.colour) << e.ticks;
    }
}

// Ten ticks bring the phase to 50. The seven ticks in edit mode leave it there, and the next tick
// in build mode goes on to 55 instead of starting over.
TEST_F(RedrawTickTest, EditModeHidesAndFreezesTheHighlight) {
    EXPECT_EQ(chrome.selColour, Rgb(255, 0, 0)) << "red before the first tick";
    for (int i = 0; i < 10; ++i) {
        Tick();
    }
    buildMode = false;
    for (int i = 0; i < 7; ++i) {
        Tick();
    }
    EXPECT_FALSE(chrome.selVisible);
    EXPECT_EQ(chrome.selPhase, 50);
    EXPECT_EQ(chrome.selColour, Rgb(50, 50, 205));
    buildMode = true;
    Tick();
    EXPECT_TRUE(chrome.selVisible);
    EXPECT_EQ(chrome.selPhase, 55);
}

TEST_F(RedrawTickTest, EditModeDrawsNoCursor) {
    view.cursorX = 3;
    view.cursorY = 5;
    Tick();
    // A copy is needed because the next tick draws into the same buffer.
    const Canvas withCursor = buffer;
    buildMode = false;
    Tick();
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
    // Without this count, a cursor missing from both frames would pass the loop.
    EXPECT_GT(differing, 0) << "build mode shows the cursor, edit mode does not";
}

// The flags describe the latest tick only. The first tick sets both, an idle tick clears both, and
// after that the modified mark affects only the title and the zoom only the label.
TEST_F(RedrawTickTest, TitleAndLabelAreMadeOnlyWhenTheyChange) {
    Tick();
    EXPECT_TRUE(chrome.titleChanged);
    EXPECT_TRUE(chrome.mapLabelChanged);
    Tick();
    EXPECT_FALSE(chrome.titleChanged);
    EXPECT_FALSE(chrome.mapLabelChanged);
    document.NoteOptionChanged();
    Tick();
    EXPECT_TRUE(chrome.titleChanged);
    EXPECT_FALSE(chrome.mapLabelChanged);
    view.zoomSize = 8;
    Tick();
    EXPECT_FALSE(chrome.titleChanged);
    EXPECT_TRUE(chrome.mapLabelChanged);
    EXPECT_EQ(chrome.mapLabel, " Map: (50%)");
}

TEST_F(RedrawTickTest, LabelTitleAndInterval) {
    // Before the first tick the label has no percentage and the title no document name.
    EXPECT_EQ(chrome.mapLabel, " Map:");
    EXPECT_EQ(chrome.title, "Brimvale - QVX89 ~~ Map Editor v1.0");
    document.SetName("World 1");
    struct Case {
        int16_t zoom;
        bool dirty, minimised;
        const char* label;
        const char* title;
        int interval;
    };
    for (const Case& c : std::vector<Case>{
             {16, false, false, " Map: (100%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]",
              16},
             {2, true, false, " Map: (12.5%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]*",
              16},
             {3, true, true, " Map: (18.75%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]*",
              500},
             {64, false, true, " Map: (400%)", "Brimvale - QVX89 ~~ Map Editor v1.0 [World 1]",
              500},
         }) {
        // The percentage is zoom * 100 / 16 with its fraction kept, so zoom 3 reads 18.75.
        view.zoomSize = c.zoom;
        // Unsaved changes add a star at the end of the title, and marking the document clean
        // removes it.
        c.dirty ? document.NoteOptionChanged() : document.MarkClean();
        Tick(c.minimised);
        EXPECT_EQ(chrome.mapLabel, c.label);
        EXPECT_EQ(chrome.title, c.title);
        // The interval depends on the minimised flag alone: 16 ms while the window is shown, 500
        // ms while it is minimised.
        EXPECT_EQ(chrome.timerIntervalMs, c.interval);
    }
}

}  // namespace
}  // namespace zmap

namespace zmap {
namespace {

// A window that reuses unchanged frames must still show, after any change of its inputs, the
// very frame a full composition gives.
TEST_F(RedrawTickTest, ScreenExtentLiesOverTheMapUnderTheCursorAndTheLine) {
    view.scrollX = 10;
    // The cursor's column counts from the left edge of the view, so 2 with a scroll of 10 is level
    // column 12, the same column where the extent begins.
    view.cursorX = 2;
    view.cursorY = 14;  // square 30..49 x 222..241: its top and bottom cross the left edge
    document.SetCell(12, 13, 0);
    Tick();
    const Canvas closed = buffer;
    // The last value opens the extent at column 12, which starts at x = (12 - 10) * 16 = 32. Ten
    // columns of 16 pixels end it at x 191.
    RedrawTick({document, view, bars, buildMode, background, nullptr, false, 12}, pictures, buffer,
               chrome, false);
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
    // Equal counts mean that the pixels that changed are the ones now in the extent's colour.
    EXPECT_EQ(changed, marked) << "nothing else of the frame changes";
    EXPECT_EQ(buffer.At(32, 156), kCalcTopLineColour) << "the line lies over the top edge";
    EXPECT_EQ(buffer.At(191, 157), kScreenExtentColour);
    EXPECT_EQ(buffer.At(52, 200), TileColour(0)) << "the cell inside is left alone";
    EXPECT_EQ(buffer.At(32, 222), kBlue) << "the cursor lies over the left edge";
    EXPECT_EQ(buffer.At(32, 224), kScreenExtentColour);
}

TEST(RedrawTickReuse, SkipsOnlyUnchangedFramesAndRecomposesEveryChange) {
    // Keeps all inputs of a frame together, so that each change below can be a plain function
    // working on one object.
    struct Scene {
        Document document;
        ViewState view;
        ScrollBarState bars;
        bool buildMode = true;
        std::string background = "White";
        std::optional<int> screenColumn;
        FrameSources Sources() const {
            return {document, view, bars, buildMode, background, nullptr, false, screenColumn};
        }
    };
    const Pictures pictures = test_support::SyntheticPictures();
    Scene scene;
    scene.document.SetCell(15, 2, 0);
    Canvas buffer(kSurfaceWidth, kSurfaceHeight);
    ViewChrome chrome;
    // With reuse on, a tick whose inputs match those of the previous one may leave the buffer as
    // it is.
    chrome.reuseUnchangedFrames = true;

    RedrawTick(scene.Sources(), pictures, buffer, chrome, false);
    EXPECT_TRUE(chrome.frameChanged);
    const int phase = chrome.selPhase;
    RedrawTick(scene.Sources(), pictures, buffer, chrome, false);
    EXPECT_FALSE(chrome.frameChanged);
    // The phase advances even when the frame is skipped, so the highlight cannot count as a change
    // of the frame.
    EXPECT_EQ(chrome.selPhase, phase + 5) << "the highlight animates on every tick";

    struct Change {
        const char* what;
        void (*apply)(Scene&);
    };
    // The changes add up, since the scene is never reset. Each one is compared with the state left
    // by those before it, so every entry must really alter something.
    const Change changes[] = {
        {"a cell", [](Scene& e) { e.document.SetCell(14, 3, 1); }},
        {"the zoom", [](Scene& e) { e.view.zoomSize = 20; }},
        {"the columns", [](Scene& e) { e.view.scrollX = 3; }},
        {"the rows", [](Scene& e) { e.view.scrollY = 40; }},
        {"the cursor", [](Scene& e) { e.view.cursorX = 7; }},
        {"the tool", [](Scene& e) { e.buildMode = false; }},
        {"an arrow", [](Scene& e) { e.bars.downArrowDown = true; }},
        {"a tab", [](Scene& e) { e.bars.horizontalTabHot = true; }},
        {"the background", [](Scene& e) { e.background = "Dark Gry"; }},
        {"an undo", [](Scene& e) { e.document.Undo(); }},
        {"the screen preview opened", [](Scene& e) { e.screenColumn = 4; }},
        {"the screen preview moved", [](Scene& e) { e.screenColumn = 9; }},
        {"the screen preview closed", [](Scene& e) { e.screenColumn.reset(); }},
    };
    for (const Change& change : changes) {
        change.apply(scene);
        RedrawTick(scene.Sources(), pictures, buffer, chrome, false);
        EXPECT_TRUE(chrome.frameChanged) << change.what;

        // A new buffer and a new ViewChrome have no earlier frame to reuse, which makes this a
        // full composition to compare with.
        Canvas fresh(kSurfaceWidth, kSurfaceHeight);
        ViewChrome full;
        // The last matched background is kept in ViewChrome and not in the sources, so both sides
        // must start from the same colour.
        full.bufferBackground = chrome.bufferBackground;
        RedrawTick(scene.Sources(), pictures, fresh, full, false);
        // The flag alone could be set while old pixels remain, so the reused buffer must also
        // match the full frame pixel for pixel.
        EXPECT_TRUE(std::equal(buffer.Pixels(), buffer.Pixels() + kSurfaceWidth * kSurfaceHeight,
                               fresh.Pixels()))
            << change.what;
    }
}

}  // namespace
}  // namespace zmap
