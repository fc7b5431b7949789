/// The state behind the image triangulation panel: one landmark per vertex of the current CAD item, its projection
/// into every oriented photograph, the choice and order of the photographs to show, and the turning of the user's
/// image observations into a new 3D position, onto one viewing ray or triangulated from several.
///
/// Landmarks are kept by vertex (element kind, element uid, vertex uid) in a cache that lives as long as the state, so
/// that a vertex regains its observations and its position before the first of them whenever it is shown again where it
/// was last written. A vertex moved by other means starts afresh. Positions are absolute world coordinates in doubles,
/// pixels as the camera models have them. GUI thread only; the projection runs in parallel and is waited for.
#pragma once

#include "view/cad/tools/current_item.h"
#include "view/render2d/observation/observation_landmark.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class Bundle;
class MorvaneImageSet;

class TriangulationLandmarks {
public:
    using Landmark = QvViewObservationRenderAreaLandmark;
    using Observation = Landmark::ProjectedObservation;

    /// What a rebuild changed.
    struct Rebuild {
        bool itemChanged = true; ///< Another item, another current vertex, or none.
        bool refocus = false;    ///< The same current vertex moved.
    };

    /// Where the 3D view looks from, in the world, and along which unit direction.
    struct Eye {
        Eigen::Vector3d position = Eigen::Vector3d::Zero();
        Eigen::Vector3d direction = -Eigen::Vector3d::UnitZ();
    };

    /// Replaces the landmarks by the vertices of `item`, or by none without one. Observations come back only with
    /// `updateProjections`.
    Rebuild rebuild(const cad::CurrentItemSnapshot* item);
    /// Projects every landmark into every view, gives back cached observations, and recounts the views.
    void updateProjections(const MorvaneImageSet& images);

    /// The current vertex, else the middle of the item's box; zero without landmarks.
    Eigen::Vector3d targetPoint() const;
    /// The views in which some landmark is seen, best first: those that look as the 3D view does and from near the
    /// item. With a current vertex, the views that do not see it come last.
    std::vector<std::uint64_t> viewOrder(const Bundle& bundle, const Eye& eye) const;

    // The user's edits. Each answers false, and changes nothing, for an offset outside the landmarks or a view that the
    // scene no longer has; then `applyLandmarks` need not run.

    /// Places or moves the observation in a view: one observation puts the vertex on its ray, more triangulate it.
    bool observe(const MorvaneImageSet& images, std::size_t offset, std::uint64_t viewId,
                 const Eigen::Vector2d& position);
    bool resetObservation(const MorvaneImageSet& images, std::size_t offset, std::uint64_t viewId);
    /// Keeps only the observation in this view.
    bool resetOtherObservations(const MorvaneImageSet& images, std::size_t offset, std::uint64_t viewId);
    /// Back to the position before the first observation.
    bool resetAllObservations(std::size_t offset);
    /// Keeps the position and forgets the observations.
    bool confirmObservations(std::size_t offset);

    /// The record that writes every landmark's position into the current item, at float precision relative to its
    /// origin; none without landmarks. The landmarks and the cache take the written state.
    std::optional<cad::CurrentItemSnapshot> applyLandmarks();

    const ItemState& itemState() const { return m_state; }
    const std::set<std::uint64_t>& visibleViews() const { return m_visibleViews; }
    /// Views with a camera model, a pose and an enabled image.
    std::uint64_t orientedViewCount() const { return m_orientedViewCount; }

    /// Same key, and each float coordinate of `b`, taken into `a`'s frame, equal to `a`'s to one part in 100,000.
    static bool isSameVertex(const Landmark& a, const Landmark& b);
    /// Moves `landmark` to the nearest point of the observation's viewing ray; leaves it without a camera.
    static void projectOntoObservationRay(const MorvaneImageSet& images, std::uint64_t viewId,
                                          const Observation& observation, Landmark& landmark);
    /// From the enabled observations in oriented views; leaves the position where it was when that fails.
    static void triangulateLandmark(const Bundle& bundle, Landmark& landmark);

private:
    Landmark* landmarkAt(std::size_t offset) const;
    static bool hasView(const MorvaneImageSet& images, std::uint64_t viewId);
    /// After an edit of the observations, from the initial position.
    void placeFromObservations(const MorvaneImageSet& images, Landmark& landmark);
    void restoreFromCache(const std::shared_ptr<Landmark>& landmark);

    ItemState m_state;
    std::map<Landmark::Key, std::shared_ptr<Landmark>> m_cache;
    std::set<std::uint64_t> m_visibleViews;
    std::uint64_t m_orientedViewCount = 0;
};
