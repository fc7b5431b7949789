/*
 * Finds the motion between two calibrated cameras from matched pixels. The kernel turns pixels
 * into bearings once; from there five-point samples give essential matrices, each split into four
 * motions, and those that put the sample in front of both cameras go on to `acRansac`. Errors are
 * measured in pixels of the second image. `inliersOfRelativePose` runs the same error over a pose
 * that is already known.
 */
#include "multiview/solvers/relative_pose.h"

#include "multiview/solvers/minimal_solvers.h"
#include "multiview/solvers/small_least_squares.h"

#include <Eigen/Geometry>

namespace multiview {

namespace {

/// Rays that part by less than this many pixels meet at infinity as far as anyone can tell.
constexpr double kMinParallax = 4;

/// A point X of the first camera's frame is `rotation * X + translation` in the second's.
struct RelativeMotion {
    Mat3 rotation;
    Vec3 translation;
};

/// The four motions with the essential matrix [t]x R, in closed form (Horn 1990).
std::array<RelativeMotion, 4> motionsOf(const Mat3& essential) {
    // [t]x R with a unit t has singular values 1, 1, 0 and so a Frobenius norm of sqrt(2). The
    // closed form below relies on that scale.
    const Mat3 e = essential * (std::sqrt(2.0) / essential.norm());
    Mat3 cofactors;
    cofactors << e.col(1).cross(e.col(2)), e.col(2).cross(e.col(0)), e.col(0).cross(e.col(1));
    int longest = 0;
    cofactors.colwise().squaredNorm().maxCoeff(&longest);
    // For E = [t]x R the cofactor matrix is t t' R, so its columns are all multiples of t. The
    // longest one is the least affected by rounding; its sign is arbitrary, which is why both t
    // and -t are returned.
    const Vec3 t = cofactors.col(longest).normalized();
    const auto orthonormal = [](const Mat3& m) { return Eigen::Quaterniond(m).normalized().toRotationMatrix(); };
    const Mat3 one = orthonormal(cofactors - crossMatrix(t) * e);
    const Mat3 other = orthonormal(cofactors + crossMatrix(t) * e);
    return {{{one, t}, {one, -t}, {other, t}, {other, -t}}};
}

RelativeMotion moved(const RelativeMotion& motion, const Eigen::Vector<double, 5>& step) {
    // The length of the baseline cannot be seen in the images, so the translation has two degrees
    // of freedom: it steps along u and v, both at right angles to it, and returns to length 1.
    const Vec3 u = motion.translation.unitOrthogonal();
    const Vec3 v = motion.translation.cross(u);
    return {rotationOf(step.head<3>()) * motion.rotation,
            (motion.translation + step[3] * u + step[4] * v).normalized()};
}

class EssentialKernel {
public:
    using Model = RelativeMotion;
    static constexpr int kSampleSize = 5;
    static constexpr int kMaxModels = 10;

    // `secondPixels` must be at least as long as `firstPixels`, whose size drives the loop. With a
    // focal length of 1000 the parallax limit is 4 / 1000 = 0.004 radians.
    EssentialKernel(const Pinhole_Intrinsic& firstCamera, const Pinhole_Intrinsic& secondCamera,
                    std::span<const Vec2> firstPixels, std::span<const Vec2> secondPixels)
        : m_focal(secondCamera.focal()),
          m_chance(Chance::nearLine(secondCamera.width(), secondCamera.height())),
          m_minParallaxCosine(std::cos(kMinParallax / m_focal)) {
        for (std::size_t i = 0; i < firstPixels.size(); ++i) {
            m_first.push_back(firstCamera.bearing(firstPixels[i]));
            m_second.push_back(secondCamera.bearing(secondPixels[i]));
        }
    }

    std::size_t size() const { return m_first.size(); }
    Chance chance() const { return m_chance; }

    std::vector<Model> fit(std::span<const Index> sample) const {
        std::vector<Model> models;
        for (const Mat3& essential : solveFivePoints(gather<5>(m_first, sample), gather<5>(m_second, sample))) {
            for (const Model& motion : motionsOf(essential)) {
                const auto inFront = [&](Index i) { return meetInFront(motion, motion.rotation * m_first[i], i); };
                if (std::ranges::all_of(sample, inFront))
                    models.push_back(motion);
            }
        }
        return models;
    }

    double squaredError(const Model& motion, Index i) const {
        const Vec3 ray = motion.rotation * m_first[i];
        if (!meetInFront(motion, ray, i))
            return kUnbounded;
        const Vec3 line = motion.translation.cross(ray);
        // `line` is the normal of the epipolar plane in the second camera's axes. Dividing by z
        // and by the length of its first two entries makes this a distance in pixels: focal 1000,
        // line (0,1,0) and bearing (0,0.002,1) give an offset of 2 and a squared error of 4.
        const double offset = m_focal * line.dot(m_second[i]);
        return offset * offset / (line.head<2>().squaredNorm() * m_second[i].z() * m_second[i].z());
    }

    // The inliers stay fixed during the refinement, and the test for meeting in front is not
    // repeated here.
    Model refine(const Model& motion, std::span<const Index> inliers) const {
        return minimiseSquares<5>(
            motion, [&](const Model& tried) { return sampsonErrors(tried, inliers); }, moved);
    }

private:
    /// `ray` is the first bearing of match i in the axes of the second camera.
    bool meetInFront(const Model& motion, const Vec3& ray, Index i) const {
        const double cosine = ray.dot(m_second[i]);
        const double alongFirst = motion.translation.dot(ray);
        const double alongSecond = motion.translation.dot(m_second[i]);
        // The depths a and b that bring a * ray + t closest to b * second are (cosine *
        // alongSecond - alongFirst) and (alongSecond - cosine * alongFirst), both over 1 -
        // cosine^2. That divisor is positive, so comparing the numerators gives the signs. For
        // nearly parallel rays the signs are mostly noise, so such a match is accepted first.
        return cosine > m_minParallaxCosine || (cosine * alongSecond > alongFirst && alongSecond > cosine * alongFirst);
    }

    Eigen::VectorXd sampsonErrors(const Model& motion, std::span<const Index> matches) const {
        const Mat3 essential = crossMatrix(motion.translation) * motion.rotation;
        Eigen::VectorXd errors(matches.size());
        for (std::size_t k = 0; k < matches.size(); ++k) {
            const Vec3 first = m_first[matches[k]] / m_first[matches[k]].z();
            const Vec3 second = m_second[matches[k]] / m_second[matches[k]].z();
            const Vec3 inSecond = essential * first;
            const Vec3 inFirst = essential.transpose() * second;
            // The Sampson error keeps its sign, so it passes smoothly through zero for the numeric
            // derivatives. Its unit is the focal length, not the pixel.
            errors[k] =
                second.dot(inSecond) / std::sqrt(inSecond.head<2>().squaredNorm() + inFirst.head<2>().squaredNorm());
        }
        return errors;
    }

    std::vector<Vec3> m_first;
    std::vector<Vec3> m_second;
    // Has to be declared before `m_minParallaxCosine`, whose initialiser reads it.
    double m_focal;
    Chance m_chance;
    double m_minParallaxCosine;
};

} // namespace

std::optional<RansacResult<Pose3>> estimateRelativePose(const IntrinsicBase& firstCamera,
                                                        const IntrinsicBase& secondCamera,
                                                        std::span<const Vec2> firstPixels,
                                                        std::span<const Vec2> secondPixels,
                                                        const RansacOptions& options) {
    const auto* first = dynamic_cast<const Pinhole_Intrinsic*>(&firstCamera);
    const auto* second = dynamic_cast<const Pinhole_Intrinsic*>(&secondCamera);
    if (!first || !second || !hasSupport(firstPixels.size(), EssentialKernel::kSampleSize))
        return std::nullopt;
    auto found = acRansac(EssentialKernel(*first, *second, firstPixels, secondPixels), options);
    if (!found || !hasSupport(found->inliers.size(), EssentialKernel::kSampleSize))
        return std::nullopt;
    return RansacResult<Pose3>{Pose3::fromRotationTranslation(found->model.rotation, found->model.translation),
                               std::move(found->inliers), found->threshold};
}

std::vector<Index> inliersOfRelativePose(const Pose3& secondPose, double threshold,
                                         const Pinhole_Intrinsic& firstCamera, const Pinhole_Intrinsic& secondCamera,
                                         std::span<const Vec2> firstPixels, std::span<const Vec2> secondPixels) {
    const EssentialKernel kernel(firstCamera, secondCamera, firstPixels, secondPixels);
    // The pose must be given in the first camera's frame. Its baseline may have any length but
    // zero, because the length cancels in the error and scales both sides of the test for meeting
    // in front.
    const RelativeMotion motion{secondPose.rotation(), secondPose.translation()};
    std::vector<Index> inliers;
    for (Index i = 0; i < kernel.size(); ++i) {
        if (kernel.squaredError(motion, i) <= threshold * threshold)
            inliers.push_back(i);
    }
    return inliers;
}

} // namespace multiview
