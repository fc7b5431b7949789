/// Levenberg-Marquardt on normal equations that are summed as the correspondences stream by. A general solver would
/// keep hundreds of bytes for each of millions of residuals, to find six unknowns a cloud.
#include "pointcloud/registration/pose_optimisation.h"

#include <Eigen/Cholesky>
#include <QCoreApplication>
#include <tbb/parallel_reduce.h>

namespace {

using Eigen::Index;
using Eigen::Vector3d;
using Poses = std::vector<Eigen::Isometry3d>;
using Matrix6d = Eigen::Matrix<double, 6, 6>;
using Vector6d = Eigen::Vector<double, 6>;

// With the deterministic reduction this also fixes where the sums are split, so another value may
// change the last digits of the poses.
constexpr std::size_t kResidualsPerTask = 8192;
// Rejected trials count too. Reaching the limit is no error: the best poses so far are kept.
constexpr int kMaxSteps = 50;
/// The solution has settled when a step changes the cost by less than this share, or moves less than these metres.
constexpr double kCostTolerance = 1e-6;
constexpr double kStepTolerance = 1e-8;
constexpr double kFirstDamping = 1e-4;
constexpr double kLeastDamping = 1e-7;
constexpr double kDampingFactor = 10;
// Stands in for a smaller diagonal entry when damping, so that a frame without any pair, whose
// entries are all zero, still gets a solvable block and a step of zero.
constexpr double kLeastDiagonal = 1e-6;

/// A frame's unknowns are a small rotation about this point of the common frame, and a translation.
Vector3d pivotOf(const Frame& frame, const Eigen::Isometry3d& pose) {
    // Turning about the middle of the cloud keeps rotation and translation loosely coupled; about
    // a distant origin, a tiny turn would swing the whole cloud.
    return pose * frame.bounds().center();
}

/// The sums over one pair, for a motion of its source.
struct PairSums {
    double cost = 0;
    Matrix6d hessian = Matrix6d::Zero();
    Vector6d gradient = Vector6d::Zero();

    /// With the soft L1 loss.
    void add(double residual, const Vector6d& jacobian, double lossScale) {
        // The cost equals scale² · (root - 1), written without the difference that would lose
        // digits for small residuals. A residual of 0.04 at scale 0.03 has root 5/3, so it costs
        // 0.0006 and weighs 1 / root = 0.6 in the sums below. The scale must not be 0.
        const double root = std::sqrt(1 + residual * residual / (lossScale * lossScale));
        cost += residual * residual / (1 + root);
        hessian.noalias() += jacobian / root * jacobian.transpose();
        gradient += residual / root * jacobian;
    }

    PairSums operator+(const PairSums& other) const {
        return {cost + other.cost, hessian + other.hessian, gradient + other.gradient};
    }
};

PairSums sumPair(const Frames& frames, const Poses& poses, const FramePair& pair, const Approximator::Base& progress) {
    const Frame &source = *frames[pair.source], &target = *frames[pair.target];
    const Vector3d pivot = pivotOf(source, poses[pair.source]);
    const auto addRange = [&](const tbb::blocked_range<std::size_t>& range, PairSums sums) {
        progress.checkHalt();
        for (std::size_t i = range.begin(); i != range.end(); ++i) {
            const auto [from, to] = pair.correspondences[i];
            const Vector3d point = poses[pair.source] * source.samples()[from].position().cast<double>();
            const Vector3d onPlane = poses[pair.target] * target.samples()[to].position().cast<double>();
            const Vector3d normal = poses[pair.target].linear() * target.samples()[to].normal().cast<double>();
            // A small turn w and shift t of the source move the point by w × (point - pivot) + t.
            // Along the normal that is w · ((point - pivot) × normal) + t · normal, hence these
            // six entries: rotation first, then translation, the order that `sourceToTarget` and
            // `moved` rely on.
            sums.add((point - onPlane).dot(normal), (Vector6d() << (point - pivot).cross(normal), normal).finished(),
                     pair.lossScale);
        }
        return sums;
    };
    // Splits and joins the range the same way in every run, so that the rounding, and with it the
    // path of the optimisation, does not depend on how the threads are scheduled.
    return tbb::parallel_deterministic_reduce(
        tbb::blocked_range<std::size_t>(0, pair.correspondences.size(), kResidualsPerTask), PairSums(), addRange,
        std::plus());
}

/// From the Jacobian for a motion of the source to that for one of the target, which is the opposite motion about
/// another pivot.
Matrix6d sourceToTarget(const Vector3d& sourcePivot, const Vector3d& targetPivot) {
    // Replacing the source pivot by the target's adds (sourcePivot - targetPivot) × normal to the
    // rotation part, and the final minus reverses the motion. With the source pivot at (10, 0, 0),
    // the target's at 0 and a normal along z, the added part is (0, -10, 0), or (0, 10, 0) after
    // the minus.
    Matrix6d map = Matrix6d::Identity();
    for (int axis = 0; axis < 3; ++axis)
        map.block<3, 1>(0, 3 + axis) = (sourcePivot - targetPivot).cross(Vector3d::Unit(axis));
    return -map;
}

// Frame i owns the six rows and columns from 6 · i. The first frame has its blocks too, though
// `step` leaves them out.
struct NormalEquations {
    double cost = 0;
    // Must stay declared ahead of `gradient`, whose size is read from it.
    Eigen::MatrixXd hessian;
    Eigen::VectorXd gradient;

    NormalEquations(const Frames& frames, const Poses& poses, std::span<const FramePair> pairs,
                    const Approximator::Base& progress)
        : hessian(Eigen::MatrixXd::Zero(6 * std::ssize(frames), 6 * std::ssize(frames))),
          gradient(Eigen::VectorXd::Zero(hessian.rows())) {
        const auto pivot = [&](std::size_t frame) { return pivotOf(*frames[frame], poses[frame]); };
        for (const FramePair& pair : pairs)
            add(sumPair(frames, poses, pair, progress), 6 * static_cast<Index>(pair.source),
                6 * static_cast<Index>(pair.target), sourceToTarget(pivot(pair.source), pivot(pair.target)));
    }

    void add(const PairSums& sums, Index source, Index target, const Matrix6d& toTarget) {
        // The target's Jacobian is `toTarget` times the source's, so all four blocks follow from
        // the source's sums without a second pass over the correspondences. They are added, not
        // assigned, because a frame can take part in many pairs.
        const Matrix6d mixed = toTarget * sums.hessian;
        cost += sums.cost;
        hessian.block<6, 6>(source, source) += sums.hessian;
        hessian.block<6, 6>(target, source) += mixed;
        hessian.block<6, 6>(source, target) += mixed.transpose();
        hessian.block<6, 6>(target, target) += mixed * toTarget.transpose();
        gradient.segment<6>(source) += sums.gradient;
        gradient.segment<6>(target) += toTarget * sums.gradient;
    }

    /// For all frames but the first.
    Eigen::VectorXd step(double damping) const {
        // Moving all frames together changes no residual, so without one fixed frame the undamped
        // system would be singular.
        const Index free = hessian.rows() - 6;
        Eigen::MatrixXd damped = hessian.bottomRightCorner(free, free);
        // Damping in proportion to each entry suits radians and metres alike: at 1e-4, an entry of
        // 2000 becomes 2000.2.
        damped.diagonal() += damping * damped.diagonal().cwiseMax(kLeastDiagonal);
        return damped.ldlt().solve(-gradient.tail(free));
    }
};

Poses moved(const Frames& frames, Poses poses, const Eigen::VectorXd& step) {
    // The step has no entries for the first frame, so frame 1 reads from 0 and frame 2 from 6.
    for (std::size_t i = 1; i < poses.size(); ++i) {
        const Vector6d motion = step.segment<6>(6 * static_cast<Index>(i - 1));
        const Vector3d pivot = pivotOf(*frames[i], poses[i]), turn = motion.head<3>();
        // Read from the right: bring the pivot to the origin, turn, then put it back with the
        // shift added. A zero turn stays harmless, since Eigen leaves a zero vector as it is when
        // normalising and an angle of 0 gives the identity.
        poses[i] = Eigen::Translation3d(pivot + motion.tail<3>()) * Eigen::AngleAxisd(turn.norm(), turn.normalized()) *
                   Eigen::Translation3d(-pivot) * poses[i];
    }
    return poses;
}

} // namespace

void optimisePoses(const Frames& frames, std::span<const FramePair> pairs, const Approximator::Base& progress) {
    // The work is done on copies, so an exception on the way, be it a stop or a failure, leaves
    // the poses of the frames as they were.
    Poses poses;
    for (const auto& frame : frames)
        poses.push_back(frame->pose);
    NormalEquations equations(frames, poses, pairs, progress);

    double damping = kFirstDamping;
    for (int steps = 0; steps < kMaxSteps; ++steps) {
        const Eigen::VectorXd step = equations.step(damping);
        if (!std::isfinite(equations.cost) || !step.allFinite())
            throw std::runtime_error(
                QCoreApplication::translate("AutomaticMultiviewRegistration", "adjustment_failed").toStdString());
        // One norm over the radians and metres of all frames.
        if (step.norm() < kStepTolerance)
            break;
        Poses trial = moved(frames, poses, step);
        NormalEquations atTrial(frames, trial, pairs, progress);
        const double gain = equations.cost - atTrial.cost;
        // A trial whose cost is NaN or infinite fails this test and the next one, so it is dropped
        // and tried again with more damping.
        if (gain > 0) {
            poses = std::move(trial);
            equations = std::move(atTrial);
        }
        if (std::abs(gain) <= kCostTolerance * equations.cost)
            break;
        // Success moves towards the faster Gauss-Newton step, failure towards a shorter and more
        // careful one: from 1e-4 to 1e-5 or to 1e-3. After a failure the equations still hold for
        // the unchanged poses and need no new sums.
        damping = gain > 0 ? std::max(damping / kDampingFactor, kLeastDamping) : damping * kDampingFactor;
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->pose = poses[i];
}
