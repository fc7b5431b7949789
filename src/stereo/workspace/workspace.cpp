/*
 * Chooses, from the sparse points, which other views to match against each view and which depths
 * to search, and finds a box around the scene. `initialize` sorts the points by view once and
 * stores the results, while `selectSources` and `computeDepthRange` answer for a single view
 * without storing anything. Both routes prefer values already present and share the same ranking
 * and estimating helpers.
 */
#include "stereo/workspace/workspace.h"

#include "compute/for_each.h"
#include "compute/host_device.h"
#include "core/log.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace stereo {
namespace {

using SeenPoints = std::vector<const WorkspacePoint*>;

constexpr double kNearQuantile = 0.01;
constexpr double kFarQuantile = 0.99;
constexpr float kNearFactor = 0.05f;
constexpr float kFarFactor = 1.2f;
constexpr double kLowBoundsQuantile = 0.001;
constexpr double kHighBoundsQuantile = 0.999;
constexpr float kBoundsMargin = 0.01f;

/// Reorders `values`, which must not be empty.
float quantile(std::vector<float>& values, double share) {
    // The share must be below 1 to stay before the end. With 150 values, 0.99 gives 148.5, cut to
    // index 148, the second largest.
    const auto element = values.begin() + std::ptrdiff_t(share * double(values.size()));
    std::ranges::nth_element(values, element);
    return *element;
}

SeenPoints pointsSeenBy(const Workspace& workspace, int view) {
    SeenPoints seen;
    for (const WorkspacePoint& point : workspace.points)
        if (point.observations.contains(view))
            seen.push_back(&point);
    return seen;
}

// One pass over the points serves all views, where `pointsSeenBy` would scan them again for each.
// An observation with an unknown view id throws from `at`. The pointers hold only while `points`
// is not changed.
std::vector<SeenPoints> pointsByView(const Workspace& workspace) {
    std::vector<SeenPoints> seen(workspace.views.size());
    for (const WorkspacePoint& point : workspace.points)
        for (const auto& [view, pixel] : point.observations)
            seen.at(view).push_back(&point);
    return seen;
}

/// The sine of the angle between two rays, and 1 from a right angle on.
float baselineScore(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    // The lower limit turns obtuse angles into a score of 1; the upper one keeps rounding from
    // making the root's argument negative. A cosine of 0.6 gives sqrt(0.4 * 1.6) = 0.8.
    const float cosine = compute::clamp(a.dot(b) / (a.norm() * b.norm()), 0, 1);
    return std::sqrt((1 - cosine) * (1 + cosine));
}

// A view's score is the sum over the shared points, so both many points and wide angles raise it:
// two points at 30 degrees count as much as one at 90.
std::vector<int> rankSources(const std::vector<WorkspaceView>& views, int view, const SeenPoints& seen) {
    std::map<int, float> scores;
    for (const WorkspacePoint* point : seen)
        for (const auto& [other, pixel] : point->observations)
            if (other != view)
                scores[other] += baselineScore(point->position - views[view].C, point->position - views.at(other).C);

    std::vector<int> sources;
    for (const auto& [other, score] : scores)
        sources.push_back(other);
    // The map yields ids in ascending order and the sort is stable, so equal scores leave the
    // lower id first.
    std::ranges::stable_sort(sources, std::greater(), [&](int other) { return scores.at(other); });
    return sources;
}

// The default range of 0 to 0 fails here, and so does NaN, which makes the comparisons false.
bool hasDepthRange(const WorkspaceView& view) {
    return view.depthMin > 0 && view.depthMax > view.depthMin && std::isfinite(view.depthMax);
}

bool estimateDepthRange(const WorkspaceView& view, const SeenPoints& seen, float& min, float& max) {
    std::vector<float> depths;
    for (const WorkspacePoint* point : seen) {
        const Eigen::Vector3f inCamera = view.R * (point->position - view.C);
        const Eigen::Vector2f pixel = (view.K * inCamera).hnormalized();
        // Pixel centres are at integers, so the picture reaches from -0.5 to half a pixel past the
        // last centre. A point behind the camera can project into it too, hence the test of z.
        if (inCamera.z() > 0 && pixel.x() > -0.5f && pixel.x() < float(view.width) - 0.5f && pixel.y() > -0.5f &&
            pixel.y() < float(view.height) - 0.5f)
            depths.push_back(inCamera.z());
    }
    if (depths.empty())
        return false;
    // Quantiles keep stray points from stretching the range. If they are 10 and 50, the range
    // becomes 0.5 to 60. The reordering by the first call does not affect the second.
    min = kNearFactor * quantile(depths, kNearQuantile);
    max = kFarFactor * quantile(depths, kFarQuantile);
    return true;
}

void printSources(const std::vector<WorkspaceView>& views) {
    for (std::size_t id = 0; id < views.size(); ++id) {
        LogStream line(LogChannel::Out);
        line << "initialized: " << id << '(';
        for (const int source : views[id].sources)
            line << ' ' << source;
        line << ")\n";
    }
}

} // namespace

void Workspace::initialize(AbstractProgress* progress) {
    if (progress)
        progress->setTotalSteps(int(views.size()));
    const std::vector<SeenPoints> seen = pointsByView(*this);
    // A step writes just its own view's sources and range, and reads no more than the centres of
    // the others, so the steps do not depend on each other's order.
    compute::forEachOnHost(std::ssize(views), [&](std::int64_t id) {
        const ProgressIncrementor step(progress);
        WorkspaceView& view = views[id];
        if (view.sources.empty())
            view.sources = rankSources(views, int(id), seen[id]);
        // The result is ignored: a view without usable points keeps the range it had.
        if (!hasDepthRange(view))
            estimateDepthRange(view, seen[id], view.depthMin, view.depthMax);
    });
    printSources(views);
}

bool Workspace::selectSources(int view, std::vector<int>& out) const {
    out = views.at(view).sources;
    if (out.empty())
        out = rankSources(views, view, pointsSeenBy(*this, view));
    return !out.empty();
}

bool Workspace::computeDepthRange(int view, float& min, float& max) const {
    const WorkspaceView& stored = views.at(view);
    // The outputs start as the stored range, so after a false result they hold that invalid range.
    min = stored.depthMin;
    max = stored.depthMax;
    return hasDepthRange(stored) || estimateDepthRange(stored, pointsSeenBy(*this, view), min, max);
}

bool computeWorkspaceBounds(const Workspace& workspace, Eigen::Vector3f& min, Eigen::Vector3f& max) {
    // An inverted box, which is what the caller gets when there are no points.
    min.setConstant(FLT_MAX);
    max.setConstant(-FLT_MAX);
    if (workspace.points.empty())
        return false;
    std::vector<float> coordinates(workspace.points.size());
    for (int axis = 0; axis < 3; ++axis) {
        std::ranges::transform(workspace.points, coordinates.begin(),
                               [axis](const WorkspacePoint& point) { return point.position[axis]; });
        // `quantile` shuffles the coordinates, which is harmless because they are refilled for the
        // next axis. Below 1000 points these are simply the smallest and largest values.
        min[axis] = quantile(coordinates, kLowBoundsQuantile);
        max[axis] = quantile(coordinates, kHighBoundsQuantile);
    }
    // The explicit vector type forces the evaluation now; with `auto`, Eigen would keep an
    // expression that sees the changed `min`. An extent from 0 to 100 grows to -1 to 101.
    const Eigen::Vector3f margin = kBoundsMargin * (max - min);
    min -= margin;
    max += margin;
    return true;
}

} // namespace stereo
