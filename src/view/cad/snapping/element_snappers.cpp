/*
 * Collects the points, circles and circle centres near the pointer and wraps a candidate in the
 * matching event. Each scan appends to `found`, current item before project, and makeEvent later
 * receives one candidate or null. The search narrows in two steps: mayReach on the screen places
 * discards an element early, then a projection or a segment test decides. Rectangle selection
 * looks at the project cache alone.
 */
#include "view/cad/snapping/element_snappers.h"

#include "geometry/primitives/planar.h"

#include <algorithm>

using RenderUtility::ElementPart;
using RenderUtility::SimplePoint;

namespace {

template <class Event>
QEvent* elementEvent(const SnapperCommon& snapper, int type, const SnapCandidate* candidate, int modifiers) {
    // A null candidate still produces an event, with an empty point, a zero origin and index -1.
    // The event is allocated here and no owner is kept, so the caller has to take it over.
    if (!candidate)
        return new Event(type, {}, Origin::Zero(), SnapperCommon::noDepth(), modifiers, false, -1);
    return new Event(type, candidate->point, snapper.origin(), candidate->depth, modifiers, candidate->fromCurrentItem,
                     candidate->index);
}

/// The nearest screen point of every outline segment of `element` within reach of the pointer, with the 3D point
/// under it.
template <class Visit>
void forEachSegmentInReach(const SnapperCommon& snapper, const ElementPart& part, std::size_t element,
                           const QPointF& pointer, Visit&& visit) {
    const RenderUtility::VertexRange& range = (*part.ranges)[element];
    const double reach = snapping::segmentReach((*part.widths)[element]);
    for (int i = range.first + 1; i < range.first + range.count; ++i) {
        const auto line = part.segment(snapper.camera(), i - 1, i);
        if (!line)
            continue;
        const QPointF nearest = closestPointOnSegment(pointer, *line);
        if (snapping::isWithin(nearest, pointer, reach))
            visit(snapper.pointOnSegment(*line, nearest, RenderUtility::simplePoint(part.vertex(i - 1)),
                                         RenderUtility::simplePoint(part.vertex(i))));
    }
}

Eigen::Vector3f centreOf(const RenderUtility::GeometryDataBatch& batch, std::size_t circle) {
    const RenderUtility::ColoredVertex& centre = batch.circleCenters[circle];
    return {centre.x, centre.y, centre.z};
}

} // namespace

// Points

GeomdataPointSnapper::GeomdataPointSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                           const Cache& currentItem)
    : GeomdataSnapper(camera, cad::eventTypes().point), m_project(project), m_currentItem(currentItem) {}

void GeomdataPointSnapper::scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) {
    const auto& current = m_currentItem.batch().points.elementIndices;
    std::vector<int> shadowed;
    // Negative indices are dropped so that they cannot hide a project point carrying the same
    // value.
    std::ranges::copy_if(current, std::back_inserter(shadowed), [](int index) { return index >= 0; });
    // The current item is scanned with an empty shadow list, because its own indices would
    // otherwise exclude its points.
    scanCache(m_currentItem, true, {}, event, found);
    scanCache(m_project, false, shadowed, event, found);
}

void GeomdataPointSnapper::scanCache(const Cache& cache, bool fromCurrentItem, const std::vector<int>& shadowed,
                                     const QMouseEvent& event, std::vector<SnapCandidate>& found) const {
    // The exact projection is dearer than the places computed once per camera, which rule out most points.
    constexpr double kSlack = 1;
    const RenderUtility::ElementVertices& points = cache.batch().points;
    const RenderUtility::ScreenPlaces& screen = cache.pointScreen(camera());
    const auto& labels = cache.pointLabelRects();
    const QPointF pointer = event.localPos();
    for (std::size_t i = 0; i < points.vertices.size(); ++i) {
        if (points.locked[i] || std::ranges::find(shadowed, points.elementIndices[i]) != shadowed.end())
            continue;
        // The label list may be shorter than the point list, hence the bound check before
        // indexing. A pointer inside a label counts as a hit however far away the point itself is
        // drawn, so the distance tests are bypassed.
        const bool onLabel = i < labels.size() &&
                             std::ranges::any_of(labels[i], [&](const QRectF& rect) { return rect.contains(pointer); });
        // The coarse test uses 6 + 1 = 7 pixels and the exact one below uses 6, so a small
        // difference between the two projections does not lose a point at the limit.
        if (!onLabel && !screen.mayReach(i, pointer, kReach + kSlack))
            continue;
        const auto placed = camera().projectWithDepth(points.vertices[i].position());
        // A point that cannot be projected gives no candidate, even when the pointer is on its
        // label.
        if (!placed)
            continue;
        if (onLabel || snapping::isWithin(placed->toPointF(), pointer, kReach))
            found.push_back({fromCurrentItem, points.elementIndices[i], RenderUtility::simplePoint(points.vertices[i]),
                             placed->z()});
    }
}

QEvent* GeomdataPointSnapper::makeEvent(int type, const SnapCandidate* candidate, int modifiers) const {
    return elementEvent<cad::GeomdataPointEvent>(*this, type, candidate, modifiers);
}

// Only the projected position counts here; a label reaching into the rectangle does not select its
// point.
std::set<int> GeomdataPointSnapper::pointsInRect(const QRect& rect) const {
    const RenderUtility::ElementVertices& points = m_project.batch().points;
    std::set<int> selected;
    for (std::size_t i = 0; i < points.vertices.size(); ++i) {
        if (points.locked[i])
            continue;
        if (const auto placed = camera().projectLocal(points.vertices[i].position());
            placed && QRectF(rect).contains(*placed))
            selected.insert(points.elementIndices[i]);
    }
    return selected;
}

// Circles

GeomdataCircleSnapper::GeomdataCircleSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                             const Cache& currentItem)
    : GeomdataSnapper(camera, cad::eventTypes().circle), m_project(project), m_currentItem(currentItem) {}

void GeomdataCircleSnapper::scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) {
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        if (!part.screen->mayReach(element, event.localPos(), snapping::segmentReach((*part.widths)[element])))
            return;
        // `element` is a position in the part, not a stored index, so centre and radius must come
        // from the batch of the same cache as the part.
        const RenderUtility::GeometryDataBatch& batch = fromCurrentItem ? m_currentItem.batch() : m_project.batch();
        const Eigen::Vector3f centre = centreOf(batch, element);
        const float radius = batch.circleRadii[element];
        std::optional<SimplePoint> best;
        double bestDistance = std::numeric_limits<double>::infinity();
        forEachSegmentInReach(*this, part, element, event.localPos(), [&](const SimplePoint& onChord) {
            const Eigen::Vector3f away = onChord.position - centre;
            const float length = away.norm();
            // The drawn outline is made of chords, so the hit is pushed out along the radius onto
            // the true circle. With radius 10 and a chord point 9.6 from the centre, the result
            // lies 10 away in the same direction. A chord point at the centre has no direction,
            // and dividing by its zero length would spoil the position, so the centre itself is
            // used.
            const SimplePoint onCircle =
                RenderUtility::simplePoint(length > 0 ? Eigen::Vector3f(centre + away / length * radius) : centre);
            // Near a shared vertex several chords can be in reach. Their circle points are
            // compared by distance on screen, and the closest becomes the circle's single
            // candidate.
            if (const double distance = screenDistance(onCircle, event); !best || distance < bestDistance) {
                best = onCircle;
                bestDistance = distance;
            }
        });
        if (best)
            found.push_back({fromCurrentItem, part.indexOf(element), *best, depthOf(*best)});
    };
    snapping::forEachElement(RenderUtility::circlePart(m_currentItem, camera()),
                             RenderUtility::circlePart(m_project, camera()), visit);
}

QEvent* GeomdataCircleSnapper::makeEvent(int type, const SnapCandidate* candidate, int modifiers) const {
    return elementEvent<cad::GeomdataCircleEvent>(*this, type, candidate, modifiers);
}

// Selection judges the drawn chords and their vertices rather than the exact circle.
std::set<int> GeomdataCircleSnapper::circlesInRect(const QRect& rect, bool crossing) const {
    return RenderUtility::elementsInRect(RenderUtility::circlePart(m_project, camera()), camera(), rect, crossing);
}

// Circle centres

GeomdataCircleCenterSnapper::GeomdataCircleCenterSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                                         const Cache& currentItem)
    : GeomdataSnapper(camera, cad::eventTypes().circleCenter), m_project(project), m_currentItem(currentItem) {}

void GeomdataCircleCenterSnapper::scan(const QMouseEvent& event, std::vector<SnapCandidate>& found) {
    const auto visit = [&](const ElementPart& part, std::size_t element, bool fromCurrentItem) {
        // The centre's image lies inside the outline's.
        const double reach = std::max(GeomdataPointSnapper::kReach, snapping::segmentReach((*part.widths)[element]));
        // The larger of the two tolerances is used so that neither later test loses a circle here:
        // width 2 gives max(6, 5) = 6, width 5 gives max(6, 8) = 8.
        if (!part.screen->mayReach(element, event.localPos(), reach))
            return;
        const RenderUtility::GeometryDataBatch& batch = fromCurrentItem ? m_currentItem.batch() : m_project.batch();
        const SimplePoint centre = RenderUtility::simplePoint(centreOf(batch, element));
        const int index = part.indexOf(element);
        // A direct hit returns at once, which keeps the outline search from adding the same centre
        // again.
        if (const auto placed = camera().projectWithDepth(RenderUtility::toQVector(centre));
            placed && snapping::isWithin(placed->toPointF(), event.localPos(), GeomdataPointSnapper::kReach)) {
            found.push_back({fromCurrentItem, index, centre, placed->z()});
            return;
        }
        // The candidate's position is the centre, but its depth is that of the outline point under
        // the pointer. Each segment in reach adds its own candidate, so one circle can appear more
        // than once in `found`.
        if (m_centreFromOutline)
            forEachSegmentInReach(*this, part, element, event.localPos(), [&](const SimplePoint& onOutline) {
                found.push_back({fromCurrentItem, index, centre, depthOf(onOutline)});
            });
    };
    snapping::forEachElement(RenderUtility::circlePart(m_currentItem, camera()),
                             RenderUtility::circlePart(m_project, camera()), visit);
}

QEvent* GeomdataCircleCenterSnapper::makeEvent(int type, const SnapCandidate* candidate, int modifiers) const {
    return elementEvent<cad::GeomdataCircleCenterEvent>(*this, type, candidate, modifiers);
}
