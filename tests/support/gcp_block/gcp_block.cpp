/*
 * Builds a photo block in map coordinates, derives the control points and their pixels from it,
 * and then moves the scene into another frame. That order matters: placeGcp() and the projections
 * need cameras and landmarks that are still on the map. startJob() hands the finished block to an
 * orientation job, and handHeldErrors() makes survey errors that a test can add to the points.
 */
#include "support/gcp_block/gcp_block.h"

#include "multiview/solvers/similarity_estimation.h"
#include "orientation/georeferencing/oriented_view.h"
#include "sfm/bundle/scene_conversion.h"

#include <random>

namespace support {
namespace {

using multiview::Vec2;
using multiview::Vec3;

void fillScene(const multiview::sfm::SfM_Data& truth, const Vec3& gpsOffset, Bundle& bundle) {
    const multiview::IntrinsicBase& camera = *truth.intrinsics.at(0);
    bundle.intrinsics_prior[0].camera = Pinhole::create(camera.typeId(), {4000, 3000}, camera.parameters());
    bundle.intrinsics_prior[0].camera->makeIntrinsic();
    for (const auto& [id, pose] : truth.poses) {
        bundle.views[id] = {QString("photos/IMG.%1.JPG").arg(id), id, id, 0};
        // Each prior is off by the same offset, so the telemetry is shifted as a whole but keeps
        // its shape.
        bundle.poses_prior[id] = {.position = pose.center() + gpsOffset, .position_precision = {3, 3, 5}};
    }
    MorvaneIfaceSfmCommon::SfmDataToBundle(truth, bundle);
}

/// A little beside the landmark that is nearest to the `index`-th point of a spiral over the flight.
Vec3 placeGcp(const Bundle& bundle, int index, int count) {
    Eigen::AlignedBox2d flight;
    for (const auto& [id, pose] : bundle.poses)
        flight.extend(pose.center().head<2>());
    // With 7 points the radius goes from 0.7 at index 0 to 0.26 at index 6; the root spreads them
    // evenly over the area. It is a share of the full width, so the first points aim outside the
    // box of camera centres. Steps of 2.4 radians, close to the golden angle, keep the points out
    // of line.
    const double radius = 0.7 * std::sqrt(1 - double(index) / count), angle = 2.4 * index;
    const Vec2 wanted = flight.center() + radius * flight.sizes().cwiseProduct(Vec2(std::cos(angle), std::sin(angle)));
    const auto distance = [&](const auto& entry) { return (entry.second.position.template head<2>() - wanted).norm(); };
    // Needs at least one landmark. The height is the landmark's own, so the point stays at the
    // level of the ground there.
    return std::ranges::min_element(bundle.landmarks, {}, distance)->second.position + Vec3(0.2, 0.1, 0);
}

} // namespace

GcpBlock::GcpBlock(int gcpCount, BlockOptions options, const Vec3& gpsOffset) {
    options.origin = kMapOrigin;
    Bundle& bundle = *images->bundle();
    fillScene(SyntheticBlock(options).truth, gpsOffset, bundle);
    images->syncMetadataWithViews();

    // Seeded by default, so each run draws the same noise. The braces below fix the order of the
    // draws, x before y.
    std::mt19937 random;
    std::normal_distribution noise(0.0, 0.3);
    for (int index = 0; index < gcpCount; ++index) {
        gcps.push_back({placeGcp(bundle, index, gcpCount), QString("P%1").arg(index)});
        Bundle::ById<QPointF>& pixels = marks.emplace_back();
        // A view that does not see the point gets no entry, so the number of marks differs between
        // points.
        for (const auto& [id, view] : bundle.views)
            if (const auto pixel = OrientedView(bundle, id).pixelOf(gcps.back().position))
                pixels[id] = {pixel->x() + noise(random), pixel->y() + noise(random)};
    }
    // Cameras and landmarks move together, which leaves the projections as they were, so `marks`
    // stay valid. `gcps` keep their map coordinates.
    bundle.applySimilarity({Eigen::AngleAxisd(2, Vec3(1, 2, 3).normalized()).matrix(), kMapOrigin}, 0.05);
}

// `markedCount` must not exceed the number of points, since `marks` is indexed without a check.
// Unmarked points are still given to the job.
std::unique_ptr<MorOrientation> GcpBlock::startJob(std::size_t markedCount, bool local) const {
    auto job = std::make_unique<MorOrientation>(images);
    job->setGroundControlPoints(gcps, local);
    for (std::size_t gcpId = 0; gcpId < markedCount; ++gcpId)
        for (const auto& [viewId, pixel] : marks[gcpId])
            job->setObservation(gcpId, viewId, pixel);
    return job;
}

std::vector<Vec3> handHeldErrors(const std::vector<Vec3>& truth, const std::vector<double>& lengths) {
    constexpr int kTurns = 50;
    std::vector<Vec3> errors;
    for (std::size_t id = 0; id < lengths.size(); ++id) {
        const Eigen::AngleAxisd direction(2.4 * double(id), Vec3::UnitZ());
        errors.push_back(lengths[id] * (direction * Vec3(1, 0, 0.3 * std::cos(double(id)))).normalized());
    }
    // Each turn removes what the best similarity explains and stretches the rest back to the
    // wanted length. Stretching disturbs the fit a little, hence the repetition; it comes last, so
    // the lengths are met. At least three points are needed: a similarity fits two exactly, and
    // the division would be by zero.
    for (int turn = 0; turn < kTurns; ++turn) {
        std::vector<Vec3> surveyed;
        for (std::size_t id = 0; id < errors.size(); ++id)
            surveyed.push_back(truth[id] + errors[id]);
        const multiview::Similarity3 placement = multiview::fitSimilarity(truth, surveyed, 0).value();
        for (std::size_t id = 0; id < errors.size(); ++id)
            errors[id] =
                lengths[id] / (surveyed[id] - placement(truth[id])).norm() * (surveyed[id] - placement(truth[id]));
    }
    return errors;
}

} // namespace support
