// The texturing of a mesh as the window's bar would show it: every stand of the bar over half a second with the log
// line before it, the largest single step of the bar, each step's share of the time against its share of the bar, and
// the MD5 of every file of the textured mesh's copy (OBJ, material and atlases), which must not change with the bar.
//
// The mesh is the first one of the project file that TOLLVIK_BENCH_PROJECT names, or else one made at Medium from its
// first cloud and simplified to 500,000 triangles, as `textureHalf` does. TOLLVIK_BENCH_TEXTURE_LEVEL sets the
// texture's level (1 by default). `texture_project.js` beside it makes such a project from a folder of photographs.
//
//     bench_mesh --benchmark_filter=textureStands
#include "core/log.h"
#include "core/progress/approximator.h"
#include "crs/cs_handler.h"
#include "io/result_copies.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "project/project.h"
#include "support/bench_main/bar_log.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <mutex>

namespace {

/// The dialog shows the bar in steps of a thousandth of a percent; the texture is some percent of the job's bar.
constexpr double kBarSteps = 1e7;

/// What the log lines that begin each step hold, and the step's name in the table. A step ends where the next begins.
constexpr support::StepStart kStepStarts[] = {
    {"calculateAdjecentFaces", "adjacent faces"},
    {"calculateFaceLabels", "labelling: photographs' views"},
    {"[labelling] checking the photoconsistency", "labelling: photoconsistency"},
    {"[labelling] building the problem", "labelling: problem"},
    {"[labelling] cutting", "labelling: cuts"},
    {"getPatches", "patches"},
    {"calculateGlobalColorAdjustments", "colour adjustment: seams"},
    {"[color adjustment] sampling", "colour adjustment: sampling"},
    {"[color adjustment] building the problem", "colour adjustment: problem"},
    {"[color adjustment] solving", "colour adjustment: solve"},
    {"calculateTextureAtlasData", "atlas layout"},
    {"extractTexturePatches", "patch extraction"},
    {"buildTextureAtlases", "atlases"},
};

/// The bar's moves and the log's lines of the texture, and the shares of its steps.
class Recorder : public support::BarLog {
public:
    explicit Recorder(Approximator::Root& progress) : BarLog(progress, kBarSteps) {}

    /// Prints the largest single step of the bar, and returns it.
    double printLargestStep(std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        Move largest = {0, 0, 0};
        double step = 0, from = 0;
        for (std::size_t i = 0; i < m_moves.size(); ++i) {
            const double before = i == 0 ? 0 : m_moves[i - 1].bar;
            if (m_moves[i].bar - before > step) {
                step = m_moves[i].bar - before;
                from = before;
                largest = m_moves[i];
            }
        }
        out << std::fixed << std::setprecision(3) << "largest step of the bar " << 100 * step << " % (from "
            << 100 * from << " %) at " << std::setprecision(2) << largest.at << " s, after: " << lineBefore(largest)
            << '\n';
        return step;
    }

    /// Each step's share of the time and of the bar.
    void printShares(double end, std::ostream& out) const {
        const std::lock_guard lock(m_mutex);
        struct Start {
            const char* name;
            double at;
        };
        std::vector<Start> starts;
        for (const Line& line : m_lines) {
            const char* name = support::stepBegunBy(line.text, kStepStarts);
            if (name && (starts.empty() || std::strcmp(starts.back().name, name) != 0))
                starts.push_back({name, line.at});
        }
        out << "step                              time %    bar %  largest step %  seconds\n";
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const double to = i + 1 < starts.size() ? starts[i + 1].at : end;
            out << std::left << std::setw(32) << starts[i].name << std::right << std::fixed << std::setprecision(1)
                << std::setw(8) << 100 * (to - starts[i].at) / end << std::setw(9)
                << 100 * (barAt(to) - barAt(starts[i].at)) << std::setprecision(2) << std::setw(16)
                << 100 * largestStepIn(starts[i].at, to) << std::setw(9) << to - starts[i].at << '\n';
        }
    }

private:
    /// The largest single move of the bar from `from` to `to`, the move at the next step's start included.
    double largestStepIn(double from, double to) const {
        double largest = 0, bar = 0;
        for (const Move& move : m_moves) {
            if (move.at > from && move.at <= to)
                largest = std::max(largest, move.bar - bar);
            bar = move.bar;
        }
        return largest;
    }
};

MorvaneMesh::Ptr meshToTexture(const MorvaneProject& project) {
    if (!project.meshes().empty()) {
        auto mesh = std::make_shared<MorvaneMesh>(*project.meshes().at(0));
        return mesh;
    }
    const QTemporaryDir folder;
    MeshCalculation calculation(folder.path());
    calculation.setPointCloud(project.pointClouds().at(0).get());
    calculation.setLevel(2);
    Approximator::Root progress;
    const auto fine = calculation.run(progress);
    MeshSimplification simplification;
    simplification.setMesh(fine.get());
    simplification.setMaxTriangles(500'000);
    return simplification.run(progress);
}

void printCopysMd5s(const MorvaneMesh& mesh, std::ostream& out) {
    const QTemporaryDir folder;
    if (!saveMeshResult(QDir(folder.path()), mesh, CsHandler::metric()))
        throw std::runtime_error("The textured mesh's copy cannot be written");
    QStringList files;
    for (QDirIterator it(folder.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Md5);
        if (file.open(QIODevice::ReadOnly) && hash.addData(&file))
            out << QDir(folder.path()).relativeFilePath(path).toStdString() << " MD5 "
                << hash.result().toHex().toStdString() << '\n';
    }
}

void textureStands(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    if (path.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT is not set");
        return;
    }
    const auto project = MorvaneProject::load(path);
    const auto original = meshToTexture(*project);
    MorvaneMesh::Ptr mesh;
    double longest = 0, largestStep = 0;
    for (auto _ : state) {
        mesh = std::make_shared<MorvaneMesh>(*original);
        MeshTexturizer texturizer;
        texturizer.setImageSet(project->imageSet().get());
        texturizer.setMesh(mesh.get());
        texturizer.setLevel(qEnvironmentVariableIsSet("TOLLVIK_BENCH_TEXTURE_LEVEL")
                                ? qEnvironmentVariableIntValue("TOLLVIK_BENCH_TEXTURE_LEVEL")
                                : 1);
        Approximator::Root root;
        const Recorder recorder(root);
        texturizer.run(&root);
        const double end = recorder.now();
        longest = recorder.printStands(end, support::kReportedStand, std::cerr);
        largestStep = recorder.printLargestStep(std::cerr);
        recorder.printShares(end, std::cerr);
        state.counters["seconds"] = end;
    }
    state.counters["longestStand"] = longest;
    state.counters["largestStep"] = largestStep;
    state.counters["triangles"] = double(mesh->triangleCount());
    printCopysMd5s(*mesh, std::cerr);
    reportPeakMemory(state);
}

BENCHMARK(textureStands)->Apply(runOnce);

} // namespace
