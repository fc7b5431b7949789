/// What the window holds after a project has been shown and replaced by a new one. The project named by
/// TOLLVIK_BENCH_PROJECT (a .qvx, copied aside first) is opened, each object tab is shown, and "New project" follows,
/// three times; the resident size and the proportional set size, split into anonymous memory and file pages (program
/// code and mapped files), are read from /proc after each step and reported beside those of the empty window, before
/// and after its views were first shown. With TOLLVIK_BENCH_SMAPS=FOLDER, each step's /proc/self/smaps and status are
/// kept there, to be split by mapping. Each opening reports its time and the page faults it took.
#include "app/commands/commands.h"
#include "app/window/main_window.h"
#include "app/window/project_view.h"
#include "project/project.h"
#include "support/bench_main/run_once.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

constexpr int kCycles = 3;
constexpr int kSettleMs = 2000;

struct Footprint {
    double rss = 0;     ///< resident, MB
    double rssAnon = 0; ///< of which anonymous; the rest is files and shared memory
    double pss = 0;     ///< proportional: pages shared with other processes count by their share
    double pssAnon = 0; ///< of which heap, stacks and the driver's buffers
    double pssFile = 0; ///< of which program code and mapped files
};

Footprint footprint() {
    Footprint result;
    std::ifstream rollup("/proc/self/smaps_rollup");
    const std::pair<const char*, double Footprint::*> fields[] = {{"Rss:", &Footprint::rss},
                                                                  {"Anonymous:", &Footprint::rssAnon},
                                                                  {"Pss:", &Footprint::pss},
                                                                  {"Pss_Anon:", &Footprint::pssAnon},
                                                                  {"Pss_File:", &Footprint::pssFile}};
    for (std::string line; std::getline(rollup, line);)
        for (const auto& [key, field] : fields)
            if (line.rfind(key, 0) == 0)
                result.*field = std::stod(line.substr(std::strlen(key))) / 1024;
    return result;
}

void keepMaps(const char* step) {
    static int count = 0;
    const QString folder = qEnvironmentVariable("TOLLVIK_BENCH_SMAPS");
    if (folder.isEmpty())
        return;
    const QString name =
        QString("%1-%2").arg(++count, 2, 10, QChar('0')).arg(QString(step).trimmed().replace(' ', '_'));
    const std::string stem = QDir(folder).filePath(name).toStdString();
    // The files of /proc tell no size, so they are read through rather than copied.
    for (const char* kind : {"smaps", "status"})
        std::ofstream(stem + '.' + kind) << std::ifstream(std::string("/proc/self/") + kind).rdbuf();
}

void print(const char* step, const Footprint& f) {
    std::printf("%-22s RSS %4.0f MB (anonymous %4.0f), PSS %4.0f MB (anonymous %4.0f, files %3.0f)\n", step, f.rss,
                f.rssAnon, f.pss, f.pssAnon, f.pssFile);
    keepMaps(step);
}

long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

/// Lets queued deletions and the views' first paints happen.
void settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < kSettleMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void showEachView(QvMorvane& window) {
    for (const ObjectTab tab : {ObjectTab::PointClouds, ObjectTab::Meshes, ObjectTab::Orthophotos}) {
        window.view().makeTabCurrent(tab);
        settle();
    }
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
    const Footprint empty = footprint();
    print("empty window", empty);
    // What the views take on their first use, the graphics driver's and the compiled shaders' part among it, is the
    // same with or without a project: measured on the empty project, it tells that from what a project leaves.
    showEachView(window);
    const Footprint viewsShown = footprint();
    print("  its views shown", viewsShown);
    Footprint opened;
    Footprint afterNew;
    for (auto _ : state) {
        for (int cycle = 1; cycle <= kCycles; ++cycle) {
            std::printf("cycle %d\n", cycle);
            QElapsedTimer opening;
            opening.start();
            const long faults = pageFaults();
            window.commands().project.loadProjectInternal(path);
            std::printf("  opened in %lld ms with %ld page faults\n", static_cast<long long>(opening.elapsed()),
                        pageFaults() - faults);
            settle();
            showEachView(window);
            opened = footprint();
            print("  project shown", opened);
            const std::weak_ptr<MorvaneProject> shown = window.project();
            window.setProject(MorvaneProject::create());
            settle();
            if (!shown.expired())
                state.SkipWithError("The replaced project is still held");
            afterNew = footprint();
            print("  after New project", afterNew);
        }
    }
    state.counters["empty_MB"] = empty.rss;
    state.counters["open_MB"] = opened.rss;
    state.counters["after_new_MB"] = afterNew.rss;
    state.counters["after_new_to_empty"] = afterNew.rss / empty.rss;
    state.counters["after_new_pss_to_empty"] = afterNew.pss / empty.pss;
    state.counters["views_shown_MB"] = viewsShown.rss;
    state.counters["after_new_to_views_shown"] = afterNew.rss / viewsShown.rss;
}
BENCHMARK(openAndReplace)->Apply(runOnce);

} // namespace
