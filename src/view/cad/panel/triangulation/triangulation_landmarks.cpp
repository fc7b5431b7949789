/*
 * Turns the vertices of the current CAD item into landmarks, and the pixels the user picks for
 * them into new 3D positions. `rebuild` makes fresh landmarks, `updateProjections` then projects
 * them and brings cached observations back, and `viewOrder` ranks the views found that way, so it
 * is only as fresh as the last projection. The edit methods change one landmark in place;
 * `applyLandmarks` then turns the whole list into a record and caches what it wrote, which lets a
 * later rebuild recognise its own vertices.
 */
#include "view/cad/panel/triangulation/triangulation_landmarks.h"

#include "project/images/image_set.h"
#include "sfm/bundle/bundle_operations.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Landmark = TriangulationLandmarks::Landmark;
using Observation = TriangulationLandmarks::Observation;

/// Float coordinates that agree to this many parts count as one.
constexpr float kSameVertexRatio = 100000.0f;
/// The weight of a right angle between the 3D view's direction and a camera's axis, against the distance ratio.
constexpr double kAngleWeight = 10.0;

// The order of the parts matters: `rebuild` compares the first two with the item, and
// `applyLandmarks` reads kind and uid back from them.
Landmark::Key keyOf(const cad::CurrentItemSnapshot& item, const drawing::Vertex& vertex) {
    return {item.kind, std::uint64_t(item.uid), std::uint64_t(vertex.uid)};
}

/// 10 acos(c) / pi for the cosine c of the angle between the 3D view's direction and the camera's axis, plus the
/// distance of the 3D view's eye from the camera over the target's.
double viewScore(const multiview::Pose3& pose, const TriangulationLandmarks::Eye& eye, const Eigen::Vector3d& target) {
    // The pose takes world to camera, so the third row of its rotation is the camera's z axis in
    // world coordinates.
    const Eigen::Vector3d axis = pose.rotation().row(2).transpose();
    const Eigen::Vector3d direction =
        eye.direction.squaredNorm() > 0 ? Eigen::Vector3d(eye.direction.normalized()) : eye.direction;
    // Rounding can push the product just past 1, where `acos` would give NaN. A zero direction
    // gives cosine 0, the same angle term for every view.
    const double cosine = std::clamp(direction.dot(axis.normalized()), -1.0, 1.0);
    // Lower is better. A camera at right angles to the 3D view scores 10 * 0.5 = 5; if the eye is
    // also twice as far from it as the target, 2 is added, 7 in all.
    return kAngleWeight * std::acos(cosine) / std::numbers::pi +
           (eye.position - pose.center()).norm() / (target - pose.center()).norm();
}

} // namespace

bool TriangulationLandmarks::isSameVertex(const Landmark& a, const Landmark& b) {
    if (a.key != b.key)
        return false;
    for (int axis = 0; axis < 3; ++axis) {
        const float first = a.vertex.position[axis];
        // Both values are measured from `a`'s origin: with origins 100 and 102, a local 3 in `b`
        // becomes 2 + 3 = 5 and matches a local 5 in `a`. The origins are subtracted in doubles,
        // before the cast.
        const float second = float(b.origin[axis] - a.origin[axis]) + b.vertex.position[axis];
        // The tolerance follows the smaller magnitude: near 50 it is about 0.0005. Two zeros
        // match, but zero matches no other value. The negated comparison makes NaN count as
        // different.
        if (!(std::min(std::abs(first), std::abs(second)) >= std::abs(first - second) * kSameVertexRatio))
            return false;
    }
    return true;
}

TriangulationLandmarks::Rebuild TriangulationLandmarks::rebuild(const cad::CurrentItemSnapshot* item) {
    Rebuild result;
    // `itemChanged` keeps its default of true here. The cache is left alone, so the item can
    // regain its observations when it becomes current again.
    if (!item || item->kind == cad::CurrentItemSnapshot::NoItem) {
        m_state.landmarks.clear();
        m_state.currentIndex = -1;
        return result;
    }
    auto& landmarks = m_state.landmarks;
    // `landmarks` still holds the previous item at this point; it is replaced only at the end,
    // after the old and new current vertices have been compared.
    result.itemChanged = landmarks.empty() || landmarks.front()->key[0] != item->kind ||
                         landmarks.front()->key[1] != std::uint64_t(item->uid);

    std::vector<std::shared_ptr<Landmark>> rebuilt;
    rebuilt.reserve(item->vertices.size());
    for (const drawing::Vertex& vertex : item->vertices)
        rebuilt.push_back(std::make_shared<Landmark>(keyOf(*item, vertex), vertex, item->origin));

    const std::int64_t index = item->vertexIndex >= 0 ? item->vertexIndex : -1;
    if (index != m_state.currentIndex) {
        result.itemChanged = true;
        // Another current vertex is reported as a change of item, not as a move.
        result.refocus = false;
    } else if (index != -1 && std::size_t(index) < landmarks.size() && std::size_t(index) < rebuilt.size()) {
        // The index is unchanged, but vertices may have come or gone, hence the check against both
        // lists. A different key at the same index also counts as moved.
        result.refocus = !isSameVertex(*landmarks[std::size_t(index)], *rebuilt[std::size_t(index)]);
    }
    m_state.currentIndex = index;
    m_state.closed = item->closed;
    landmarks = std::move(rebuilt);
    return result;
}

void TriangulationLandmarks::updateProjections(const MorvaneImageSet& images) {
    std::vector<std::uint64_t> viewIds;
    for (const auto& [id, view] : images.bundle()->views)
        viewIds.push_back(id);

    // One row per view, one entry per landmark: each task writes only its own row.
    const auto& landmarks = m_state.landmarks;
    std::vector<std::vector<Observation>> projected(viewIds.size());
    // Chars rather than bools: `std::vector<bool>` packs its elements into shared bytes, and tasks
    // writing neighbouring rows would race.
    std::vector<char> oriented(viewIds.size(), 0);
    tbb::parallel_for(std::size_t{0}, viewIds.size(), [&](std::size_t row) {
        const std::optional<ViewCamera> camera = cameraOfView(images, viewIds[row]);
        if (!camera)
            return;
        oriented[row] = 1;
        projected[row].reserve(landmarks.size());
        for (const auto& landmark : landmarks) {
            Observation projection;
            projection.position = camera->model->projectWithPose(camera->pose, landmark->position);
            // The position is stored whatever this answers; `enabled` alone decides below whether
            // the view counts as seeing the landmark.
            projection.enabled = camera->model->projectToImage(camera->pose.apply(landmark->position), false);
            projected[row].push_back(projection);
        }
    });

    // Views that have since gone or lost their camera must not leave old projections behind.
    for (const auto& landmark : landmarks)
        landmark->projections.clear();
    m_visibleViews.clear();
    m_orientedViewCount = 0;
    for (std::size_t row = 0; row < viewIds.size(); ++row) {
        // A view without a camera adds 0 and has an empty row, so the inner loop passes it by.
        m_orientedViewCount += oriented[row];
        for (std::size_t i = 0; i < projected[row].size(); ++i) {
            landmarks[i]->projections[viewIds[row]] = projected[row][i];
            if (projected[row][i].enabled)
                m_visibleViews.insert(viewIds[row]);
        }
    }
    for (const auto& landmark : landmarks)
        restoreFromCache(landmark);
}

void TriangulationLandmarks::restoreFromCache(const std::shared_ptr<Landmark>& landmark) {
    // A key seen for the first time creates a null entry, hence the check below. The reference
    // lets the last line replace the entry in the map.
    std::shared_ptr<Landmark>& cached = m_cache[landmark->key];
    if (cached && isSameVertex(*landmark, *cached)) {
        landmark->initialPosition = cached->initialPosition;
        landmark->observations = cached->observations;
    }
    // From here the cache shares the live landmark, so edits made in place reach it too, and a
    // repeated call merely compares the landmark with itself.
    cached = landmark;
}

Eigen::Vector3d TriangulationLandmarks::targetPoint() const {
    const auto& landmarks = m_state.landmarks;
    if (landmarks.empty())
        return Eigen::Vector3d::Zero();
    if (m_state.hasCurrent())
        return landmarks[std::size_t(m_state.currentIndex)]->position;
    Eigen::AlignedBox3d box;
    for (const auto& landmark : landmarks)
        box.extend(landmark->position);
    // The box's centre, not the mean: for x of 0, 1 and 10 it is 5, so a cluster of vertices does
    // not pull the target towards itself.
    return box.center();
}

std::vector<std::uint64_t> TriangulationLandmarks::viewOrder(const Bundle& bundle, const Eye& eye) const {
    const Eigen::Vector3d target = targetPoint();
    std::vector<std::pair<std::uint64_t, double>> scored;
    for (const std::uint64_t viewId : m_visibleViews) {
        const auto view = bundle.views.find(viewId);
        // The bundle may have lost a view since the last projection.
        if (view == bundle.views.end())
            continue;
        const auto pose = bundle.poses.find(view->second.id_pose);
        if (pose != bundle.poses.end())
            scored.emplace_back(viewId, viewScore(pose->second, eye, target));
    }
    if (m_state.hasCurrent()) {
        const Landmark& current = *m_state.landmarks[std::size_t(m_state.currentIndex)];
        // Scores are never negative, so adding the largest finite one puts a view that misses the
        // current vertex level with or behind those that see it: with 3 the largest, 1.2 becomes
        // 4.2. An infinite score is left out, or it would wipe out the order among the penalised
        // views.
        double largest = 0;
        for (const auto& [viewId, score] : scored)
            if (std::isfinite(score))
                largest = std::max(largest, score);
        for (auto& [viewId, score] : scored) {
            const auto projection = current.projections.find(viewId);
            if (projection == current.projections.end() || !projection->second.enabled)
                score += largest;
        }
    }
    // A target at a camera centre gives NaN: such views go last. Ties go by view id.
    std::ranges::sort(scored, [](const auto& a, const auto& b) {
        // Settling finiteness first keeps the order consistent, which `sort` requires and a plain
        // `<` on NaN would break.
        const bool aFinite = std::isfinite(a.second), bFinite = std::isfinite(b.second);
        if (aFinite != bFinite)
            return aFinite;
        if (aFinite && a.second != b.second)
            return a.second < b.second;
        return a.first < b.first;
    });
    std::vector<std::uint64_t> order;
    order.reserve(scored.size());
    for (const auto& [viewId, score] : scored)
        order.push_back(viewId);
    return order;
}

Landmark* TriangulationLandmarks::landmarkAt(std::size_t offset) const {
    return offset < m_state.landmarks.size() ? m_state.landmarks[offset].get() : nullptr;
}

bool TriangulationLandmarks::hasView(const MorvaneImageSet& images, std::uint64_t viewId) {
    // Membership only: a view without a camera passes too, and its observation is kept even though
    // it cannot move the vertex onto a ray.
    return images.bundle()->views.contains(viewId);
}

void TriangulationLandmarks::projectOntoObservationRay(const MorvaneImageSet& images, std::uint64_t viewId,
                                                       const Observation& observation, Landmark& landmark) {
    const std::optional<ViewCamera> camera = cameraOfView(images, viewId);
    if (!camera)
        return;
    // The bearing is in the camera's frame; the transposed rotation turns it into the world.
    const Eigen::Vector3d direction =
        camera->pose.rotation().transpose() * camera->model->bearing(observation.position);
    const Eigen::Vector3d centre = camera->pose.center();
    // Orthogonal projection, which relies on a unit direction: from a centre at the origin along
    // z, (1, 2, 10) becomes (0, 0, 10).
    landmark.position = centre + (landmark.position - centre).dot(direction) * direction;
}

void TriangulationLandmarks::triangulateLandmark(const Bundle& bundle, Landmark& landmark) {
    BundleGroundControlPoint point;
    for (const auto& [viewId, observation] : landmark.observations)
        point.observations[viewId] = {observation.position, observation.enabled, observation.automatic};
    if (triangulateGcp(bundle, point) && point.position.allFinite())
        landmark.position = point.position;
}

void TriangulationLandmarks::placeFromObservations(const MorvaneImageSet& images, Landmark& landmark) {
    // Triangulation does not start from the initial position; if it fails, the vertex stays where
    // the last edit left it.
    if (landmark.observations.size() >= 2) {
        triangulateLandmark(*images.bundle(), landmark);
        return;
    }
    // Starting over from here keeps the removed observations from influencing the result.
    landmark.position = landmark.initialPosition;
    if (landmark.observations.size() == 1) {
        const auto& [viewId, observation] = *landmark.observations.begin();
        projectOntoObservationRay(images, viewId, observation, landmark);
    }
}

bool TriangulationLandmarks::observe(const MorvaneImageSet& images, std::size_t offset, std::uint64_t viewId,
                                     const Eigen::Vector2d& position) {
    Landmark* landmark = landmarkAt(offset);
    if (!landmark || !hasView(images, viewId) || !position.allFinite())
        return false;
    // The checks come first because this access creates the entry; a refused edit must not leave
    // an empty observation behind.
    Observation& observation = landmark->observations[viewId];
    observation.position = position;
    observation.automatic = false;
    // Projected from the present position, unlike in `placeFromObservations`, so moving a lone
    // observation carries on from the previous point.
    if (landmark->observations.size() < 2)
        projectOntoObservationRay(images, viewId, observation, *landmark);
    else
        triangulateLandmark(*images.bundle(), *landmark);
    return true;
}

bool TriangulationLandmarks::resetObservation(const MorvaneImageSet& images, std::size_t offset, std::uint64_t viewId) {
    Landmark* landmark = landmarkAt(offset);
    if (!landmark || !hasView(images, viewId))
        return false;
    // Erasing an observation that is not there is no error: the vertex is still placed anew and
    // the answer is true.
    landmark->observations.erase(viewId);
    placeFromObservations(images, *landmark);
    return true;
}

bool TriangulationLandmarks::resetOtherObservations(const MorvaneImageSet& images, std::size_t offset,
                                                    std::uint64_t viewId) {
    Landmark* landmark = landmarkAt(offset);
    if (!landmark || !hasView(images, viewId))
        return false;
    const auto kept = landmark->observations.find(viewId);
    // Copied out, because clearing the map ends the life of what the iterator points to.
    const std::optional<Observation> observation =
        kept != landmark->observations.end() ? std::optional(kept->second) : std::nullopt;
    landmark->observations.clear();
    landmark->position = landmark->initialPosition;
    if (observation) {
        landmark->observations[viewId] = *observation;
        projectOntoObservationRay(images, viewId, *observation, *landmark);
    }
    return true;
}

bool TriangulationLandmarks::resetAllObservations(std::size_t offset) {
    Landmark* landmark = landmarkAt(offset);
    if (!landmark)
        return false;
    landmark->observations.clear();
    landmark->position = landmark->initialPosition;
    return true;
}

bool TriangulationLandmarks::confirmObservations(std::size_t offset) {
    Landmark* landmark = landmarkAt(offset);
    if (!landmark)
        return false;
    landmark->observations.clear();
    return true;
}

std::optional<cad::CurrentItemSnapshot> TriangulationLandmarks::applyLandmarks() {
    auto& landmarks = m_state.landmarks;
    if (landmarks.empty())
        return std::nullopt;
    // Used only before the loop, which replaces the landmark this refers to.
    const Landmark& first = *landmarks.front();
    cad::CurrentItemSnapshot record;
    record.kind = first.key[0];
    record.uid = std::int64_t(first.key[1]);
    record.origin = first.origin;
    record.vertexIndex = int(m_state.currentIndex);
    record.closed = m_state.closed;
    for (auto& landmark : landmarks) {
        drawing::Vertex vertex = landmark->vertex;
        // Subtracting in doubles before the cast keeps small parts: 500000.123 from an origin of
        // 500000 leaves 0.123, while a float near 500000 moves in steps of about 0.03.
        vertex.position = (landmark->position - landmark->origin).cast<float>();
        record.vertices.push_back(vertex);
        // Built from the rounded vertex, so that it equals what a later rebuild reads from the
        // item. Projections are not carried over; the next `updateProjections` fills them.
        auto written = std::make_shared<Landmark>(landmark->key, vertex, landmark->origin);
        written->initialPosition = landmark->initialPosition;
        written->observations = landmark->observations;
        m_cache[landmark->key] = written;
        landmark = std::move(written);
    }
    return record;
}
