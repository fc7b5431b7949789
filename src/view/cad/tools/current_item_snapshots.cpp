// The snapshots of the current item's geometry with which the triangulation view works.

#include "view/cad/tools/current_item.h"

#include "view/cad/tools/controller.h"

namespace cad {

namespace {

std::vector<drawing::Vertex> verticesOf(const drawing::AbstractPolyline& polyline) {
    return polyline.vertices.elements();
}

// Circles and points have a single position instead of a vertex list, so it is wrapped in a vertex
// with uid 0, the value that `applySnapshot` demands before it takes the position back.
drawing::Vertex singleVertex(const Eigen::Vector3f& position) {
    drawing::Vertex vertex(position);
    vertex.uid = 0;
    return vertex;
}

// For a vertex that is moving and not yet stored the index is one lower: vertex 3 gives 2, and
// vertex 0 gives -1, the value that whole polylines carry. In any other state the index passes
// through unchanged.
template <class VertexItem>
int snapshotVertexIndex(const VertexItem& item) {
    return item.moving && !item.stored ? item.vertex - 1 : item.vertex;
}

// Compares number, order and uids but not positions, since positions are what a snapshot may
// change. Uids 4, 7 against 7, 4 or against 4, 7, 9 do not match; two empty lists do.
bool sameVertexUids(const std::vector<drawing::Vertex>& vertices, const ElementList<drawing::Vertex>& current) {
    if (static_cast<int>(vertices.size()) != current.size())
        return false;
    for (int i = 0; i < current.size(); ++i)
        if (vertices[static_cast<std::size_t>(i)].uid != current[i].uid)
            return false;
    return true;
}

} // namespace

// Positions are copied as they stand, relative to the item's origin, so `origin` has to travel
// with them for `applySnapshot` to rebuild absolute coordinates. Without an item the result is a
// default snapshot.
CurrentItemSnapshot ControllerCurrentItem::makeSnapshot() const {
    CurrentItemSnapshot snapshot;
    if (!item)
        return snapshot;
    snapshot.origin = item->origin;
    const auto ofPolyline = [&snapshot](std::uint64_t kind, const drawing::AbstractPolyline& polyline,
                                        int vertexIndex) {
        snapshot.kind = kind;
        snapshot.uid = polyline.uid;
        snapshot.vertices = verticesOf(polyline);
        snapshot.vertexIndex = vertexIndex;
        snapshot.closed = polyline.closed;
    };
    if (const auto* line = itemAs<LineItem>()) {
        ofPolyline(CurrentItemSnapshot::LineKind, line->element, -1);
    } else if (const auto* lineVertex = itemAs<LineVertexItem>()) {
        ofPolyline(CurrentItemSnapshot::LineKind, lineVertex->element, snapshotVertexIndex(*lineVertex));
    } else if (const auto* measurement = itemAs<MeasurementItem>()) {
        ofPolyline(CurrentItemSnapshot::MeasurementKind, measurement->element, -1);
    } else if (const auto* measurementVertex = itemAs<MeasurementVertexItem>()) {
        ofPolyline(CurrentItemSnapshot::MeasurementKind, measurementVertex->element,
                   snapshotVertexIndex(*measurementVertex));
    } else if (const auto* intersect = itemAs<IntersectItem>()) {
        // This kind can be read but not written back: `applySnapshot` accepts just lines,
        // measurements, circles and points.
        ofPolyline(CurrentItemSnapshot::IntersectSegmentKind, intersect->element.polyline, -1);
    } else if (const auto* circle = itemAs<CircleItem>()) {
        snapshot.kind = CurrentItemSnapshot::CircleKind;
        snapshot.uid = circle->element.uid;
        snapshot.vertices = {singleVertex(circle->element.center)};
    } else if (const auto* point = itemAs<PointItem>()) {
        snapshot.kind = CurrentItemSnapshot::PointKind;
        snapshot.uid = point->element.uid;
        snapshot.vertices = {singleVertex(point->element.location)};
    } else {
        // No geometry was taken from an item of another type, so the origin copied above is
        // cleared again.
        snapshot.origin = Origin::Zero();
    }
    return snapshot;
}

// Writes positions back only if the snapshot still describes the current item: equal origin, kind,
// uid and vertex uids. A failed check returns false before any edit; after the checks the result
// is that of `applyToCurrent`.
bool ControllerCurrentItem::applySnapshot(const CurrentItemSnapshot& snapshot) {
    if (!item || snapshot.origin != item->origin)
        return false;
    const Origin& snapshotOrigin = snapshot.origin;
    // Widened to double before the origin is added: a float near 5000000 moves in steps of 0.5, so
    // an offset of 0.125 would vanish.
    const auto absolute = [&snapshotOrigin](const drawing::Vertex& vertex) {
        return Eigen::Vector3d(vertex.position.cast<double>() + snapshotOrigin);
    };
    // Goes through absolute coordinates, so the result holds even where `frame` differs from the
    // snapshot's origin. Vertices are replaced in place, never added or removed.
    const auto takeVertices = [&](drawing::AbstractPolyline& polyline, const Origin& frame) {
        for (int i = 0; i < polyline.vertices.size() && i < static_cast<int>(snapshot.vertices.size()); ++i) {
            drawing::Vertex vertex = snapshot.vertices[static_cast<std::size_t>(i)];
            vertex.position = relativeTo(absolute(vertex), frame);
            polyline.vertices.replace(i, vertex);
        }
    };
    if (const drawing::Line* line = element<drawing::Line>()) {
        if (snapshot.kind != CurrentItemSnapshot::LineKind || snapshot.uid != line->uid ||
            !sameVertexUids(snapshot.vertices, line->vertices))
            return false;
        return applyToCurrent<drawing::Line>(takeVertices);
    }
    if (const drawing::Measurement* measurement = element<drawing::Measurement>()) {
        if (snapshot.kind != CurrentItemSnapshot::MeasurementKind || snapshot.uid != measurement->uid ||
            !sameVertexUids(snapshot.vertices, measurement->vertices))
            return false;
        return applyToCurrent<drawing::Measurement>(takeVertices);
    }
    // Mirrors what `singleVertex` builds. The size is tested before `front()` is read, which an
    // empty list would not allow.
    const auto single = [&snapshot](std::uint64_t kind, std::int64_t uid) {
        return snapshot.kind == kind && snapshot.uid == uid && snapshot.vertices.size() == 1 &&
               snapshot.vertices.front().uid == 0;
    };
    if (const drawing::Circle* circle = element<drawing::Circle>()) {
        if (!single(CurrentItemSnapshot::CircleKind, circle->uid))
            return false;
        return applyToCurrent<drawing::Circle>([&](drawing::Circle& element, const Origin& frame) {
            element.center = relativeTo(absolute(snapshot.vertices.front()), frame);
        });
    }
    if (const drawing::Point* point = element<drawing::Point>()) {
        if (!single(CurrentItemSnapshot::PointKind, point->uid))
            return false;
        return applyToCurrent<drawing::Point>([&](drawing::Point& element, const Origin& frame) {
            element.location = relativeTo(absolute(snapshot.vertices.front()), frame);
        });
    }
    return false;
}

} // namespace cad
