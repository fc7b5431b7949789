#include "stereo/depthmaps/controller.h"

#include "compute/for_each.h"
#include "core/log.h"
#include "stereo/depthmaps/stereo_engine.h"
#include "stereo/errors.h"

#include <tbb/flow_graph.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <list>
#include <mutex>
#include <utility>

namespace stereo {
namespace {

/// Loading runs this far ahead of each device, which bounds the images in memory.
constexpr std::size_t kJobsPerWorker = 3;

/// One view in one pass.
struct ProcessingElement {
    int view = 0;
    float depthMin = 0;
    float depthMax = 0;
    std::shared_ptr<RefView> ref;
    std::vector<int> sourceIds;
    std::vector<std::shared_ptr<SrcView>> sources;
    /// Of the view's steps, those that its sweeps have counted already.
    int stepsCounted = 0;
};

/// A step for each part of the first scores and of each sweep but the last, and one for storing the map.
int stepsPerView(const StereoOptions& options) {
    return cuda::StereoEngine::stepCount(options);
}

/// Counts each part of the first scores and of each sweep of one depth map as a step of the pass, from any thread, up
/// to `most`: a map takes tens of seconds on a processor, and the bar moves with its work. Storing the map counts the
/// rest of its steps.
class SweepSteps final : public AbstractProgress {
public:
    SweepSteps(AbstractProgress* pass, int most) : m_pass(pass), m_most(most) {}

    void checkpoint(int steps) override {
        if (m_pass)
            m_pass->checkpoint(steps);
    }

    void increment(int steps) override {
        const std::lock_guard lock(m_mutex);
        steps = std::min(steps, m_most - m_counted);
        if (!m_pass || steps <= 0)
            return;
        m_pass->increment(steps);
        m_counted += steps;
    }

    int counted() const {
        const std::lock_guard lock(m_mutex);
        return m_counted;
    }

private:
    AbstractProgress* m_pass;
    int m_most;
    mutable std::mutex m_mutex;
    int m_counted = 0;
};

/// Null once a stage has found that there is nothing to compute.
using Job = std::shared_ptr<ProcessingElement>;

Eigen::AlignedBox3f boundsOf(const RefView& ref, const WorkspaceView& pose) {
    Eigen::AlignedBox3f box;
    for (int y = 0; y < ref.height; ++y)
        for (int x = 0; x < ref.width; ++x)
            if (ref.depth(y, x) != 0 && std::isfinite(ref.depth(y, x)))
                box.extend(pose.R.transpose() * ref.unprojectPixel(x, y) + pose.C);
    return box;
}

/// The stages that each view goes through.
class DepthMapPass {
public:
    DepthMapPass(const Workspace& workspace, const StereoOptions& options, bool geometric, AbstractProgress* progress,
                 Eigen::AlignedBox3f& bounds, const std::function<void(std::int64_t, std::int64_t)>& stored)
        : m_workspace(workspace),
          m_options(options),
          m_geometric(geometric),
          m_progress(progress),
          m_bounds(bounds),
          m_stored(stored) {}

    Job prepare(int view) {
        auto job = std::make_shared<ProcessingElement>();
        job->view = view;
        job->ref = makeRefView(m_workspace.views[view]);
        const bool ready = m_workspace.computeDepthRange(view, job->depthMin, job->depthMax) &&
                           m_workspace.selectSources(view, job->sourceIds) && !takeFromDisk(view) && loadImages(*job);
        return ready ? job : nullptr;
    }

    void computeDepthMap(ProcessingElement& job, int worker) const {
        StereoOptions options = m_options;
        options.deviceIndex = worker;
        options.depthMin = job.depthMin;
        options.depthMax = job.depthMax;
        options.filterMinSources = std::min(options.filterMinSources, int(job.sources.size()));
        SweepSteps sweeps(m_progress, stepsPerView() - 1);
        cuda::StereoEngine({*job.ref, job.sources}, options).run(&sweeps);
        job.stepsCounted = sweeps.counted();
        job.sources.clear();
    }

    /// A map that is finished is saved even if a stop has been asked for meanwhile.
    void store(const Job& job) {
        if (job) {
            mergeBounds(*job->ref, job->view);
            errno = 0;
            if (!m_workspace.save(job->view, true, true, m_geometric, *job->ref))
                throw FileError(FileReason::kWrite, "Failed writing the maps of view " + std::to_string(job->view) +
                                                        " to " + m_workspace.workingFolder)
                    .atFile(QString::fromStdString(m_workspace.workingFolder), errno);
            if (m_stored) {
                const auto depths = job->ref->depth.pixels();
                m_stored(std::ranges::count_if(depths, [](float depth) { return depth != 0; }), std::ssize(depths));
            }
        }
        const ProgressIncrementor step(m_progress, stepsPerView() - (job ? job->stepsCounted : 0));
    }

    int stepsPerView() const { return stereo::stepsPerView(m_options); }

private:
    /// True when an earlier run has left the view's maps, whose bounds then count.
    bool takeFromDisk(int view) {
        const auto ref = makeRefView(m_workspace.views[view]);
        const bool complete = m_workspace.isComplete(*ref, view, m_geometric);
        logOut() << "view " + std::to_string(view) + " (" + m_workspace.views[view].imagePath + ") is " +
                        (complete ? "complete\n" : "incomplete\n");
        if (!complete || !m_workspace.load(view, m_geometric, {.depth = true}, *ref))
            return false;
        mergeBounds(*ref, view);
        return true;
    }

    /// Sources that fail to load are dropped. The geometric pass also needs everyone's photometric maps.
    bool loadImages(ProcessingElement& job) const {
        const ViewParts parts = {.grey = true, .depth = m_geometric, .normal = m_geometric};
        if (!m_workspace.load(job.view, false, parts, *job.ref))
            return false;
        job.sources.resize(std::clamp(m_options.maxSourceViews, 0, int(job.sourceIds.size())));
        compute::forEachOnHost(std::ssize(job.sources), [&](std::int64_t i) {
            auto source = makeRelativeSrcView(m_workspace.views[job.view], m_workspace.views.at(job.sourceIds[i]));
            if (m_workspace.load(job.sourceIds[i], false, parts, *source))
                job.sources[i] = std::move(source);
        });
        std::erase(job.sources, nullptr);
        return !job.sources.empty();
    }

    void mergeBounds(const RefView& ref, int view) {
        const Eigen::AlignedBox3f box = boundsOf(ref, m_workspace.views[view]);
        const std::lock_guard lock(m_boundsMutex);
        m_bounds.extend(box);
    }

    const Workspace& m_workspace;
    const StereoOptions& m_options;
    bool m_geometric;
    AbstractProgress* m_progress;
    Eigen::AlignedBox3f& m_bounds;
    const std::function<void(std::int64_t, std::int64_t)>& m_stored;
    std::mutex m_boundsMutex;
};

/// Views are loaded in parallel, go to the first worker that is free, and are stored one at a time.
void runGraph(DepthMapPass& pass, int viewCount, std::size_t workerCount) {
    namespace flow = tbb::flow;
    flow::graph graph;
    flow::input_node<int> views(graph, [viewCount, next = 0](tbb::flow_control& control) mutable {
        if (next == viewCount)
            control.stop();
        return next++;
    });
    flow::limiter_node<int> limiter(graph, kJobsPerWorker * workerCount);
    flow::function_node<int, Job> prepare(graph, flow::unlimited, [&](int view) { return pass.prepare(view); });
    flow::queue_node<Job> queue(graph);
    flow::function_node<Job> store(graph, flow::serial, [&](const Job& job) { pass.store(job); });
    flow::make_edge(views, limiter);
    flow::make_edge(limiter, prepare);
    flow::make_edge(prepare, queue);
    flow::make_edge(store, limiter.decrementer());

    std::list<flow::function_node<Job, Job, flow::rejecting>> workers;
    for (int worker = 0; worker < int(workerCount); ++worker) {
        workers.emplace_back(graph, flow::serial, [&pass, worker](const Job& job) {
            if (job)
                pass.computeDepthMap(*job, worker);
            return job;
        });
        flow::make_edge(queue, workers.back());
        flow::make_edge(workers.back(), store);
    }
    views.activate();
    graph.wait_for_all();
}

} // namespace

Controller::Controller(std::shared_ptr<Workspace> workspace, const StereoOptions& options)
    : m_workspace(std::move(workspace)), m_options(options) {}

bool Controller::createWorkingFolder(bool geometric, AbstractProgress* progress) {
    std::error_code error;
    std::filesystem::create_directory(m_workspace->workingFolder, error);
    if (!std::filesystem::is_directory(m_workspace->workingFolder, error)) {
        logErr() << "Can not create working folder (" << m_workspace->workingFolder << ").\n";
        return false;
    }
    if (progress)
        progress->setTotalSteps(int(m_workspace->views.size()) * (geometric ? 2 : 1) * stepsPerView(m_options));
    runInternal(false, progress);
    if (geometric)
        runInternal(true, progress);
    return true;
}

void Controller::runInternal(bool geometric, AbstractProgress* progress) {
    if (m_options.deviceIds.empty())
        throw std::logic_error("no_active_workers");
    DepthMapPass pass(*m_workspace, m_options, geometric, progress, m_bounds, mapStored);
    runGraph(pass, int(m_workspace->views.size()), m_options.deviceIds.size());
}

void Controller::sceneBounds(Eigen::Vector3f& min, Eigen::Vector3f& max) const {
    min = m_bounds.min();
    max = m_bounds.max();
}

} // namespace stereo
