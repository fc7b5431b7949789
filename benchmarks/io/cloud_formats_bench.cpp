/*
 * Times the writing and reading of a cloud of ten million points in several formats and reports
 * points per second. The cloud is made at the first request and then shared by all the benchmarks
 * of the run. A save writes it again in each iteration, while a load first writes its own file,
 * untimed, and then reads that.
 */
#include "core/progress/approximator.h"
#include "io/object_files.h"
#include "support/bench_main/run_once.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr std::size_t kPoints = 10'000'000;

/// Scan lines over rolling ground, with colours and normals.
const MorvanePointCloud& cloud() {
    static const auto made = [] {
        auto cloud = std::make_unique<MorvanePointCloud>();
        // The default seed gives the same sequence in each run, so the files to compare hold the
        // same points.
        std::minstd_rand random;
        const auto jitter = [&] { return float(random() % 1000) * 2e-5f; };
        cloud->storedPoints().resize(kPoints);
        for (std::size_t i = 0; PointXYZRGBL & point : cloud->storedPoints()) {
            const float x = i % 4000 * 0.05f + jitter();
            // The initialisers run in the order written, so x and y see the same index before it
            // moves on, and z uses the finished x. Index 4001 is the second point of the second
            // line, at 0.05, 0.05 before jitter. The whole covers about 200 by 125.
            point = {.x = x, .y = i++ / 4000 * 0.05f + jitter(), .z = std::sin(x / 9) + jitter()};
            point.setRgb(100 + random() % 20, 120 + random() % 20, 60 + random() % 20);
            point.setNormal(Eigen::Vector3f(jitter(), jitter(), 1).normalized());
        }
        cloud->setOrigin({500000, 5094000, 300});
        cloud->setHasNormals(true);
        cloud->resetHistory();
        return cloud;
    }();
    return *made;
}

void save(const QString& path) {
    Approximator::Root progress;
    saveWithFormat(*pointCloudFormatForExtension(path), cloud(), path, progress, CsHandler::metric());
}

/// Includes forcing the file to the disk.
void saveCloud(benchmark::State& state, const char* name) {
    const QTemporaryDir folder;
    // Makes the shared cloud now; otherwise the first save would include the time to build it.
    cloud();
    for (auto _ : state)
        save(folder.filePath(name));
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void loadCloud(benchmark::State& state, const char* name) {
    const QTemporaryDir folder;
    save(folder.filePath(name));
    for (auto _ : state) {
        Approximator::Root progress;
        loadPointCloud(*pointCloudFormatForExtension(name), folder.filePath(name), progress, CsHandler::metric());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// Registers a save and a load under one label. The name's extension picks the format, and the last
// line has no semicolon because each use supplies it.
#define BOTH_WAYS(label, name)                                                                                         \
    BENCHMARK_CAPTURE(saveCloud, label, name)->Apply(runOnce);                                                         \
    BENCHMARK_CAPTURE(loadCloud, label, name)->Apply(runOnce)

BOTH_WAYS(binaryPly, "a.ply");
BOTH_WAYS(textPly, "a.ascii.ply");
BOTH_WAYS(las, "a.las");
BOTH_WAYS(laz, "a.laz");
BOTH_WAYS(e57, "a.e57");

} // namespace
