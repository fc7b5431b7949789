/// What the window holds after a project has been shown and replaced by a new one. The project named by
/// TOLLVIK_BENCH_PROJECT (a .qvx, copied aside first) is opened, each object tab is shown, and "New project" follows,
/// three times; the resident size is read from /proc after each step and reported beside that of the empty window.
#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

namespace {

constexpr int kCycles = 3;
constexpr int kSettleMs = 2000;

double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// Lets queued deletions and the views' first paints happen.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kSettleMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void openAndReplace(benchmark::State& state) {
    const QString source = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (source.isEmpty() || !QFileInfo::exists(source)) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT names no project file");
        return;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath("site.qvx");
    QFile::copy(source, path);

    QvMorvane window;
    window.resize(1600, 1000);
    window.show();
    settle();
    const double empty = residentMegabytes();
    double opened = 0;
    double afterNew = 0;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            window.commands().project.loadProjectInternal(path);
            settle();
            for (const ObjectTab tab : {ObjectTab::PointClouds, ObjectTab::Meshes, ObjectTab::Orthophotos}) {
                window.view().makeTabCurrent(tab);
                settle();
            }
            opened = residentMegabytes();
            const std::weak_ptr<MorvaneProject> shown = window.project();
            window.setProject(MorvaneProject::create());
            settle();
            if (!shown.expired())
                state.SkipWithError("The replaced project is still held");
            afterNew = residentMegabytes();
            std::printf("cycle %d: %.0f MB open, %.0f MB after New project (empty window %.0f MB)\n", cycle, opened,
                        afterNew, empty);
        }
    }
    state.counters["empty_MB"] = empty;
    state.counters["open_MB"] = opened;
    state.counters["after_new_MB"] = afterNew;
    state.counters["after_new_to_empty"] = afterNew / empty;
}
BENCHMARK(openAndReplace)->Apply(runOnce);

} // namespace
