/// The snapper events of one gesture, posted together, and the intersections derived from their guide lines.
/// GUI thread only.
#pragma once

#include "view/cad/tools/events.h"

#include <memory>
#include <optional>
#include <vector>

namespace cad {

class AbstractSnapperOptions;

/// The events that a transition looks at: a cluster's snapper events, nearest first, or one posted event.
/// The list does not own them.
using EventList = std::vector<const QEvent*>;

/// Events made while a transition selects (intersections), owned until that selection has been used.
using DerivedEvents = std::vector<std::unique_ptr<QEvent>>;

/// Owns its snapper events, ordered by ascending depth.
class SnapperEventCluster : public QEvent {
public:
    /// Moves every snapper event out of `events`; the other events stay there in their order.
    explicit SnapperEventCluster(QList<QEvent*>& events);
    ~SnapperEventCluster() override;

    SnapperEventCluster(const SnapperEventCluster&) = delete;
    SnapperEventCluster& operator=(const SnapperEventCluster&) = delete;

    QList<SnapperEventBase*> events;
};

/// Derives the crossings of guide lines while the tool UCS is on.
class IntersectionGrouper {
public:
    /// `options` must outlive the grouper.
    explicit IntersectionGrouper(const AbstractSnapperOptions* options) : m_options(options) {}

    /// `events` followed by one intersection event for every ordered pair of guide-line events whose lines cross.
    /// The new events go to `derived`.
    EventList makeIntersectionEvents(const EventList& events, DerivedEvents& derived) const;

private:
    const AbstractSnapperOptions* m_options;
};

/// The crossing of the unbounded lines through p1, p2 and q1, q2, if they are coplanar and not parallel.
std::optional<Eigen::Vector3d> crossingOfLines(const Eigen::Vector3d& p1, const Eigen::Vector3d& p2,
                                               const Eigen::Vector3d& q1, const Eigen::Vector3d& q2);

} // namespace cad
