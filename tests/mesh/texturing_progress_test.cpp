#include "core/log.h"
#include "fixtures.h"
#include "geometry/mesh/mesh_edges.h"
#include "mesh/photographs.h"
#include "mesh/texturing/face_labelling.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "support/common/every_report.h"

#include <gmock/gmock.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

/// Each report of the bar with the step that it fell in: the number of the last of `starts` that the log has named.
/// Where asked, the job is held paused for a report's interval at each start, so that with a job that reports every
/// step the first steps after it are reported too.
class StepsOfTheBar : LogSink {
public:
    StepsOfTheBar(Approximator::Root& job, std::vector<std::string> starts, bool pauseAtStarts = false)
        : m_job(job), m_starts(std::move(starts)), m_pauseAtStarts(pauseAtStarts) {
        QObject::connect(&job, &Approximator::Base::progressChanged, [this](double share) {
            const std::lock_guard lock(m_mutex);
            m_reports.emplace_back(m_step, share);
        });
    }

    /// The shares reported within `step`.
    std::vector<double> sharesIn(std::size_t step) const {
        const std::lock_guard lock(m_mutex);
        std::vector<double> shares;
        for (const auto& [reportStep, share] : m_reports)
            if (reportStep == step)
                shares.push_back(share);
        return shares;
    }

    ~StepsOfTheBar() override {
        for (std::thread& resume : m_resumes)
            resume.join();
    }

    std::vector<double> allShares() const {
        const std::lock_guard lock(m_mutex);
        std::vector<double> shares;
        for (const auto& report : m_reports)
            shares.push_back(report.second);
        return shares;
    }

private:
    void write(LogChannel, std::string_view text) override {
        const std::lock_guard lock(m_mutex);
        for (std::size_t step = 0; step < m_starts.size(); ++step)
            if (text.find(m_starts[step]) != std::string_view::npos) {
                m_step = step + 1;
                if (!m_pauseAtStarts)
                    continue;
                m_job.keys().halter().pause();
                m_resumes.emplace_back([this] {
                    std::this_thread::sleep_for(support::EveryReport::kInterval);
                    m_job.keys().halter().resume();
                });
            }
    }

    Approximator::Root& m_job;
    const std::vector<std::string> m_starts;
    const bool m_pauseAtStarts;
    std::vector<std::thread> m_resumes;
    mutable std::mutex m_mutex;
    std::size_t m_step = 0;
    std::vector<std::pair<std::size_t, double>> m_reports;
    ScopedLogSink m_installed{*this};
};

TexturingScene texturingOf(const PlateScene& scene) {
    return {*scene.mesh, scene.images, usableViews(scene.images)};
}

TEST(FaceLabels, TheBarMovesThroughTheCheckOfWhatThePhotographsSeeAndTheProblemMadeOfIt) {
    PlateScene scene;
    const TexturingScene texturing = texturingOf(scene);
    const auto adjacentFaces = calculateAdjecentFaces(scene.mesh->triangles());
    enum { Views, Check, Problem, Cuts };
    support::EveryReport job;
    const StepsOfTheBar steps(job, {"[labelling] checking", "[labelling] building the problem", "[labelling] cutting"},
                              true);
    // On one thread every block of triangles is reported: the others' do not fall within a report's wait.
    const std::vector<ViewLabel> labels = job.run([&] {
        tbb::task_arena oneThread(1);
        return oneThread.execute([&] { return calculateFaceLabels(texturing, adjacentFaces, true, job); });
    });

    // 7,232 triangles: four blocks in each.
    for (const auto step : {Check, Problem}) {
        const std::vector<double> shares = steps.sharesIn(step);
        EXPECT_GE(shares.size(), 3u) << step;
        EXPECT_GT(std::set(shares.begin(), shares.end()).size(), 2u) << step;
    }
    EXPECT_FALSE(steps.sharesIn(Views).empty());
    EXPECT_FALSE(steps.sharesIn(Cuts).empty());
    // The cuts take the bar from where the problem left it.
    const std::vector<double> problem = steps.sharesIn(Problem), cuts = steps.sharesIn(Cuts);
    EXPECT_LE(std::ranges::max(problem), std::ranges::min(cuts));
    const std::vector<double> shares = steps.allShares();
    EXPECT_TRUE(std::ranges::is_sorted(shares));
    EXPECT_EQ(shares.back(), 1);

    // On all cores the labels are the same.
    Approximator::Root quiet;
    EXPECT_EQ(calculateFaceLabels(texturing, adjacentFaces, true, quiet), labels);
    EXPECT_EQ(std::ranges::count(labels, noViewLabel), 0);
}

/// The share of the labelling's bar that its parts before the cuts take, with every report of it.
double shareBeforeTheCuts(const TexturingScene& texturing) {
    const auto adjacentFaces = calculateAdjecentFaces(texturing.mesh.triangles());
    support::EveryReport job;
    const StepsOfTheBar steps(job, {"[labelling] cutting"});
    job.run([&] { return calculateFaceLabels(texturing, adjacentFaces, true, job); });
    const std::vector<double> before = steps.sharesIn(0);
    return before.empty() ? 0 : std::ranges::max(before);
}

/// Every share that a job's bar shows and every weighing of it anew, from any thread, with a clock that runs a second
/// at each reading, on which a plate's parts seem to take four times the seconds that weigh them.
struct WatchedOnAFastClock {
    explicit WatchedOnAFastClock(Approximator::Root& job) {
        QObject::connect(&job, &Approximator::Base::progressChanged, [this](double share) {
            const std::lock_guard lock(mutex);
            bar.push_back(share);
        });
        QObject::connect(&job, &Approximator::Base::barRemapped, [this](double shown, double work) {
            const std::lock_guard lock(mutex);
            remaps.emplace_back(shown, work);
        });
    }

    std::function<double()> clock() {
        return [this] { return double(++ticks); };
    }

    std::mutex mutex;
    std::vector<double> bar;
    std::vector<std::pair<double, double>> remaps;
    std::atomic<int> ticks = 0;
};

TEST(FaceLabels, TheStepsOnAllCoresWeighAtTheirPaceOnceAQuarterOfThePhotographsViewsIsDone) {
    // On a machine whose steps on all cores take four times their seconds, as a plate's seem to on a clock that runs
    // fast, their pace is told once a quarter of the photographs' views is done, and the parts before the cuts weigh
    // four times as much from there on: the bar keeps what it showed, and what is done of them counts for more of the
    // work. The plate's parts are too short to be measured again at their end.
    PlateScene scene;
    const TexturingScene texturing = texturingOf(scene);
    const auto adjacentFaces = calculateAdjecentFaces(texturing.mesh.triangles());
    Approximator::Root job;
    WatchedOnAFastClock watched(job);
    struct Told {
        double pace;
        std::size_t remaps;
        bool duringTheCheck;
    };
    std::vector<Told> told;
    const StepsOfTheBar steps(job, {"[labelling] checking"});
    calculateFaceLabels(
        texturing, adjacentFaces, true, job,
        [&](double pace) {
            const std::lock_guard lock(watched.mutex);
            told.push_back({pace, watched.remaps.size(), !steps.sharesIn(1).empty()});
        },
        {}, watched.clock());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].pace, 4);
    EXPECT_FALSE(told[0].duringTheCheck) << "told before the check of the photographs' colours";
    ASSERT_EQ(told[0].remaps, 1u);
    EXPECT_GT(watched.remaps[0].second, 1.5 * watched.remaps[0].first)
        << "the views done are more of the work than the bar showed";
}

TEST(FaceLabels, TheCutsWeighTheirRestAtThePaceThatTheirFirstHalfMeasures) {
    // Where the cuts take four times the seconds that weigh them, as a plate's seem to on a clock that runs fast, they
    // tell it once half of them is done, and their rest weighs four times as much against what comes after them.
    PlateScene scene;
    const TexturingScene texturing = texturingOf(scene);
    const auto adjacentFaces = calculateAdjecentFaces(texturing.mesh.triangles());
    support::EveryReport job;
    WatchedOnAFastClock watched(job);
    const StepsOfTheBar steps(job, {"[labelling] cutting"}, true);
    std::vector<double> told;
    job.run([&] {
        return calculateFaceLabels(
            texturing, adjacentFaces, true, job, {},
            [&](double pace) {
                const std::lock_guard lock(watched.mutex);
                told.push_back(pace);
                EXPECT_FALSE(steps.sharesIn(1).empty()) << "told before the cuts began";
                EXPECT_LT(watched.bar.back(), 1) << "told once the cuts were done";
            },
            watched.clock());
    });
    EXPECT_THAT(told, testing::ElementsAre(4));
    ASSERT_FALSE(watched.remaps.empty());
    EXPECT_GT(watched.remaps.back().first, std::ranges::min(steps.sharesIn(1))) << "weighed anew within the cuts";
}

TEST(FaceLabels, TheCutsShareOfTheBarFollowsTheTrianglesThatThePhotographsSee) {
    // The cuts' work grows with the triangles and their views, the photographs' decoding with their pixels: over a
    // plate of 7,232 triangles in four photographs of 400 x 400 the cuts weigh most, over one of 512 much less.
    PlateScene fine;
    const TexturingScene fineTexturing = texturingOf(fine);
    const auto coarseMesh = makeMesh(flatGrid(16, 20.0f / 16));
    const TexturingScene coarseTexturing{*coarseMesh, fine.images, usableViews(fine.images)};
    const double fineCuts = 1 - shareBeforeTheCuts(fineTexturing);
    const double coarseCuts = 1 - shareBeforeTheCuts(coarseTexturing);
    EXPECT_GT(fineCuts, 0.5);
    EXPECT_LT(coarseCuts, fineCuts - 0.2) << fineCuts;
}

/// The shares of the texture's bar before its labelling's cuts, in them and after them.
std::array<double, 3> sharesAroundTheCuts(PlateScene& scene, double cutsPace) {
    MeshTexturizer texturizer;
    texturizer.setMesh(scene.mesh.get());
    texturizer.setImageSet(&scene.images);
    texturizer.setCutsPace(cutsPace);
    Approximator::Root job;
    const StepsOfTheBar steps(job, {"[labelling] cutting", "MeshTexturizer::run getPatches"});
    texturizer.run(&job);
    const double cutsBegin = std::ranges::max(steps.sharesIn(0));
    const double cutsEnd = std::ranges::max(steps.sharesIn(1));
    return {cutsBegin, cutsEnd - cutsBegin, 1 - cutsEnd};
}

TEST(MeshTexturizer, TheCutsOnOneCoreWeighAtTheirPaceAgainstTheStepsOnAllCores) {
    // Where the cuts take a third of their seconds, as on a machine whose cores run one thread fast, every other step
    // weighs three times as much against them: those before them and after. A plate's steps are too short to measure
    // their own pace.
    PlateScene scene;
    const std::array<double, 3> even = sharesAroundTheCuts(scene, 1);
    const std::array<double, 3> slow = sharesAroundTheCuts(scene, 1.0 / 3);
    ASSERT_GT(even[1], 0.1);
    ASSERT_GT(even[0], 0.01);
    for (const std::size_t step : {0, 2})
        EXPECT_NEAR(slow[step] / slow[1], 3 * even[step] / even[1], 0.01 * even[step] / even[1]) << step;
}

} // namespace
