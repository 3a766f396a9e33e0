// File > Export As Image… and the screen sheet with the scripted platform: the questions, the
// picture handed to the writer, the progress and the failures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/ImageExportCommands.h"
#include "support/FakePlatform.h"
#include "view/Backgrounds.h"
#include "view/LevelRender.h"

namespace zmap {
namespace {

using test_support::FakePlatform;

// Stands in for the function that writes the screen sheet's PNG, keeping each picture and its path
// in memory so that a test can compare them.
struct CapturedPng {
    std::vector<std::pair<Canvas, std::string>> written;
    std::string failure;
    // The lambda holds a pointer to this struct, so the struct must outlive the writer and stay
    // where it is. It reads failure when it is called, not when it is made.
    PngFileWriter Writer() {
        return [this](const Canvas& picture, const std::string& path) {
            if (!failure.empty()) {
                return Result::Failure(failure);
            }
            written.emplace_back(picture, path);
            return Result::Success();
        };
    }
};

// The bands put together again, checked against the size given at the start.
struct CapturedBands : BandedPictureWriter {
    Canvas picture;
    // nextRow is the picture row at which the next band goes. Start resets it but leaves bands
    // alone, so bands counts over all exports that share one object.
    int nextRow = 0, bands = 0;
    std::string written, failure;
    void Start(int width, int height) override {
        picture = Canvas(width, height);
        nextRow = 0;
    }
    void Add(const Canvas& band) override {
        EXPECT_EQ(band.Width(), picture.Width());
        // A band carries no position of its own, so each one goes right below those before it:
        // with bands of 8 rows the third starts at row 16.
        picture.Copy(band, 0, 0, band.Width(), band.Height(), 0, nextRow);
        nextRow += band.Height();
        ++bands;
    }
    Result Finish(const std::string& path) override {
        // Fails when the bands left rows missing or ran past the height announced to Start, also
        // in a run that is scripted to fail.
        EXPECT_EQ(nextRow, picture.Height());
        if (!failure.empty()) {
            return Result::Failure(failure);
        }
        // Set on success alone, so an empty path after an export means that no picture was
        // finished.
        written = path;
        return Result::Success();
    }
};

// A level whose pictures are plain squares of a colour per slot, so the render is not empty.
Pictures ColouredPictures() {
    Pictures pictures;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Red is twice the slot, so slot 12 gives 24 and slot 40 gives 80, and a cell drawn with
        // the wrong picture shows up in the pixel comparison.
        pictures.tile[static_cast<std::size_t>(slot)] = Canvas(16, 16, Rgb(slot * 2, 100, 50));
    }
    return pictures;
}

TEST(ImageExportQuestion, OffersTheStandardZoomsAndTheBackgrounds) {
    // Zoom 16 stands for 100 %, so 48 is 300 %, which is entry 7 of the list counted from 0.
    const ChoicesRequest question = ImageExportQuestion(48, Rgb(128, 128, 128));
    ASSERT_EQ(question.fields.size(), 2u);
    EXPECT_EQ(question.title, kImageExportTitle);
    EXPECT_EQ(question.fields[0].options,
              (std::vector<std::string>{"12.5 %", "25 %", "50 %", "75 %", "100 %", "150 %", "200 %",
                                        "300 %", "400 %"}));
    EXPECT_EQ(question.fields[0].chosen, 7);  // the view's 300 %
    EXPECT_EQ(question.fields[0].objectName, kImageZoomField);
    EXPECT_EQ(question.fields[1].options,
              (std::vector<std::string>{"White", "Light Gry", "Dark Gry", "Black"}));
    EXPECT_EQ(question.fields[1].chosen, 2);
    // A zoom between the standard ones offers 100 %.
    EXPECT_EQ(ImageExportQuestion(20, Rgb(1, 2, 3)).fields[0].chosen, 4);
}

TEST(ExportLevelImage, WritesTheLevelRenderAtTheChosenZoomAndBackground) {
    Document document;
    document.SetCell(3, 7, 12);
    // The last row and the last column, so the picture must reach the far corner of the map.
    document.SetCell(15, 500, 40);
    const Pictures pictures = ColouredPictures();
    // 25 % on Black in one band; 400 % on White in bands of 8 rows.
    const struct {
        // The two indexes are the answers given to the question; zoom and background are what the
        // render must have used for them. Entry 1 is 25 %, and 16 * 25 / 100 = 4; entry 8 is 400
        // %, which gives 64.
        int zoomIndex, backgroundIndex, zoom;
        Pixel background;
        int bands;
    } cases[] = {{1, 3, 4, Rgb(0, 0, 0), 1}, {8, 0, 64, Rgb(255, 255, 255), 128}};
    for (const auto& c : cases) {
        FakePlatform platform;
        CapturedBands file;
        // The answers stand in the order of the question's fields, zoom first and background
        // second.
        platform.choices.push_back(std::vector<int>{c.zoomIndex, c.backgroundIndex});
        platform.savePaths.push_back("/tmp/level");
        std::vector<std::pair<int, int>> steps;
        // The view is at 100 % on white, so a picture at zoom 4 on black shows that the answers
        // count and not the view.
        ASSERT_TRUE(
            ExportLevelImage(document, pictures, 16, Rgb(255, 255, 255), platform, file,
                             [&](int done, int total) { steps.emplace_back(done, total); }));
        EXPECT_EQ(file.written, "/tmp/level.png");
        const Canvas expected = RenderLevel(document.Grid(), pictures, c.zoom, c.background);
        // The sizes are asserted first because std::equal reads as many pixels from the captured
        // picture as the expected one has.
        ASSERT_EQ(file.picture.Width(), expected.Width());
        ASSERT_EQ(file.picture.Height(), expected.Height());
        EXPECT_TRUE(std::equal(expected.Pixels(),
                               expected.Pixels() + expected.Width() * expected.Height(),
                               file.picture.Pixels()));
        // At zoom 64 the 16 map rows are 1024 pixels high, and 1024 / 8 = 128 bands; at zoom 4
        // they are 64 pixels high and fit in one.
        EXPECT_EQ(file.bands, c.bands);
        // One report comes at the start, one per band and one for the finish. A single band gives
        // three reports, from 0 of 2 to 2 of 2.
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(c.bands + 2));
        EXPECT_EQ(steps.front(), std::make_pair(0, c.bands + 1));
        EXPECT_EQ(steps.back(), std::make_pair(c.bands + 1, c.bands + 1));
        EXPECT_TRUE(platform.saveDialogs.at(0).confirmOverwrite);
    }
}

TEST(ExportLevelImage, CancelledOrFailedWritesNothing) {
    FakePlatform platform;
    CapturedBands file;
    Document document;
    const ProgressReport ignore = [](int, int) {};
    platform.choices.push_back(std::nullopt);
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, file, ignore));
    EXPECT_TRUE(platform.saveDialogs.empty());
    // No answer is scripted this time, yet the export gets as far as the save dialog.
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, file, ignore));
    EXPECT_EQ(platform.saveDialogs.size(), 1u);  // the path's dialog cancelled
    EXPECT_EQ(file.bands, 0);
    file.failure = "Could not write /x.png: Permission denied";
    platform.savePaths.push_back("/x.png");
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, file, ignore));
    // One message in total after three runs: the failed write is reported, while the two cancelled
    // runs stayed silent.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, file.failure);
    EXPECT_EQ(platform.messages[0].title, kImageExportErrorTitle);
    EXPECT_TRUE(file.written.empty());
}

TEST(SaveScreenSheet, WritesTheSheetOfTheWindowsOptions) {
    FakePlatform platform;
    CapturedPng png;
    Document document;
    document.SetCell(12, 40, 3);
    const Pictures pictures = ColouredPictures();
    const ScreenSheetOptions options{.step = 10, .scale = 2, .colour = true};
    platform.savePaths.push_back("/tmp/sheet.png");
    ASSERT_TRUE(SaveScreenSheet(document, pictures, Rgb(0, 0, 0), options, platform, png.Writer()));
    ASSERT_EQ(png.written.size(), 1u);
    EXPECT_EQ(png.written[0].second, "/tmp/sheet.png");
    // The same options go to a direct render, so the saved sheet must match it pixel for pixel.
    const Canvas expected = ScreenSheet(document.Grid(), pictures, Rgb(0, 0, 0), options);
    ASSERT_EQ(png.written[0].first.Height(), expected.Height());
    EXPECT_TRUE(std::equal(expected.Pixels(),
                           expected.Pixels() + expected.Width() * expected.Height(),
                           png.written[0].first.Pixels()));
}

}  // namespace
}  // namespace zmap
