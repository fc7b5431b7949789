/*
 * Intersects camera rays by a homogeneous linear solution, and builds on it a plain and a robust
 * triangulation of pixel sightings. Both turn the sightings into poses and bearings in a
 * `RayBundle` first. The plain one solves from all rays and refuses a point behind a camera. The
 * robust one offers candidate points, from all rays and then from pairs, to a `Consensus`, which
 * tests each against all sightings and keeps the best; a last candidate is solved from the inliers
 * of that best.
 */
#include "multiview/solvers/triangulation.h"

#include "multiview/robust/random_sampler.h"
#include "multiview/solvers/linear_algebra.h"

namespace multiview {

namespace {

/// In baselines. Beyond this the rays are parallel but for rounding.
constexpr double kMaxDistance = 1e10;
constexpr std::size_t kMaxSampledPairs = 64;

class RayBundle {
public:
    // Keeps a view of the caller's sightings, which must outlive the bundle. Each needs a camera,
    // as it is dereferenced here.
    explicit RayBundle(std::span<const Sighting> sightings) : m_sightings(sightings) {
        for (const Sighting& sighting : sightings) {
            m_poses.push_back(sighting.pose);
            m_bearings.push_back(sighting.camera->bearingOfObserved(sighting.pixel));
        }
    }

    std::optional<Vec3> intersectAll() const { return triangulateFromBearings(m_poses, m_bearings); }

    std::optional<Vec3> intersect(std::span<const Index> chosen) const {
        std::vector<Pose3> poses;
        std::vector<Vec3> bearings;
        for (const Index i : chosen) {
            poses.push_back(m_poses[i]);
            bearings.push_back(m_bearings[i]);
        }
        return triangulateFromBearings(poses, bearings);
    }

    bool isInFront(Index i, const Vec3& point) const { return pointInFront(m_bearings[i], m_poses[i], point); }

    double squaredError(Index i, const Vec3& point) const {
        return m_sightings[i].camera->residual(m_poses[i].apply(point), m_sightings[i].pixel).squaredNorm();
    }

    std::size_t size() const { return m_sightings.size(); }

private:
    std::span<const Sighting> m_sightings;
    std::vector<Pose3> m_poses;
    std::vector<Vec3> m_bearings;
};

/// The best point so far: the one with the most inliers, then with the smallest errors.
struct Consensus {
    const RayBundle& rays;
    double maxSquaredError;
    // Without inliers and with a sum of 0, so a candidate that no sighting supports never replaces
    // it: 0 is not below 0.
    RobustPoint best{Vec3::Zero(), {}};
    double errorSum = 0;

    void offer(const std::optional<Vec3>& point) {
        if (!point)
            return;
        std::vector<Index> inliers;
        double sum = 0;
        for (Index i = 0; i < rays.size(); ++i) {
            const double error = rays.squaredError(i, *point);
            if (error <= maxSquaredError && rays.isInFront(i, *point)) {
                inliers.push_back(i);
                sum += error;
            }
        }
        // Five inliers with a sum of 9 give way to five with a sum of 7, and both to six with a
        // sum of 40.
        if (inliers.size() > best.inliers.size() || (inliers.size() == best.inliers.size() && sum < errorSum)) {
            best = {*point, std::move(inliers)};
            errorSum = sum;
        }
    }

    void offerPairs() {
        const std::size_t count = rays.size();
        // 11 rays make 55 pairs, which are all tried; 12 make 66, so 64 random draws bound the
        // work instead.
        if (count * (count - 1) / 2 > kMaxSampledPairs) {
            RandomSampler sampler(count);
            for (std::size_t i = 0; i < kMaxSampledPairs; ++i)
                offer(rays.intersect(sampler.draw(2)));
            return;
        }
        for (Index second = 1; second < count; ++second) {
            for (Index first = 0; first < second; ++first)
                offer(rays.intersect(std::array{first, second}));
        }
    }
};

} // namespace

std::optional<Vec3> triangulateFromBearings(std::span<const Pose3> poses, std::span<const Vec3> bearings) {
    if (poses.size() < 2 || poses.size() != bearings.size())
        return std::nullopt;

    // The homogeneous solution depends on the frame, and is sound only in one of about the cameras' own size.
    Vec3 offset = Vec3::Zero();
    // Summing differences from the first centre, not the centres themselves, keeps the digits of a
    // small baseline among large map coordinates.
    for (const Pose3& pose : poses)
        offset += pose.center() - poses.front().center();
    const Vec3 origin = poses.front().center() + offset / double(poses.size());
    double baseline = 0;
    for (const Pose3& pose : poses)
        baseline = std::max(baseline, (pose.center() - origin).norm());

    Eigen::Matrix4d normal = Eigen::Matrix4d::Zero();
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const Vec3 direction = poses[i].rotation().transpose() * bearings[i];
        // Removes from a vector its part along the ray, which works for a unit direction. What is
        // left of point minus centre is the offset from the ray.
        const Mat3 across = Mat3::Identity() - direction * direction.transpose();
        Mat34 rows;
        // With the point written as origin + baseline * y, these rows times (y, 1) give its offset
        // from the ray, in baselines.
        rows << across, across * (origin - poses[i].center()) / baseline;
        normal += rows.transpose() * rows;
    }
    const std::optional<Vec4> solution = smallestEigenvector(normal);
    // For a solution of unit length, a tiny w means a far point: w = 1e-11 is about 1e11 baselines
    // away, and 1e-11 * 1e10 = 0.1 is refused.
    if (!solution || std::abs(solution->w()) * kMaxDistance < 1)
        return std::nullopt;
    return origin + baseline * solution->head<3>() / solution->w();
}

std::optional<Vec3> triangulateTwoViews(const Pose3& firstPose, const Vec3& firstBearing, const Pose3& secondPose,
                                        const Vec3& secondBearing) {
    return triangulateFromBearings(std::array{firstPose, secondPose}, std::array{firstBearing, secondBearing});
}

std::optional<Vec3> triangulateBlind(std::span<const Sighting> sightings) {
    const RayBundle rays(sightings);
    const std::optional<Vec3> point = rays.intersectAll();
    for (Index i = 0; point && i < rays.size(); ++i) {
        if (!rays.isInFront(i, *point))
            return std::nullopt;
    }
    return point;
}

std::optional<RobustPoint> triangulateRobust(std::span<const Sighting> sightings, double maxError,
                                             std::size_t minInliers) {
    const RayBundle rays(sightings);
    Consensus consensus{rays, maxError * maxError};
    consensus.offer(rays.intersectAll());
    // Pairs are tried when some sighting disagrees with the joint solution. Of two sightings the
    // sole pair is that joint solution, so it is not repeated.
    if (consensus.best.inliers.size() < rays.size() && rays.size() > 2) {
        consensus.offerPairs();
        // Solving from all inliers evens out the noise of a pair, but the result must still beat
        // the pair's in `offer`. An empty inlier set yields no point and changes nothing.
        consensus.offer(rays.intersect(consensus.best.inliers));
    }
    if (consensus.best.inliers.size() < std::max<std::size_t>(minInliers, 2))
        return std::nullopt;
    return std::move(consensus.best);
}

} // namespace multiview
