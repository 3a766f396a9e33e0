// Benchmarks (Google Benchmark): writing the sample level as a TMX map and reading it back, in
// each layer encoding; the reader's refusal of an entity-laden file, which must stay as cheap
// as reading a map.
#include <benchmark/benchmark.h>

#include <string>

#include "interop/LayerData.h"
#include "interop/TiledTileset.h"
#include "interop/TmxReader.h"
#include "interop/TmxWriter.h"
#include "model/TileCatalogue.h"

namespace {

// A level as full as a real one: ground below, pieces scattered above.
zmap::Map BusyLevel() {
    zmap::Map grid;
    for (int column = 0; column < zmap::kColumns; ++column) {
        grid.Set(15, column, 0);
        grid.Set(14, column, 35);
        grid.Set(column % 12, column, static_cast<int16_t>(column % zmap::kSlotCount));
    }
    return grid;
}

const zmap::TilesetFileReader kTileset = [](const std::string&, std::string& tsx) {
    tsx = zmap::TilesetDocument(zmap::kTilesetPictureName);
    return zmap::Result::Success();
};

void BM_WriteTmx(benchmark::State& state) {
    zmap::TmxWriteOptions options;
    options.encoding = static_cast<zmap::LayerEncoding>(state.range(0));
    const zmap::Map grid = BusyLevel();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zmap::TmxDocument(grid, options));
    }
}

void BM_ReadTmx(benchmark::State& state) {
    zmap::TmxWriteOptions options;
    options.encoding = static_cast<zmap::LayerEncoding>(state.range(0));
    const std::string tmx = zmap::TmxDocument(BusyLevel(), options);
    for (auto _ : state) {
        zmap::TmxLevel level;
        if (!zmap::ReadTmx(tmx, kTileset, level).Ok()) {
            state.SkipWithError("the map was refused");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tmx.size()));
}

void BM_RefuseEntities(benchmark::State& state) {
    std::string tmx =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE map [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<map>";
    for (int i = 0; i < 1000; ++i) {
        tmx += "&b;";
    }
    tmx += "</map>";
    for (auto _ : state) {
        zmap::TmxLevel level;
        benchmark::DoNotOptimize(zmap::ReadTmx(tmx, kTileset, level));
    }
}

// 0 csv, 1 base64, 2 zlib, 3 gzip.
BENCHMARK(BM_WriteTmx)->DenseRange(0, 3);
BENCHMARK(BM_ReadTmx)->DenseRange(0, 3);
BENCHMARK(BM_RefuseEntities);

}  // namespace

BENCHMARK_MAIN();
