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

struct CapturedPng {
    std::vector<std::pair<Canvas, std::string>> written;
    std::string failure;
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

// A level whose pictures are plain squares of a colour per slot, so the render is not empty.
Pictures ColouredPictures() {
    Pictures pictures;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        pictures.tile[static_cast<std::size_t>(slot)] = Canvas(16, 16, Rgb(slot * 2, 100, 50));
    }
    return pictures;
}

TEST(ImageExportQuestion, OffersTheStandardZoomsAndTheBackgrounds) {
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
    FakePlatform platform;
    CapturedPng png;
    Document document;
    document.SetCell(3, 7, 12);
    document.SetCell(15, 500, 40);
    const Pictures pictures = ColouredPictures();
    platform.choices.push_back(std::vector<int>{1, 3});  // 25 %, Black
    platform.savePaths.push_back("/tmp/level");
    std::vector<std::pair<int, int>> steps;
    ASSERT_TRUE(ExportLevelImage(document, pictures, 16, Rgb(255, 255, 255), platform, png.Writer(),
                                 [&](int done, int total) { steps.emplace_back(done, total); }));
    ASSERT_EQ(png.written.size(), 1u);
    EXPECT_EQ(png.written[0].second, "/tmp/level.png");
    EXPECT_TRUE(png.written[0].first.IsNull() == false);
    const Canvas expected = RenderLevel(document.Grid(), pictures, 4, Rgb(0, 0, 0));
    ASSERT_EQ(png.written[0].first.Width(), expected.Width());
    EXPECT_TRUE(std::equal(expected.Pixels(),
                           expected.Pixels() + expected.Width() * expected.Height(),
                           png.written[0].first.Pixels()));
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_TRUE(platform.saveDialogs.at(0).confirmOverwrite);
}

TEST(ExportLevelImage, CancelledOrFailedWritesNothing) {
    FakePlatform platform;
    CapturedPng png;
    Document document;
    const ProgressReport ignore = [](int, int) {};
    platform.choices.push_back(std::nullopt);
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, png.Writer(), ignore));
    EXPECT_TRUE(platform.saveDialogs.empty());
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, png.Writer(), ignore));
    EXPECT_EQ(platform.saveDialogs.size(), 1u);  // the path's dialog cancelled
    png.failure = "Could not write /x.png: Permission denied";
    platform.savePaths.push_back("/x.png");
    EXPECT_FALSE(ExportLevelImage(document, Pictures{}, 16, 0, platform, png.Writer(), ignore));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, png.failure);
    EXPECT_EQ(platform.messages[0].title, kImageExportErrorTitle);
    EXPECT_TRUE(png.written.empty());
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
    const Canvas expected = ScreenSheet(document.Grid(), pictures, Rgb(0, 0, 0), options);
    ASSERT_EQ(png.written[0].first.Height(), expected.Height());
    EXPECT_TRUE(std::equal(expected.Pixels(),
                           expected.Pixels() + expected.Width() * expected.Height(),
                           png.written[0].first.Pixels()));
}

}  // namespace
}  // namespace zmap
