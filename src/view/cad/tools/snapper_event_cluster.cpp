/*
 * Collects the snapper events of a gesture into one owning, depth-sorted event and derives
 * crossing points from the guide lines among them. The constructor takes the events out of the
 * caller's list and the destructor deletes them, so pointers to them end with the cluster. The
 * grouper works on a plain list of such pointers: it turns the guide ends into absolute positions,
 * asks `crossingOfLines` about each pair and hands the new events to `derived`, which has to
 * outlive the use of the returned list.
 */
#include "view/cad/tools/snapper_event_cluster.h"

#include "view/cad/tools/event_cast.h"
#include "view/cad/tools/snapper_options.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cad {

namespace {

/// Per component, after normalising: closer than this the two guide lines count as parallel.
constexpr double kParallelTolerance = 1e-4f;
/// The fourth point may lie this far from the plane of the other three.
constexpr double kCoplanarTolerance = 1e-5;
/// Below this the closest-point system is singular.
constexpr double kSingularDeterminant = 1e-12;

/// NaN sorts as far away as a "nothing" event, which keeps the order strict.
float sortDepth(const SnapperEventBase* event) {
    return std::isnan(event->depth) ? std::numeric_limits<float>::infinity() : event->depth;
}

Eigen::Vector3d normalizedOrZero(const Eigen::Vector3d& vector) {
    const double length = vector.norm();
    return length > 0 ? Eigen::Vector3d(vector / length) : Eigen::Vector3d::Zero();
}

bool allBelow(const Eigen::Vector3d& vector, double tolerance) {
    return (vector.array().abs() < tolerance).all();
}

// If q1 lies on the line through p1 and p2, or those two coincide, the cross product is zero. The
// last left singular vector is then still a unit vector at right angles to both spans.
Eigen::Vector3d planeNormal(const Eigen::Vector3d& p1, const Eigen::Vector3d& p2, const Eigen::Vector3d& q1) {
    const Eigen::Vector3d a = p2 - p1;
    const Eigen::Vector3d b = q1 - p1;
    const Eigen::Vector3d cross = a.cross(b);
    if (cross.squaredNorm() > 0)
        return cross.normalized();
    Eigen::Matrix<double, 3, 2> spans;
    spans << a, b;
    return Eigen::JacobiSVD<Eigen::Matrix<double, 3, 2>>(spans, Eigen::ComputeFullU).matrixU().col(2);
}

Eigen::Vector3d absolutePosition(const LineEventBase& event, const SimplePoint& point) {
    return point.position.cast<double>() + event.origin;
}

} // namespace

SnapperEventCluster::SnapperEventCluster(QList<QEvent*>& list)
    : QEvent(QEvent::Type(eventTypes().snapperEventCluster)) {
    // Backwards, so that `removeAt` does not shift the entries still to be visited.
    for (int i = list.size() - 1; i >= 0; --i) {
        if (auto* snapperEvent = dynamic_cast<SnapperEventBase*>(list[i])) {
            events.append(snapperEvent);
            list.removeAt(i);
        }
    }
    std::sort(events.begin(), events.end(),
              [](const SnapperEventBase* a, const SnapperEventBase* b) { return sortDepth(a) < sortDepth(b); });
}

SnapperEventCluster::~SnapperEventCluster() {
    qDeleteAll(events);
}

std::optional<Eigen::Vector3d> crossingOfLines(const Eigen::Vector3d& p1, const Eigen::Vector3d& p2,
                                               const Eigen::Vector3d& q1, const Eigen::Vector3d& q2) {
    const Eigen::Vector3d d1 = normalizedOrZero(p2 - p1);
    const Eigen::Vector3d d2 = normalizedOrZero(q2 - q1);
    if (allBelow(d1 + d2, kParallelTolerance) || allBelow(d1 - d2, kParallelTolerance))
        return std::nullopt;

    const Eigen::Vector3d normal = planeNormal(p1, p2, q1);
    if (std::abs(normal.dot(q2) - normal.dot(p1)) >= kCoplanarTolerance)
        return std::nullopt;

    // The vector between p1 + t*d1 and q1 + w*d2 must be at right angles to both directions, which
    // gives two equations for t and w. For a line along x from (0,0,0) and one along y from
    // (1,-1,0) they yield t = 1 and w = 1, so both points are (1,0,0).
    Eigen::Matrix2d system;
    system << d1.dot(d1), -d1.dot(d2), d1.dot(d2), -d2.dot(d2);
    const Eigen::Vector3d between = p1 - q1;
    const Eigen::Vector2d rhs(-d1.dot(between), -d2.dot(between));
    const Eigen::PartialPivLU<Eigen::Matrix2d> decomposition(system);
    // The product of the LU diagonal is the determinant up to its sign. If one line has coinciding
    // end points, its direction is zero and so is this product.
    if (std::abs(decomposition.matrixLU().diagonal().prod()) < kSingularDeterminant)
        return std::nullopt;
    const Eigen::Vector2d tw = decomposition.solve(rhs);
    return ((p1 + tw[0] * d1) + (q1 + tw[1] * d2)) / 2;
}

EventList IntersectionGrouper::makeIntersectionEvents(const EventList& events, DerivedEvents& derived) const {
    if (!m_options || !m_options->isUCSEnabled())
        return events;
    std::vector<const LineEventBase*> guides;
    for (const QEvent* event : events)
        if (const auto* guide = eventCast<LineEventBase>(event))
            guides.push_back(guide);
    if (guides.empty())
        return events;

    EventList result = events;
    for (const LineEventBase* r : guides) {
        // Both orders of a pair are visited: guides A and B give one event with A's type, origin
        // and modifiers and one with B's.
        for (const LineEventBase* s : guides) {
            if (r == s)
                continue;
            const auto crossing = crossingOfLines(absolutePosition(*r, r->start), absolutePosition(*r, r->end),
                                                  absolutePosition(*s, s->start), absolutePosition(*s, s->end));
            if (!crossing)
                continue;
            SimplePoint point;
            point.position = (*crossing - r->origin).cast<float>();
            const float depth = (r->depth + s->depth) / 2;
            auto intersection =
                std::make_unique<GeomdataIntersectionEvent>(r->type(), point, r->origin, depth, r->modifiers, r, s);
            // The raw pointer has to be taken before the move empties `intersection`; the event
            // keeps its address in `derived`.
            result.push_back(intersection.get());
            derived.push_back(std::move(intersection));
        }
    }
    return result;
}

} // namespace cad
