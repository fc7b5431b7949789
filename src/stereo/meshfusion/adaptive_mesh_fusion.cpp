#include "stereo/meshfusion/adaptive_mesh_fusion.h"

#include "stereo/meshfusion/extraction/mesh_extraction.h"
#include "stereo/meshfusion/mesh_export.h"
#include "stereo/meshfusion/octree/balancing.h"
#include "stereo/meshfusion/octree/spawning.h"
#include "stereo/meshfusion/optimisation/range_image_integration.h"
#include "stereo/meshfusion/optimisation/tgv_optimization.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <mutex>
#include <numeric>

namespace stereo {
namespace {

using namespace meshfusion;

/// Seconds of a part of the work on eight cores: those that do not go with the cores, and those that do.
struct CoresSeconds {
    double alone;
    double shared;
    constexpr double on(double allCoresShare) const { return alone + shared * allCoresShare; }
};

/// The steps: building the octree, finding the treetops, sorting, the optimisation, the export, as their seconds on
/// `beach` at High on eight and on fifteen cores. The octree's merging and balancing, the finding of the treetops,
/// which reads the whole balanced octree (0.86 s), the sort, the loading and saving of values and the export's
/// simplification run on one core; the octree's spawning runs on a thread for each batch of views in memory, six on
/// `beach` on either. `ranch` at Medium gives the same shares on eight cores within two points. The optimisation moves
/// the bar with every iteration of every treetop at every level; the other steps, and the optimisation's other stages,
/// with every checkpoint of their work.
constexpr std::size_t kStepCount = 5;
constexpr std::array<CoresSeconds, kStepCount> kStepSeconds = {
    {{5.2, 0}, {0.86, 0}, {2.14, 0}, {12.3, 31.6}, {9.8, 2.2}}};
constexpr std::size_t kOptimisationStep = 3;
constexpr double kStepsUnits = 1'000'000;

using StepUnits = std::array<int, kStepCount>;

StepUnits stepUnits(double allCoresShare) {
    double seconds = 0;
    for (const CoresSeconds& step : kStepSeconds)
        seconds += step.on(allCoresShare);
    StepUnits units{};
    for (std::size_t step = 0; step < kStepCount; ++step)
        units[step] = std::max(1, int(std::lround(kStepsUnits * kStepSeconds[step].on(allCoresShare) / seconds)));
    return units;
}

/// The charts of the objective open the export's step, with this share of it, as their time on a large flight.
constexpr double kChartsShare = 0.04;
/// The working files' share of their removal, as their time on a large flight: the depth pyramids have the rest.
constexpr double kStoreRemovalShare = 0.5;
/// The saving's share of its stage, as its time on a large flight: making the values of a round the previous ones has
/// the rest.
constexpr double kSavingShare = 0.75;
/// The shares of the integration, as their times on a large flight: the making of the votes' memory until
/// `kBallotShare`, the views until `kViewsShare`, and turning the votes into histograms the rest.
constexpr double kBallotShare = 0.1;
constexpr double kViewsShare = 0.97;

/// The stages of a treetop's pass at one level.
enum Stage {
    kLoadStage,
    kIntegrateStage,
    kConnectivityStage,
    kInitializeStage,
    kOptimizeStage,
    kSaveStage,
    kStageCount
};
/// Their seconds at the finest level of `beach` at High, on eight and on fifteen cores: loading the nodes and their
/// values and saving them run on one core.
constexpr std::array<CoresSeconds, kStageCount> kStageSeconds = {
    {{1.48, 0}, {0.17, 1.54}, {0.09, 0.54}, {0.005, 0}, {3.2, 19.3}, {1.42, 0}}};
/// The integration goes through every view that sees a node, and a node is seen by more of them where there are more:
/// at the finest level it took 0.086 s a million nodes on `beach` (18 photographs), 0.175 s on `ranch` (75) and 0.24 to
/// 0.25 s on a flight of 168 at Low and at Medium, as the square root of the views grows. Grown as the views, it took
/// 38 % of the bar of the flight's finest pass at Low for 12 % of its time, and 22 % on `ranch` at Medium for 12 %.
constexpr double kViewsOfTheShares = 18;

using StageShares = std::array<double, kStageCount>;

/// The seconds of each stage of a pass for each node, in those of `kStageSeconds`, where the pass's optimisation runs
/// `iterationShare` of the iterations: a round of the finest level runs a part of them, and loads, integrates and saves
/// its nodes all the same. On a flight of 168 photographs at Medium, whose four treetops each had four rounds at the
/// finest level, the integration took 34 % of those passes' time, the optimisation 40 %; this foresees 36 % and 39 %.
StageShares stageSeconds(std::size_t views, double allCoresShare, double iterationShare) {
    StageShares seconds{};
    for (std::size_t stage = 0; stage < kStageCount; ++stage)
        seconds[stage] = kStageSeconds[stage].on(allCoresShare);
    seconds[kIntegrateStage] *= std::sqrt(double(std::max<std::size_t>(views, 1)) / kViewsOfTheShares);
    seconds[kOptimizeStage] *= iterationShare;
    return seconds;
}

/// Their shares of the pass.
StageShares stageShares(const StageShares& seconds) {
    StageShares shares = seconds;
    const double sum = std::accumulate(seconds.begin(), seconds.end(), 0.0);
    for (double& share : shares)
        share = sum > 0 ? share / sum : 1.0 / double(kStageCount);
    return shares;
}

/// A level takes about as many times the time of the level above: 2.4 to 3 times on the three finest levels of `beach`
/// at High and of `ranch` at Medium, whose nodes grow 2.3 to 3.3 times.
constexpr double kGrowthPerLevel = 2.6;

/// A checkpoint of work whose checkpoints are not known ahead moves the bar on by this share of what is left of its
/// step or stage, short of its end: the bar is seen to follow the work, and the end of the step completes it.
constexpr double kShareOfTheRest = 1.0 / 64;

/// Passes everything on to the job's progress, and tells of every checkpoint, the optimisation has one an iteration,
/// and of every share of work done.
class CountedCheckpoints final : public AbstractProgress, public WorkShare {
public:
    explicit CountedCheckpoints(AbstractProgress* job) : m_job(job) {}

    void increment(int steps) override {
        if (m_job)
            m_job->increment(steps);
    }
    void setTotalSteps(int total) override {
        if (m_job)
            m_job->setTotalSteps(total);
    }
    void checkpoint(int steps) override {
        if (m_job)
            m_job->checkpoint(steps);
        const std::lock_guard lock(m_mutex);
        if (onCheckpoint)
            onCheckpoint();
    }

    void reach(double share) override {
        if (m_job)
            m_job->checkpoint(0);
        const std::lock_guard lock(m_mutex);
        if (onReach)
            onReach(share);
    }

    /// Set only while nothing else runs.
    std::function<void()> onCheckpoint;
    std::function<void(double)> onReach;

private:
    AbstractProgress* m_job;
    std::mutex m_mutex;
};

/// The options with the progress that counts the checkpoints, made before the state that refers to them.
struct CountingOptions {
    explicit CountingOptions(const AdaptiveMeshFusionOptions& settings) : counted(settings.progress), own(settings) {
        if (own.progress)
            own.progress = &counted;
    }

    CountedCheckpoints counted;
    AdaptiveMeshFusionOptions own;
};
/// The dense grid's share of the octree's building, as the spawning's time on a large flight: merging and balancing
/// have the rest.
constexpr double kDenseGridShare = 0.4;

/// The spawning's share of the octree's building, as foreseen from the pixels of the depth maps and the threads.
double spawningShare(const Workspace& workspace) {
    const SpawningForecast spawning = forecastSpawning(workspace);
    const double whole = spawning.seconds + mergeAndBalanceSeconds(spawning.nodes, spawning.files);
    return whole > 0 ? spawning.seconds / whole : 0;
}

/// Smaller chunks would save no memory worth having, and cost a file each.
constexpr std::size_t kMinChunkNodes = 1 << 16;

void require(bool condition, const std::string& failure) {
    if (!condition)
        throw std::runtime_error(failure);
}

void validateBoundingBox(const Eigen::Array3f& min, const Eigen::Array3f& max, const std::string& name) {
    require((min != 0 || max != 0).any(), name + ": invalid BBox - min and max are both zero (default value).");
    require((min != max).any(), name + ": invalid BBox - min and max are equal.");
    require(!(min >= max).any(), name + ": invalid BBox - some components in min are larger or equal than in max.");
    require((max - min).allFinite(), name + ": invalid BBox - some components are not finite.");
}

void validate(const AdaptiveMeshFusionOptions& options, bool useGPU) {
    require(options.ctfLevels >= -1, "Bad parameters for levels, cannot be lower than -1.");
    require(!useGPU || !options.devices.empty(), "No CUDA devices available");
    validateBoundingBox(options.sceneMin, options.sceneMax, "BBox validation");
    require(options.iterations >= 0, "The number of iterations cannot be negative.");
    require(options.lastLevelRepetitions >= 1, "The last level must be computed at least once.");
    require(std::isfinite(options.simplificationFactor) && options.simplificationFactor > 0,
            "The simplification factor must be finite and positive.");
    validateOptimization(options, useGPU);
    meshFileName(options.meshExtractionMethod);
}

/// The line that describes a treetop's leaves in the log.
std::string describe(const Treetop& treetop) {
    std::ostringstream text;
    text << treetop.code << " with count: " << treetop.count << " [" << treetop.first << ", " << treetop.end()
         << ") min level: " << treetop.code.level();
    return text.str();
}

class AdaptiveMeshFusion : CountingOptions, FusionState {
public:
    AdaptiveMeshFusion(const Workspace& workspace, const std::string& workingFolder,
                       const AdaptiveMeshFusionOptions& settings, bool useGPU)
        : CountingOptions(settings),
          FusionState{own, workingFolder, {workspace, workingFolder, own}, Checkpoint(own.progress)},
          m_workspace(workspace),
          m_useGPU(useGPU) {}

    std::string run() {
        if (options.progress)
            options.progress->setTotalSteps(std::accumulate(m_stepUnits.begin(), m_stepUnits.end(), 0));
        m_spanEnd = m_stepUnits.front();
        counted.onCheckpoint = [this] { creep(); };
        counted.onReach = [this](double share) { follow(share); };
        span = [this](double from, double to) { placeInStep(from, to); };
        const auto stopCounting = qScopeGuard([&] {
            counted.onCheckpoint = {};
            counted.onReach = {};
        });
        views.removeCache(); // A run that was stopped leaves pyramids, which may be of other depth maps.
        const bool hasNodes = buildOctree();
        finishStep();
        timer.measureAndLog("find treetops", [&] { findTreetops(hasNodes); });
        finishStep();
        timer.measureAndLog("sort", [&] { store.sortByLevel(); });
        finishStep();
        optimizeTreetops();
        finishStep();
        if (!m_useGPU && options.iterations != 0)
            plotCharts();
        const std::string path = exportMesh(*this);
        removeTemporaryFiles();
        finishStep();
        logTimingReport(timer.report(), "adaptive mesh fusion");
        return path;
    }

private:
    std::size_t voxelBudget() const {
        return std::clamp<std::int64_t>(options.maxVoxelsInMemory, 1, std::numeric_limits<std::int32_t>::max());
    }

    void finishStep() {
        if (options.progress)
            options.progress->checkpoint(0);
        m_stepsStart += m_stepUnits[std::size_t(m_stepsFinished++)];
        countUpTo(m_stepsStart);
        m_following = false;
        m_spanStart = m_stepsStart;
        if (std::size_t(m_stepsFinished) < kStepCount)
            m_spanEnd = m_stepsStart + m_stepUnits[std::size_t(m_stepsFinished)];
    }

    void placeInStep(double from, double to) {
        const double units = m_stepUnits[std::min(std::size_t(m_stepsFinished), kStepCount - 1)];
        countUpTo(m_stepsStart + std::int64_t(from * units));
        m_following = false;
        m_spanStart = m_unitsCounted;
        m_spanEnd = std::max(m_unitsCounted, m_stepsStart + std::int64_t(to * units));
    }

    /// Work of a known size within the span of the current step or stage, of which `share` is done. From then on the
    /// span's bar follows such work alone: checkpoints that would creep ahead of it would leave it standing.
    void follow(double share) {
        m_following = true;
        countUpTo(m_spanStart + std::int64_t(share * double(m_spanEnd - m_spanStart)));
    }

    /// A checkpoint within the span of the current step or stage.
    void creep() {
        if (m_following)
            return;
        const std::int64_t left = m_spanEnd - m_unitsCounted;
        if (left > 1)
            countUpTo(m_unitsCounted +
                      std::clamp<std::int64_t>(std::int64_t(double(left) * kShareOfTheRest), 1, left - 1));
    }

    void countUpTo(std::int64_t units) {
        if (options.progress && units > m_unitsCounted) {
            options.progress->increment(int(units - m_unitsCounted));
            m_unitsCounted = units;
        }
    }

    /// The units of the optimisation when passes of `weight` in all are done.
    std::int64_t optimisationUnits(double weight) const {
        const double share = m_totalPassWeight > 0 ? std::min(1.0, weight / m_totalPassWeight) : 0;
        return m_stepsStart + std::int64_t(m_stepUnits[kOptimisationStep] * share);
    }

    /// The units of the current pass when `share` of its stage `stage` is done.
    std::int64_t passUnits(Stage stage, double share) const {
        const double before = std::accumulate(m_stageShares.begin(), m_stageShares.begin() + stage, 0.0);
        return optimisationUnits(m_passWeightsDone + m_passWeight * (before + m_stageShares[stage] * share));
    }

    /// The iterations of a treetop's pass at `level`: at the finest level its rounds share them.
    std::int64_t passIterations(const Treetop& treetop, int level) const {
        return options.iterations / (level == treetop.maxLevel ? lastLevelRounds() : 1);
    }

    /// The seconds of each stage of a treetop's pass at `level` for each of its nodes (`stageSeconds`).
    StageShares passStageSeconds(const Treetop& treetop, int level) const {
        const double iterationShare =
            options.iterations > 0 ? double(passIterations(treetop, level)) / double(options.iterations) : 0;
        return stageSeconds(m_workspace.views.size(), options.allCoresShare, iterationShare);
    }

    /// The weight of a treetop's pass at `level`, as its time is: its nodes times their seconds in its stages.
    double passWeight(const Treetop& treetop, int level) const {
        const double nodes = double(treetop.count) * std::pow(kGrowthPerLevel, level - treetop.maxLevel);
        const StageShares seconds = passStageSeconds(treetop, level);
        return nodes * std::accumulate(seconds.begin(), seconds.end(), 0.0);
    }

    void beginStage(Stage stage) { narrowStage(stage, 0, 1); }

    /// The span of the stage from `from` to `to` of it: the bar moves to `from` of it.
    void narrowStage(Stage stage, double from, double to) {
        countUpTo(passUnits(stage, from));
        m_following = false;
        m_spanStart = std::max(m_unitsCounted, passUnits(stage, from));
        m_spanEnd = passUnits(stage, to);
    }

    void stageDone(Stage stage) {
        countUpTo(passUnits(stage, 1));
        if (stage + 1 < kStageCount)
            beginStage(Stage(stage + 1));
    }

    /// The optimisation of one treetop, whose checkpoints, one an iteration, count as a share of its stage.
    void optimize(AdaptiveRangeImageIntegration& integration, std::int64_t iterations, OptimizationLog& log) {
        std::int64_t seen = 0;
        counted.onCheckpoint = [&] {
            if (iterations > 0)
                countUpTo(passUnits(kOptimizeStage, double(std::min(++seen, iterations)) / double(iterations)));
        };
        const auto creepAgain = qScopeGuard([&] { counted.onCheckpoint = [this] { creep(); }; });
        log = integration.optimize(std::uint64_t(iterations));
    }

    void plotCharts() {
        placeInStep(0, kChartsShare);
        plotObjectiveValues(m_logs, folder, [this](double share) { checkpoint.done(share); });
    }

    /// False when no depth falls into the scene box.
    bool buildOctree() {
        const bool sparse = std::isnan(options.denseVoxelSize);
        const BalancingOptions balancing = {
            .mode = options.balancingMode,
            .minSamples = sparse ? std::uint32_t(std::max(options.minSamplesPerVoxel, 0)) : 0,
            .chunkNodes = std::clamp(voxelBudget(), kMinChunkNodes, BalancingOptions::kMaxChunkNodes),
            .logName = m_useGPU ? "AdaptiveMeshFusion<1,1>" : "AdaptiveMeshFusion<1,0>"};
        const std::int64_t start = timingNow();
        const double spawningEnd = sparse ? spawningShare(m_workspace) : kDenseGridShare;
        std::vector<NodeFile> files;
        timer.measureAndLog("spawn nodes", [&] {
            const Checkpoint spawning = checkpoint.part(0, spawningEnd);
            files = sparse ? initSparse(spawning) : initDense(balancing.chunkNodes, spawning);
        });
        const bool hasNodes = mergeAndBalanceOctrees(files, store.balancedNodesPath(), balancing,
                                                     checkpoint.part(spawningEnd, 1), &timer);
        logLine("Elapsed time (", sparse ? "init sparse" : "init dense", "): ", timingElapsed(start), " milliseconds.");
        return hasNodes;
    }

    std::vector<NodeFile> initSparse(Checkpoint spawning) {
        root = RootCube::around({options.sceneMin, options.sceneMax});
        return spawnFromViews(m_workspace, folder, options, spawning);
    }

    std::vector<NodeFile> initDense(std::size_t nodesPerFile, Checkpoint spawning) {
        const DenseGrid grid({options.sceneMin, options.sceneMax}, options.denseVoxelSize);
        root = grid.root();
        return grid.writeNodeFiles(folder, nodesPerFile, spawning);
    }

    void findTreetops(bool hasNodes) {
        logLine("identifying treetop leaf nodes");
        if (hasNodes)
            store.cutIntoTreetops(voxelBudget(), options.ctfLevels);
        logLine("treetop leaf nodes: ", store.treetops().size());
        for (const Treetop& treetop : store.treetops()) {
            logLine("treetop: ", describe(treetop), " start level: ", treetop.startLevel,
                    " max level: ", treetop.maxLevel);
            m_finestLevel = std::max(m_finestLevel, treetop.maxLevel);
        }
        m_logs.resize(store.treetops().size());
        if (options.octreeCounted) {
            std::uint64_t leaves = 0;
            for (const Treetop& treetop : store.treetops())
                leaves += treetop.count;
            options.octreeCounted(leaves);
        }
    }

    void optimizeTreetops() {
        const std::vector<Treetop>& treetops = store.treetops();
        m_totalPassWeight = 0;
        for (int level = 0; level <= m_finestLevel; ++level)
            for (const Treetop& treetop : treetops)
                if (treetop.startLevel <= level && level <= treetop.maxLevel)
                    m_totalPassWeight += passWeight(treetop, level);
        for (const Treetop& treetop : treetops)
            m_totalPassWeight += (lastLevelRounds() - 1) * passWeight(treetop, treetop.maxLevel);
        for (int level = 0; level <= m_finestLevel; ++level) {
            logLine("level: ", level);
            std::vector<std::size_t> passes;
            for (std::size_t index = 0; index < treetops.size(); ++index)
                if (treetops[index].startLevel <= level && level <= treetops[index].maxLevel)
                    passes.push_back(index);
            for (const std::size_t index : passes)
                runCoarseToFine(index, level, index == passes.back());
        }
        for (int repetition = 0; repetition < lastLevelRounds() - 1; ++repetition) {
            logLine("last level repetition: ", repetition);
            for (std::size_t index = 0; index < treetops.size(); ++index)
                runCoarseToFine(index, treetops[index].maxLevel, index + 1 == treetops.size());
        }
    }

    /// In the first round a treetop's border holds its neighbours' values of the coarser level. Where votes are sparse
    /// these outweigh them and raise spikes, until some more rounds have replaced them.
    int lastLevelRounds() const {
        constexpr int kRoundsToSettleBorders = 4;
        const bool hasBorders = store.treetops().size() > 1 && options.iterations >= kRoundsToSettleBorders;
        return std::max(options.lastLevelRepetitions, hasBorders ? kRoundsToSettleBorders : 1);
    }

    /// Computes the values of one treetop at one level. The last pass of a round makes the round's values the previous
    /// ones: replacing the files of a large treetop takes a good part of a second.
    void runCoarseToFine(std::size_t index, int level, bool endsRound) {
        const Treetop& treetop = store.treetops()[index];
        logLine("processing treetop (", index, '/', store.treetops().size(), " && ", level, '/', m_finestLevel,
                "): ", describe(treetop), " max level: ", treetop.maxLevel);
        const std::string debugSuffix = std::to_string(level) + '_' + std::to_string(index);
        const std::int64_t iterations = passIterations(treetop, level);
        m_passWeight = passWeight(treetop, level);
        m_stageShares = stageShares(passStageSeconds(treetop, level));
        beginStage(kLoadStage);

        NodeSet nodes = store.loadSubtree(index, level, Contact::Face);
        stageDone(kLoadStage);
        narrowStage(kIntegrateStage, 0, kBallotShare);
        const auto integration = makeIntegration(nodes);
        stage("integrate", [&] { integrateViews(*integration, root.boxOf(treetop.code)); });
        stageDone(kIntegrateStage);
        stage("calculate connectivity",
              [&] { nodes.computeConnectivity(callsOf(checkpoint, NodeSet::connectivityCalls(nodes.size()))); });
        stageDone(kConnectivityStage);
        if (!store.hasValues(index))
            stage("initialize", [&] { integration->initializeU(); });
        stageDone(kInitializeStage);
        if (options.debugOutput)
            writeZeroCrossingPoints(nodes, root, folder + "/octree_initial_" + debugSuffix + ".xyz", {});
        stage("optimize", [&] { optimize(*integration, iterations, m_logs[index].emplace_back()); });
        stageDone(kOptimizeStage);
        narrowStage(kSaveStage, 0, kSavingShare);
        stage("save values A&B", [&] { store.saveValues(index, nodes); });
        narrowStage(kSaveStage, kSavingShare, 1);
        if (endsRound)
            store.finishRound();
        stageDone(kSaveStage);
        m_passWeightsDone += m_passWeight;
        if (options.debugOutput)
            writeOptimizedSurface(nodes, debugSuffix);
    }

    std::unique_ptr<AdaptiveRangeImageIntegration> makeIntegration(NodeSet& nodes) const {
        if (m_useGPU)
            return makeDeviceIntegration(compute::Device::fromIndex(options.devices.front()), nodes, root, options);
        return makeCpuIntegration(nodes, root, options);
    }

    void integrateViews(AdaptiveRangeImageIntegration& integration, const Eigen::AlignedBox3f& box) {
        narrowStage(kIntegrateStage, kBallotShare, kViewsShare);
        views.forEachView({box, integration.usesPyramids()},
                          [&](const LoadedView& view) { integration.integrate(view); });
        narrowStage(kIntegrateStage, kViewsShare, 1);
        integration.applyWeightsToBins();
    }

    void writeOptimizedSurface(const NodeSet& nodes, const std::string& suffix) {
        writeZeroCrossingPoints(nodes, root, folder + "/octree_optimized_" + suffix + ".xyz", {.normalsFromP = true});
        stage("export time", [&] {
            extractMesh(nodes, root, options.meshExtractionMethod)
                .storeToPly(folder + "/adaptive_mesh_" + suffix + ".ply");
        });
    }

    void stage(const std::string& name, const std::function<void()>& work) {
        timer.measureAndLog(name, work);
        checkpoint();
    }

    void removeTemporaryFiles() {
        placeInStep(1 - kRemovalShare, 1);
        store.removeFiles(checkpoint.part(0, kStoreRemovalShare));
        views.removeCache();
    }

    const Workspace& m_workspace;
    bool m_useGPU;
    StepUnits m_stepUnits = stepUnits(options.allCoresShare);
    StageShares m_stageShares{}; ///< Of the pass under way.
    int m_finestLevel = 0;
    int m_stepsFinished = 0;
    std::int64_t m_stepsStart = 0;
    std::int64_t m_unitsCounted = 0;
    std::int64_t m_spanStart = 0; ///< The units at which the current step or stage began.
    bool m_following = false;     ///< Whether work of a known size moves the span's bar.
    std::int64_t m_spanEnd = 0;   ///< The units at which it ends.
    double m_totalPassWeight = 0;
    double m_passWeightsDone = 0;
    double m_passWeight = 0;                          ///< Of the pass under way.
    std::vector<std::vector<OptimizationLog>> m_logs; ///< By treetop, one for each of its steps.
};

} // namespace

double meshFusionCoresFactor(double allCoresShare) {
    double onTheCores = 0, onEight = 0;
    for (const CoresSeconds& step : kStepSeconds) {
        onTheCores += step.on(allCoresShare);
        onEight += step.on(1);
    }
    return onTheCores / onEight;
}

MeshFusionPassShares meshFusionPassShares(std::size_t views, double allCoresShare, double iterationShare) {
    const StageShares shares = stageShares(stageSeconds(views, allCoresShare, iterationShare));
    return {.integration = shares[kIntegrateStage], .optimisation = shares[kOptimizeStage]};
}

std::string adaptiveMeshFusion(std::shared_ptr<Workspace> workspace, const std::string& folder,
                               const AdaptiveMeshFusionOptions& options, bool useTGV, bool useGPU) {
    require(useTGV, useGPU ? "TV on GPU not yet supported" : "TV on CPU doesn't work, has to be fixed");
    validate(options, useGPU);
    return AdaptiveMeshFusion(*workspace, folder, options, useGPU).run();
}

} // namespace stereo
