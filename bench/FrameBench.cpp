// How long one frame of the map view takes to compose, for an empty map and a map with every
// cell filled at 12.5 %, 100 % and 400 %, against two references: a plain copy of the whole
// buffer (the least any frame costs) and the same frame drawn with QPainter::drawImage per cell.
// Our frame and the copy are measured at the default box (645 x 276) and at a large one
// (1600 x 700); the QPainter frame at the default box only. The closing lines print the ratios.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "model/Document.h"
#include "pictures/PictureLoader.h"
#include "qt/system/CanvasImage.h"
#include "view/ComposeFrame.h"
#include "view/DrawMap.h"
#include "view/ScrollBarState.h"
#include "view/ViewState.h"

namespace {

using namespace zmap;

// Loads the pictures on the first call and hands out that one set afterwards. The benchmarks call
// it before their timed loop, so loading is not counted. A failed load ends the whole program with
// status 1, as no frame could be drawn.
const Pictures& LoadedPictures() {
    static const Pictures pictures = [] {
        Pictures loaded;
        std::string error;
        if (!LoadPictures(loaded, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        return loaded;
    }();
    return pictures;
}

// What a frame is composed from: every cell filled, cycling through all the slots so the tall
// and shifted pictures are in, or an empty level.
struct Scene {
    Document document;
    ViewState view;
    ScrollBarState bars;

    // The scroll position stays at ViewState's defaults. The remainder keeps each filled cell's
    // value within 0 to kSlotCount - 1, so a filled scene has no empty cell.
    Scene(int zoom, bool filled, int width = kSurfaceWidth, int height = kSurfaceHeight) {
        view.zoomSize = static_cast<int16_t>(zoom);
        view.surfaceWidth = width;
        view.surfaceHeight = height;
        view.cursorX = 3;
        view.cursorY = 5;
        document.SetName("Bench");
        if (filled) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    document.SetCell(row, column,
                                     static_cast<int16_t>((row * kColumns + column) % kSlotCount));
                }
            }
        }
        document.EndStep();
    }
    FrameSources Sources() const { return {document, view, bars, true, Rgb(255, 255, 255)}; }
};

// The two drawing surfaces measured.
constexpr int kLargeWidth = 1600, kLargeHeight = 700;
int WidthOf(std::int64_t box) {
    return box != 0 ? kLargeWidth : kSurfaceWidth;
}
int HeightOf(std::int64_t box) {
    return box != 0 ? kLargeHeight : kSurfaceHeight;
}

// The arguments arrive by position: zoom, filled, box. The scene, the canvas and the scaled
// pictures are made before the loop, so the timing covers only composing into objects that earlier
// iterations have already used.
void BM_Frame(benchmark::State& state) {
    const int width = WidthOf(state.range(2)), height = HeightOf(state.range(2));
    const Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0, width, height);
    const Pictures& pictures = LoadedPictures();
    Canvas buffer(width, height);
    ScaledPictures scaled;
    for (auto _ : state) {
        ComposeFrame(scene.Sources(), pictures, buffer, scaled);
        // These two calls make the compiler treat the pixels as read and memory as changed;
        // without them it could drop work whose result nobody uses.
        benchmark::DoNotOptimize(buffer.Pixels());
        benchmark::ClobberMemory();
    }
}

// Here the box is argument 0, not argument 2 as in BM_Frame, since a copy depends on neither zoom
// nor content.
void BM_PlainCopy(benchmark::State& state) {
    const int width = WidthOf(state.range(0)), height = HeightOf(state.range(0));
    const Canvas from(width, height, Rgb(1, 2, 3));
    Canvas to(width, height);
    for (auto _ : state) {
        to.Copy(from, 0, 0, width, height, 0, 0);
        benchmark::DoNotOptimize(to.Pixels());
        benchmark::ClobberMemory();
    }
}

// The same frame with QPainter: drawImage per visible cell, the fills, the cursor's two raster
// operations, the line and the bars.
struct QtPictures {
    // Indexed by slot, in the order of Pictures::tile; PaintFrame relies on it.
    std::vector<QImage> tiles;
    QImage black, white, cursor, left, right, up, down, bar, barVert, tab, tabVert, corner;
};

// QImage::copy gives the result pixels of its own, so it does not depend on the canvas staying
// alive.
QImage Copied(const Canvas& canvas) {
    return WrapCanvas(canvas).copy();
}

const QtPictures& LoadedQtPictures() {
    static const QtPictures qt = [] {
        const Pictures& p = LoadedPictures();
        QtPictures loaded;
        for (const Canvas& tile : p.tile) {
            loaded.tiles.push_back(Copied(tile));
        }
        loaded.black = Copied(p.beyondLevel);
        loaded.white = Copied(p.barStrip);
        loaded.cursor = Copied(p.cursorFrame);
        loaded.left = Copied(p.leftArrow);
        loaded.right = Copied(p.rightArrow);
        loaded.up = Copied(p.upArrow);
        loaded.down = Copied(p.downArrow);
        loaded.bar = Copied(p.horizontalTrack);
        loaded.barVert = Copied(p.verticalTrack);
        loaded.tab = Copied(p.horizontalTab);
        loaded.tabVert = Copied(p.verticalTab);
        loaded.corner = Copied(p.corner);
        return loaded;
    }();
    return qt;
}

QRect ToQRect(const Rect& r) {
    return QRect(r.x, r.y, r.width, r.height);
}

// Paints back to front: cells, black areas, cursor, line, then the bars over whatever spilled into
// their strips. Moving a step changes which picture ends up on top.
void PaintFrame(const Scene& scene, const QtPictures& qt, QImage& image) {
    const ViewState& view = scene.view;
    const int zoom = view.zoomSize;
    const int rowOffset = RowOffset(view.scrollY);
    QPainter painter(&image);
    // Scaling takes the nearest pixel, with no blending.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(image.rect(), QColor(255, 255, 255));
    // The same columns as ours: those that can reach the buffer.
    const int firstDrawn = std::max(0, view.scrollX - 1);
    // At zoom 16 and scrollX 0 this is 644 / 16 = 40, so columns 0 to 40 are drawn; at zoom 2 it
    // is 322, at zoom 64 it is 10. The width is the default surface's, so the image passed in must
    // be that wide.
    const int lastDrawn = std::min(kColumns - 1, view.scrollX + (kSurfaceWidth - 1) / zoom);
    for (int column = firstDrawn; column <= lastDrawn; ++column) {
        // From the bottom row up, so where pictures overlap in a column the upper row's covers the
        // lower's.
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = scene.document.Grid().Get(row, column);
            // Skips empty cells and also guards the index into tiles below.
            if (slot < 0 || slot >= kSlotCount) {
                continue;
            }
            const QImage& tile = qt.tiles[static_cast<std::size_t>(slot)];
            painter.drawImage(ToQRect(CellRectangle(slot, tile.height(), row, column, zoom,
                                                    view.scrollX, rowOffset)),
                              tile);
        }
    }
    // Covers what lies below the last row. With 16 rows and no row offset it starts at y 256 for
    // zoom 16 and y 32 for zoom 2; for zoom 64 it starts at 1024, outside the image.
    painter.drawImage(QRect(0, zoom * (kRows - rowOffset), 849, 880), qt.black);
    painter.drawImage(QRect(zoom * (kColumns - view.scrollX), 0, 849, 880), qt.black);
    // Two pixels wider than the cell on each side. Cursor cell 3, 5 at zoom 16 gives a 20 x 20
    // square at 46, 78, the size of the source halves, so they are drawn unscaled.
    const QRect square(view.cursorX * zoom - 2, view.cursorY * zoom - 2, zoom + 4, zoom + 4);
    // The right half of the cursor picture is a mask: AND clears the pixels where it is black and
    // keeps those where it is white. The OR below then adds the left half, so the AND must come
    // first.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    painter.drawImage(square, qt.cursor, QRect(20, 0, 20, 20));
    painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    painter.drawImage(square, qt.cursor, QRect(0, 0, 20, 20));
    // Back to normal drawing; otherwise the line and the bars would still be combined bit by bit
    // with what is beneath.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The line lies 156 pixels down at 100 %, scaled with the zoom: 19.5 at zoom 2, 624 at zoom
    // 64. Dividing by 16.0 matters, as 2 / 16 in integers would be 0.
    const double y = zoom / 16.0 * 156.0 - zoom * rowOffset;
    painter.setPen(QColor(0, 0, 255));
    painter.drawLine(QPointF(-10, y), QPointF(2000, y));
    painter.drawImage(QRect(0, 256, 849, 100), qt.white);
    painter.drawImage(QRect(625, 0, 200, 380), qt.white);
    painter.drawImage(QPoint(0, 256), qt.left);
    painter.drawImage(QPoint(605, 256), qt.right);
    painter.drawImage(QRect(20, 258, 585, 16), qt.bar);
    // The tab starts just right of the 20-pixel arrow and moves one pixel per scrolled column; it
    // must follow the track, which would cover it.
    painter.drawImage(QPoint(view.scrollX + 20, 256), qt.tab);
    painter.drawImage(QPoint(625, 0), qt.up);
    painter.drawImage(QPoint(625, 236), qt.down);
    painter.drawImage(QRect(625, 20, 20, 216), qt.barVert);
    painter.drawImage(QPoint(625, view.scrollY + 20), qt.tabVert);
    painter.drawImage(QPoint(625, 256), qt.corner);
}

void BM_QPainterFrame(benchmark::State& state) {
    const Scene scene(static_cast<int>(state.range(0)), state.range(1) != 0);
    const QtPictures& qt = LoadedQtPictures();
    QImage image(kSurfaceWidth, kSurfaceHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        PaintFrame(scene, qt, image);
        benchmark::DoNotOptimize(image.constBits());
        benchmark::ClobberMemory();
    }
}

void FrameArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"zoom", "filled"});
    // A cell is 16 pixels at 100 %, so these are 12.5 %, 100 % and 400 %.
    for (const int zoom : {2, 16, 64}) {
        for (const int filled : {0, 1}) {
            benchmark->Args({zoom, filled});
        }
    }
}

// box 0 is the default surface, 1 the large one.
void SizedFrameArguments(benchmark::internal::Benchmark* benchmark) {
    // These names and their order become part of each benchmark's name, such as
    // BM_Frame/zoom:16/filled:1/box:0. main looks results up by that text, so a change here must
    // be made there too.
    benchmark->ArgNames({"zoom", "filled", "box"});
    for (const int box : {0, 1}) {
        for (const int zoom : {2, 16, 64}) {
            for (const int filled : {0, 1}) {
                benchmark->Args({zoom, filled, box});
            }
        }
    }
}

BENCHMARK(BM_Frame)->Apply(SizedFrameArguments);
BENCHMARK(BM_PlainCopy)->ArgName("box")->Arg(0)->Arg(1);
BENCHMARK(BM_QPainterFrame)->Apply(FrameArguments);

// Keeps each benchmark's time per iteration, so the ratios can be printed at the end: the
// median when the runs are repeated (with or without --benchmark_report_aggregates_only),
// otherwise the one run's time.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                continue;
            }
            // run_name leaves out the aggregate's suffix, so a median and its single runs share
            // one key.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                seconds[name] = run.GetAdjustedRealTime();
                fromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !fromMedian[name]) {
                seconds[name] = run.GetAdjustedRealTime();
            }
        }
        // The base class still prints every run, including the failed ones skipped above.
        ConsoleReporter::ReportRuns(runs);
    }
    // Times are in each run's own time unit, nanoseconds unless set otherwise, so ratios hold only
    // between benchmarks that share a unit.
    std::map<std::string, double> seconds;
    std::map<std::string, bool> fromMedian;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& t = reporter.seconds;
    // Gives 0 for a benchmark with no recorded time, for example one left out by a filter.
    const auto time = [&](const std::string& name) {
        const auto found = t.find(name);
        return found != t.end() ? found->second : 0.0;
    };
    const double copy = time("BM_PlainCopy/box:0"), largeCopy = time("BM_PlainCopy/box:1");
    // 1,120,000 / 178,020 pixels, about 6.29; the leading 1.0 keeps the division from being done
    // in integers.
    const double areaGrowth = (1.0 * kLargeWidth * kLargeHeight) / (kSurfaceWidth * kSurfaceHeight);
    std::printf(
        "\nratios (time per frame; goals: 100 %% within 3x copy, 12.5 %% within 5x, "
        "QPainter/ours at least 5; a large frame grows no faster than the area, %.2fx):\n",
        areaGrowth);
    // A missing divisor prints as 0.00 instead of dividing by zero.
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    for (const int zoom : {2, 16, 64}) {
        for (const int filled : {0, 1}) {
            const std::string args =
                "/zoom:" + std::to_string(zoom) + "/filled:" + std::to_string(filled);
            const double ours = time("BM_Frame" + args + "/box:0");
            const double large = time("BM_Frame" + args + "/box:1");
            const double painter = time("BM_QPainterFrame" + args);
            // Without our default-box time the row is left out; without the QPainter time only its
            // column is.
            if (ours == 0.0) {
                continue;
            }
            std::printf("  zoom %2d %-6s frame/copy %6.2f   1600x700 frame/copy %6.2f", zoom,
                        filled ? "filled" : "empty", ratio(ours, copy), ratio(large, largeCopy));
            std::printf("   1600x700/645x276 %5.2f", ratio(large, ours));
            if (painter > 0.0) {
                std::printf("   QPainter/ours %6.2f", ratio(painter, ours));
            }
            std::printf("\n");
        }
    }
    std::printf("  plain copy 1600x700/645x276 %5.2f\n", ratio(largeCopy, copy));
    benchmark::Shutdown();
    return 0;
}
