// The one-step reconstruction of an oriented project as the window runs it at a level, with the dialog's other defaults
// (cloud, mesh of at most 5 million triangles with colours and a texture at full resolution, true orthophoto at 2 cm),
// and what its progress tells: each stage's share of the time against its share of the bar, the longest stand of the
// bar, and the remaining time that the dialog's estimator would show, against the time that really remained. Prints
// the stages' modelled seconds beside their measured ones, before the job and once its surface is known, so that the
// cost model can be fitted to the sets at hand.
//
//     TOLLVIK_BENCH_PROJECT=site.qvx TOLLVIK_BENCH_FOLDER=FOLDER bench_dense --benchmark_filter=reconstructionProgress
//
// The project file is only read, and so are its photographs, in the folder that it names or the one that
// TOLLVIK_BENCH_PHOTOS names: they are linked into FOLDER/photos, below which the job's working files go.
#include "compute/device_list.h"
#include "core/progress/approximator.h"
#include "core/progress/remaining_time.h"
#include "dense/reconstruction.h"
#include "dense/reconstruction_costs.h"
#include "project/project.h"
#include "support/bench_main/peak_memory.h"
#include "support/bench_main/run_once.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <variant>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::uint64_t kDialogsMaxTriangles = 5'000'000;
constexpr float kDialogsSimplificationFactor = 20;
constexpr double kDialogsResolution = 0.02;
/// The dialog's bar counts thousandths of a percent, and it reads its estimate five times a second.
constexpr double kBarSteps = 100'000;
constexpr milliseconds kTick{200};

ReconstructionPlan dialogsPlan(int level) {
    const std::vector<int> devices = enabledGpuDevices();
    auto dense = std::make_shared<DenseReconstructionOptionsStereo>(level);
    dense->deviceIds = devices;
    SurfaceReconstructionOptions surface;
    surface.deviceIds = devices;
    surface.simplificationFactor = kDialogsSimplificationFactor;
    ReconstructionPlan plan{.dense = dense, .cloud = true, .orthophotoResolution = kDialogsResolution};
    plan.mesh = MeshFromImagesOptions{
        .surface = surface, .maxTriangles = kDialogsMaxTriangles, .colours = true, .textureLevel = 0};
    return plan;
}

struct Report {
    milliseconds at;
    double bar;
};
struct StatusChange {
    milliseconds at;
    QString stage;
};
struct Remap {
    milliseconds at;
    double shown;
    double work;
};
struct StageEnd {
    milliseconds at;
    double end;
};
struct Foreseeable {
    milliseconds at;
    bool foreseeable;
};
using Event = std::variant<Report, StatusChange, Remap, StageEnd, Foreseeable>;

milliseconds eventTime(const Event& event) {
    return std::visit([](const auto& value) { return value.at; }, event);
}

/// What the job told, in order, as the dialog would see it.
class Recorder {
public:
    explicit Recorder(Approximator::Root& progress) : m_start(Clock::now()) {
        QObject::connect(&progress, &Approximator::Base::progressChanged, [this](double bar) {
            // The dialog shows a report only where it moves the bar by a step.
            const std::lock_guard lock(m_mutex);
            if (std::lround(bar * kBarSteps) != std::lround(m_lastBar * kBarSteps))
                m_events.emplace_back(Report{now(), m_lastBar = bar});
        });
        QObject::connect(&progress, &Approximator::Base::statusChanged, [this](bool, const QString& message) {
            static const QRegularExpression kNumbers(QStringLiteral("\\d+"));
            QString stage = message;
            stage.replace(kNumbers, QStringLiteral("#"));
            const std::lock_guard lock(m_mutex);
            if (stage != m_lastStage)
                m_events.emplace_back(StatusChange{now(), m_lastStage = stage});
        });
        QObject::connect(&progress, &Approximator::Base::barRemapped, [this](double shown, double work) {
            const std::lock_guard lock(m_mutex);
            m_events.emplace_back(Remap{now(), shown, work});
        });
        QObject::connect(&progress, &Approximator::Base::stageSpanChanged, [this](double, double end) {
            const std::lock_guard lock(m_mutex);
            m_events.emplace_back(StageEnd{now(), end});
        });
        QObject::connect(&progress.keys(), &Approximator::Keys::restForeseeableChanged, [this](bool foreseeable) {
            const std::lock_guard lock(m_mutex);
            m_events.emplace_back(Foreseeable{now(), foreseeable});
        });
    }

    milliseconds now() const { return std::chrono::duration_cast<milliseconds>(Clock::now() - m_start); }
    std::vector<Event> events() const {
        const std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    Clock::time_point m_start;
    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
    double m_lastBar = 0;
    QString m_lastStage;
};

struct StageFigures {
    QString stage;
    milliseconds time{0};
    double bar = 0;
};

struct Figures {
    std::vector<StageFigures> stages;
    milliseconds longestStand{0};
    milliseconds standFrom{0};
    int ticks = 0;
    int estimated = 0;
    std::optional<milliseconds> firstEstimate;
    double shortest = 1;
    double longest = 1;
    double worst = 1;
    milliseconds worstAt{0};
};

/// The stages, the stands and the estimates of a job that ended at `end`, replayed through the dialog's estimator
/// with its ticks between the reports. An estimate within 2 s of the truth, as whole seconds counted down cannot tell
/// apart, counts as exact.
Figures replay(const std::vector<Event>& events, milliseconds end) {
    Figures figures;
    RemainingTime estimate;
    std::optional<milliseconds> expectedEnd;
    double bar = 0;
    milliseconds moved{0};
    milliseconds stageFrom{0};
    double stageBar = 0;
    QString stage = "(none)";
    const auto closeStage = [&](milliseconds at) {
        figures.stages.push_back({stage, at - stageFrom, bar - stageBar});
        stageFrom = at;
        stageBar = bar;
    };
    const auto look = [&](milliseconds at) {
        if (at <= end / 10 || at >= end)
            return;
        ++figures.ticks;
        if (!expectedEnd || *expectedEnd - at < milliseconds(1000))
            return;
        ++figures.estimated;
        if (!figures.firstEstimate)
            figures.firstEstimate = at;
        const double shown = double((*expectedEnd - at).count()), truth = double((end - at).count());
        const double ratio = shown / truth;
        figures.shortest = std::min(figures.shortest, ratio);
        figures.longest = std::max(figures.longest, ratio);
        if (std::abs(shown - truth) > 2000 && std::max(ratio, 1 / ratio) > figures.worst) {
            figures.worst = std::max(ratio, 1 / ratio);
            figures.worstAt = at;
        }
    };
    milliseconds tick = kTick;
    for (const Event& event : events) {
        for (; tick < eventTime(event); tick += kTick) {
            estimate.add(tick, bar);
            if (!estimate.remaining() || (expectedEnd && !estimate.isLongerThanAUnit(*expectedEnd - tick)))
                expectedEnd.reset();
            look(tick);
        }
        if (const auto* report = std::get_if<Report>(&event)) {
            if (report->at - moved > figures.longestStand) {
                figures.longestStand = report->at - moved;
                figures.standFrom = moved;
            }
            moved = report->at;
            bar = report->bar;
            estimate.add(report->at, bar);
        } else if (const auto* change = std::get_if<StatusChange>(&event)) {
            closeStage(change->at);
            stage = change->stage;
            estimate.beginStage(change->at);
        } else if (const auto* remap = std::get_if<Remap>(&event)) {
            estimate.remap(remap->shown, remap->work);
        } else if (const auto* told = std::get_if<StageEnd>(&event)) {
            estimate.setStageEnd(told->end);
        } else if (const auto* foreseeable = std::get_if<Foreseeable>(&event)) {
            estimate.setRestForeseeable(foreseeable->foreseeable);
        }
        const auto left = estimate.remaining();
        expectedEnd = left ? std::optional(eventTime(event) + *left) : std::nullopt;
    }
    if (end - moved > figures.longestStand) {
        figures.longestStand = end - moved;
        figures.standFrom = moved;
    }
    bar = 1;
    closeStage(end);
    return figures;
}

double seconds(milliseconds time) {
    return double(time.count()) / 1000;
}

void print(const Figures& figures, milliseconds end) {
    std::cout << std::fixed << std::setprecision(1) << "length " << seconds(end) << " s; longest stand "
              << seconds(figures.longestStand) << " s from " << seconds(figures.standFrom) << " s; "
              << figures.estimated << " estimates in " << figures.ticks << " ticks after the first tenth";
    if (figures.firstEstimate)
        std::cout << ", the first at " << seconds(*figures.firstEstimate) << " s, " << std::setprecision(2)
                  << figures.shortest << " to " << figures.longest << " of the time left, worst " << figures.worst
                  << " at " << std::setprecision(1) << seconds(figures.worstAt) << " s";
    std::cout << '\n';
    for (const StageFigures& stage : figures.stages)
        if (stage.time.count() > 0 || stage.bar > 0)
            std::cout << "  " << std::setw(40) << std::left << stage.stage.toStdString() << std::right
                      << std::setprecision(1) << std::setw(8) << seconds(stage.time) << " s " << std::setw(6)
                      << 100 * double(stage.time.count()) / double(end.count()) << " % of the time " << std::setw(6)
                      << 100 * stage.bar << " % of the bar\n";
}

void printModel(const ReconstructionSizes& sizes) {
    std::cout << std::setprecision(3) << "views " << sizes.views << ", photographs " << sizes.photoMegapixels
              << " Mpx, maps " << sizes.depthMaps.mapMegapixels << " Mpx in all, triangles " << sizes.triangles
              << ", photographs a triangle " << sizes.viewsPerTriangle << ", all cores' share " << sizes.allCoresShare
              << '\n'
              << std::setprecision(1) << "modelled: depth maps " << depthMapSeconds(sizes) << " s (preparation "
              << depthMapPreparationSeconds(sizes.depthMaps) << " s), fusion " << cloudFusionSeconds(sizes)
              << " s, surface " << surfaceSeconds(sizes) << " s, finishing " << finishingSeconds(sizes)
              << " s, mesh copy " << meshCopySeconds(sizes) << " s, true orthophoto " << trueOrthophotoSeconds(sizes)
              << " s\n";
}

/// The bar against the time, a line wherever it moved by a step of `share` or stood for `stand`: where a stage's parts
/// go faster or slower than their weights.
void printTimeline(const std::vector<Event>& events, double share, milliseconds stand) {
    double lastBar = -1;
    milliseconds lastAt{0};
    milliseconds moved{0};
    std::cout << std::fixed;
    for (const Event& event : events) {
        if (const auto* report = std::get_if<Report>(&event)) {
            if (report->bar - lastBar >= share || report->at - moved >= stand) {
                std::cout << std::setprecision(1) << "  " << std::setw(8) << seconds(report->at) << " s "
                          << std::setprecision(3) << std::setw(8) << 100 * report->bar << " %";
                if (report->at - moved >= stand)
                    std::cout << "  after a stand of " << std::setprecision(1) << seconds(report->at - moved) << " s";
                std::cout << '\n';
                lastBar = report->bar;
                lastAt = report->at;
            }
            moved = report->at;
        } else if (const auto* change = std::get_if<StatusChange>(&event)) {
            std::cout << std::setprecision(1) << "  " << std::setw(8) << seconds(change->at) << " s  \""
                      << change->stage.toStdString() << "\"\n";
        }
    }
}

/// Where the bar's timeline is printed, TOLLVIK_BENCH_TIMELINE=1.
bool timelineWanted() {
    return !qEnvironmentVariableIsEmpty("TOLLVIK_BENCH_TIMELINE");
}

/// The project with its photographs linked into the benchmark's folder.
MorvaneProject::Ptr openProject(benchmark::State& state) {
    const QString path = qEnvironmentVariable("TOLLVIK_BENCH_PROJECT");
    const QString folder = qEnvironmentVariable("TOLLVIK_BENCH_FOLDER");
    if (path.isEmpty() || folder.isEmpty()) {
        state.SkipWithError("TOLLVIK_BENCH_PROJECT and TOLLVIK_BENCH_FOLDER must be set");
        return {};
    }
    auto project = MorvaneProject::load(path);
    if (!project || !project->imageSet()->bundle()) {
        state.SkipWithError("the project cannot be read");
        return {};
    }
    const QDir photographs = qEnvironmentVariableIsSet("TOLLVIK_BENCH_PHOTOS")
                                 ? QDir(qEnvironmentVariable("TOLLVIK_BENCH_PHOTOS"))
                                 : project->imageSet()->baseDirectory();
    const QDir links(QDir(folder).filePath("photos"));
    links.mkpath(".");
    for (const QString& name : photographs.entryList({"*.JPG", "*.jpg", "*.jpeg", "*.tif", "*.png"}, QDir::Files))
        if (!QFileInfo::exists(links.filePath(name)))
            QFile::link(photographs.filePath(name), links.filePath(name));
    project->imageSet()->setBaseDirectory(links);
    return project;
}

void reconstructionProgress(benchmark::State& state) {
    const auto project = openProject(state);
    if (!project)
        return;
    const MorvaneImageSet::Ptr images = project->imageSet();
    const ReconstructionPlan plan = dialogsPlan(int(state.range(0)));
    const auto* stereo = dynamic_cast<const DenseReconstructionOptionsStereo*>(plan.dense.get());
    ReconstructionSizes sizes = reconstructionSizes(*images, stereo, &*plan.mesh, plan.orthophotoResolution);
    printModel(sizes);
    MorvaneMesh::Ptr mesh;
    QSize orthophoto;
    for (auto _ : state) {
        Approximator::Root progress;
        const Recorder recorder(progress);
        const ReconstructionResults results{
            .mesh =
                [&](const MorvaneMesh::Ptr& made, Approximator::Proxy& copy) {
                    mesh = made;
                    copy.finish();
                },
            .orthophoto =
                [&](const MorvaneDOF::Ptr& made) { orthophoto = QSize(int(made->width()), int(made->height())); }};
        reconstructFromImages(images, plan, results, progress);
        const milliseconds end = recorder.now();
        print(replay(recorder.events(), end), end);
        if (timelineWanted())
            printTimeline(recorder.events(), 0.005, milliseconds(1000));
    }
    reportPeakMemory(state);
    if (mesh) {
        learnSurface(sizes, *mesh, plan.mesh->maxTriangles, plan.orthophotoResolution);
        std::cout << "after the mesh of " << mesh->triangleCount() << " triangles and an orthophoto of "
                  << orthophoto.width() << " x " << orthophoto.height() << " px:\n";
        printModel(sizes);
        state.counters["triangles"] = double(mesh->triangleCount());
    }
    state.counters["orthophotoMegapixels"] = double(orthophoto.width()) * double(orthophoto.height()) / 1e6;
}
BENCHMARK(reconstructionProgress)
    ->ArgName("level")
    ->Arg(DenseReconstructionOptions::Low)
    ->Arg(DenseReconstructionOptions::Medium)
    ->Arg(DenseReconstructionOptions::High)
    ->Apply(runOnce);

} // namespace
