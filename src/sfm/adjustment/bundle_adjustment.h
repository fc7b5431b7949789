/// Bundle adjustment: refines the poses, cameras and landmarks of a scene so that the landmarks reproject onto their
/// observations, optionally held by ground control points and telemetry. It writes its figures to standard output.
#pragma once

#include "core/progress/approximator.h"
#include "sfm/scene/sfm_data.h"

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace multiview::sfm {

/// Which parts of the poses are free; the bits combine. `kExtrinsicsFixed` counts only when it stands alone.
enum ExtrinsicMode : int {
    kExtrinsicsFixed = 1,
    kAdjustRotation = 2,
    kAdjustCenter = 4,
    kAdjustAngularMotion = 8,
    kAdjustLinearMotion = 16, ///< The horizontal velocity. The vertical one is never free.
    kAdjustPose = kAdjustRotation | kAdjustCenter,
};

struct RefinementOptions {
    int intrinsicMode = kAdjustAllIntrinsics; ///< Bits of `IntrinsicMode`.
    int extrinsicMode = kAdjustPose;          ///< Bits of `ExtrinsicMode`.
    bool refineStructure = true;
    double gcpWeight = 0; ///< The standard deviation of a GCP's observations in pixels; 0 leaves them unweighted.
    bool useGcps = false;
    /// By control point id, the standard deviation of each coordinate of its position, in the scene's units. These
    /// points move under a prior at their positions; the others are held where they are.
    std::map<Index, double> controlPointSigmas;
    bool usePosePriors = false;      ///< The centre priors. Motion priors apply in any case.
    std::set<Index> lockedCameraIds; ///< These stay as they are, whatever `intrinsicMode` says.
};

/// Called at safe points of long work, from any thread: the halt check of the job, which blocks while it is paused and
/// throws `StopError` once it is stopped. A default one never halts.
using HaltCheck = Approximator::HaltCheck;

struct CeresSolverSettings {
    /// Picks the sparse Schur solver when Ceres has a sparse library. On more than one thread Ceres adds up its
    /// evaluations and its Schur complement in the order in which the threads finish, so that the solution differs in
    /// its last digits from run to run; by default it solves on one.
    explicit CeresSolverSettings(bool verbose = true, bool multithreaded = false);

    /// The faster solver while there are few poses.
    void useDenseSolver();

    bool verbose;
    int threadCount;
    bool printFullReport = false;
    int linearSolverType;   ///< A ceres::LinearSolverType.
    int preconditionerType; ///< A ceres::PreconditionerType.
    int sparseLibraryType;  ///< A ceres::SparseLinearAlgebraLibraryType.
    double parameterTolerance = 1e-8;
    bool useHuberLoss = true;
    double observationSigma = 1; ///< Of landmark observations, as a multiple of their scale.
    double priorCauchyScale = 1; ///< The centre priors have no robust loss at 0.
    HaltCheck haltCheck;         ///< Optional; called after every iteration.
    /// Optional; moved on after every iteration, as far as the solver has come towards its end. Not finished here: one
    /// stepper may follow several solutions.
    std::shared_ptr<Approximator::Stepper> progress;
};

/// The steps to give a solver's progress, which it moves on at every iteration by a part of what is left: enough for
/// hundreds of iterations.
inline constexpr std::uint64_t kSolverSteps = 1'000'000;

class Bundle_Adjustment {
public:
    virtual ~Bundle_Adjustment() = default;

    /// Refines `scene` in place, at any size of coordinates. On false its poses and cameras are as they were.
    /// Throws std::out_of_range for an observation whose view, camera or pose is missing.
    virtual bool adjust(SfM_Data& scene, const RefinementOptions& options) = 0;
};

class Bundle_Adjustment_Ceres final : public Bundle_Adjustment {
public:
    explicit Bundle_Adjustment_Ceres(CeresSolverSettings settings = CeresSolverSettings());

    bool adjust(SfM_Data& scene, const RefinementOptions& options) override;

private:
    CeresSolverSettings m_settings;
};

} // namespace multiview::sfm
