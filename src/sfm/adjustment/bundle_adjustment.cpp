#include "sfm/adjustment/bundle_adjustment.h"

#include "sfm/adjustment/carrying_callback.h"

#include "core/log.h"
#include "core/median.h"
#include "core/progress/pacer.h"
#include "sfm/adjustment/cost_functions.h"
#include "sfm/adjustment/residual_functors.h"
#include "sfm/scene/filters.h"
#include "sfm/scene/statistics.h"

#include <ceres/cost_function.h>
#include <ceres/loss_function.h>
#include <ceres/manifold.h>
#include <ceres/normal_prior.h>
#include <ceres/problem.h>
#include <ceres/solver.h>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>

namespace multiview::sfm {
namespace {

constexpr int kMaximumIterations = 500;
/// A scene without control can move freely as a whole. This much damping always stays, so that its equations factorise.
constexpr double kLargestTrustRegion = 1e12;
constexpr std::size_t kFewestPriorsReported = 4;

/// The order in which the Schur solvers eliminate the blocks.
enum EliminationGroup { kLandmarkGroup, kCameraGroup, kPoseGroup };

using PoseBlock = Eigen::Matrix<double, pose_block::kSize, 1>;

Vec3 angleAxisVector(const Mat3& rotation) {
    Vec3 vector;
    ceres::RotationMatrixToAngleAxis(rotation.data(), vector.data());
    return vector;
}

Mat3 rotationMatrix(const double* angleAxis) {
    Mat3 rotation;
    ceres::AngleAxisToRotationMatrix(angleAxis, rotation.data());
    return rotation;
}

PoseBlock toBlock(const Pose3& pose) {
    const auto& motion = pose.motion();
    PoseBlock block;
    block << angleAxisVector(pose.rotation()), pose.center(),
        angleAxisVector(Eigen::AngleAxisd(motion.rate, motion.axis).toRotationMatrix()), motion.velocity;
    return block;
}

Pose3 fromBlock(const PoseBlock& block) {
    Pose3 pose(rotationMatrix(&block[pose_block::kRotation]), block.segment<3>(pose_block::kCenter));
    const Eigen::AngleAxisd turn(rotationMatrix(&block[pose_block::kAngularMotion]));
    pose.motion() = {turn.axis(), turn.angle(), block.segment<3>(pose_block::kVelocity)};
    return pose;
}

bool isSupported(const IntrinsicBase& camera) {
    const IntrinsicType type = camera.typeId();
    return (type >= IntrinsicType::Pinhole && type <= IntrinsicType::Fisheye) || type == IntrinsicType::Spherical;
}

/// The oriented views on which the prior `inUse` is switched on.
std::vector<const ViewPriors*> viewsWithPrior(const SfM_Data& scene, bool ViewPriors::*inUse) {
    std::vector<const ViewPriors*> views;
    for (const auto& [id, view] : scene.views) {
        const auto* priors = dynamic_cast<const ViewPriors*>(view.get());
        if (priors && priors->*inUse && hasPoseAndIntrinsic(scene, priors))
            views.push_back(priors);
    }
    return views;
}

std::vector<double> centerPriorErrors(const SfM_Data& scene) {
    std::vector<double> errors;
    for (const ViewPriors* view : viewsWithPrior(scene, &ViewPriors::use_pose_center_prior)) {
        const Pose3& pose = poseOfView(scene, *view);
        const Vec3 leverArm = pose.rotation().transpose() * view->relative_pose.center();
        errors.push_back((pose.center() - view->center + leverArm).norm());
    }
    return errors;
}

void printCenterPriorFit(const std::vector<double>& before, const std::vector<double>& after) {
    if (after.size() < kFewestPriorsReported)
        return;
    logOut() << "Pose prior statistics (user units):\n - Starting median fitting error: "
             << medianOf(std::vector(before)) << "\n - Final fitting error:";
    printValueSummary(after);
}

void printSolverSummary(const SfM_Data& scene, const ceres::Solver::Summary& summary, bool withPriors) {
    logOut() << "\nBundle Adjustment statistics (approximated RMSE):\n #views: " << scene.views.size()
             << "\n #poses: " << scene.poses.size() << "\n #intrinsics: " << scene.intrinsics.size()
             << "\n #tracks: " << scene.structure.size() << "\n #residuals: " << summary.num_residuals
             << "\n Initial RMSE: " << std::sqrt(summary.initial_cost / summary.num_residuals)
             << "\n Final RMSE: " << std::sqrt(summary.final_cost / summary.num_residuals)
             << "\n Time (s): " << summary.total_time_in_seconds << "\n\n";
    if (withPriors)
        logOut() << "Usable motion priors: 1\n";
}

/// Keeps a scene moved to its first camera. The solver's tolerance is relative to the size of the parameters, so at
/// map coordinates it would stop centimetres short.
class LocalOrigin {
public:
    explicit LocalOrigin(SfM_Data& scene)
        : m_scene(scene), m_origin(scene.poses.empty() ? Vec3::Zero() : scene.poses.begin()->second.center()) {
        moveOriginTo(m_origin);
    }
    ~LocalOrigin() { moveOriginTo(-m_origin); }
    LocalOrigin(const LocalOrigin&) = delete;
    LocalOrigin& operator=(const LocalOrigin&) = delete;

private:
    void moveOriginTo(const Vec3& point) { transformScene({Pose3(Mat3::Identity(), point), 1}, m_scene, true); }

    SfM_Data& m_scene;
    Vec3 m_origin;
};

/// How far the solver has come towards its end: by its iterations, or by the relative change of the cost towards the
/// function tolerance, at which it stops, on a logarithmic scale. The share only grows.
class ConvergenceShare {
public:
    ConvergenceShare(int maxIterations, double functionTolerance)
        : m_maxIterations(maxIterations), m_logTolerance(std::log(functionTolerance)) {}

    double operator()(const ceres::IterationSummary& iteration) {
        double share = double(iteration.iteration) / m_maxIterations;
        if (iteration.step_is_successful && iteration.cost > 0 && iteration.cost_change > 0 && m_logTolerance < 0)
            share = std::max(share, std::log(iteration.cost_change / iteration.cost) / m_logTolerance);
        m_share = std::clamp(std::max(m_share, share), 0.0, 1.0);
        return m_share;
    }

private:
    int m_maxIterations;
    double m_logTolerance;
    double m_share = 0;
};

using Seconds = Approximator::Pacer::Seconds;

/// The sizes of a problem that its solver's times follow.
struct ProblemSize {
    std::uint64_t observations = 0; ///< Of landmarks.
    bool camerasFree = false;
};

/// What the set-up of a problem and the solver's stretches without a report take, by the problem's size: its
/// preparation before the first iteration, and each iteration after. Fitted on the times of the rendered flight of
/// 168 photographs (2.5 million observations, 241,000 parameter blocks) and of `beach` (18 photographs, 26,000
/// observations) on one core, a little long rather than short: the preparation lays out the solver's programme, the
/// Jacobian, the inner iterations and the reordering, 4.3 to 4.7 times as long as the set-up on the flight and 3.3 to
/// 3.6 times on `beach`, whose twice as many blocks for each observation take no longer; an iteration evaluates,
/// eliminates, solves and moves each block on its own, by the observations, and longer while a camera is free (its
/// blocks then differ in size from the poses', and the inner iterations solve for it against every observation).
struct SolverTimes {
    Seconds setUp{0};
    Seconds preparation{0};
    Seconds iteration{0};

    static SolverTimes foreseen(const ProblemSize& size) {
        constexpr double kSetUpPerObservation = 0.75e-6;
        constexpr double kPreparationPerObservation = 3.5e-6;
        constexpr double kIterationPerObservation = 6.0e-6;
        constexpr double kFreeCameraIterationPerObservation = 2.25e-6;
        const auto observations = double(size.observations);
        return {.setUp = Seconds(kSetUpPerObservation * observations),
                .preparation = Seconds(kPreparationPerObservation * observations),
                .iteration =
                    Seconds((kIterationPerObservation + (size.camerasFree ? kFreeCameraIterationPerObservation : 0)) *
                            observations)};
    }

    /// The solver's stretches at the pace at which this machine set the problem up, which a busy machine slows: as
    /// long as those foreseen by the size, times the set-up's time against its own foreseen.
    SolverTimes atPaceOf(Seconds setUpTaken) const {
        constexpr double kSlowest = 8;
        constexpr double kFastest = 0.25;
        const double pace = setUp.count() > 0 ? std::clamp(setUpTaken / setUp, kFastest, kSlowest) : 1;
        return {setUpTaken, pace * preparation, pace * iteration};
    }
};

/// The share of the steps left at its start that a stretch of the solver stands for: an iteration the least that its
/// report moves the bar on by, the preparation, which takes about as long as two iterations, twice that.
constexpr double kIterationShareOfTheRest = 1.0 / 32;
constexpr double kPreparationShareOfTheRest = 2 * kIterationShareOfTheRest;

/// When the solver reported, to tell how long its stretches took against their foresight.
class StretchTimes {
public:
    using Clock = std::chrono::steady_clock;

    void reported() {
        if (!m_firstReport)
            m_firstReport = Clock::now();
        ++m_reports;
    }

    void finished() { m_end = Clock::now(); }

    /// What the next iteration is foreseen to take: as long as those so far took on average, or `foreseen` before the
    /// first has ended.
    Seconds nextIteration(Seconds foreseen) const {
        if (m_reports < 2)
            return foreseen;
        return std::chrono::duration_cast<Seconds>(Clock::now() - *m_firstReport) / (m_reports - 1);
    }

    /// The times taken against those foreseen, by the size and at the set-up's pace. The iterations are the stretches
    /// from each report to the next, and from the last to the solver's end.
    void print(const SolverTimes& bySize, const SolverTimes& atPace) const {
        if (!m_firstReport)
            return;
        const auto seconds = [](Clock::duration time) { return std::chrono::duration<double>(time).count(); };
        logOut() << "Set-up: " << atPace.setUp.count() << " s (foreseen " << bySize.setUp.count()
                 << " s); solver's preparation: " << seconds(*m_firstReport - m_start) << " s (foreseen "
                 << bySize.preparation.count() << " s, at the set-up's pace " << atPace.preparation.count()
                 << " s); iterations: " << m_reports << " of " << seconds(m_end - *m_firstReport) / m_reports
                 << " s (foreseen " << bySize.iteration.count() << " s, at the set-up's pace "
                 << atPace.iteration.count() << " s)\n";
    }

private:
    const Clock::time_point m_start = Clock::now();
    std::optional<Clock::time_point> m_firstReport;
    Clock::time_point m_end = m_start;
    int m_reports = 0;
};

/// Carries an exception of the halt check around the solver, which must not be unwound, and moves the progress on.
/// The solver calls it at the end of every iteration, and calls nothing of ours while it prepares or between its
/// iterations: the pacer moves the bar on meanwhile, through a stretch that this report ends.
class HaltCallback final : public CarryingCallback {
public:
    HaltCallback(const HaltCheck& check, Approximator::Pacer* pacer, Approximator::Stepper* progress,
                 const ceres::Solver::Options& options, Seconds foreseenIteration)
        : m_check(check),
          m_pacer(pacer),
          m_progress(progress),
          m_share(options.max_num_iterations, options.function_tolerance),
          m_foreseenIteration(foreseenIteration) {}

    StretchTimes& times() { return m_times; }

private:
    void onIteration(const ceres::IterationSummary& iteration) override {
        m_times.reported();
        m_check();
        if (m_pacer && m_progress) {
            moveOn(iteration);
            m_pacer->beginStretch(kIterationShareOfTheRest, m_times.nextIteration(m_foreseenIteration));
        }
    }

    /// Every iteration moves the bar to the end of its stretch at least, a part of what was left when the stretch
    /// began, short of its end: a solver that converges slowly is seen to work. A stepper of a million steps moves so
    /// for hundreds of iterations.
    void moveOn(const ceres::IterationSummary& iteration) {
        const std::uint64_t total = m_progress->total();
        const auto converged = std::uint64_t(m_share(iteration) * double(total));
        m_pacer->moveTo(std::max({converged, m_pacer->stretchEnd(), m_progress->current() + 1}));
    }

    const HaltCheck& m_check;
    Approximator::Pacer* m_pacer;
    Approximator::Stepper* m_progress;
    ConvergenceShare m_share;
    Seconds m_foreseenIteration;
    StretchTimes m_times;
};

/// Moves `progress`, when there is one, on by `part` of what is left of it, by a step at least, short of its end: for
/// work whose length is not known ahead.
void moveOnByPartOfTheRest(Approximator::Stepper* progress, double part) {
    if (!progress)
        return;
    const std::uint64_t total = progress->total();
    const std::uint64_t current = progress->current();
    if (current + 1 < total)
        progress->advance(std::max<std::uint64_t>(std::uint64_t(part * double(total - current)), 1));
}

/// What a solve moves the bar on by, of what is left of its steps: for each tenth of its problem that is set up or
/// taken down, and for each time that the solver has evaluated as many observations as there are. An evaluation moves
/// it in parts: on a block of a few hundred photographs one takes seconds.
constexpr double kSetUpShareOfTheRest = 1.0 / 256;
constexpr double kEvaluationShareOfTheRest = 1.0 / 256;
constexpr std::uint64_t kSetUpReports = 10;
constexpr std::uint64_t kReportsPerEvaluation = 16;

/// The observations' Huber loss, which also counts how often the solver evaluates them. Between two of its iterations
/// the solver may evaluate every observation many times over, in its inner iterations and its rejected steps, for tens
/// of seconds on a block of a few hundred photographs, and it reports nothing meanwhile. The loss is Huber's, to the
/// bit. The solver calls it from any of its threads; the one whose count completes a part moves the bar.
class CountedHuberLoss final : public ceres::LossFunction {
public:
    explicit CountedHuberLoss(double scale) : m_loss(scale) {}

    /// Moves the bar through `pacer`, which may be null, `kReportsPerEvaluation` times in every `observations`
    /// evaluations.
    void follow(Approximator::Pacer* pacer, std::uint64_t observations) {
        m_pacer = pacer;
        m_period = std::max<std::uint64_t>(observations / kReportsPerEvaluation, 1);
    }

    void Evaluate(double squaredNorm, double rho[3]) const override {
        m_loss.Evaluate(squaredNorm, rho);
        if (m_pacer && (m_evaluations.fetch_add(1, std::memory_order_relaxed) + 1) % m_period == 0)
            m_pacer->moveOnBy(kEvaluationShareOfTheRest / kReportsPerEvaluation);
    }

private:
    ceres::HuberLoss m_loss;
    Approximator::Pacer* m_pacer = nullptr;
    std::uint64_t m_period = 1;
    mutable std::atomic<std::uint64_t> m_evaluations = 0;
};

/// Parameter blocks in one array, in the order in which they are added. Ceres orders the blocks of an elimination
/// group by their addresses, and sums in that order: blocks allocated one by one would lie in a different order on
/// every run, and so would the last digits of the solution.
template <typename Key>
class BlockArray {
public:
    /// Room for blocks of `valueCount` values in all; more would move the blocks that Ceres already points to.
    explicit BlockArray(std::size_t valueCount) { m_values.reserve(valueCount); }
    BlockArray(const BlockArray&) = delete;
    BlockArray& operator=(const BlockArray&) = delete;

    double* add(const Key& key, std::span<const double> values) {
        if (m_values.size() + values.size() > m_values.capacity())
            throw std::logic_error("BlockArray: more values than reserved");
        const auto first = m_values.insert(m_values.end(), values.begin(), values.end());
        return (m_blocks[key] = std::span<double>(first, values.size())).data();
    }

    std::span<double> at(const Key& key) const { return m_blocks.at(key); }
    const std::map<Key, std::span<double>>& blocks() const { return m_blocks; }

    void clear() {
        m_blocks.clear();
        m_values = {};
    }

private:
    std::vector<double> m_values;
    std::map<Key, std::span<double>> m_blocks;
};

/// One solve. Poses, cameras and points are adjusted as copies; the points are written back after every solve, the
/// rest by `storeSolution`.
class AdjustmentProblem {
public:
    AdjustmentProblem(SfM_Data& scene, const CeresSolverSettings& settings, const RefinementOptions& options)
        : m_scene(scene),
          m_settings(settings),
          m_options(options),
          m_observationLoss(std::pow(1 / (2 * settings.observationSigma), 2)),
          m_priorLoss(settings.priorCauchyScale),
          m_poses(scene.poses.size() * pose_block::kSize),
          m_cameras(cameraValueCount(scene)),
          m_points((scene.structure.size() + scene.control_points.size()) * 3),
          m_problem(std::make_unique<ceres::Problem>(problemOptions())) {}

    bool build() {
        addPoses();
        addCameras();
        if (!addLandmarks())
            return false;
        if (m_options.useGcps)
            addControlPoints();
        if (m_options.usePosePriors)
            addCenterPriors();
        addMotionPriors();
        return true;
    }

    /// `setUpTaken` is how long `build` took.
    ceres::Solver::Summary solve(Seconds setUpTaken) {
        ceres::Solver::Options options = solverOptions();
        const SolverTimes bySize = SolverTimes::foreseen({m_observations, m_camerasFree});
        const SolverTimes foreseen = bySize.atPaceOf(setUpTaken);
        Approximator::Stepper* progress = m_settings.progress.get();
        moveOnByPartOfTheRest(progress, kSetUpShareOfTheRest);
        ceres::Solver::Summary summary;
        {
            // The solver reports nothing while it prepares, nor between its iterations, for seconds each on millions
            // of observations; the pacer moves the bar on meanwhile, and is joined as the solver returns or throws.
            std::optional<Approximator::Pacer> pacer;
            if (progress)
                pacer.emplace(*progress).beginStretch(kPreparationShareOfTheRest, foreseen.preparation);
            Approximator::Pacer* paced = pacer ? &*pacer : nullptr;
            HaltCallback halt(m_settings.haltCheck, paced, progress, options, foreseen.iteration);
            options.callbacks.push_back(&halt);
            m_observationLoss.follow(paced, m_observations);
            ceres::Solve(options, m_problem.get(), &summary);
            halt.times().finished();
            m_observationLoss.follow(nullptr, m_observations);
            pacer.reset();
            writeBackPoints();
            if (m_settings.verbose)
                halt.times().print(bySize, foreseen);
            halt.rethrow();
        }
        return summary;
    }

    /// Frees the problem once its solution is stored, which takes seconds on millions of observations, moving the bar
    /// as its terms go.
    void takeDown() {
        m_problem.reset();
        const std::size_t reportEvery = std::max<std::size_t>(m_observationCosts.size() / kSetUpReports, 1);
        while (m_observationCosts.size() > 0) {
            m_observationCosts.destroy(reportEvery);
            moveOnByPartOfTheRest(m_settings.progress.get(), kSetUpShareOfTheRest);
        }
        m_costs.clear();
        m_costs.shrink_to_fit();
        m_ordering.Clear();
        m_points.clear();
        m_pointTargets.clear();
        m_pointTargets.shrink_to_fit();
        moveOnByPartOfTheRest(m_settings.progress.get(), kSetUpShareOfTheRest);
    }

    void storeSolution() {
        if (m_options.extrinsicMode != kExtrinsicsFixed)
            for (const auto& [id, block] : m_poses.blocks())
                m_scene.poses.at(id) = fromBlock(Eigen::Map<const PoseBlock>(block.data()));
        if (m_options.intrinsicMode != kIntrinsicsFixed)
            for (const auto& [id, block] : m_cameras.blocks())
                m_scene.intrinsics.at(id)->setParameters(block);
    }

private:
    enum class Term { Added, CameraHasNoBlock, UnsupportedCamera };

    static std::size_t cameraValueCount(const SfM_Data& scene) {
        std::size_t count = 0;
        for (const auto& [id, camera] : scene.intrinsics)
            if (isSupported(*camera))
                count += camera->parameters().size();
        return count;
    }

    static ceres::Problem::Options problemOptions() {
        ceres::Problem::Options options;
        // The terms are ours, which spares the solver a count of references to each of them.
        options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
        options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
        // Each term names distinct blocks of the sizes that it was made for.
        options.disable_all_safety_checks = true;
        return options;
    }

    void addPoses() {
        for (const auto& [id, pose] : m_scene.poses) {
            const PoseBlock values = toBlock(pose);
            double* block = m_poses.add(id, std::span<const double>(values.data(), values.size()));
            m_problem->AddParameterBlock(block, pose_block::kSize);
            m_ordering.AddElementToGroup(block, kPoseGroup);
            if (m_options.extrinsicMode == kExtrinsicsFixed)
                m_problem->SetParameterBlockConstant(block);
            else
                m_problem->SetManifold(block, makePoseParameterization(m_options.extrinsicMode).release());
        }
    }

    void addCameras() {
        for (const auto& [id, camera] : m_scene.intrinsics) {
            if (!isSupported(*camera)) {
                logErr() << "Unsupported camera type.\n";
                continue;
            }
            const std::vector<double> values = camera->parameters();
            double* block = m_cameras.add(id, values);
            if (values.empty())
                continue;
            m_problem->AddParameterBlock(block, int(values.size()));
            m_ordering.AddElementToGroup(block, kCameraGroup);
            const std::vector<int> constant = camera->constantParameterIndices(m_options.intrinsicMode);
            if (constant.size() == values.size() || m_options.lockedCameraIds.contains(id)) {
                m_problem->SetParameterBlockConstant(block);
                continue;
            }
            m_camerasFree = true;
            if (!constant.empty())
                m_problem->SetManifold(block, new ceres::SubsetManifold(int(values.size()), constant));
        }
    }

    Term addReprojection(double* point, Index viewId, const Vec2& pixel, double scale, double sigma,
                         ceres::LossFunction* loss) {
        const View& view = *m_scene.views.at(viewId);
        const IntrinsicBase& intrinsic = *m_scene.intrinsics.at(view.id_intrinsic);
        if (!isSupported(intrinsic))
            return Term::UnsupportedCamera;
        const std::span<double> camera = m_cameras.at(view.id_intrinsic);
        if (camera.empty())
            return Term::CameraHasNoBlock;
        double* pose = m_poses.at(view.id_pose).data();
        ceres::CostFunction* cost =
            makeReprojectionCostFunction(intrinsic, pixel.data(), scale, sigma, m_observationCosts);
        if (!cost)
            return Term::UnsupportedCamera;
        m_problem->AddResidualBlock(cost, loss, camera.data(), pose, point);
        return Term::Added;
    }

    /// Whether a term of `landmark` will refer to its block.
    bool isObserved(const Landmark& landmark) const {
        for (const auto& [viewId, observation] : landmark.observations) {
            const Index camera = m_scene.views.at(viewId)->id_intrinsic;
            if (!isSupported(*m_scene.intrinsics.at(camera)) || !m_cameras.at(camera).empty())
                return true;
        }
        return false;
    }

    /// The landmarks' blocks lie side by side in the solver's memory, in the order in which their first terms would
    /// add them, which is where they are found in the solver's programme: it walks through them many times over.
    std::vector<double*> addLandmarkBlocks() {
        std::vector<double*> points;
        points.reserve(m_scene.structure.size());
        for (auto& [id, landmark] : m_scene.structure) {
            points.push_back(addPoint(landmark.X));
            if (isObserved(landmark))
                m_problem->AddParameterBlock(points.back(), 3);
        }
        return points;
    }

    bool addLandmarks() {
        ceres::LossFunction* loss = m_settings.useHuberLoss ? &m_observationLoss : nullptr;
        const std::size_t reportEvery = std::max<std::size_t>(m_scene.structure.size() / kSetUpReports, 1);
        const std::vector<double*> points = addLandmarkBlocks();
        std::size_t index = 0;
        for (auto& [id, landmark] : m_scene.structure) {
            if (index % reportEvery == reportEvery - 1)
                moveOnByPartOfTheRest(m_settings.progress.get(), kSetUpShareOfTheRest);
            double* point = points[index++];
            for (const auto& [viewId, observation] : landmark.observations)
                if (addReprojection(point, viewId, observation.x, observation.scale, m_settings.observationSigma,
                                    loss) == Term::UnsupportedCamera) {
                    logErr() << "Cannot create a CostFunction for this camera model.\n";
                    return false;
                }
            m_observations += landmark.observations.size();
            finishPoint(point, m_options.refineStructure);
        }
        return true;
    }

    void addControlPoints() {
        for (auto& [id, control] : m_scene.control_points) {
            double* point = addPoint(control.X);
            if (control.observations.empty())
                logErr() << "Cannot use this GCP id: " << id << ". There is not linked image observation.\n";
            for (const auto& [viewId, observation] : control.observations)
                if (addReprojection(point, viewId, observation.x, 1, m_options.gcpWeight, nullptr) == Term::Added)
                    logOut() << "Using GCP " << id << " on image " << viewId << '\n';
            const auto sigma = m_options.controlPointSigmas.find(id);
            const bool isFree = sigma != m_options.controlPointSigmas.end() && m_problem->HasParameterBlock(point);
            if (isFree)
                addPositionPrior(point, sigma->second);
            finishPoint(point, isFree);
        }
    }

    /// At the point's present position, which is where it was surveyed.
    void addPositionPrior(double* point, double sigma) {
        const ceres::Vector surveyed = Eigen::Map<const Vec3>(point);
        const ceres::Matrix weight = Mat3::Identity() / sigma;
        m_problem->AddResidualBlock(own(std::make_unique<ceres::NormalPrior>(weight, surveyed)), nullptr, point);
    }

    ceres::CostFunction* own(std::unique_ptr<ceres::CostFunction> cost) {
        return m_costs.emplace_back(std::move(cost)).get();
    }

    /// Landmarks and control points share one array, keyed by the order in which they are added.
    double* addPoint(Vec3& point) {
        m_pointTargets.push_back(&point);
        return m_points.add(m_pointTargets.size() - 1, std::span<const double>(point.data(), 3));
    }

    void writeBackPoints() {
        for (const auto& [index, block] : m_points.blocks())
            *m_pointTargets[index] = Eigen::Map<const Vec3>(block.data());
    }

    void finishPoint(double* point, bool isFree) {
        if (!m_problem->HasParameterBlock(point))
            return;
        m_ordering.AddElementToGroup(point, kLandmarkGroup);
        if (!isFree)
            m_problem->SetParameterBlockConstant(point);
    }

    void addCenterPriors() {
        ceres::LossFunction* loss = m_settings.priorCauchyScale > 0 ? &m_priorLoss : nullptr;
        for (const ViewPriors* view : viewsWithPrior(m_scene, &ViewPriors::use_pose_center_prior))
            m_problem->AddResidualBlock(
                own(makeCenterPriorCostFunction(view->center, view->relative_pose.center(), view->center_weight)), loss,
                m_poses.at(view->id_pose).data());
    }

    void addMotionPriors() {
        for (const ViewPriors* view : viewsWithPrior(m_scene, &ViewPriors::use_motion_prior))
            m_problem->AddResidualBlock(own(makeMotionPriorCostFunction(view->motion_velocity, view->motion_weight)),
                                        nullptr, m_poses.at(view->id_pose).data());
    }

    ceres::Solver::Options solverOptions() const {
        ceres::Solver::Options options;
        options.max_num_iterations = kMaximumIterations;
        options.max_trust_region_radius = kLargestTrustRegion;
        options.use_nonmonotonic_steps = true;
        options.num_threads = m_settings.threadCount;
        options.parameter_tolerance = m_settings.parameterTolerance;
        options.linear_solver_type = ceres::LinearSolverType(m_settings.linearSolverType);
        options.preconditioner_type = ceres::PreconditionerType(m_settings.preconditionerType);
        options.sparse_linear_algebra_library_type =
            ceres::SparseLinearAlgebraLibraryType(m_settings.sparseLibraryType);
        options.linear_solver_ordering = std::make_shared<ceres::ParameterBlockOrdering>(m_ordering);
        // They alternate between poses and landmarks, and Ceres complains when there is nothing to alternate.
        options.use_inner_iterations = m_options.refineStructure && m_options.extrinsicMode != kExtrinsicsFixed;
        options.inner_iteration_ordering = std::make_shared<ceres::ParameterBlockOrdering>(m_ordering);
        options.inner_iteration_ordering->Reverse();
        options.logging_type = ceres::SILENT;
        options.minimizer_progress_to_stdout = m_settings.verbose;
        return options;
    }

    SfM_Data& m_scene;
    const CeresSolverSettings& m_settings;
    const RefinementOptions& m_options;
    CountedHuberLoss m_observationLoss;
    std::uint64_t m_observations = 0;
    bool m_camerasFree = false;
    ceres::CauchyLoss m_priorLoss;
    BlockArray<Index> m_poses;
    BlockArray<Index> m_cameras;
    BlockArray<std::size_t> m_points;
    std::vector<Vec3*> m_pointTargets;
    ceres::ParameterBlockOrdering m_ordering;
    /// The terms outlive the problem, which refers to them.
    CostArena m_observationCosts;
    std::vector<std::unique_ptr<ceres::CostFunction>> m_costs;
    std::unique_ptr<ceres::Problem> m_problem;
};

bool adjustAtLocalOrigin(SfM_Data& scene, const CeresSolverSettings& settings, const RefinementOptions& options) {
    const LocalOrigin origin(scene);
    AdjustmentProblem problem(scene, settings, options);
    const auto setUpStart = std::chrono::steady_clock::now();
    if (!problem.build())
        return false;
    const Seconds setUpTaken = std::chrono::steady_clock::now() - setUpStart;
    if (settings.verbose) {
        logOut() << "stats before:\n";
        printReprojectionStatistics(scene);
        moveOnByPartOfTheRest(settings.progress.get(), kSetUpShareOfTheRest);
    }

    const ceres::Solver::Summary summary = problem.solve(setUpTaken);
    if (settings.printFullReport)
        logOut() << summary.FullReport() << '\n';
    if (!summary.IsSolutionUsable()) {
        logOut(LogKind::Failure) << "Bundle Adjustment failed.\n";
        return false;
    }

    problem.storeSolution();
    problem.takeDown();
    if (settings.verbose) {
        printSolverSummary(scene, summary, options.usePosePriors);
        logOut() << "stats after:\n";
        printReprojectionStatistics(scene);
        moveOnByPartOfTheRest(settings.progress.get(), kSetUpShareOfTheRest);
    }
    return true;
}

} // namespace

CeresSolverSettings::CeresSolverSettings(bool verbose, bool multithreaded)
    : verbose(verbose),
      threadCount(multithreaded ? omp_get_max_threads() : 1),
      linearSolverType(ceres::DENSE_SCHUR),
      preconditionerType(ceres::JACOBI),
      sparseLibraryType(ceres::NO_SPARSE) {
    for (const auto library : {ceres::SUITE_SPARSE, ceres::CX_SPARSE, ceres::EIGEN_SPARSE})
        if (ceres::IsSparseLinearAlgebraLibraryTypeAvailable(library)) {
            sparseLibraryType = library;
            linearSolverType = ceres::SPARSE_SCHUR;
            break;
        }
}

void CeresSolverSettings::useDenseSolver() {
    linearSolverType = ceres::DENSE_SCHUR;
}

Bundle_Adjustment_Ceres::Bundle_Adjustment_Ceres(CeresSolverSettings settings) : m_settings(std::move(settings)) {}

bool Bundle_Adjustment_Ceres::adjust(SfM_Data& scene, const RefinementOptions& options) {
    const std::vector<double> startingErrors = centerPriorErrors(scene);
    if (!adjustAtLocalOrigin(scene, m_settings, options))
        return false;
    if (options.usePosePriors)
        printCenterPriorFit(startingErrors, centerPriorErrors(scene));
    return true;
}

} // namespace multiview::sfm
