/*
 * Turns the smallest usable sets of bearings into candidate models through OpenGV. Five matches
 * give essential matrices and three bearings of known points give poses; complex or non-finite
 * solutions are dropped, so callers must expect an empty list.
 */
#include "multiview/solvers/minimal_solvers.h"

#include <opengv/absolute_pose/CentralAbsoluteAdapter.hpp>
#include <opengv/absolute_pose/methods.hpp>
#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>

#include <algorithm>

namespace multiview {

namespace {

// Rounding can leave a real solution with a tiny imaginary part: beside a real part of norm 1, one
// of 1e-8 passes and one of 1e-3 does not.
constexpr double kMaxImaginaryShare = 1e-6;

bool allFinite(std::span<const Vec3> vectors) {
    return std::ranges::all_of(vectors, [](const Vec3& vector) { return vector.allFinite(); });
}

} // namespace

std::vector<Mat3> solveFivePoints(const std::array<Vec3, 5>& first, const std::array<Vec3, 5>& second) {
    std::vector<Mat3> essentials;
    if (!allFinite(first) || !allFinite(second))
        return essentials;
    const opengv::bearingVectors_t from(first.begin(), first.end());
    const opengv::bearingVectors_t to(second.begin(), second.end());
    // The adapter keeps references, so both lists must outlive it. Swapping them would transpose
    // the resulting matrices.
    const opengv::relative_pose::CentralRelativeAdapter adapter(to, from);
    for (const opengv::complexEssential_t& solution : opengv::relative_pose::fivept_stewenius(adapter)) {
        if (solution.imag().norm() < kMaxImaginaryShare * solution.real().norm())
            essentials.push_back(solution.real());
    }
    return essentials;
}

std::vector<Pose3> solveThreePoints(const std::array<Vec3, 3>& bearings, const std::array<Vec3, 3>& points) {
    const opengv::bearingVectors_t rays(bearings.begin(), bearings.end());
    const opengv::points_t targets(points.begin(), points.end());
    const opengv::absolute_pose::CentralAbsoluteAdapter adapter(rays, targets);
    std::vector<Pose3> poses;
    for (const opengv::transformation_t& cameraToWorld : opengv::absolute_pose::p3p_kneip(adapter)) {
        // The solution holds the camera's axes and centre in the world; `Pose3` takes the
        // world-to-camera rotation, hence the transpose.
        if (cameraToWorld.allFinite())
            poses.emplace_back(cameraToWorld.leftCols<3>().transpose(), cameraToWorld.col(3));
    }
    return poses;
}

} // namespace multiview
