/*
 * Scatters random points over a mesh in three steps: measure the triangles, decide how many points
 * each one gets, then place them. The counts are summed into offsets, which fix the size of the
 * cloud and give each triangle its own range, so the last step can run in parallel without locks.
 * The generators have fixed seeds, and the counts are drawn in one sequential loop.
 */
#include "mesh/mesh_to_point_cloud_converter.h"

#include "core/progress/approximator.h"

#include <tbb/parallel_for.h>

#include <numeric>
#include <random>

namespace {

/// Each block of triangles has a generator of its own, so that the points do not depend on the threads.
constexpr std::size_t kTrianglesPerBlock = 100;
/// More than any memory holds, and few enough to be counted.
constexpr double kMaxPoints = 1e12;

float draw(std::mt19937& random) {
    return std::uniform_real_distribution<float>(0, 1)(random);
}

std::vector<float> triangleAreas(const MorvaneMesh& mesh) {
    std::vector<float> areas(mesh.triangleCount());
    tbb::parallel_for(std::size_t{0}, areas.size(), [&](std::size_t triangle) {
        const auto [a, b, c] = mesh.triangleCorners(triangle);
        const float area = (b - a).cross(c - a).norm() / 2;
        // One broken triangle would otherwise turn the total area into NaN.
        areas[triangle] = std::isnan(area) ? 0 : area;
    });
    return areas;
}

/// Where the points of each triangle start in the cloud, and where the last end.
std::vector<std::size_t> pointOffsets(const std::vector<float>& areas, const AbstractDensityStrategy& density) {
    // The sum runs in double, as the start value 0.0 sets the type, and is narrowed only at the
    // end.
    const auto totalArea = float(std::accumulate(areas.begin(), areas.end(), 0.0));
    std::mt19937 random;
    std::vector<std::size_t> offsets{0};
    for (const float area : areas) {
        const float expected = density.pointCount(area, totalArea, areas.size());
        // Written as a negation so that a NaN count is refused too.
        if (!(double(offsets.back()) + expected < kMaxPoints))
            throw std::bad_alloc();
        const float whole = std::floor(expected);
        // An expected 2.3 gives two points, and a third when the draw is below 0.3.
        offsets.push_back(offsets.back() + std::size_t(whole) + (expected - whole > draw(random)));
    }
    return offsets;
}

void sampleTriangle(const MorvaneMesh& mesh, std::size_t triangle, std::mt19937& random,
                    std::span<PointXYZRGBL> points) {
    const auto [a, b, c] = mesh.triangleCorners(triangle);
    const TriangleIndices& ids = mesh.triangle(triangle);
    const Eigen::Vector3f scales(mesh.point(ids[0]).scale, mesh.point(ids[1]).scale, mesh.point(ids[2]).scale);
    PointXYZRGBL common{
        .color = mesh.point(ids[0]).color | 0xff000000, .flags = mesh.point(ids[0]).flags, .confidence = 1};
    common.setNormal(triangleNormal(a, b, c));
    for (PointXYZRGBL& point : points) {
        // The square root spreads the points evenly over the area; without it they would crowd
        // near corner `a`. Draws of 0.25 and 0.5 give a reach of 0.5 and the weights 0.5, 0.25 and
        // 0.25, which add up to 1.
        const float reach = std::sqrt(draw(random));
        const float side = draw(random);
        const Eigen::Vector3f weights(1 - reach, reach * (1 - side), reach * side);
        point = common;
        point.setPosition(a + weights[1] * (b - a) + weights[2] * (c - a));
        point.scale = weights.dot(scales);
    }
}

MorvaneCloud::Points samplePoints(const MorvaneMesh& mesh, const std::vector<std::size_t>& offsets,
                                  const Approximator::Base& progress) {
    MorvaneCloud::Points points(offsets.back());
    tbb::parallel_for(std::size_t{0}, mesh.triangleCount(), kTrianglesPerBlock, [&](std::size_t first) {
        progress.checkHalt();
        // The seed depends on the block's first triangle, not on the thread. The added 1 keeps the
        // first block from repeating the sequence that `pointOffsets` drew from the default seed.
        std::mt19937 random(std::mt19937::default_seed + 1 + first);
        for (std::size_t i = first; i < std::min(first + kTrianglesPerBlock, mesh.triangleCount()); ++i)
            sampleTriangle(mesh, i, random, std::span(points).subspan(offsets[i], offsets[i + 1] - offsets[i]));
    });
    return points;
}

} // namespace

MorvanePointCloud::Ptr MeshToPointCloudConverter::convertMeshToPointCloud(Approximator::Proxy* progress) const {
    if (!m_mesh || !m_densityStrategy)
        throw std::runtime_error("Error converting Mesh");
    // Stands in when the caller passes no progress, so the steps below need no null checks.
    Approximator::Root unobserved;
    const auto stepper = (progress ? *progress : unobserved).toStepper(3);
    const auto completeStep = [&] {
        stepper->advance();
        stepper->checkHalt();
    };

    const std::vector<float> areas = triangleAreas(*m_mesh);
    completeStep();
    const std::vector<std::size_t> offsets = pointOffsets(areas, *m_densityStrategy);
    completeStep();
    auto cloud = std::make_shared<MorvanePointCloud>();
    cloud->storedPoints() = samplePoints(*m_mesh, offsets, *stepper);
    completeStep();

    // The points were computed from the mesh's own corner coordinates, so they need its origin.
    cloud->setOrigin(m_mesh->origin());
    cloud->resetHistory();
    cloud->rebuildPointClasses();
    cloud->setHasNormals(true);
    cloud->setName(QString("%1-converted").arg(m_mesh->name()));
    return cloud;
}
