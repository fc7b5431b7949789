/*
 * Times two steps of handling photographs: reading their metadata into a scene, and projecting one
 * point through a camera with lens distortion. The first needs the test data folder and is skipped
 * with an error without it.
 */
#include "image/camera/pinhole.h"
#include "image/metadata/metadata_reader.h"
#include "image/scene/bundle.h"
#include "support/common/environment.h"

#include <QDir>
#include <benchmark/benchmark.h>

namespace {

/// Reads the real photographs in turn and makes a scene of them, on one thread.
void metadataOfThousandPhotographs(benchmark::State& state) {
    if (support::testDataPath().isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    QFileInfoList files;
    for (const QString set : {"beach", "ranch", "banana"})
        files += QDir(support::testDataPath(set + "/photos")).entryInfoList(QDir::Files);

    for (auto _ : state) {
        std::map<QString, ImageMetadata::Tags> tags;
        // The files are taken in turn, so at least one must be found. The running number as key
        // keeps repeated photographs apart, which gives 1,000 entries.
        for (int i = 0; i < 1000; ++i)
            tags[QString::number(i)] = readImageMetadataFromFile(files[i % files.size()].filePath()).value();
        Bundle().addImages(tags);
    }
}
BENCHMARK(metadataOfThousandPhotographs)->Unit(benchmark::kMillisecond);

void projectToImage(benchmark::State& state) {
    PinholeBrownT2 camera(4000, 3000, 3600, 2010, 1490, -0.27, 0.11, -0.02, 0.001, -0.002);
    camera.makeIntrinsic();
    Eigen::Vector3d point(3, -2, 9);
    Eigen::Vector2d pixel;
    for (auto _ : state) {
        // Makes the compiler treat the point as changed, so that the projection cannot be computed
        // once and reused.
        benchmark::DoNotOptimize(point);
        benchmark::DoNotOptimize(camera.projectToImage(point, false, &pixel));
    }
}
BENCHMARK(projectToImage);

} // namespace
