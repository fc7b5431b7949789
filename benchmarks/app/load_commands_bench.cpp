#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "core/progress/approximator.h"
#include "crs/epsg/registries.h"
#include "io/object_files.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"
#include "support/common/environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr std::size_t kPoints = 50'000'000;
/// The window's timer asks this often; a stall is the longest gap between two of its ticks, less this.
constexpr int kTickMs = 10;

/// A LAS file of rolling ground, written once for all runs. Empty when it could not be written.
const QString& lasFile() {
    static const QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath("ground.las");
        auto cloud = std::make_unique<MorvanePointCloud>();
        std::minstd_rand random;
        const auto jitter = [&] { return float(random() % 1000) * 2e-5f; };
        cloud->storedPoints().resize(kPoints);
        for (std::size_t i = 0; PointXYZRGBL & point : cloud->storedPoints()) {
            const float x = i % 8000 * 0.05f + jitter();
            point = {.x = x, .y = i++ / 8000 * 0.05f + jitter(), .z = std::sin(x / 9) + jitter()};
            point.setRgb(100 + random() % 20, 120 + random() % 20, 60 + random() % 20);
        }
        cloud->setOrigin({500000, 5094000, 300});
        cloud->resetHistory();
        Approximator::Root progress;
        saveWithFormat(*pointCloudFormatForExtension(file), *cloud, file, progress, CsHandler::metric());
        return file;
    }();
    return path;
}

/// The format's reader on its own, as a script calls it.
void readerAlone(benchmark::State& state) {
    const QString& path = lasFile();
    for (auto _ : state) {
        Approximator::Root progress;
        auto cloud = loadPointCloud(*pointCloudFormatForExtension(path), path, progress, CsHandler::metric());
        state.PauseTiming();
        if (cloud->size() != kPoints)
            state.SkipWithError("The reader lost points");
        // Freeing the points is no part of reading them, as the window's run leaves its project standing.
        cloud.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(readerAlone)->Apply(runOnce);

/// The import command of the window, from the choice of the file until the cloud is in the project, with the window's
/// event loop watched for stalls meanwhile.
void windowCommand(benchmark::State& state) {
    const QString& path = lasFile();
    QvMorvane window;
    window.resize(900, 600);
    window.show();
    QApplication::processEvents();
    for (auto _ : state) {
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        sinceTick.start();
        ticks.start(kTickMs);
        window.commands().imports.loadPointClouds({path});
        ticks.stop();
        state.PauseTiming();
        if (window.project()->pointClouds().size() != 1 || window.project()->pointClouds()[0]->size() != kPoints)
            state.SkipWithError("The command did not load the cloud");
        state.counters["longestStallMs"] = double(std::max<qint64>(0, longestGap - kTickMs));
        window.setProject(MorvaneProject::create());
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(windowCommand)->Apply(runOnce);

} // namespace

/// Widgets need a QApplication, which the shared benchmark main does not make.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const support::IsolatedHome home;
    // As the program does: its 3D views share their objects.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    support::prepareApplication();
    registerProjectMetaTypes();
    crs::loadEpsgDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
