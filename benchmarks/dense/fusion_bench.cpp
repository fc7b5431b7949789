// The fusion of an oriented project's depth maps into its dense cloud, and the saving of that cloud, on maps computed
// once and kept:
//
//     TOLLVIK_TEST_DATA=DATA TOLLVIK_BENCH_SET=ranch TOLLVIK_BENCH_PROJECT=ranch.qvx bench_dense
//     --benchmark_filter=OrientedSetToKeep TOLLVIK_BENCH_PROJECT=flight.qvx TOLLVIK_BENCH_MAPS=FOLDER bench_dense
//     --benchmark_filter=DepthMapsToKeep TOLLVIK_BENCH_PROJECT=flight.qvx TOLLVIK_BENCH_MAPS=FOLDER bench_dense
//     --benchmark_filter=FusionOfKeptDepthMaps
//
// `OrientedSetToKeep` copies the photographs of a real set beside the project file that it names, orients them and
// saves the project there. The project file is otherwise only read, and so are its photographs, in the folder that it
// names or the one that TOLLVIK_BENCH_PHOTOS names. FOLDER belongs to the benchmark: the photographs are linked into
// FOLDER/photos, so that the maps, which go below the photographs' folder, are written there. `DepthMapsToKeep`
// computes them at the level that TOLLVIK_BENCH_LEVEL names (4, Low, by default) and leaves them;
// `FusionOfKeptDepthMaps` filters and fuses them, reads the cloud and writes its copy among the results, as the
// reconstruction does after its depth maps, and reports the seconds of the cloud and of its copy. It prints every stand
// of the bar or its text over half a second, with the text, reports the longest, and prints the cloud's points and a
// hash of their bytes, which must not change when the code changes only how it reports.
#include "kept_maps.h"

#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "dense/depthmaps/image_split.h"
#include "dense/depthmaps/workspace_preparation.h"
#include "dense/run_support.h"
#include "io/importers/exif_telemetry_importer.h"
#include "io/result_copies.h"
#include "orientation/pairs/preemptive_pair_selector.h"
#include "orientation/pairs/telemetry_pair_selector.h"
#include "orientation/pipeline/bundle_adjustment.h"
#include "project/project.h"
#include "sfm/bundle/scene_conversion.h"
#include "sfm/scene/filters.h"
#include "stereo/workspace/workspace.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"
#include "support/common/environment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

/// The longest time that the bar of a job, on as many steps as the window's, and its text stood still together.
class StandWatch {
public:
    static constexpr double kBarSteps = 100'000;
    static constexpr double kPrintedStand = 0.5;

    explicit StandWatch(Approximator::Root& job) {
        QObject::connect(
            &job, &Approximator::Base::progressChanged, &job,
            [this](double value, auto, auto) {
                if (const auto bar = std::int64_t(value * kBarSteps); bar > m_bar) {
                    m_bar = bar;
                    moved();
                }
            },
            Qt::DirectConnection);
        QObject::connect(
            &job, &Approximator::Base::statusChanged, &job,
            [this](bool, const QString& text) {
                if (text != m_text) {
                    m_text = text;
                    moved();
                }
            },
            Qt::DirectConnection);
    }

    void finish() { moved(); }
    double longestSeconds() const { return m_longest; }
    double longestFromSeconds() const { return m_longestFrom; }

private:
    void moved() {
        const std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        const double stand = std::chrono::duration<double>(now - m_last).count();
        const double from = std::chrono::duration<double>(m_last - m_start).count();
        if (stand > kPrintedStand)
            std::printf("still for %.2f s from %.2f s (%.2f %%, \"%s\")\n", stand, from, double(m_bar) / 1000,
                        qPrintable(m_shownText));
        if (stand > m_longest) {
            m_longest = stand;
            m_longestFrom = from;
        }
        m_last = now;
        m_shownText = m_text;
    }

    std::mutex m_mutex;
    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_last = m_start;
    std::int64_t m_bar = -1;
    QString m_text;
    QString m_shownText;
    double m_longest = 0;
    double m_longestFrom = 0;
};

QByteArray hashOf(const MorvanePointCloud& cloud) {
    const auto& points = cloud.storedPoints();
    constexpr std::size_t kPointsAtOnce = 1 << 20;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (std::size_t first = 0; first < points.size(); first += kPointsAtOnce)
        hash.addData(reinterpret_cast<const char*>(&points[first]),
                     int(std::min(kPointsAtOnce, points.size() - first) * sizeof(PointXYZRGBL)));
    return hash.result().toHex();
}

void OrientedSetToKeep(benchmark::State& state) {
    const QString name = qEnvironmentVariable("TOLLVIK_BENCH_SET");
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    const std::map<QString, int> epsgCodes{{"beach", 32615}, {"ranch", 32614}};
    if (support::testDataPath().isEmpty() || !epsgCodes.contains(name) || path.isEmpty())
        return state.SkipWithError("TOLLVIK_TEST_DATA, TOLLVIK_BENCH_SET (beach or ranch) and TOLLVIK_BENCH_PROJECT "
                                   "must be set");
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList copies;
    for (const QFileInfo& file : QDir(support::testDataPath(name + "/photos")).entryInfoList({"*.jpg", "*.JPG"})) {
        copies << folder.filePath(file.fileName());
        QFile::copy(file.filePath(), copies.back());
    }
    for (auto _ : state) {
        const auto project = MorvaneProject::create();
        const MorvaneImageSet::Ptr images = project->imageSet();
        Approximator::Root loading;
        images->loadMetadata(copies, loading);
        const auto system = [](int code) { return MorvaneCRS::fromAuthorityCode("EPSG", QString::number(code)); };
        ExifTelemetryImporter importer(images.get());
        importer.setFixedOperation(MorvaneCRS::Operation::best(system(4326), system(epsgCodes.at(name))),
                                   system(epsgCodes.at(name)));
        importer.import(nullptr, nullptr);
        MorBundleAdjustmentOptions options;
        if (name == "ranch")
            options.pairSelector = std::make_shared<PreemptivePairSelector>();
        else
            options.pairSelector = std::make_shared<TelemetryPairSelector>();
        Approximator::Root orienting;
        BundleAdjustment(images).run(options, orienting);
        state.counters["oriented"] = double(images->bundle()->orientedViewCount());
        project->setFilePath(path);
    }
}

void DepthMapsToKeep(benchmark::State& state) {
    const KeptMaps kept = openKeptMaps(state);
    if (!kept.project)
        return;
    for (auto _ : state) {
        Approximator::Root job;
        DepthmapCalculationAlgorithm(kept.project->imageSet(), kept.options).run(job);
    }
    reportPeakMemory(state);
}

void FusionOfKeptDepthMaps(benchmark::State& state) {
    const KeptMaps kept = openKeptMaps(state);
    if (!kept.project)
        return;
    const MorvaneImageSet::Ptr images = kept.project->imageSet();
    const auto workspace = keptWorkspace(*images, *kept.options);
    MorvanePointCloud::Ptr cloud;
    for (auto _ : state) {
        Approximator::Root job;
        StandWatch watch(job);
        const auto parts = job.main({0.9, 0.1});
        DenseReconstructionStereo backEnd(images, kept.options);
        backEnd.setWorkspace(workspace);
        const Clock::time_point start = Clock::now();
        cloud = backEnd.run(parts->part(0));
        const Clock::time_point made = Clock::now();
        savePointCloudResult(images->baseDirectory(), *cloud, CsHandler::metric(), &parts->part(1));
        watch.finish();
        state.counters["cloudS"] = std::chrono::duration<double>(made - start).count();
        state.counters["copyS"] = std::chrono::duration<double>(Clock::now() - made).count();
        state.counters["longestStandS"] = watch.longestSeconds();
        state.counters["longestStandFrom"] = watch.longestFromSeconds();
    }
    reportPeakMemory(state);
    state.counters["points"] = double(cloud->size());
    std::printf("%zu points, SHA-1 %s\n", cloud->size(), hashOf(*cloud).constData());
}

BENCHMARK(OrientedSetToKeep)->Apply(runOnce);
BENCHMARK(DepthMapsToKeep)->Apply(runOnce);
BENCHMARK(FusionOfKeptDepthMaps)->Apply(runOnce);

} // namespace
