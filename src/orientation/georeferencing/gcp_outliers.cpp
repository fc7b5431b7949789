/*
 * Tests the marks of each point against a consensus found by random sampling: pairs of rays
 * propose positions, and the one that the most rays meet decides which marks are outliers. The
 * search changes nothing; disabling is a separate step that edits the records and then renews the
 * positions.
 */
#include "orientation/georeferencing/gcp_outliers.h"

#include "core/log.h"
#include "multiview/robust/random_sampler.h"
#include "multiview/solvers/triangulation.h"
#include "orientation/georeferencing/oriented_view.h"
#include "sfm/bundle/bundle_operations.h"

#include <QtMath>

using namespace multiview;

namespace {

constexpr double kMaxAngle = qDegreesToRadians(0.3);
constexpr double kFailureProbability = 1e-5;
constexpr double kSamplesWithoutConsensus = 100;
constexpr double kMaxSamples = 4096;

struct Ray {
    Pose3 pose; ///< At the instant of the pixel's exposure.
    Vec3 bearing;

    // Compares cosines, so the greater value is the smaller angle. This needs a bearing of unit
    // length; a point on the opposite side of the camera has a negative cosine and fails.
    bool meets(const Vec3& point) const { return bearing.dot(pose.apply(point).normalized()) > std::cos(kMaxAngle); }
};

/// The point that the most rays meet; nothing when no sampled pair gives one that any ray meets.
std::optional<Vec3> robustTriangulate(const std::vector<Ray>& rays) {
    RandomSampler sampler(rays.size());
    std::optional<Vec3> best;
    std::ptrdiff_t bestCount = 0;
    double limit = kSamplesWithoutConsensus;
    for (int sample = 0; sample < std::min(limit, kMaxSamples); ++sample) {
        const auto pair = sampler.draw(2);
        const Ray &first = rays[pair[0]], &second = rays[pair[1]];
        const auto point = triangulateTwoViews(first.pose, first.bearing, second.pose, second.bearing);
        if (!point)
            continue;
        const auto count = std::ranges::count_if(rays, [&](const Ray& ray) { return ray.meets(*point); });
        if (count <= bestCount)
            continue;
        best = point;
        bestCount = count;
        // The limit can end below or above its starting value. If 4 of 5 rays agree, a pair counts
        // as good with a chance of 0.64, and about a dozen draws suffice; if 2 of 10 do, the
        // chance is 0.04 and it takes about 280. `kMaxSamples` caps what still smaller shares
        // would ask for.
        limit = samplesNeeded(double(count) / double(rays.size()), 2, 1 - kFailureProbability);
    }
    return best;
}

} // namespace

OutlierObservations findOutlierObservations(const Bundle& bundle, const GcpRecords& records) {
    OutlierObservations outliers;
    for (const auto& [gcpId, point] : records) {
        const std::vector<std::uint64_t> viewIds = usableViews(bundle, point);
        if (viewIds.size() < 2)
            continue;
        std::vector<Ray> rays;
        for (const std::uint64_t viewId : viewIds) {
            const OrientedView view(bundle, viewId);
            const Vec2& pixel = point.observations.at(viewId).position;
            rays.push_back({view.poseAtPixel(pixel), view.camera.bearing(pixel)});
        }
        const std::optional<Vec3> consensus = robustTriangulate(rays);
        // `rays` and `viewIds` run in parallel, so the index of a ray gives its view, and the ids
        // stay ascending.
        for (std::size_t i = 0; i < rays.size(); ++i)
            if (!consensus || !rays[i].meets(*consensus))
                outliers[gcpId].push_back(viewIds[i]);
    }
    return outliers;
}

void disableObservations(const Bundle& bundle, const GcpPriors& priors, const OutlierObservations& outliers,
                         GcpRecords& records) {
    for (const auto& [gcpId, viewIds] : outliers) {
        BundleGroundControlPoint& point = records.at(gcpId);
        for (const std::uint64_t viewId : viewIds) {
            logOut() << "disabling GCP " << priors.at(gcpId).name.toStdString() << " on image "
                     << bundle.views.at(viewId).image_path.toStdString() << '\n';
            point.observations.at(viewId).enabled = false;
        }
        // Waits until all outliers of the point are disabled, so that none of them still pulls the
        // new position.
        triangulateGcp(bundle, point);
    }
}
