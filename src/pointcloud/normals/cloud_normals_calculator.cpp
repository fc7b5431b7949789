/*
 * Fits a plane around each point for the direction of its normal, then settles which of the two
 * sides it faces. The sides are passed along a spanning forest of neighbouring points, either over
 * the whole cloud or over a sample that the remaining points then follow. `run` checks the cloud
 * before anything is written, since the later steps rely on enough finite points that span a
 * plane. Fitting has to precede orienting, which only compares and flips existing normals.
 */
#include "pointcloud/normals/cloud_normals_calculator.h"

#include "core/platform/system.h"
#include "core/progress/blocks.h"
#include "geometry/fitting/plane_fit.h"
#include "pointcloud/normals/normal_orientation.h"
#include "pointcloud/point_tree.h"
#include "project/cloud/for_each_point.h"

#include <Eigen/Eigenvalues>
#include <QCoreApplication>
#include <QLocale>
#include <QVarLengthArray>

#include <numeric>

namespace {

using Tree = PointTree<3>;

constexpr std::size_t kPointsPerBlock = 4096;
constexpr std::size_t kPlanePoints = CloudNormalsCalculator::kPlanePoints;
/// A cloud whose width, against its length, is below this is a line: floats would make up the planes of its points.
constexpr double kLeastWidthPerLength = 1e-5;
/// The neighbours are found by squared distances in floats, and these overflow for points farther apart on one axis.
constexpr double kLargestSpan = 1e19;

/// In the user's language, naming the cloud.
std::runtime_error refusal(const MorvaneCloud& cloud, const char* key) {
    return std::runtime_error(
        QCoreApplication::translate("CloudNormalsCalculator", key).arg(cloud.name()).toStdString());
}

void flipNormal(PointXYZRGBL& point) {
    point.setNormal(-point.normal());
}

/// Calls `visit(position)` for every point of the tree, from several threads.
template <class Visit>
void forEachPosition(const Tree& tree, Approximator::Proxy& progress, Visit visit) {
    // The blocks follow the tree's spatial order, so points handled together share most of their
    // neighbours in memory. Since several threads call `visit`, it may write only to what belongs
    // to its own position.
    const auto order = tree.spatialOrder();
    forEachBlock(
        order.size(), kPointsPerBlock, *progress.stepper(order.size()),
        [&](std::size_t first, std::size_t last) { std::ranges::for_each(order.subspan(first, last - first), visit); });
}

/// None where no residual of the fit is finite: never for the points that `checkCloud` lets through.
std::optional<Eigen::Vector3f> fittedNormal(const Tree& tree, const Eigen::Vector3f& place) {
    std::array<Tree::Position, kPlanePoints> nearest{};
    std::array<float, kPlanePoints> distances;
    tree.nearest(place, nearest, distances);
    std::array<Eigen::Vector3d, kPlanePoints> offsets;
    // Offsets from the point keep the numbers small for the fit, and moving the origin does not
    // change the plane's normal. The point itself is among its 20 nearest.
    for (std::size_t i = 0; i < kPlanePoints; ++i)
        offsets[i] = (tree.points()[nearest[i]].position() - place).cast<double>();
    const auto fit = fitPlaneRobust(offsets);
    if (!fit)
        return std::nullopt;
    return fit->plane.normal().cast<float>();
}

void fitNormals(MorvaneCloud& cloud, const Tree& all, Approximator::Proxy& progress) {
    // The tree holds the whole cloud, so its positions serve directly as cloud indices.
    forEachPosition(all, progress, [&](std::size_t index) {
        const auto normal = fittedNormal(all, cloud.point(index).position());
        if (!normal)
            throw refusal(cloud, "points_too_far_apart_for_normals");
        cloud.point(index).setNormal(*normal);
    });
}

NeighbourGraph linkNeighbours(const Tree& tree, int neighbourhoodSize, Approximator::Proxy& progress) {
    // The count includes the point itself, so a size of 7 gives 6 edges per point. It is raised to
    // at least 1, which gives no edges, and limited to the points there are: a sample of 3 gives 2
    // edges.
    const std::size_t count = std::min<std::size_t>(std::max(neighbourhoodSize, 1), tree.points().size());
    NeighbourGraph graph(tree.points().size(), count - 1);
    forEachPosition(tree, progress, [&](std::size_t position) {
        QVarLengthArray<Tree::Position, 32> nearest(static_cast<int>(count));
        QVarLengthArray<float, 32> distances(static_cast<int>(count));
        tree.nearest(tree.points()[position].position(), nearest, distances);
        std::copy(nearest.begin() + 1, nearest.end(), graph.neighboursOf(position).begin());
    });
    return graph;
}

void orientAlong(MorvaneCloud& cloud, const PointSubset& points, NeighbourGraph graph, Approximator::Proxy& progress) {
    // All flips are decided from the unturned normals before the first is applied. They are
    // numbered by position in the subset, hence the way back through `cloudIndex`.
    const std::vector<std::uint8_t> flips = flipsAlongSpanningForest(points, std::move(graph), progress);
    for (std::size_t position = 0; position < points.size(); ++position)
        if (flips[position])
            flipNormal(cloud.point(points.cloudIndex(position)));
}

void alignOthers(MorvaneCloud& cloud, const Tree& all, const Tree& chosen, Approximator::Proxy& progress) {
    // Filled on one thread, because neighbouring flags share a byte; the threads below only read
    // it.
    std::vector<bool> isChosen(cloud.size());
    for (std::size_t position = 0; position < chosen.points().size(); ++position)
        isChosen[chosen.points().cloudIndex(position)] = true;
    forEachPosition(all, progress, [&](std::size_t index) {
        if (isChosen[index])
            return;
        PointXYZRGBL& point = cloud.point(index);
        const auto nearest = chosen.nearestWithin(point.position());
        // Opposite normals have a negative product and are flipped; perpendicular ones, with 0,
        // stay. The chosen normals must have their final sides by now, and they are skipped above
        // so that they remain a fixed reference.
        if (nearest && point.normal().dot(chosen.points()[*nearest].normal()) < 0)
            flipNormal(point);
    });
}

void fitAndOrientAll(MorvaneCloud& cloud, int neighbourhoodSize, Approximator::Proxy& progress) {
    const auto parts = progress.main({0.6, 0.2, 0.2});
    // Kept apart from the tree, because the orientation still needs the points when the tree has
    // been released.
    const PointSubset points(cloud);
    auto tree = std::make_unique<Tree>(points);
    fitNormals(cloud, *tree, parts->part(0));
    NeighbourGraph graph = linkNeighbours(*tree, neighbourhoodSize, parts->part(1));
    tree.reset(); // With the forest it would take more memory than the cloud.
    releaseFreedMemory();
    orientAlong(cloud, points, std::move(graph), parts->part(2));
}

void fitAndOrientBySample(MorvaneCloud& cloud, std::span<const std::size_t> sample, int neighbourhoodSize,
                          Approximator::Proxy& progress) {
    const Tree all{PointSubset(cloud)};
    // Without chosen points there is no side to pass on, so the fitted normals stay as they are.
    if (sample.empty())
        return fitNormals(cloud, all, progress);
    const auto parts = progress.main({0.7, 0.05, 0.05, 0.2});
    fitNormals(cloud, all, parts->part(0));
    // Graph and forest cover the sample alone, so their memory grows with the sample and not with
    // the cloud.
    const Tree chosen({cloud, sample});
    orientAlong(cloud, chosen.points(), linkNeighbours(chosen, neighbourhoodSize, parts->part(1)), parts->part(2));
    alignOthers(cloud, all, chosen, parts->part(3));
}

/// Whether the points spread across a plane, and not only along a line or at one place.
bool spansPlane(const MorvaneCloud& cloud) {
    // Measured from the first point, so that large coordinates do not use up the digits that the
    // small differences need.
    const Eigen::Vector3d start = cloud.point(0).position().cast<double>();
    Eigen::Vector3d sum = Eigen::Vector3d::Zero();
    Eigen::Matrix3d products = Eigen::Matrix3d::Zero();
    for (const PointXYZRGBL& point : cloud) {
        const Eigen::Vector3d offset = point.position().cast<double>() - start;
        sum += offset;
        products.noalias() += offset * offset.transpose();
    }
    const double count = static_cast<double>(cloud.size());
    // Subtracting the sums' share moves the origin to the mean, which saves a second pass over the
    // points.
    const Eigen::Matrix3d scatter = products - sum * sum.transpose() / count;
    const Eigen::Vector3d spreads = Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d>(scatter).eigenvalues();
    // The eigenvalues come in ascending order and are squared lengths, so the ratio is squared
    // too: a largest of 1e4 needs a middle one above 1e-6. Points all at one place give 0 > 0 and
    // fail.
    return spreads[1] > kLeastWidthPerLength * kLeastWidthPerLength * spreads[2];
}

/// Whether the distances between the points can be measured in floats.
bool isWithinReach(const MorvaneCloud& cloud) {
    Eigen::Vector3f least = cloud.point(0).position(), most = least;
    for (const PointXYZRGBL& point : cloud) {
        least = least.cwiseMin(point.position());
        most = most.cwiseMax(point.position());
    }
    // Subtracted in doubles, as the difference of two floats could itself overflow. At the limit,
    // three squared axes add up to 3e38, just below the largest float of about 3.4e38.
    return ((most.cast<double>() - least.cast<double>()).array() < kLargestSpan).all();
}

void turnUpwards(MorvaneCloud& cloud) {
    const auto addZ = [](double sum, const PointXYZRGBL& point) { return sum + point.nz; };
    // Flipping all normals together keeps the agreement between neighbours. A sum of exactly 0
    // changes nothing.
    if (std::accumulate(cloud.begin(), cloud.end(), 0.0, addZ) < 0)
        forEachPoint(cloud.shownPoints(), flipNormal);
}

} // namespace

void CloudNormalsCalculator::checkCloud(const MorvaneCloud* cloud) {
    if (!cloud)
        throw std::runtime_error("No cloud selected in algorithm");
    // The size is tested first because the later checks read point 0, and finiteness before the
    // spread, which a single NaN would make meaningless.
    if (cloud->size() < kPlanePoints)
        throw std::runtime_error(
            QCoreApplication::translate("CloudNormalsCalculator", "too_few_points_for_normals")
                .arg(cloud->name(), QLocale().toString(qulonglong(cloud->size())), QString::number(kPlanePoints))
                .toStdString());
    if (!std::ranges::all_of(*cloud, [](const PointXYZRGBL& point) { return point.position().allFinite(); }) ||
        !spansPlane(*cloud))
        throw refusal(*cloud, "no_plane_for_normals");
    if (!isWithinReach(*cloud))
        throw refusal(*cloud, "points_too_far_apart_for_normals");
}

void CloudNormalsCalculator::run(Approximator::Proxy* progress) const {
    checkCloud(m_cloud);
    // Comes after `checkCloud`, as it needs a cloud, and before any normal is changed.
    if (m_pointIndices && std::ranges::any_of(*m_pointIndices, [this](std::size_t i) { return i >= m_cloud->size(); }))
        throw std::out_of_range("Point index out of range");

    // Takes the place of a missing progress, so that the steps need no test for null.
    Approximator::Root unobserved;
    Approximator::Proxy& proxy = progress ? *progress : unobserved;
    proxy.checkHalt();
    if (m_pointIndices)
        fitAndOrientBySample(*m_cloud, *m_pointIndices, m_neighbourhoodSize, proxy);
    else
        fitAndOrientAll(*m_cloud, m_neighbourhoodSize, proxy);
    turnUpwards(*m_cloud);
    // The flag is set only once all normals are final, and the signal comes last so that its
    // receivers find both in place.
    m_cloud->setHasNormals(true);
    Q_EMIT m_cloud->cloudModelChanged(MorvaneCloud::Normals);
}

void invertNormals(MorvaneCloud& cloud) {
    if (!cloud.hasNormals())
        return;
    forEachPoint(cloud.shownPoints(), flipNormal);
    Q_EMIT cloud.cloudModelChanged(MorvaneCloud::Normals);
}
