// The surface from depth maps computed once and kept ("Calculating full 3D mesh"), as the window's bar would show it:
// every stand of the bar over half a second with the log line before it, each part's seconds and share of the time
// against its share of the bar, the time left that the pace so far foresees against the truth, and the MD5 of the
// mesh's OBJ copy without its comments, which must not change with the bar.
//
//     TOLLVIK_BENCH_PROJECT=site.qvx TOLLVIK_BENCH_MAPS=FOLDER TOLLVIK_BENCH_LEVEL=2 bench_dense
//     --benchmark_filter=SurfaceStands
//
// The maps are those that `DepthMapsToKeep` left in FOLDER at the same level. Run it under `taskset` on the cores to
// weigh: the bar weighs its parts for the cores that the job has.
#include "kept_maps.h"

#include "compute/device_list.h"
#include "core/log.h"
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "dense/surface/surface_reconstruction.h"
#include "io/result_copies.h"
#include "support/bench_main/bar_log.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <mutex>

namespace {

/// The dialog shows the bar in steps of a thousandth of a percent; the surface is some tens of percent of the job's.
constexpr double kBarSteps = 1e6;
/// The pace is taken as known once this share of the time has gone.
constexpr double kPaceKnown = 0.1;

/// What the log lines that begin each part hold, and the part's name in the table; the longest that a line holds
/// counts, so that the merge of the leaves, whose line names the balanced file, is told from that of the nodes. A part
/// ends where the next begins; the depth maps' filtering opens the run. A line "level: N" begins the optimisation's
/// level N, and "last level repetition: R" its finest level's round R + 2.
constexpr support::StepStart kPartStarts[] = {
    {"spawning nodes for view", "octree: spawning"},
    {"k-way merging of partial octrees", "octree: merging nodes"},
    {"Elapsed time (merge nodes)", "octree: balancing"},
    {"nodes_merged_balanced.bin)", "octree: merging leaves"},
    {"identifying treetop leaf nodes", "treetops"},
    {"treetop leaf nodes:", "sort"},
    {"exporting treetop", "export"},
    {"Mesh extracted and simplified.", "mesh loading"},
    {"Starting mesh cleanup.", "mesh clean-up"},
};

std::string partOf(const std::string& line) {
    if (line.rfind("level: ", 0) == 0)
        return "optimisation: level " + line.substr(std::strlen("level: "));
    if (line.rfind("last level repetition: ", 0) == 0)
        return "optimisation: finest, round " +
               std::to_string(std::atoi(line.c_str() + std::strlen("last level repetition: ")) + 2);
    const char* name = support::stepBegunBy(line, kPartStarts);
    return name ? name : "";
}

/// The bar's moves and the log's lines of the surface, the shares of its parts and what its pace foresaw.
class Recorder : public support::BarLog {
public:
    explicit Recorder(Approximator::Root& progress) : BarLog(progress, kBarSteps) {}

    /// Each part's seconds, its share of the time and of the bar, and the bar's lead at its end: the share of the bar
    /// done less the share of the time gone.
    void printShares(double end, std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        struct Start {
            std::string name;
            double at;
        };
        std::vector<Start> starts = {{"depth maps' filtering", 0}};
        for (const Line& line : m_lines)
            if (const std::string name = partOf(line.text); !name.empty() && starts.back().name != name)
                starts.push_back({name, line.at});
        out << "part                                seconds   time %    bar %   lead at its end %\n";
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const double to = i + 1 < starts.size() ? starts[i + 1].at : end;
            out << std::left << std::setw(34) << starts[i].name << std::right << std::fixed << std::setprecision(2)
                << std::setw(9) << to - starts[i].at << std::setprecision(1) << std::setw(9)
                << 100 * (to - starts[i].at) / end << std::setw(9) << 100 * (barAt(to) - barAt(starts[i].at))
                << std::setw(20) << 100 * (barAt(to) - to / end) << '\n';
        }
    }

    /// The time left that the pace so far foresees, the time gone times the bar left over the bar done, against the
    /// time that really remained, from `kPaceKnown` of the time on: the least and the largest ratio, which it returns.
    double printForesight(double end, std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        double least = INFINITY, largest = 0, leastAt = 0, largestAt = 0;
        for (const Move& move : m_moves) {
            if (move.at < kPaceKnown * end || move.bar <= 0 || move.bar >= 1 || end - move.at < 1)
                continue;
            const double ratio = move.at * (1 - move.bar) / move.bar / (end - move.at);
            if (ratio < least) {
                least = ratio;
                leastAt = move.at;
            }
            if (ratio > largest) {
                largest = ratio;
                largestAt = move.at;
            }
        }
        out << std::fixed << std::setprecision(2) << "time left by the pace: " << least << " of the truth at "
            << leastAt << " s to " << largest << " at " << largestAt << " s\n";
        return std::max(largest, 1 / least);
    }
};

/// The copy's OBJ without its comment lines, one of which holds the time it was made.
void printObjMd5(const MorvaneMesh& mesh, std::ostream& out) {
    const QTemporaryDir folder;
    if (!saveMeshResult(QDir(folder.path()), mesh, CsHandler::metric()))
        throw std::runtime_error("The mesh's copy cannot be written");
    for (QDirIterator it(folder.path(), {"*.obj"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("The mesh's copy cannot be read");
        QCryptographicHash hash(QCryptographicHash::Md5);
        while (!file.atEnd())
            if (const QByteArray line = file.readLine(); !line.startsWith('#'))
                hash.addData(line);
        out << QDir(folder.path()).relativeFilePath(file.fileName()).toStdString() << " MD5 without comments "
            << hash.result().toHex().toStdString() << '\n';
    }
}

void SurfaceStands(benchmark::State& state) {
    const KeptMaps kept = openKeptMaps(state);
    if (!kept.project)
        return;
    const MorvaneImageSet::Ptr images = kept.project->imageSet();
    const auto workspace = keptWorkspace(*images, *kept.options);
    MorvaneMesh::Ptr mesh;
    for (auto _ : state) {
        SurfaceReconstruction surface(images);
        surface.deviceIds = enabledGpuDevices();
        surface.workspace = workspace;
        Approximator::Root job;
        const Recorder recorder(job);
        mesh = surface.run(&job);
        const double end = recorder.now();
        state.counters["seconds"] = end;
        state.counters["longestStand"] = recorder.printStands(end, support::kReportedStand, std::cerr);
        recorder.printShares(end, std::cerr);
        state.counters["worstForesight"] = recorder.printForesight(end, std::cerr);
    }
    state.counters["triangles"] = double(mesh->triangleCount());
    printObjMd5(*mesh, std::cerr);
    reportPeakMemory(state);
}

BENCHMARK(SurfaceStands)->Apply(runOnce);

} // namespace
