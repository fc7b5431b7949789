/*
 * Measures the saving of a large tiled orthophoto as a GeoTIFF, and the loading of such a file,
 * with the peak memory of each. Both draw the same picture from a generator with a fixed seed and
 * leave the drawing out of the timed loop. The load first writes its own file, so neither
 * benchmark needs the other to have run.
 */
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "io/orthophoto_files.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

/// 20,000 pixels a side, in the largest tiles that an orthophoto of this size gets.
MorvaneDOF::Ptr largeOrthophoto() {
    constexpr int kTileSide = 10'000;
    QImage image(kTileSide, kTileSide, QImage::Format_RGBA8888);
    std::minstd_rand random;
    // One walk over the whole buffer works because rows of four-byte pixels have no padding at
    // their ends.
    for (uchar* pixel = image.bits(); pixel < image.bits() + image.sizeInBytes(); pixel += 4) {
        // At most 47, so the brightest channel reaches 157 and no sum wraps round in a byte.
        const uchar grain = random() % 48;
        std::ranges::copy(std::array<uchar, 4>{uchar(90 + grain), uchar(110 + grain), uchar(60 + grain), 255}, pixel);
    }
    MorvaneDOF::Subimages tiles(4, MorvaneDOF::Subimage(image, {}));
    // Lays the tiles out row by row: 1 goes to (10000, 0), 2 to (0, 10000) and 3 to (10000,
    // 10000).
    for (int i = 0; i < 4; ++i)
        tiles[i].offset = QPoint(i % 2, i / 2) * kTileSide;
    return MorvaneDOF::create(std::move(tiles), makeWorldInfo(0.02, -0.02, {500000, 5094000}));
}

void exportLargeGeoTiff(benchmark::State& state) {
    // Stays in memory during the save, so it is part of the memory that the export needs.
    const auto orthophoto = largeOrthophoto();
    const QTemporaryDir folder;
    for (auto _ : state) {
        Approximator::Root progress;
        saveDOF(*dofSaveFormatForExtension("a.tif"), *orthophoto, folder.filePath("a.tif"), progress,
                CsHandler::metric());
    }
    reportPeakMemory(state);
}
BENCHMARK(exportLargeGeoTiff)->Apply(runOnce);

/// The export above, loaded: its tiles keep every pixel as it is in the file.
void loadLargeGeoTiff(benchmark::State& state) {
    const QTemporaryDir folder;
    {
        Approximator::Root progress;
        // The drawn orthophoto is a temporary that is gone after this statement, so it does not
        // take up memory beside the loaded one.
        saveDOF(*dofSaveFormatForExtension("a.tif"), *largeOrthophoto(), folder.filePath("a.tif"), progress,
                CsHandler::metric());
    }
    for (auto _ : state) {
        Approximator::Root progress;
        const auto format = dofFormatForExtension(folder.filePath("a.tif"));
        // The result is dropped at the end of the statement, so freeing it belongs to the measured
        // time.
        benchmark::DoNotOptimize(loadDOF(*format, folder.filePath("a.tif"), progress, CsHandler::metric()));
    }
    reportPeakMemory(state);
}
BENCHMARK(loadLargeGeoTiff)->Apply(runOnce);

} // namespace
