/*
 * Prepares the input of a dense reconstruction from known geometry, runs it, and measures its
 * output against the same geometry. The photographs and landmarks come from the flight's true
 * cameras, so the cloud can be judged apart from errors of orientation. The comparison looks up
 * the true surface straight above or below each cloud point, and separately walks a grid over the
 * ground to find how much of it was filled.
 */
#include "support/dense/oriented_flight.h"

#include "dense/cloud/dense_reconstruction_stereo.h"
#include "dense/depthmaps/depthmap_calculation_algorithm.h"
#include "support/common/environment.h"
#include "support/true_images/true_images.h"

#include <QtMath>

namespace support {
namespace {

using Eigen::Vector2d;
using Eigen::Vector3d;

constexpr double kHalfSide = 40;

Vector3d surfaceAt(const Vector2d& position) {
    return {position.x(), position.y(), site::surfaceHeight(position)};
}

Vector3d normalAt(const Vector2d& position) {
    // Forward differences over 1 mm. East crossed with north points up, so distances above the
    // surface come out positive.
    constexpr double kStep = 1e-3;
    const Vector3d point = surfaceAt(position);
    const Vector3d east = surfaceAt(position + Vector2d(kStep, 0)) - point;
    return east.cross(surfaceAt(position + Vector2d(0, kStep)) - point).normalized();
}

void forEachSurfacePoint(double spacing, const std::function<void(const Vector3d&)>& visit) {
    for (double y = -kHalfSide; y < kHalfSide; y += spacing)
        for (double x = -kHalfSide; x < kHalfSide; x += spacing)
            visit(surfaceAt(site::origin().head<2>() + Vector2d(x, y)));
}

void addLandmarks(const Flight& flight, Bundle& bundle) {
    // A 3 m step over the 80 m square gives 27 * 27 = 729 candidates.
    forEachSurfacePoint(3, [&](const Vector3d& point) {
        BundleLandmark landmark{.position = point};
        for (std::size_t i = 0; i < flight.cameras().size(); ++i)
            if (flight.cameras()[i].sees(point))
                landmark.observations[trueViewId(i)].position = *flight.cameras()[i].project(point);
        // A single view fixes no depth, so such a point is dropped. The id is the count so far.
        if (landmark.observations.size() >= 2)
            bundle.landmarks.emplace(bundle.landmarks.size(), landmark);
    });
}

double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Takes an element without interpolating: a share of 0.5 of five values picks index 2. An
    // empty list, or a share of 1, makes at() throw.
    return values.at(std::size_t(share * double(values.size())));
}

double coverOf(const MorvaneCloud& cloud, const Flight& flight, double cellSize) {
    const auto cellOf = [&](const Vector3d& point) {
        const Vector3d offset = (point - site::origin()) / cellSize;
        // Cloud and ground must use the same rounding, or their cells would not match. With cells
        // of 0.16 m, an offset of 0.25 m is 1.56 and falls in cell 2.
        return std::pair(std::lround(offset.x()), std::lround(offset.y()));
    };
    std::set<std::pair<long, long>> filled;
    for (std::size_t i = 0; i < cloud.size(); ++i)
        filled.insert(cellOf(cloud.worldPosition(i)));
    double seen = 0;
    double covered = 0;
    forEachSurfacePoint(1, [&](const Vector3d& point) {
        if (std::ranges::count_if(flight.cameras(), [&](const TrueCamera& camera) { return camera.sees(point); }) < 6)
            return;
        seen += 1;
        covered += filled.contains(cellOf(point));
    });
    return covered / seen;
}

} // namespace

MorvaneImageSet::Ptr orientedFlight(const Flight& flight, const QString& baseFolder) {
    const QDir base(baseFolder);
    base.mkpath("photos");
    base.mkpath("../outside");
    const QString rendered = flight.cachedFolder() + "/photos/";
    QStringList files;
    for (const TrueCamera& camera : flight.cameras()) {
        files << base.filePath((files.size() % 2 == 0 ? "photos/" : "../outside/") + camera.fileName);
        writeBytes(files.back(), fileBytes(rendered + camera.fileName));
    }
    const MorvaneImageSet::Ptr images = trueImageSet(flight, baseFolder, files);
    addLandmarks(flight, *images->bundle());
    return images;
}

MorvanePointCloud::Ptr reconstructWithStereo(const MorvaneImageSet::Ptr& images, int level) {
    const auto options = std::make_shared<DenseReconstructionOptionsStereo>(level);
    Approximator::Root progress;
    const auto parts = progress.main(2);
    DepthmapCalculationAlgorithm depthMaps(images, options);
    depthMaps.run(parts->part(0));
    DenseReconstructionStereo backEnd(images, options);
    // The back end works on the workspace of the depth maps, so their run() must come first.
    backEnd.setWorkspace(depthMaps.workspace());
    return backEnd.run(parts->part(1));
}

SurfaceErrors compareWithSite(const MorvaneCloud& cloud, const Flight& flight, double footprint) {
    std::vector<double> distances, near, angles, colours;
    for (std::size_t i = 0; i < cloud.size(); ++i) {
        const PointXYZRGBL& point = cloud.point(i);
        const Vector2d plan = cloud.worldPosition(i).head<2>();
        const Vector3d normal = normalAt(plan);
        // The vertical gap times the cosine of the slope: 0.2 m above a 45 degree slope is 0.14 m,
        // or 3.5 footprints of 0.04 m.
        const double distance = normal.dot(cloud.worldPosition(i) - surfaceAt(plan)) / footprint;
        distances.push_back(std::abs(distance));
        if (std::abs(distance) < 2)
            near.push_back(distance);
        // Rounding can push the product just past 1, where acos gives NaN, and NaN would upset the
        // sort in quantile.
        angles.push_back(
            qRadiansToDegrees(std::acos(std::clamp(normal.dot(point.normal().cast<double>()), -1.0, 1.0))));
        const Eigen::Vector3f colour = Eigen::Vector3i(point.red(), point.green(), point.blue()).cast<float>();
        colours.push_back((colour - site::colorAt(plan, footprint)).cwiseAbs().mean());
    }
    return {.median = quantile(distances, 0.5),
            .percentile95 = quantile(distances, 0.95),
            .meanSigned = std::accumulate(near.begin(), near.end(), 0.0) / double(near.size()),
            .medianNormalDegrees = quantile(angles, 0.5),
            .medianColour = quantile(colours, 0.5),
            .cover = coverOf(cloud, flight, 4 * footprint)};
}

} // namespace support
