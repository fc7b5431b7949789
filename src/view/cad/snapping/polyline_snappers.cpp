/*
 * Turns a pointer position into snap candidates on polylines, and each candidate into a Qt event.
 * The base class drives the cycle: it clears its list, calls `scan`, then `makeEvent` once per
 * candidate, or once with null for a leave or miss event. The four scans work from coarse to fine:
 * `mayReach` discards whole elements, a window test discards segments, and only then is a 3D point
 * worked out. Distances to the pointer are in window pixels, while points stay relative to
 * `origin()`, which the events of candidates carry along.
 */
#include "view/cad/snapping/polyline_snappers.h"

#include "geometry/primitives/planar.h"
#include "geometry/primitives/vectors.h"
#include "view/cad/snapping/element_snappers.h"
#include "view/cad/snapping/ucs_guide.h"

using RenderUtility::ElementPart;
using RenderUtility::PolylineKind;
using RenderUtility::SimplePoint;

namespace {

// The result is relative to the view origin and in float. Where absolute coordinates matter, as in
// the plane test of the perpendicular scan, `origin()` is added in double afterwards.
Eigen::Vector3f positionOf(const RenderUtility::ColoredVertex& vertex) {
    return {vertex.x, vertex.y, vertex.z};
}

// Maps a kind to its event classes and event type sets. The primary template has no definition, so
// a kind without a specialization fails to compile. There is no type set for perpendiculars: both
// kinds use `cad::eventTypes().perpendicular` and differ only in the event class.
template <PolylineKind Kind>
struct Events;

template <>
struct Events<PolylineKind::Line> {
    using Segment = cad::GeomdataLineEvent;
    using Midpoint = cad::GeomdataLineMidpointEvent;
    using Vertex = cad::GeomdataLineVertexEvent;
    using Perpendicular = cad::GeomdataLinePerpendicularEvent;
    static const cad::SnapperTypes& segment() { return cad::eventTypes().line; }
    static const cad::SnapperTypes& midpoint() { return cad::eventTypes().lineMidpoint; }
    static const cad::SnapperTypes& vertex() { return cad::eventTypes().lineVertex; }
};

template <>
struct Events<PolylineKind::Measurement> {
    using Segment = cad::GeomdataMeasurementEvent;
    using Midpoint = cad::GeomdataMeasurementMidpointEvent;
    using Vertex = cad::GeomdataMeasurementVertexEvent;
    using Perpendicular = cad::GeomdataMeasurementPerpendicularEvent;
    static const cad::SnapperTypes& segment() { return cad::eventTypes().measurement; }
    static const cad::SnapperTypes& midpoint() { return cad::eventTypes().measurementMidpoint; }
    static const cad::SnapperTypes& vertex() { return cad::eventTypes().measurementVertex; }
};

// Serves the nearest point and the midpoint snappers, whose events take the same arguments in the
// same order. The event is allocated with new and belongs to the caller.
template <class Event>
QEvent* segmentEvent(const SnapperCommon& snapper, int type, const SegmentSnapCandidate* candidate, int modifiers) {
    // Without a candidate the event names no element: its three numbers are -1, its origin is zero
    // and its depth is `noDepth()`.
    if (!candidate)
        return new Event(type, {}, Origin::Zero(), SnapperCommon::noDepth(), modifiers, false, -1, -1, -1);
    return new Event(type, candidate->point, snapper.origin(), candidate->depth, modifiers, candidate->fromCurrentItem,
                     candidate->index, candidate->startVertex, candidate->endVertex);
}

/// A segment of an element with its window image and the pointer's nearest point on it.
struct SegmentHit {
    int from = 0; ///< Cache vertex of its start; its end is the next one.
    QLineF line;
    QPointF nearest;
};

template <class Visit>
void forEachSegment(const ElementPart& part, std::size_t element, Visit&& visit) {
    const RenderUtility::VertexRange& range = (*part.ranges)[element];
    // A chain of n vertices has n - 1 segments: first = 10 and count = 4 visit (10, 11), (11, 12)
    // and (12, 13). A count of 0 or 1 visits nothing. The pairs never cross into the next
    // element's vertices.
    for (int i = range.first + 1; i < range.first + range.count; ++i)
        visit(i - 1, i);
}

// Works wholly in window coordinates and gives none if the segment has no image or its nearest
// place is out of reach. `from + 1` must belong to the same element, so `from` may not be the last
// vertex of a chain.
std::optional<SegmentHit> hitSegment(const SnapperCommon& snapper, const ElementPart& part, int from,
                                     const QPointF& pointer, double reach) {
    const auto line = part.segment(snapper.camera(), from, from + 1);
    if (!line)
        return std::nullopt;
    const QPointF nearest = closestPointOnSegment(pointer, *line);
    if (!snapping::isWithin(nearest, pointer, reach))
        return std::nullopt;
    return SegmentHit{from, *line, nearest};
}

// Leads from the window place back to a 3D point. It needs both the image and the 3D ends, because
// under perspective a share of the image is not the same share of the segment: with ends at
// distances 1 and 3, the middle of the image shows the point a quarter of the way from the near
// end.
SimplePoint pointUnder(const SnapperCommon& snapper, const ElementPart& part, const SegmentHit& hit) {
    return snapper.pointOnSegment(hit.line, hit.nearest, RenderUtility::simplePoint(part.vertex(hit.from)),
                                  RenderUtility::simplePoint(part.vertex(hit.from + 1)));
}

SegmentSnapCandidate segmentCandidate(const ElementPart& part, std::size_t element, bool fromCurrentItem, int from,
                                      const SimplePoint& point, float depth) {
    // The start is a plain offset, since `from` is never the last vertex of a chain, but the end
    // may be the repeated first vertex and has to go through `localVertex`. For a closed chain
    // with first = 10 and count = 5, the last segment starts at 13 and is reported as 3 to 0.
    const int first = (*part.ranges)[element].first;
    return {fromCurrentItem, part.indexOf(element), from - first, part.localVertex(element, from + 1), point, depth};
}

// A point that cannot be projected is infinitely far away, so the callers' less-than tests refuse
// it without a case of their own.
double pixelDistance(const SnapperCommon& snapper, const SimplePoint& point, const QPointF& pointer) {
    const auto placed = snapper.camera().projectLocal(RenderUtility::toQVector(point));
    return placed ? QLineF(*placed, pointer).length() : std::numeric_limits<double>::infinity();
}

// NaN fails both comparisons and is refused too. Zero does not mean off: the setters then keep the
// fraction they have, and `clearFraction()` is what removes it.
std::optional<double> validFraction(double fraction) {
    return fraction > 0 && fraction <= 1 ? std::optional(fraction) : std::nullopt;
}

} // namespace

// Nearest point

template <PolylineKind Kind>
GeomdataPolylineSnapper<Kind>::GeomdataPolylineSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                                       const Cache& currentItem, const ControllerHandle* controller)
    : GeomdataSnapper<SegmentSnapCandidate>(camera, Events<Kind>::segment()),
      m_project(project),
      m_currentItem(currentItem),
      m_controller(controller) {}

// Adds at most one candidate per segment in reach: the point under the pointer or, while a
// reference vertex exists, the crossing with the guide if that is near enough.
template <PolylineKind Kind>
void GeomdataPolylineSnapper<Kind>::scan(const QMouseEvent& event, std::vector<SegmentSnapCandidate>& found) {
    constexpr double kCrossingReach = 6;
    // Both the pointer to the handle and the handle itself may be null. A reference exists only if
    // there is a controller, so the dereference of `controller` further down needs no check of its
    // own.
    const cad::Controller* controller = m_controller ? m_controller->get() : nullptr;
    const std::optional<Eigen::Vector3f> reference = controller && controller->session().isToolUCSEnabled()
                                                         ? snapping::previousItemVertex(*controller, this->origin())
                                                         : std::nullopt;
    const QPointF pointer = event.localPos();
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        const float width = (*part.widths)[element];
        // This test has to use at least the reach of the segment test below; a smaller one would
        // drop elements that still have a segment under the pointer.
        if (!part.screen->mayReach(element, pointer, snapping::segmentReach(width)))
            return;
        forEachSegment(part, element, [&](int from, int) {
            const auto hit = hitSegment(*this, part, from, pointer, snapping::segmentReach(width));
            if (!hit)
                return;
            SimplePoint point = pointUnder(*this, part, *hit);
            if (reference) {
                // The point under the pointer, constrained from the reference, gives the second
                // point of the guide line; the segment is then intersected with the line through
                // the reference and that point.
                const Eigen::Vector3f guide =
                    snapping::constrainPoint(*controller, point.position, this->origin(), reference);
                const auto crossing = snapping::guideCrossing(positionOf(part.vertex(from)),
                                                              positionOf(part.vertex(from + 1)), *reference, guide);
                // The crossing may be farther from the pointer than the segment itself. With a
                // drawn width of 2 the pointer must be within 5 pixels of the segment, but the
                // crossing only has to be less than 8 pixels away.
                if (crossing &&
                    pixelDistance(*this, RenderUtility::simplePoint(*crossing), pointer) < width + kCrossingReach) {
                    point = RenderUtility::simplePoint(*crossing);
                    // The element number alone is not enough here: an element with the same number
                    // in the other cache keeps its candidates, hence the comparison of
                    // `fromCurrentItem`.
                    std::erase_if(found, [&](const SegmentSnapCandidate& earlier) {
                        return earlier.fromCurrentItem == fromCurrentItem && earlier.index == part.indexOf(element);
                    });
                }
            }
            // The depth is taken last, so that it belongs to the crossing when that has replaced
            // the point.
            found.push_back(segmentCandidate(part, element, fromCurrentItem, from, point, this->depthOf(point)));
        });
    };
    snapping::forEachElement(RenderUtility::polylinePart(m_currentItem, Kind, this->camera()),
                             RenderUtility::polylinePart(m_project, Kind, this->camera()), visit);
}

template <PolylineKind Kind>
QEvent* GeomdataPolylineSnapper<Kind>::makeEvent(int type, const SegmentSnapCandidate* candidate, int modifiers) const {
    return segmentEvent<typename Events<Kind>::Segment>(*this, type, candidate, modifiers);
}

template <PolylineKind Kind>
std::set<int> GeomdataPolylineSnapper<Kind>::elementsInRect(const QRect& rect, bool crossing) const {
    return RenderUtility::elementsInRect(RenderUtility::polylinePart(m_project, Kind, this->camera()), this->camera(),
                                         rect, crossing);
}

// Midpoints

template <PolylineKind Kind>
GeomdataPolylineMidpointSnapper<Kind>::GeomdataPolylineMidpointSnapper(const QvRenderAreaCamera& camera,
                                                                       const Cache& project, const Cache& currentItem)
    : GeomdataSnapper<SegmentSnapCandidate>(camera, Events<Kind>::midpoint()),
      m_project(project),
      m_currentItem(currentItem) {}

template <PolylineKind Kind>
void GeomdataPolylineMidpointSnapper<Kind>::setFraction(double fraction) {
    if (const auto valid = validFraction(fraction))
        m_fraction = valid;
}

// Each segment gets two tries: the pointer close to the image of the midpoint, then, with a
// fraction set, the pointer on the segment close enough to the midpoint in 3D. Both report the
// midpoint itself as the point.
template <PolylineKind Kind>
void GeomdataPolylineMidpointSnapper<Kind>::scan(const QMouseEvent& event, std::vector<SegmentSnapCandidate>& found) {
    const QPointF pointer = event.localPos();
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        const float width = (*part.widths)[element];
        if (!part.screen->mayReach(element, pointer, snapping::vertexReach(width)))
            return;
        forEachSegment(part, element, [&](int from, int to) {
            // A midpoint's image lies on the segment's.
            const auto line = part.segment(this->camera(), from, to);
            // This gate also stands before the fraction try below but takes nothing from it,
            // because `vertexReach` (width plus 5) is larger than `segmentReach` (width plus 3).
            if (!line ||
                !snapping::isWithin(closestPointOnSegment(pointer, *line), pointer, snapping::vertexReach(width)))
                return;
            const SimplePoint a = RenderUtility::simplePoint(part.vertex(from));
            const SimplePoint b = RenderUtility::simplePoint(part.vertex(to));
            const SimplePoint middle = SnapperCommon::segmentMidpoint(a, b);
            // The middle is taken in 3D and then projected; the middle of the window line would be
            // a different point under perspective. Returning after a hit keeps the fraction try
            // from adding the same midpoint twice.
            if (pixelDistance(*this, middle, pointer) < snapping::vertexReach(width)) {
                found.push_back(segmentCandidate(part, element, fromCurrentItem, from, middle, this->depthOf(middle)));
                return;
            }
            if (!m_fraction)
                return;
            const auto hit = hitSegment(*this, part, from, pointer, snapping::segmentReach(width));
            if (!hit)
                return;
            const SimplePoint under = pointUnder(*this, part, *hit);
            // The ratio is 0 at the midpoint and 1 at either end. On a segment of length 10 with
            // the pointer over 7, it is 2 / 5 = 0.4, so a fraction of 0.5 snaps and one of 0.3
            // does not.
            const double ratio =
                double((under.position - middle.position).norm()) / double((a.position - middle.position).norm());
            // The point is the midpoint but the depth is that of the place under the pointer,
            // which may be far from the midpoint on a long segment.
            if (*m_fraction >= ratio)
                found.push_back(segmentCandidate(part, element, fromCurrentItem, from, middle, this->depthOf(under)));
        });
    };
    snapping::forEachElement(RenderUtility::polylinePart(m_currentItem, Kind, this->camera()),
                             RenderUtility::polylinePart(m_project, Kind, this->camera()), visit);
}

template <PolylineKind Kind>
QEvent* GeomdataPolylineMidpointSnapper<Kind>::makeEvent(int type, const SegmentSnapCandidate* candidate,
                                                         int modifiers) const {
    return segmentEvent<typename Events<Kind>::Midpoint>(*this, type, candidate, modifiers);
}

// Vertices

template <PolylineKind Kind>
GeomdataPolylineVertexSnapper<Kind>::GeomdataPolylineVertexSnapper(const QvRenderAreaCamera& camera,
                                                                   const Cache& project, const Cache& currentItem)
    : GeomdataSnapper<VertexSnapCandidate>(camera, Events<Kind>::vertex()),
      m_project(project),
      m_currentItem(currentItem) {}

template <PolylineKind Kind>
void GeomdataPolylineVertexSnapper<Kind>::setFraction(double fraction) {
    if (const auto valid = validFraction(fraction))
        m_fraction = valid;
}

// Walks the vertices of a chain and treats each one first as a target of its own, then as the
// start of the segment to its successor. A direct hit skips the segment.
template <PolylineKind Kind>
void GeomdataPolylineVertexSnapper<Kind>::scan(const QMouseEvent& event, std::vector<VertexSnapCandidate>& found) {
    const QPointF pointer = event.localPos();
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        const float width = (*part.widths)[element];
        if (!part.screen->mayReach(element, pointer, snapping::vertexReach(width)))
            return;
        const RenderUtility::VertexRange& range = (*part.ranges)[element];
        const int index = part.indexOf(element);
        // The reported point is the vertex in both cases; only the depth differs, so the caller
        // passes it in.
        const auto candidate = [&](int i, float depth) {
            found.push_back({fromCurrentItem, index, part.localVertex(element, i),
                             RenderUtility::simplePoint(part.vertex(i)), depth});
        };
        for (int i = range.first; i < range.first + range.count; ++i) {
            // A cheap test on the stored place spares most projections. A vertex that is not in
            // front has no stored place and goes on to the camera. The extra pixel leaves room for
            // small differences between the stored place and the camera's own projection, which
            // decides.
            const bool near =
                !part.screen->inFront[std::size_t(i)] ||
                snapping::isWithin(part.screen->places[std::size_t(i)], pointer, snapping::vertexReach(width) + 1);
            if (const auto placed = near ? this->camera().projectWithDepth(part.vertex(i).position()) : std::nullopt;
                placed && snapping::isWithin(placed->toPointF(), pointer, snapping::vertexReach(width))) {
                candidate(i, placed->z());
                continue;
            }
            // The last vertex of the chain starts no segment; going on would read `i + 1` from
            // beyond this element.
            if (i == range.first + range.count - 1 || !m_fraction)
                continue;
            const auto hit = hitSegment(*this, part, i, pointer, snapping::segmentReach(width));
            if (!hit)
                continue;
            const SimplePoint under = pointUnder(*this, part, *hit);
            const Eigen::Vector3f start = positionOf(part.vertex(i));
            const Eigen::Vector3f end = positionOf(part.vertex(i + 1));
            // The ratio runs from 0 at the start to 1 at the end. On a segment of length 10 with
            // the pointer over 7, it is 0.7: a fraction of 0.4 is too small for the start but
            // covers the remaining 0.3 and so snaps to the end. A fraction of 0.2 snaps to
            // neither.
            const double ratio = double((under.position - start).norm()) / double((end - start).norm());
            if (*m_fraction >= ratio)
                candidate(i, this->depthOf(under));
            else if (*m_fraction >= 1 - ratio)
                candidate(i + 1, this->depthOf(under));
        }
    };
    snapping::forEachElement(RenderUtility::polylinePart(m_currentItem, Kind, this->camera()),
                             RenderUtility::polylinePart(m_project, Kind, this->camera()), visit);
}

template <PolylineKind Kind>
QEvent* GeomdataPolylineVertexSnapper<Kind>::makeEvent(int type, const VertexSnapCandidate* candidate,
                                                       int modifiers) const {
    using Event = typename Events<Kind>::Vertex;
    if (!candidate)
        return new Event(type, {}, Origin::Zero(), SnapperCommon::noDepth(), modifiers, false, -1, -1);
    return new Event(type, candidate->point, this->origin(), candidate->depth, modifiers, candidate->fromCurrentItem,
                     candidate->index, candidate->vertex);
}

// Perpendiculars

template <PolylineKind Kind>
GeomdataPolylinePerpendicularSnapper<Kind>::GeomdataPolylinePerpendicularSnapper(const QvRenderAreaCamera& camera,
                                                                                 const Cache& project,
                                                                                 const Cache& currentItem,
                                                                                 ControllerHandle controller)
    : GeomdataSnapper<SegmentSnapCandidate>(camera, cad::eventTypes().perpendicular),
      m_project(project),
      m_currentItem(currentItem),
      m_controller(std::move(controller)) {}

// Without a controller nothing is blocked, but `scan` then finds nothing, so a left click on the
// enabled snapper is answered with a miss event.
template <PolylineKind Kind>
bool GeomdataPolylinePerpendicularSnapper<Kind>::movesBlocked() const {
    return m_controller && m_controller->session().isToolUCSEnabled();
}

template <PolylineKind Kind>
void GeomdataPolylinePerpendicularSnapper<Kind>::scan(const QMouseEvent& event,
                                                      std::vector<SegmentSnapCandidate>& found) {
    constexpr double kOnPlane = 1e-5;
    if (!m_controller)
        return;
    // Without a vertex to drop the perpendicular from there is nothing to find, and the list stays
    // empty.
    const auto reference = snapping::perpendicularReference(*m_controller, this->origin());
    if (!reference)
        return;
    const Eigen::Vector3d from = reference->cast<double>();
    const bool restricted = m_controller->session().hasPlanePoints();
    const cad::WorkingPlane& plane = m_controller->workingPlane();
    const auto onPlane = [&](const RenderUtility::ColoredVertex& vertex) {
        const Eigen::Vector3d absolute = positionOf(vertex).cast<double>() + this->origin();
        // The tolerance grows with the largest coordinate, as the rounding of floats does: about
        // 1e-5 near zero, but about 4.9e-4 at a coordinate of 1000. The dot product below is a
        // distance only as long as the plane's normal has unit length.
        const double tolerance = kOnPlane + 4 * std::numeric_limits<float>::epsilon() * absolute.cwiseAbs().maxCoeff();
        return std::abs(plane.normal.dot(absolute - plane.point)) < tolerance;
    };
    const QPointF pointer = event.localPos();
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        const float width = (*part.widths)[element];
        if (!part.screen->mayReach(element, pointer, snapping::segmentReach(width)))
            return;
        forEachSegment(part, element, [&](int i, int j) {
            // A foot's image lies on the segment's.
            const auto line = part.segment(this->camera(), i, j);
            if (!line ||
                !snapping::isWithin(closestPointOnSegment(pointer, *line), pointer, snapping::segmentReach(width)))
                return;
            // The foot is computed in double and rounded to float only for the candidate. A
            // segment on which the perpendicular has no foot is skipped.
            const auto foot = perpendicularFoot(positionOf(part.vertex(i)).cast<double>(),
                                                positionOf(part.vertex(j)).cast<double>(), from);
            if (!foot)
                return;
            const SimplePoint point = RenderUtility::simplePoint(foot->cast<float>());
            // The foot itself must be near the pointer; being near the segment, as tested above,
            // is not enough. The negated less-than also refuses a NaN distance.
            if (!(pixelDistance(*this, point, pointer) < snapping::segmentReach(width)))
                return;
            // With plane points set, only segments lying in the working plane count. Two ends on
            // the plane put the whole segment on it, the foot included.
            if (restricted && !(onPlane(part.vertex(i)) && onPlane(part.vertex(j))))
                return;
            found.push_back(segmentCandidate(part, element, fromCurrentItem, i, point, this->depthOf(point)));
        });
    };
    snapping::forEachElement(RenderUtility::polylinePart(m_currentItem, Kind, this->camera()),
                             RenderUtility::polylinePart(m_project, Kind, this->camera()), visit);
}

template <PolylineKind Kind>
QEvent* GeomdataPolylinePerpendicularSnapper<Kind>::makeEvent(int type, const SegmentSnapCandidate* candidate,
                                                              int modifiers) const {
    using Event = typename Events<Kind>::Perpendicular;
    // This event takes the vertices before the element number, unlike the events built by
    // `segmentEvent`. All three are ints, so a mix-up would compile without complaint.
    if (!candidate)
        return new Event(type, {}, Origin::Zero(), SnapperCommon::noDepth(), modifiers, false, -1, -1, -1);
    return new Event(type, candidate->point, this->origin(), candidate->depth, modifiers, candidate->fromCurrentItem,
                     candidate->startVertex, candidate->endVertex, candidate->index);
}

// The member templates are defined in this source file, so other sources can link only to the
// instantiations listed here. A new kind needs its own four lines besides a specialization of
// `Events`.
template class GeomdataPolylineSnapper<PolylineKind::Line>;
template class GeomdataPolylineSnapper<PolylineKind::Measurement>;
template class GeomdataPolylineMidpointSnapper<PolylineKind::Line>;
template class GeomdataPolylineMidpointSnapper<PolylineKind::Measurement>;
template class GeomdataPolylineVertexSnapper<PolylineKind::Line>;
template class GeomdataPolylineVertexSnapper<PolylineKind::Measurement>;
template class GeomdataPolylinePerpendicularSnapper<PolylineKind::Line>;
template class GeomdataPolylinePerpendicularSnapper<PolylineKind::Measurement>;
