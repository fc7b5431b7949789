/*
 * Builds for each view a frustum from its camera and pose prior, reaching about as far as the
 * ground, and keeps the pairs whose frusta intersect. A view for which none can be built is kept
 * with every other, so missing telemetry costs matching time rather than pairs.
 */
#include "orientation/pairs/telemetry_pair_selector.h"

#include "geometry/primitives/frustum.h"
#include "image/camera/pinhole.h"
#include "orientation/features/feature_store.h"
#include "project/images/image_set.h"

#include <stdexcept>

namespace {

constexpr double kMaxDepthInHeights = 2;
constexpr double kNearShare = 0.05;

std::optional<Frustum> frustumOf(const Bundle& bundle, const View& view, double flyHeight) {
    const auto found = bundle.poses_prior.find(view.id_pose);
    if (found == bundle.poses_prior.end())
        return std::nullopt;
    const BundlePosePrior& prior = found->second;
    const auto model = bundle.cameraModel(view.id_intrinsic);
    if (!model)
        throw std::out_of_range("A view has no camera model");
    const auto* camera = dynamic_cast<const Pinhole*>(model.get());
    // The prior's own height wins over the fly height; where that is left at 0 as well, the test
    // below gives no frustum.
    const double height = prior.hasHeightAboveGround() ? prior.height_above_ground_level : flyHeight;
    if (!camera || !std::isfinite(height) || height <= 0)
        return std::nullopt;

    const Eigen::Matrix3d rotation = prior.rotation();
    const double cosineToNadir = -rotation(2, 2);
    // At a height of 100 the depth is 100 looking straight down and 200 at 60 degrees from it. The
    // lower bound of one half keeps it at 200 for flatter views and those above the horizon, where
    // the division would grow without limit or turn negative.
    const double far = height / std::max(cosineToNadir, 1 / kMaxDepthInHeights);
    return Frustum(camera->width(), camera->height(), camera->calibrationMatrix(), rotation, prior.center(),
                   kNearShare * far, far);
}

} // namespace

ViewPairs TelemetryPairSelector::select(const MorvaneImageSet& images, Approximator::Proxy& progress) const {
    const Bundle& bundle = *images.bundle();
    const std::vector<std::uint64_t> viewIds = enabledViewIds(images);
    std::vector<std::optional<Frustum>> frusta;
    for (const std::uint64_t id : viewIds)
        frusta.push_back(frustumOf(bundle, bundle.views.at(id), m_flyHeight));
    const auto mayOverlap = [&](std::size_t first, std::size_t second) {
        return !frusta[first] || !frusta[second] || frusta[first]->intersects(*frusta[second]);
    };
    return pairsWhere(viewIds, mayOverlap, progress);
}
