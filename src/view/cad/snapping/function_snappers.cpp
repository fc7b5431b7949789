/*
 * Works out how far an open polyline could be extended, or which piece of a segment could be
 * trimmed, at the pointer. Each scan builds a FunctionScene from the project cache and uses
 * hoverSegment to find the segments under the pointer in window coordinates. Crossings with the
 * other unlocked segments are then computed in the 2D coordinates of the working plane, and the
 * resulting ends are lifted back onto the segment in space. Window, plane and space coordinates
 * must therefore not be mixed; FunctionScene::toPlane links the last two.
 */
#include "view/cad/snapping/function_snappers.h"

#include "geometry/polygon/polyline.h"
#include "geometry/primitives/planar.h"
#include "geometry/primitives/plane.h"
#include "view/cad/snapping/element_snappers.h"
#include "view/cad/tools/controller.h"

using RenderUtility::ElementPart;
using RenderUtility::PolylineKind;
using RenderUtility::SimplePoint;

namespace {

constexpr double kSameEnd = 1e-4;
// This is a fraction of a segment's length, whereas kSameEnd is a length in plane coordinates: on
// a segment 100 long the slack amounts to 0.01.
constexpr double kOnSegmentSlack = 1e-4;

Eigen::Vector3f positionOf(const RenderUtility::ColoredVertex& vertex) {
    return {vertex.x, vertex.y, vertex.z};
}

FunctionScene sceneOf(const RenderUtility::GeometryDataRenderCache& cache, const QvRenderAreaCamera& camera,
                      const ControllerHandle& controller) {
    FunctionScene scene{{RenderUtility::polylinePart(cache, PolylineKind::Line, camera),
                         RenderUtility::polylinePart(cache, PolylineKind::Measurement, camera)},
                        Eigen::Vector3d::UnitZ()};
    // Without a controller the normal stays at unit Z, so crossings are judged in plan view.
    if (controller)
        scene.normal = controller->workingPlane().normal.normalized();
    // The plane coordinates are linear in the position: their images of the axes make the map.
    for (int axis = 0; axis < 3; ++axis) {
        const QPointF image = projectToPlane2D(Eigen::Vector3d::Unit(axis), scene.normal);
        // Each image becomes a column, so multiplying by (x, y, z) adds x, y and z times the three
        // images. The normal has to be final before this loop, since the columns depend on it.
        scene.toPlane.col(axis) << image.x(), image.y();
    }
    return scene;
}

QPointF inPlane(const FunctionScene& scene, const Eigen::Vector3f& position) {
    const Eigen::Vector2d flat = scene.toPlane * position.cast<double>();
    return {flat.x(), flat.y()};
}

// `from + 1` must still belong to the same chain, so callers stop one short of the last vertex.
QLineF inPlane(const FunctionScene& scene, const ElementPart& part, int from) {
    return {inPlane(scene, positionOf(part.vertex(from))), inPlane(scene, positionOf(part.vertex(from + 1)))};
}

// The sign of the cross product tells the side. For the line (0,0) to (10,0), the point (3,2)
// gives 10 * 2 = 20 and (3,-2) gives -20; a point on the line gives 0.
double side(const QLineF& line, const QPointF& point) {
    const QPointF along = line.p2() - line.p1(), to = point - line.p1();
    return along.x() * to.y() - along.y() * to.x();
}

/// Whether `segment` cannot meet the infinite line through `line`: both its ends lie strictly on one side.
bool staysAside(const QLineF& line, const QLineF& segment) {
    // An end exactly on the line gives 0, which fails both strict tests, so a segment that merely
    // touches the line stays in play.
    const double first = side(line, segment.p1()), second = side(line, segment.p2());
    return (first > 0 && second > 0) || (first < 0 && second < 0);
}

bool isDegenerate(const QLineF& line) {
    // Relies on lineParameter giving a non-finite value for a line without length. A segment
    // perpendicular to the working plane becomes such a line, because both its ends fall on one
    // point there.
    return !std::isfinite(lineParameter(line.p1(), line));
}

// Both comparisons are false for NaN, so an undefined parameter counts as outside.
bool within(double parameter, double low, double high) {
    return parameter >= low && parameter <= high;
}

/// The hovered segment of an element: where the pointer falls on it, in the window and in space.
struct Hover {
    int from = 0;
    SimplePoint point;
};

std::optional<Hover> hoverSegment(const SnapperCommon& snapper, const ElementPart& part, std::size_t element, int from,
                                  const QPointF& pointer) {
    // The screen places are kept per element, so this rejects a distant element before any of its
    // segments is projected.
    if (!part.screen->mayReach(element, pointer, snapping::segmentReach((*part.widths)[element])))
        return std::nullopt;
    const auto line = part.segment(snapper.camera(), from, from + 1);
    if (!line)
        return std::nullopt;
    const double t = lineParameter(pointer, *line);
    // The pointer's foot is not clamped to the segment: at t = 1.02 there is no hit, even if the
    // end is only a pixel away.
    if (!within(t, 0, 1))
        return std::nullopt;
    const QPointF foot = line->pointAt(t);
    if (!snapping::isWithin(foot, pointer, snapping::segmentReach((*part.widths)[element])))
        return std::nullopt;
    return Hover{from, snapper.pointOnSegment(*line, foot, RenderUtility::simplePoint(part.vertex(from)),
                                              RenderUtility::simplePoint(part.vertex(from + 1)))};
}

/// Calls `visit(part, element, from)` for every segment of the unlocked elements of both kinds.
template <class Visit>
void forEachSegment(const FunctionScene& scene, Visit&& visit) {
    // The parts are passed by reference to the scene's own array, which is what lets the scans
    // compare addresses to recognise their own element.
    for (const ElementPart& part : scene.parts)
        for (std::size_t element = 0; element < part.size(); ++element) {
            if (part.isLocked(element))
                continue;
            const RenderUtility::VertexRange& range = (*part.ranges)[element];
            for (int from = range.first; from + 1 < range.first + range.count; ++from)
                visit(part, element, from);
        }
}

} // namespace

// Extend

GeomdataExtendSnapper::GeomdataExtendSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                             ControllerHandle controller)
    : GeomdataSnapper(camera, cad::eventTypes().extend), m_project(project), m_controller(std::move(controller)) {}

void GeomdataExtendSnapper::scan(const QMouseEvent& event, std::vector<ExtendCandidate>& found) {
    const FunctionScene scene = sceneOf(m_project, camera(), m_controller);
    const QPointF pointer = event.localPos();
    // The kind doubles as the reported elementKind: 1 reads parts[0], the lines, and 2 reads
    // parts[1], the measurements.
    for (int kind = 1; kind <= 2; ++kind) {
        const ElementPart& part = scene.parts[kind - 1];
        for (std::size_t element = 0; element < part.size(); ++element) {
            // A closed chain has no free end to lengthen.
            if (part.isLocked(element) || part.isClosed(element))
                continue;
            const RenderUtility::VertexRange& range = (*part.ranges)[element];
            const int last = range.first + range.count - 1;
            for (int from = range.first; from < last; ++from) {
                const auto hover = hoverSegment(*this, part, element, from, pointer);
                if (!hover)
                    continue;
                const QLineF hovered = inPlane(scene, part, from);
                // The pointer's point is located again in the plane, as fractions along a segment
                // in the window and in the plane differ under perspective.
                const double t = lineParameter(inPlane(scene, hover->point.position), hovered);
                if (!within(t, 0, 1))
                    continue;
                bool atEnd = false;
                // With a single segment, its middle decides which end moves, and exactly 0.5 picks
                // the last vertex. Longer chains are judged over all their vertices instead.
                if (range.count == 2) {
                    atEnd = t >= 0.5;
                } else {
                    std::vector<Eigen::Vector3f> positions;
                    for (int i = range.first; i <= last; ++i)
                        positions.push_back(positionOf(part.vertex(i)));
                    atEnd = isPastHalfLength(positions, hover->point.position, std::size_t(from - range.first));
                }
                // The segment that grows is the first or last of the chain, not necessarily the
                // hovered one. With first 10 and count 5 it starts at vertex 13 or at vertex 10.
                const int endFrom = atEnd ? last - 1 : range.first;
                const QLineF end = inPlane(scene, part, endFrom);
                if (isDegenerate(end))
                    break;
                QLineF reached = end;
                double best = std::numeric_limits<double>::max();
                forEachSegment(scene, [&](const ElementPart& other, std::size_t otherElement, int otherFrom) {
                    // Skips the end segment itself and its neighbour, which shares a vertex with
                    // it and would otherwise count as a crossing.
                    if (&other == &part && otherElement == element && std::abs(otherFrom - endFrom) <= 1)
                        return;
                    const QLineF segment = inPlane(scene, other, otherFrom);
                    if (staysAside(end, segment))
                        return;
                    const auto crossing = intersectLines2D(end, segment);
                    // The crossing must lie on the other segment, while along `end` it may lie
                    // beyond the ends, which is where an extension goes.
                    if (!crossing || !within(lineParameter(*crossing, segment), 0, 1))
                        return;
                    const double l = lineParameter(*crossing, end);
                    // For an end from (0,0) to (10,0), crossings at x = 15 and x = 12 give l = 1.5
                    // and 1.2, and 1.2 wins. At the start, x = -3 gives l = -0.3 and is compared
                    // as 0.3. A crossing within kSameEnd of the end is ignored, since the line
                    // already reaches it.
                    if (atEnd && l > 1 && l < best && QLineF(*crossing, end.p2()).length() > kSameEnd) {
                        best = l;
                        reached.setP2(*crossing);
                    } else if (!atEnd && l < 0 && QLineF(*crossing, end.p1()).length() > kSameEnd && best > -l) {
                        best = -l;
                        reached.setP1(*crossing);
                    }
                });
                // `reached` began as a copy of `end`, so unchanged ends mean that no crossing was
                // found and there is nothing to offer.
                if (reached.p1() == end.p1() && reached.p2() == end.p2())
                    continue;
                const Eigen::Vector3f moved =
                    liftToSegment(end, atEnd ? reached.p2() : reached.p1(), positionOf(part.vertex(endFrom)),
                                  positionOf(part.vertex(endFrom + 1)));
                // In a chain of 4 vertices the last end reports vertex 3 and next 4, the first end
                // 0 and -1. The depth is that of the hovered point, because the moved end may lie
                // far from the pointer.
                found.push_back({kind, part.indexOf(element), atEnd ? range.count - 1 : 0, atEnd ? range.count : -1,
                                 RenderUtility::simplePoint(moved), depthOf(hover->point)});
            }
        }
    }
}

QEvent* GeomdataExtendSnapper::makeEvent(int type, const ExtendCandidate* candidate, int modifiers) const {
    // Without a candidate the kind is 0, which matches neither lines nor measurements.
    if (!candidate)
        return new cad::GeomdataExtendEvent(type, {}, Origin::Zero(), noDepth(), modifiers, 0, -1, -1, -1);
    return new cad::GeomdataExtendEvent(type, candidate->point, origin(), candidate->depth, modifiers,
                                        candidate->elementKind, candidate->elementIndex, candidate->vertex,
                                        candidate->nextVertex);
}

// Trim

GeomdataTrimSnapper::GeomdataTrimSnapper(const QvRenderAreaCamera& camera, const Cache& project,
                                         ControllerHandle controller)
    : GeomdataSnapper(camera, cad::eventTypes().trim), m_project(project), m_controller(std::move(controller)) {}

void GeomdataTrimSnapper::scan(const QMouseEvent& event, std::vector<TrimCandidate>& found) {
    const FunctionScene scene = sceneOf(m_project, camera(), m_controller);
    const QPointF pointer = event.localPos();
    for (int kind = 1; kind <= 2; ++kind) {
        const ElementPart& part = scene.parts[kind - 1];
        for (std::size_t element = 0; element < part.size(); ++element) {
            // Closed chains are accepted here, unlike in the extend scan, because cutting a
            // segment needs no free end.
            if (part.isLocked(element))
                continue;
            const RenderUtility::VertexRange& range = (*part.ranges)[element];
            for (int from = range.first; from + 1 < range.first + range.count; ++from) {
                const auto hover = hoverSegment(*this, part, element, from, pointer);
                if (!hover)
                    continue;
                const QLineF hovered = inPlane(scene, part, from);
                // `w` is fixed on the full segment, so it keeps separating the two sides while
                // `piece` shrinks.
                const double w = lineParameter(inPlane(scene, hover->point.position), hovered);
                if (isDegenerate(hovered) || !within(w, 0, 1))
                    continue;
                QLineF piece = hovered;
                // Each accepted crossing pulls in the piece's end on its own side of the pointer.
                // On a segment from 0 to 10 with w = 0.6, crossings at 2, 8 and 5 leave 5 to 8; a
                // later one at 3 falls outside the piece and is dropped, so the nearest crossings
                // win in whatever order they come.
                forEachSegment(scene, [&](const ElementPart& other, std::size_t otherElement, int otherFrom) {
                    if (&other == &part && otherElement == element && std::abs(otherFrom - from) <= 1)
                        return;
                    const QLineF segment = inPlane(scene, other, otherFrom);
                    if (staysAside(hovered, segment))
                        return;
                    const auto crossing = intersectLines2D(piece, segment);
                    if (!crossing)
                        return;
                    const auto near = [&](const QLineF& line) {
                        return within(lineParameter(*crossing, line), -kOnSegmentSlack, 1 + kOnSegmentSlack);
                    };
                    // The slack admits a segment that stops a hair short of the hovered one.
                    // Testing `hovered` as well keeps repeated slack from carrying the piece
                    // further and further past the segment's ends.
                    if (!near(piece) || !near(segment) || !near(hovered))
                        return;
                    if (lineParameter(*crossing, hovered) < w)
                        piece.setP1(*crossing);
                    else
                        piece.setP2(*crossing);
                });
                // An end that landed within kSameEnd of the segment's own end is put back on it,
                // so a cut there does not leave a tiny remainder.
                if (QLineF(piece.p1(), hovered.p1()).length() <= kSameEnd)
                    piece.setP1(hovered.p1());
                if (QLineF(piece.p2(), hovered.p2()).length() <= kSameEnd)
                    piece.setP2(hovered.p2());
                const Eigen::Vector3f a = positionOf(part.vertex(from));
                const Eigen::Vector3f b = positionOf(part.vertex(from + 1));
                // localVertex maps the closing copy to 0: on the last segment of a square stored
                // as 5 vertices, the pair is 3 and 0. Both cut ends are lifted with the full
                // segment's ends, as they were computed along it.
                found.push_back({kind, part.indexOf(element), from - range.first, part.localVertex(element, from + 1),
                                 RenderUtility::simplePoint(liftToSegment(hovered, piece.p1(), a, b)),
                                 RenderUtility::simplePoint(liftToSegment(hovered, piece.p2(), a, b)), hover->point,
                                 depthOf(hover->point)});
            }
        }
    }
}

QEvent* GeomdataTrimSnapper::makeEvent(int type, const TrimCandidate* candidate, int modifiers) const {
    // A miss carries kind 0, indices of -1 and empty cut points.
    if (!candidate)
        return new cad::GeomdataTrimEvent(type, {}, Origin::Zero(), noDepth(), modifiers, 0, -1, -1, -1, {}, {});
    return new cad::GeomdataTrimEvent(type, candidate->point, origin(), candidate->depth, modifiers,
                                      candidate->elementKind, candidate->elementIndex, candidate->vertex,
                                      candidate->nextVertex, candidate->cutStart, candidate->cutEnd);
}
