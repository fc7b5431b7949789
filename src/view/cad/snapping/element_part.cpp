/*
 * Turns parts of a render cache into vertex chains and works out which elements a window rectangle
 * selects. An ElementPart owns nothing: polylinePart and circlePart fill it with pointers into the
 * cache's batch and screen places, so it must not outlive them. elementsInRect then applies one of
 * two tests to each unlocked element, one on projected segments and one on projected vertices.
 */
#include "view/cad/snapping/element_part.h"

#include "view/camera/render_area_camera.h"

#include <algorithm>
#include <array>

namespace RenderUtility {

bool ElementPart::isClosed(std::size_t element) const {
    const VertexRange& range = (*ranges)[element];
    // The count is checked first because a single vertex would equal itself and an empty chain has
    // none to read. Ends that nearly meet leave the chain open.
    return range.count > 1 && vertex(range.first).position() == vertex(range.first + range.count - 1).position();
}

int ElementPart::localVertex(std::size_t element, int i) const {
    const VertexRange& range = (*ranges)[element];
    // With first 10 and count 5, cache vertex 14 gives 0 in a closed chain and 4 in an open one.
    if (i == range.first + range.count - 1 && isClosed(element))
        return 0;
    return i - range.first;
}

std::optional<QLineF> ElementPart::segment(const QvRenderAreaCamera& camera, int i, int j) const {
    return projectSegmentInFront(camera, *screen, elements->vertices, i, j);
}

ElementPart polylinePart(const GeometryDataRenderCache& cache, PolylineKind kind, const QvRenderAreaCamera& camera) {
    const GeometryDataBatch& batch = cache.batch();
    if (kind == PolylineKind::Line)
        return {&batch.lines, &batch.lineRanges, &batch.lineWidths, &cache.lineScreen(camera)};
    return {&batch.measurements, &batch.measurementRanges, &batch.measurementWidths, &cache.measurementScreen(camera)};
}

ElementPart circlePart(const GeometryDataRenderCache& cache, const QvRenderAreaCamera& camera) {
    const GeometryDataBatch& batch = cache.batch();
    return {&batch.circles, &batch.circleRanges, &batch.circleWidths, &cache.circleScreen(camera)};
}

namespace {

bool reachesInto(const QLineF& segment, const QRectF& rect) {
    // This also settles a segment lying wholly inside, which would cross no edge; the edge tests
    // then catch one that passes right through.
    if (rect.contains(segment.p1()) || rect.contains(segment.p2()))
        return true;
    const std::array<QLineF, 4> edges{
        QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
        QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    return std::ranges::any_of(
        edges, [&](const QLineF& edge) { return segment.intersects(edge, nullptr) == QLineF::BoundedIntersection; });
}

bool isCrossedBy(const ElementPart& part, std::size_t element, const QvRenderAreaCamera& camera, const QRectF& rect) {
    const VertexRange& range = (*part.ranges)[element];
    for (int i = range.first + 1; i < range.first + range.count; ++i)
        if (const auto line = part.segment(camera, i - 1, i); line && reachesInto(*line, rect))
            return true;
    return false;
}

bool isWithin(const ElementPart& part, std::size_t element, const QvRenderAreaCamera& camera, const QRectF& rect) {
    const VertexRange& range = (*part.ranges)[element];
    for (int i = range.first; i < range.first + range.count; ++i) {
        const auto placed = camera.projectLocal(part.vertex(i).position());
        if (!placed || !rect.contains(*placed))
            return false;
    }
    // An empty chain passes the loop untested and would otherwise count as inside every rectangle.
    return range.count > 0;
}

} // namespace

std::set<int> elementsInRect(const ElementPart& part, const QvRenderAreaCamera& camera, const QRect& rect,
                             bool crossing) {
    std::set<int> selected;
    const QRectF area(rect);
    for (std::size_t element = 0; element < part.size(); ++element) {
        if (part.isLocked(element))
            continue;
        if (crossing ? isCrossedBy(part, element, camera, area) : isWithin(part, element, camera, area))
            selected.insert(part.indexOf(element));
    }
    return selected;
}

std::vector<int> shadowedIndices(const ElementPart& currentItem) {
    std::vector<int> indices;
    // Elements with a negative index are left out, so they shadow nothing.
    for (std::size_t element = 0; element < currentItem.size(); ++element)
        if (currentItem.indexOf(element) >= 0)
            indices.push_back(currentItem.indexOf(element));
    return indices;
}

} // namespace RenderUtility
