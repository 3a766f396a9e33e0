// The small pure pieces of the window layer: file dialog filters, mouse bit sets, the command
// line, the canvas as an image.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "qt/map/MouseBits.h"
#include "qt/system/CanvasImage.h"
#include "qt/system/QtFileFilter.h"
#include "support/ImageCanvas.h"

namespace {

// Feeds fixed inputs to four independent helpers and compares what they return, without opening a
// window or sharing state between the tests. The filter and command-line tests walk a table of
// cases and print the input with a failure, so the row at fault can be told. The mouse and image
// tests spell out their checks one by one, and the image test goes from image to canvas and back
// to image.
TEST(QtFileFilter, ConvertsBarNotationToQtNotation) {
    // Bars separate labels from their patterns: "Maps|*.zmp|All Files|*.*" gives two entries,
    // joined by ";;". A closing semicolon adds no empty pattern, a label without patterns gets no
    // parentheses, and patterns without a label get no leading space.
    const struct {
        const char* given;
        const char* expected;
    } kCases[] = {
        {"Zandu Map Files |*.zmp;", "Zandu Map Files (*.zmp)"},
        {"Zandu Map Files / 89 Expression Files |*.89e;",
         "Zandu Map Files / 89 Expression Files (*.89e)"},
        {"Pictures|*.png;*.bmp", "Pictures (*.png *.bmp)"},
        {"Maps|*.zmp|All Files|*.*", "Maps (*.zmp);;All Files (*.*)"},
        {"Maps|", "Maps"},
        {"|*.zmp;", "(*.zmp)"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(zmap::ToQtFileFilter(c.given), c.expected) << c.given;
    }
}

TEST(MouseBits, MapsButtonsAndModifiersToTheHandlersBitSets) {
    EXPECT_EQ(zmap::ButtonBits(Qt::NoButton), 0);
    EXPECT_EQ(zmap::ButtonBits(Qt::LeftButton), 1);
    EXPECT_EQ(zmap::ButtonBits(Qt::RightButton), 2);
    EXPECT_EQ(zmap::ButtonBits(Qt::MiddleButton), 4);
    // A button without a bit of its own adds nothing: 1 for left plus 2 for right leaves 3.
    EXPECT_EQ(zmap::ButtonBits(Qt::LeftButton | Qt::RightButton | Qt::BackButton), 3);

    EXPECT_EQ(zmap::ModifierBits(Qt::NoModifier), 0);
    EXPECT_EQ(zmap::ModifierBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(zmap::ModifierBits(Qt::ControlModifier), 2);
    EXPECT_EQ(zmap::ModifierBits(Qt::AltModifier), 4);
    EXPECT_EQ(zmap::ModifierBits(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier), 3);
}

TEST(CommandLine, TheMapOrAnInformationRequestOrTheFaultOfTheArguments) {
    using Action = zmap::CommandLine::Action;
    // A path comes only with Run and an error text only with UsageError. An empty argument counts
    // as no map, a lone "-" is a name, and after "--" a leading dash no longer marks an option.
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::optional<std::string> path;
        std::string error;
    } kCases[] = {
        {{}, Action::Run, std::nullopt, ""},
        {{""}, Action::Run, std::nullopt, ""},
        {{"level.zmp"}, Action::Run, "level.zmp", ""},
        // Quotes a shell left in place are start-up's to drop, so they pass through.
        {{"\"my level.zmp\""}, Action::Run, "\"my level.zmp\"", ""},
        // A name that is not UTF-8 comes out byte for byte.
        {{"\xff\xfe level.zmp"}, Action::Run, "\xff\xfe level.zmp", ""},
        {{"-"}, Action::Run, "-", ""},
        {{"--", "-level.zmp"}, Action::Run, "-level.zmp", ""},
        // Help and version wherever they stand, before any fault of the rest.
        {{"--help"}, Action::Help, std::nullopt, ""},
        {{"-h"}, Action::Help, std::nullopt, ""},
        {{"a.zmp", "--help"}, Action::Help, std::nullopt, ""},
        {{"--version", "--help"}, Action::Help, std::nullopt, ""},
        {{"--version", "a.zmp"}, Action::Version, std::nullopt, ""},
        {{"a.zmp", "--bogus", "--version"}, Action::Version, std::nullopt, ""},
        // What is not understood is named, and nothing is opened.
        {{"--bogus"}, Action::UsageError, std::nullopt, "zmapedit: unknown option --bogus"},
        {{"a.zmp", "-x"}, Action::UsageError, std::nullopt, "zmapedit: unknown option -x"},
        {{"--bogus=1"}, Action::UsageError, std::nullopt, "zmapedit: unknown option --bogus"},
        {{"a.zmp", "b.zmp"}, Action::UsageError, std::nullopt, "zmapedit: opens one map, not 2"},
    };
    for (const auto& c : kCases) {
        const zmap::CommandLine parsed = zmap::ParseCommandLine(c.arguments);
        // The argument list as readable text, so that a failure names its row.
        const std::string arguments = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.action, c.action) << arguments;
        EXPECT_EQ(parsed.path, c.path) << arguments;
        EXPECT_EQ(parsed.error, c.error) << arguments;
    }
    EXPECT_NE(zmap::UsageText().find("zmapedit [MAP.zmp]"), std::string::npos);
}

TEST(CanvasImage, CanvasAndImageShareTheirPixelLayout) {
    QImage image(3, 2, QImage::Format_ARGB32);
    // Leaves the pixels not set below at alpha 0, which the opacity check at 1, 0 depends on.
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    // The last pixel of the last row: swapped coordinates or a wrong row length would miss it.
    image.setPixel(2, 1, qRgba(10, 20, 30, 255));
    const zmap::Canvas canvas = zmap::test_support::CanvasFromImage(image);
    // The sizes stop the test if wrong, since the pixel reads below rely on them.
    ASSERT_EQ(canvas.Width(), 3);
    ASSERT_EQ(canvas.Height(), 2);
    EXPECT_EQ(canvas.At(0, 0), zmap::Rgb(255, 0, 0));
    EXPECT_EQ(canvas.At(2, 1), zmap::Rgb(10, 20, 30));
    EXPECT_EQ(canvas.At(1, 0) & 0xff000000u, 0xff000000u) << "every pixel opaque";

    // The image points into the canvas's own pixels, so the canvas must outlive it.
    const QImage wrapped = zmap::WrapCanvas(canvas);
    EXPECT_EQ(wrapped.format(), QImage::Format_RGB32);
    EXPECT_EQ(wrapped.constBits(), reinterpret_cast<const uchar*>(canvas.Pixels())) << "no copy";
    EXPECT_EQ(wrapped.pixel(2, 1), qRgb(10, 20, 30));
    // A canvas without pixels gives a null image.
    EXPECT_TRUE(zmap::WrapCanvas(zmap::Canvas()).isNull());
}

}  // namespace
