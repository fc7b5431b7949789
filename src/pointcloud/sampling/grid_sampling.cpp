/*
 * Thins a cloud to a regular grid. The usable points are collected first; their extent gives the
 * range of nodes, and a tree over them answers which lie near each node. Blocks of nodes are then
 * sampled independently, each into its own list, and the lists are joined into the result. Nodes
 * without a point nearby leave a gap.
 */
#include "pointcloud/sampling/grid_sampling.h"

#include "core/progress/blocks.h"
#include "pointcloud/point_tree.h"

#include <QCoreApplication>

namespace {

using Tree = PointTree<2>;

constexpr std::size_t kNodesPerBlock = 4096;
constexpr double kMaxNodes = 1e10;

[[noreturn]] void refuseSpacing() {
    throw std::invalid_argument(QCoreApplication::translate("PointCloudGridSampling", "invalid_spacing").toStdString());
}

// Points with a coordinate that is not finite are left out, since they would spoil the extent of
// the grid.
std::vector<std::size_t> collectPoints(const PointCloudGridSampling& options) {
    const auto classes = PointClassFilter::fromSelection(options.classes);
    const auto collect = [&](bool selectedOnly) {
        std::vector<std::size_t> indices;
        for (std::size_t index = 0; index < options.cloud->size(); ++index)
            if (const PointXYZRGBL& point = options.cloud->point(index);
                classes.accepts(point) && (point.isSelected() || !selectedOnly) && point.position().allFinite())
                indices.push_back(index);
        return indices;
    };
    std::vector<std::size_t> indices = collect(true);
    // The fallback also applies when points are selected but none of them is in an accepted class.
    if (indices.empty() && options.wholeCloudWithoutSelection)
        return collect(false);
    return indices;
}

/// The world multiples of the spacing that some point may be near to.
class Nodes {
public:
    Nodes(const PointSubset& points, const PointCloudGridSampling& options)
        : m_origin(options.cloud->origin().head<2>()), m_spacing(options.gridCellSize) {
        Eigen::AlignedBox2d extent;
        for (std::size_t i = 0; i < points.size(); ++i)
            extent.extend(m_origin.matrix() + Eigen::Vector2d(points[i].x, points[i].y));
        // Nodes are counted from the world's zero, not from the cloud's corner, so that
        // neighbouring clouds share one grid. For x from 12 to 31, spacing 5 and radius 0.15, the
        // first multiple is ceil(2.37) = 3 and the last floor(6.23) = 6: four columns, at 15, 20,
        // 25 and 30. A cloud that lies between two multiples gives a count of 0 and no nodes.
        m_first = ((extent.min().array() - options.interpolationRadius) / m_spacing).ceil();
        const Eigen::Array2d counts =
            ((extent.max().array() + options.interpolationRadius) / m_spacing).floor() - m_first + 1;
        // Checked as doubles, before the conversion to integers could overflow, and negated so
        // that NaN is refused too.
        if (!(counts.prod() <= kMaxNodes))
            refuseSpacing();
        m_columns = static_cast<std::size_t>(counts.x());
        m_size = static_cast<std::size_t>(counts.prod());
    }

    std::size_t size() const { return m_size; }

    /// In the cloud's frame.
    Eigen::Vector3f operator[](std::size_t node) const {
        // The column runs fastest: with four columns, node 6 is column 2 of row 1. The origin is
        // subtracted in double precision, because large world coordinates would lose digits as
        // floats.
        const Eigen::Array2d place =
            (m_first + Eigen::Array2d(node % m_columns, node / m_columns)) * m_spacing - m_origin;
        return Eigen::Vector3d(place.x(), place.y(), 0).cast<float>();
    }

private:
    Eigen::Array2d m_origin;
    double m_spacing;
    Eigen::Array2d m_first;
    std::size_t m_columns;
    std::size_t m_size;
};

// Keeps the point's own place instead of moving it to the node. Of equally low points the last one
// visited wins. If the radius exceeds half the spacing, neighbouring nodes may copy the same
// point.
std::optional<PointXYZRGBL> lowestNear(const Tree& tree, const Eigen::Vector3f& node, double radius) {
    std::optional<PointXYZRGBL> lowest;
    tree.forEachWithin(node, radius, [&](const PointXYZRGBL& point) {
        if (!lowest || point.z <= lowest->z)
            lowest = {
                .x = point.x, .y = point.y, .z = point.z, .color = qRgb(point.red(), point.green(), point.blue())};
    });
    return lowest;
}

std::optional<PointXYZRGBL> meanNear(const Tree& tree, const Eigen::Vector3f& node, double radius) {
    Eigen::Vector4d sums = Eigen::Vector4d::Zero();
    double count = 0;
    tree.forEachWithin(node, radius, [&](const PointXYZRGBL& point) {
        sums += Eigen::Vector4d(point.red(), point.green(), point.blue(), point.z);
        ++count;
    });
    if (count == 0)
        return std::nullopt;
    // The cast cuts off the fraction: reds of 10 and 11 give 10.
    const Eigen::Vector3i color = (sums.head<3>() / count).cast<int>();
    return PointXYZRGBL{.x = node.x(),
                        .y = node.y(),
                        .z = static_cast<float>(sums[3] / count),
                        .color = qRgb(color[0], color[1], color[2])};
}

} // namespace

MorvanePointCloud::Ptr PointCloudGridSampling::generatePoints(Approximator::Proxy* progress) const {
    // The sum is finite only if both are, and NaN fails the comparisons, so one condition covers
    // each bad value.
    if (!(gridCellSize > 0 && interpolationRadius > 0 && std::isfinite(gridCellSize + interpolationRadius)))
        refuseSpacing();
    const auto result = std::make_shared<MorvanePointCloud>();
    result->setName(cloud->name());
    result->setOrigin(cloud->origin());
    const std::vector<std::size_t> indices = collectPoints(*this);
    // Must return before `Nodes` is made, as no points give no extent.
    if (indices.empty())
        return result;

    const PointSubset points(*cloud, indices);
    const Nodes nodes(points, *this);
    const Tree tree(points);
    const auto pointAt = lowestPointSelection ? lowestNear : meanNear;
    const auto sampleBlock = [&](std::size_t first, std::size_t last) {
        MorvaneCloud::Points made;
        for (std::size_t node = first; node < last; ++node)
            if (const auto point = pointAt(tree, nodes[node], interpolationRadius))
                made.push_back(*point);
        return made;
    };
    const Approximator::OptionalStepper stepper(progress, nodes.size());
    for (const MorvaneCloud::Points& block : mapBlocks(nodes.size(), kNodesPerBlock, *stepper, sampleBlock))
        result->storedPoints().insert(result->storedPoints().end(), block.begin(), block.end());
    result->resetHistory();
    return result;
}
