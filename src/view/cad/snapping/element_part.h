/// One element kind of a render cache seen as a list of vertex chains: lines, measurements or circle outlines.
#pragma once

#include "view/cad/snapping/render_cache.h"

#include <QRect>

#include <set>

class QvRenderAreaCamera;

namespace RenderUtility {

enum class PolylineKind { Line, Measurement };

struct ElementPart {
    const ElementVertices* elements = nullptr;
    const std::vector<VertexRange>* ranges = nullptr;
    const std::vector<float>* widths = nullptr;
    const ScreenPlaces* screen = nullptr;

    std::size_t size() const { return ranges->size(); }
    bool isLocked(std::size_t element) const { return elements->locked[element]; }
    int indexOf(std::size_t element) const { return elements->elementIndices[element]; }
    const ColoredVertex& vertex(int i) const { return elements->vertices[std::size_t(i)]; }
    /// Whether the element's last vertex repeats its first exactly: the chain of a closed polyline.
    bool isClosed(std::size_t element) const;
    /// The element's own number of cache vertex `i`: a closing copy counts as vertex 0.
    int localVertex(std::size_t element, int i) const;
    /// The segment from cache vertex `i` to `j` in the window, cut at the near plane.
    std::optional<QLineF> segment(const QvRenderAreaCamera& camera, int i, int j) const;
};

ElementPart polylinePart(const GeometryDataRenderCache& cache, PolylineKind kind, const QvRenderAreaCamera& camera);
ElementPart circlePart(const GeometryDataRenderCache& cache, const QvRenderAreaCamera& camera);

/// The indices of the part's elements that a window rectangle selects: with `crossing`, those of which a segment
/// reaches into the rectangle; without, those whose every vertex is seen inside it. Locked elements never count.
std::set<int> elementsInRect(const ElementPart& part, const QvRenderAreaCamera& camera, const QRect& rect,
                             bool crossing);

/// The element indices that the current item holds, which shadow their stored copies.
std::vector<int> shadowedIndices(const ElementPart& currentItem);

} // namespace RenderUtility
