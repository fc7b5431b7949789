/*
 * Collects points known both in the scene and in the project, fits the similarity between them,
 * and measures what a placement leaves over. add() fills both vectors together, so an index means
 * the same point in each. fit() may find nothing, while the two measures take the mean of the
 * points and need at least one pair.
 */
#include "orientation/georeferencing/point_pairs.h"

#include "geometry/fitting/similarity_fit.h"
#include "multiview/solvers/similarity_estimation.h"

namespace {

/// Points in a band narrower than this share of its length leave the turn about it to their errors.
constexpr double kMinWidthInLengths = 0.002;

// Maps the points without a copy: the result is valid only while `points` lives unchanged, and
// front() needs at least one point.
Eigen::Map<const Eigen::Matrix3Xd> columnsOf(const std::vector<Eigen::Vector3d>& points) {
    return {points.front().data(), 3, std::ssize(points)};
}

} // namespace

void PointPairs::add(const Eigen::Vector3d& inScene, const Eigen::Vector3d& inProject) {
    scene.push_back(inScene);
    project.push_back(inProject);
}

void PointPairs::addGcps(const GcpRecords& records, const GcpPriors& priors, bool includeValidation) {
    for (const auto& [id, point] : records) {
        const BundleGroundControlPointPrior& prior = priors.at(id);
        if (isLocated(point) && (includeValidation || !prior.control))
            add(point.position, prior.position);
    }
}

void PointPairs::addTelemetry(const Bundle& bundle, const View& view) {
    const auto pose = bundle.poses.find(view.id_pose);
    const auto prior = bundle.poses_prior.find(view.id_pose);
    if (pose != bundle.poses.end() && prior != bundle.poses_prior.end())
        add(pose->second.center(), prior->second.center());
}

std::optional<multiview::Similarity3> PointPairs::fit() const {
    return multiview::fitSimilarity(scene, project, kMinWidthInLengths);
}

double PointPairs::relativeMisfit(const multiview::Similarity3& similarity) const {
    const Eigen::Vector3d centroid = columnsOf(project).rowwise().mean();
    double misfit = 0, spread = 0;
    for (std::size_t i = 0; i < size(); ++i) {
        misfit += (project[i] - similarity(scene[i])).squaredNorm();
        spread += (project[i] - centroid).squaredNorm();
    }
    // Both sums run over the same points, so their count cancels: sums of 4 and 400 give 0.1. The
    // points must not all coincide, or the spread is zero.
    return std::sqrt(misfit / spread);
}

Eigen::Vector3d meanOffset(const PointPairs& placing, const PointPairs& checked) {
    const Eigen::Affine3d placement = Find3DAffineTransform(columnsOf(placing.scene), columnsOf(placing.project));
    // An affine map takes a centroid to the centroid of the mapped points, so placing this one
    // point is enough.
    const Eigen::Vector3d sceneCentroid = columnsOf(checked.scene).rowwise().mean();
    return columnsOf(checked.project).rowwise().mean() - placement * sceneCentroid;
}
