/*
 * Trims, extends and intersects the lines and measurements stored in the session's geometry data.
 * Points that arrive with an origin are first shifted to the data's own origin, then the integer
 * kind selects the element type and the index finds the stored element. Edits are made on a copy
 * and written back through `PolylineKind`. Intersecting spans two clicks: the first leaves an
 * `IntersectItem` as the current item, and both the hover and the second click measure against it
 * with `meetFirstPick`, so the preview and the applied change come from the same calculation.
 */
#include "view/cad/tools/polyline_functions.h"

#include "geometry/polygon/polyline.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using IntersectItem = RenderUtility::GeometryDataCurrentItem::IntersectItem;
using drawing::Line;
using drawing::Measurement;

/// A cut point closer than this to its vertex is left out, so that no piece gets a segment of no length.
constexpr double kSameVertex = 0.001;

/// `point` relative to the CAD data's origin.
Eigen::Vector3f inDataFrame(const Eigen::Vector3f& point, const Origin& origin, const MorvaneGeometryData& data) {
    // The two origins are subtracted in double and only the small result is narrowed to float, so
    // large coordinates keep their fraction. With origin 1000000.5, data origin 1000000 and a
    // point at 2, the result is 2.5.
    return (point.cast<double>() + (origin - data.origin())).cast<float>();
}

/// The second piece of a trim: a new element on the source's layer, with its colour and weight but otherwise the
/// defaults of its kind.
template <class K>
K secondPieceOf(const K& source) {
    K piece;
    piece.layerId = source.layerId;
    piece.color = source.color;
    piece.lineWeight = source.lineWeight;
    return piece;
}

double distance(const Eigen::Vector3f& a, const Eigen::Vector3f& b) {
    return double((a - b).norm());
}

/// The end segment of `polyline` on the picked half: the last one beyond half of the length, else the first.
std::optional<RenderUtility::PolylineSegment> endSegmentOf(const drawing::AbstractPolyline& polyline, int vertex,
                                                           const Eigen::Vector3f& pick) {
    const int count = polyline.vertices.size();
    // A closed polyline has no free end, and fewer than two vertices form no segment.
    if (polyline.closed || count < 2 || !polyline.vertices.hasIndex(vertex))
        return std::nullopt;
    // The inner vertex comes first, the free end second. With five vertices the default is inner
    // 1, end 0, and a pick past half of the length gives inner 3, end 4.
    RenderUtility::PolylineSegment segment{polyline, 1, 0};
    if (polyline.isPastHalfLength(pick, vertex))
        segment = {polyline, count - 2, count - 1};
    return segment;
}

std::vector<Eigen::Vector3f> positionsOf(const drawing::AbstractPolyline& polyline) {
    return polyline.positions();
}

} // namespace

void PolylineFunctions::applyExtend(int kind, int index, int vertexA, const SimplePoint& point, const Origin& origin) {
    // The type of the pointer passed in selects K, so one body serves both kinds. A null pointer
    // or a vertex outside the element leaves the data alone, though the hovered item is still
    // cleared below.
    const auto extend = [&]<class K>(const K* stored) {
        if (!stored || !stored->vertices.hasIndex(vertexA))
            return;
        MorvaneGeometryData& data = m_session.geometryData();
        K copy = *stored;
        drawing::Vertex& vertex = copy.vertices[vertexA];
        vertex.position = inDataFrame(point.position, origin, data);
        vertex.color.reset();
        vertex.uid = copy.vertices.nextUid();
        PolylineKind<K>::update(data, index, copy, data.origin());
    };
    if (kind == PolylineKind<Line>::kKind)
        extend(storedElement<Line>(m_session.geometryData(), index));
    else if (kind == PolylineKind<Measurement>::kKind)
        extend(storedElement<Measurement>(m_session.geometryData(), index));
    m_session.clearHoveredItem();
}

// Removes the stretch between `cutA` and `cutB`, which lie on the segment from `vertexA` to
// `vertexB`, both already in the data's frame. For an open polyline of vertices 0 to 3 cut between
// 1 and 2, the first piece is 0, 1, cutA and the second is cutB, 2, 3.
template <class K>
void PolylineFunctions::applyTrimTo(int index, int vertexA, int vertexB, const Eigen::Vector3f& cutA,
                                    const Eigen::Vector3f& cutB) {
    MorvaneGeometryData& data = m_session.geometryData();
    const K* stored = storedElement<K>(data, index);
    if (!stored || !stored->vertices.hasIndex(vertexA) || !stored->vertices.hasIndex(vertexB))
        return;
    // Both pieces are built from this copy, so it stays intact while `first` loses vertices and
    // the stored element is replaced.
    const K source = *stored;
    const int count = source.vertices.size();
    K first = source;
    first.closed = false;
    K second = secondPieceOf(source);
    if (distance(cutB, source.vertices[vertexB].position) > kSameVertex)
        second.appendVertex(cutB);
    for (int i = vertexB; i < count; ++i)
        second.vertices.append(source.vertices[i]);
    // A cut that leaves the closing segment in place continues through it back to the first vertex.
    if (source.closed && vertexB > 0)
        second.vertices.append(source.vertices[0]);
    // Removing from the back keeps the lower indices valid during the loop.
    for (int i = count - 1; i >= vertexB; --i)
        first.vertices.removeAt(i);
    // When the cut is in the closing segment, `vertexB` is 0 and `first` is empty by now. The
    // result is then one open piece: with vertices 0 to 3, `second` runs cutB, 0, 1, 2, 3, cutA.
    if (distance(cutA, source.vertices[vertexA].position) > kSameVertex) {
        if (!first.vertices.isEmpty())
            first.appendVertex(cutA);
        else
            second.appendVertex(cutA);
    }
    // A piece needs two vertices to have a segment. Trimming from vertex 0 to the middle of
    // segment 0-1 leaves `first` with vertex 0 alone, so the source is removed and just `second`
    // is added.
    const bool firstSurvives = first.vertices.size() > 1;
    const bool secondSurvives = second.vertices.size() > 1;
    if (firstSurvives)
        PolylineKind<K>::update(data, index, first, data.origin(), !secondSurvives);
    else
        PolylineKind<K>::remove(data, index);
    if (secondSurvives)
        PolylineKind<K>::add(data, second, data.origin());
}

void PolylineFunctions::applyTrim(int kind, int index, int vertexA, int vertexB, const SimplePoint& cutA,
                                  const SimplePoint& cutB, const Origin& origin) {
    const MorvaneGeometryData& data = m_session.geometryData();
    const Eigen::Vector3f a = inDataFrame(cutA.position, origin, data);
    const Eigen::Vector3f b = inDataFrame(cutB.position, origin, data);
    if (kind == PolylineKind<Line>::kKind)
        applyTrimTo<Line>(index, vertexA, vertexB, a, b);
    else if (kind == PolylineKind<Measurement>::kKind)
        applyTrimTo<Measurement>(index, vertexA, vertexB, a, b);
    m_session.clearHoveredItem();
}

// Expects `position` relative to the data's origin already; unlike `applyExtend` it does no
// conversion.
void PolylineFunctions::setPolylineVertex(int kind, int index, int vertex, const Eigen::Vector3f& position) {
    const auto set = [&]<class K>(const K* stored) {
        if (!stored || !stored->vertices.hasIndex(vertex))
            return;
        K copy = *stored;
        drawing::Vertex& moved = copy.vertices[vertex];
        moved.position = position;
        moved.color.reset();
        // A vertex without a uid stays without one.
        if (moved.uid != kNoUid)
            moved.uid = copy.vertices.nextUid();
        MorvaneGeometryData& data = m_session.geometryData();
        PolylineKind<K>::update(data, index, copy, data.origin());
    };
    if (kind == PolylineKind<Line>::kKind)
        set(storedElement<Line>(m_session.geometryData(), index));
    else if (kind == PolylineKind<Measurement>::kKind)
        set(storedElement<Measurement>(m_session.geometryData(), index));
}

namespace {

/// The stored line or measurement of an intersect pick.
const drawing::AbstractPolyline* storedPolyline(const MorvaneGeometryData& data, int kind, int index) {
    if (kind == PolylineKind<Line>::kKind)
        return storedElement<Line>(data, index);
    if (kind == PolylineKind<Measurement>::kKind)
        return storedElement<Measurement>(data, index);
    return nullptr;
}

// The two end segments and their targets: `points.first` is where the end of `picked` goes,
// `points.second` where the end of `first` goes.
struct Meeting {
    RenderUtility::PolylineSegment picked;
    RenderUtility::PolylineSegment first;
    SegmentMeeting points;
};

/// Where the end segment `picked` at `pick` meets the first picked one, both on their stored polylines as they are
/// now. None when the first pick is gone or the two do not meet.
std::optional<Meeting> meetFirstPick(const MorvaneGeometryData& data, const IntersectItem& first,
                                     const RenderUtility::PolylineSegment& picked, const Eigen::Vector3f& pick,
                                     const Eigen::Vector3d& normal) {
    const drawing::AbstractPolyline* firstPolyline = storedPolyline(data, first.kind, first.index);
    const RenderUtility::PolylineSegment& firstSegment = first.element;
    // The first polyline may have been edited since it was picked, so the remembered vertex
    // indices are checked again before they are cast to unsigned.
    if (!firstPolyline || !firstPolyline->vertices.hasIndex(firstSegment.innerVertex) ||
        !firstPolyline->vertices.hasIndex(firstSegment.endVertex))
        return std::nullopt;
    const std::vector<Eigen::Vector3f> pickedVertices = positionsOf(picked.polyline);
    const std::vector<Eigen::Vector3f> firstVertices = positionsOf(*firstPolyline);
    EndSegment a{pickedVertices, std::size_t(picked.innerVertex), std::size_t(picked.endVertex)};
    EndSegment b{firstVertices, std::size_t(firstSegment.innerVertex), std::size_t(firstSegment.endVertex)};
    const auto points = CadUtils::meetEndSegments(a, b, normal, pick, first.point.position);
    if (!points)
        return std::nullopt;
    Meeting meeting{picked, firstSegment, *points};
    // The indices are read back from `a` and `b` after the call, so the meeting names the segments
    // as `meetEndSegments` left them.
    meeting.picked.innerVertex = int(a.s0);
    meeting.picked.endVertex = int(a.s1);
    meeting.first.polyline = *firstPolyline;
    meeting.first.innerVertex = int(b.s0);
    meeting.first.endVertex = int(b.s1);
    return meeting;
}

} // namespace

void PolylineFunctions::hoverIntersectSegment(int kind, int index, int vertex, const SimplePoint& point,
                                              const Origin& origin) {
    const MorvaneGeometryData& data = m_session.geometryData();
    const drawing::AbstractPolyline* polyline = storedPolyline(data, kind, index);
    const Eigen::Vector3f pick = inDataFrame(point.position, origin, data);
    const auto segment = polyline ? endSegmentOf(*polyline, vertex, pick) : std::nullopt;
    if (!segment)
        return;
    HoveredItems::IntersectParams params;
    if (const auto* first = item().itemAs<IntersectItem>()) {
        // A polyline is not intersected with itself. This and the other early returns leave the
        // hovered item as it was.
        if (first->kind == kind && first->index == index)
            return;
        const auto meeting = meetFirstPick(data, *first, *segment, pick, m_session.workingPlane().normal.normalized());
        if (!meeting)
            return;
        params.firstSegment = meeting->first;
        params.firstResult = RenderUtility::SnappedPoint{{meeting->points.first, {}}, data.origin()};
        params.secondResult = RenderUtility::SnappedPoint{{meeting->points.second, {}}, data.origin()};
    }
    m_session.setHoveredItem(HoveredItems::make(false, *segment, data.origin(), params));
}

void PolylineFunctions::intersectClick(int kind, int index, int vertex, const SimplePoint& point,
                                       const Origin& origin) {
    m_session.clearHoveredItem();
    m_session.recordCurrentItemElements();
    const MorvaneGeometryData& data = m_session.geometryData();
    const drawing::AbstractPolyline* polyline = storedPolyline(data, kind, index);
    SimplePoint pick = point;
    pick.position = inDataFrame(point.position, origin, data);
    // Past this point the pick lies on an open polyline with a usable end segment; otherwise the
    // click leaves the current item in place.
    const auto segment = polyline ? endSegmentOf(*polyline, vertex, pick.position) : std::nullopt;
    if (!segment)
        return;
    const auto* first = item().itemAs<IntersectItem>();
    if (!first) {
        // The pick is stored in the data's frame, which is the frame `meetFirstPick` later reads
        // it in.
        item().setIntersect(*segment, data.origin(), kind, index, pick);
        m_session.currentItemChanged();
        return;
    }
    if (first->kind == kind && first->index == index)
        return;
    // Copied because changing the other element can replace the current item, after which `first`
    // may no longer be valid.
    const int firstKind = first->kind;
    const int firstIndex = first->index;
    // Both targets are computed before either polyline moves, so the first change can't shift the
    // second. When the segments do not meet, the first pick stays and another element can be
    // clicked.
    if (const auto meeting =
            meetFirstPick(data, *first, *segment, pick.position, m_session.workingPlane().normal.normalized())) {
        setPolylineVertex(kind, index, meeting->picked.endVertex, meeting->points.first);
        // The first pick follows its element by uid through the change of the other one.
        const auto* followed = item().itemAs<IntersectItem>();
        // The current item is read again for the index it holds now; the copied index serves when
        // it is no longer an intersect item.
        setPolylineVertex(firstKind, followed ? followed->index : firstIndex, meeting->first.endVertex,
                          meeting->points.second);
        // Dropping the first pick makes the next click start a new pair.
        item().reset();
    }
    m_session.currentItemChanged();
}

} // namespace cad
