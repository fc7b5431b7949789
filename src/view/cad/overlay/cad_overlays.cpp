/*
 * Paints the CAD feedback that lies over a view with a QPainter: the item being drawn or edited,
 * the selection, what is hovered, the picker's disc, dimension strokes and the selection
 * rectangle. A hovered item belongs to exactly one of two passes, split by its `isCurrent` flag:
 * `paintCadCurrentOverlay` handles hovers on the current item, `paintCadHoverOverlay` the others.
 * Both try small painters in turn, each of which returns whether it recognised the item, so the
 * first match ends the search. Projection and the drawing itself are left to `CadOverlayPainter`,
 * while the controller, the data and the pointer come in through `CadOverlayState`.
 * `MeasurementStrokes` works in two steps: `add` gathers strokes by colour and width, then `paint`
 * draws the batches.
 */
#include "view/cad/overlay/cad_overlays.h"

#include "geometry/primitives/planar.h"
#include "view/cad/overlay/geometry_data_batches.h"
#include "view/cad/snapping/aggregators.h"
#include "view/camera/clip_box.h"
#include "view/camera/conversions.h"
#include "view/camera/measurement.h"
#include "view/camera/projection.h"
#include "view/camera/render_area_camera.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using Current = RenderUtility::GeometryDataCurrentItem;
using Hovered = cad::HoveredItems;
using drawing::Circle, drawing::Line, drawing::Measurement, drawing::Point;
using RenderUtility::SnappedPoint;
using u64 = unsigned long long;

template <class Element, class Params>
using HoveredAs = Hovered::Item<Element, Params>;

// Matches on the element and the parameter type together, so a trim of a line and a trim of a
// measurement are different types and have to be asked for separately. A null item gives null,
// because `dynamic_cast` passes null through.
template <class Element, class Params>
const HoveredAs<Element, Params>* hoveredAs(const Hovered::Base* item) {
    return dynamic_cast<const HoveredAs<Element, Params>*>(item);
}

bool contains(const std::vector<int>& modes, int mode) {
    return std::ranges::find(modes, mode) != modes.end();
}

// Any index outside the vertices gives no point, so callers may pass the -1 that stands for no
// vertex without checking it first. The position stays relative to `origin`, which travels beside
// it in the result.
std::optional<SnappedPoint> vertexAt(const drawing::AbstractPolyline& element, int vertex, const Origin& origin) {
    if (vertex < 0 || vertex >= element.vertices.size())
        return std::nullopt;
    return SnappedPoint{{element.vertices[vertex].position, {}}, origin};
}

/// The vertex item of a line or measurement being drawn or edited, as a polyline.
struct VertexItemView {
    // Points into the controller's current item and owns nothing, so a view must not be kept once
    // that item changes. Null means that the current item is not a vertex of a line or
    // measurement; the other fields then say nothing.
    const drawing::AbstractPolyline* element = nullptr;
    Origin origin = Origin::Zero();
    int vertex = -1;
    bool stored = false;
};

// Copes with a missing controller and with any other kind of current item by returning the default
// view, so callers only need to test `element`.
VertexItemView vertexItemOf(const cad::Controller* controller) {
    if (!controller)
        return {};
    const auto& current = controller->currentItem();
    if (const auto* line = current.itemAs<Current::LineVertexItem>())
        return {&line->element, line->origin, line->vertex, line->stored};
    if (const auto* measurement = current.itemAs<Current::MeasurementVertexItem>())
        return {&measurement->element, measurement->origin, measurement->vertex, measurement->stored};
    return {};
}

// Gathers what the perpendicular markers need while a vertex is drawn or edited. Without such a
// vertex the context stays at its defaults, even if the session has plane points.
PerpendicularContext perpendicularContext(const cad::Controller* controller) {
    PerpendicularContext context;
    const VertexItemView item = vertexItemOf(controller);
    if (!item.element)
        return context;
    // The perpendicular is taken from the vertex before the edited one: for vertex 3 that is
    // vertex 2. Vertex 0 has none before it, so `previousVertex` stays unset.
    if (item.vertex >= 1)
        context.previousVertex = vertexAt(*item.element, item.vertex - 1, item.origin);
    context.editsStoredVertex = item.stored;
    // A working plane is passed on only when the session has plane points; otherwise the context
    // carries none, although the controller could still return one.
    if (controller->session().hasPlanePoints())
        context.plane = controller->workingPlane();
    return context;
}

// The projected point counts only while it is flagged valid, so a stale or failed projection looks
// the same to the painters as no plane at all.
std::optional<Eigen::Vector3d> planePointOf(const cad::Controller* controller) {
    if (!controller)
        return std::nullopt;
    const cad::PlaneProjection* projection = controller->session().planeProjectionPoint();
    if (!projection || !projection->valid)
        return std::nullopt;
    return projection->point;
}

// Always holds a value. Elements without a vertex to mark get `std::nullopt` from the caller
// instead, and a vertex that is being moved is marked hidden rather than left unmarked.
std::optional<VertexMark> markOf(int vertex, bool hidden) {
    return VertexMark{vertex, hidden ? VertexMark::Hidden : VertexMark::Filled};
}

// The item is of one kind at a time, so the order of the tests does not matter. What is being
// moved loses its handles or mark: a moving circle is painted without handles, a moving point not
// at all.
void paintCurrentItem(const CadOverlayPainter& p, const Current& current) {
    if (const auto* line = current.itemAs<Current::LineItem>())
        p.paintPolylineElement(true, line->element, line->origin, true, std::nullopt);
    else if (const auto* vertex = current.itemAs<Current::LineVertexItem>())
        p.paintPolylineElement(true, vertex->element, vertex->origin, true, markOf(vertex->vertex, vertex->moving));
    else if (const auto* circle = current.itemAs<Current::CircleItem>()) {
        // The guide's two ends are stored relative to the circle's origin, so both are paired with
        // that same origin. They stay unset unless the item says that it has a radius guide.
        std::optional<std::array<SnappedPoint, 2>> guides;
        if (circle->hasRadiusGuide)
            guides = std::array{SnappedPoint{circle->radiusGuide[0], circle->origin},
                                SnappedPoint{circle->radiusGuide[1], circle->origin}};
        p.paintCircleElement(true, circle->element, circle->origin, !circle->moving, guides, false);
    } else if (const auto* point = current.itemAs<Current::PointItem>()) {
        if (!point->moving)
            p.paintPointHandle(point->element, point->origin, true, true);
    } else if (const auto* m = current.itemAs<Current::MeasurementItem>())
        p.paintMeasurementElement(true, m->element, m->origin, true, std::nullopt);
    else if (const auto* mv = current.itemAs<Current::MeasurementVertexItem>())
        p.paintMeasurementElement(true, mv->element, mv->origin, true, markOf(mv->vertex, mv->moving));
    else if (const auto* intersect = current.itemAs<Current::IntersectItem>())
        p.paintIntersectSegment(intersect->element, intersect->origin);
}

// Paints the selected stored elements without vertex handles.
void paintSelection(const CadOverlayPainter& p, const cad::Controller& controller, const MorvaneGeometryData& data) {
    // Adding the move offset to the data's origin shows the selection where the move would put it,
    // while the stored elements keep their coordinates. An index past the end of its list is
    // skipped in the loops below, so a selection that outlives a deletion reads nothing out of
    // range.
    const Origin origin = controller.session().moveOffset() + data.origin();
    for (int index : controller.session().selectedIndices(cad::LineElement))
        if (index < data.lines().size())
            p.paintPolylineElement(true, data.lines()[index], origin, false, std::nullopt);
    for (int index : controller.session().selectedIndices(cad::CircleElement))
        if (index < data.circles().size())
            p.paintCircleElement(true, data.circles()[index], origin, false, std::nullopt, false);
    for (int index : controller.session().selectedIndices(cad::PointElement))
        if (index < data.points().size())
            p.paintPointHandle(data.points()[index], origin, true, false);
    for (int index : controller.session().selectedIndices(cad::MeasurementElement))
        if (index < data.measurements().size())
            p.paintMeasurementElement(true, data.measurements()[index], origin, false, std::nullopt);
}

/// The painters of one polyline kind, so that lines and measurements share the hover rules.
struct PolylinePainters {
    const CadOverlayPainter& p;
    // Must agree with the real type of the elements passed to `element`, since the `static_cast`
    // there relies on it without a check. `paintPolylineItem` derives it from its template
    // argument for that reason.
    bool isMeasurement;

    void element(bool line, const drawing::AbstractPolyline& element, const Origin& origin, bool handles,
                 std::optional<VertexMark> mark, const std::optional<Eigen::Vector3d>& plane = {}) const {
        if (isMeasurement)
            p.paintMeasurementElement(line, static_cast<const Measurement&>(element), origin, handles, mark, plane);
        else
            p.paintPolylineElement(line, element, origin, handles, mark, plane);
    }
};

/// A hover on a polyline: of its body (`snapped` set), its midpoint (`first`, `second`), a vertex (`vertex`) or a
/// perpendicular foot (`perpendicular`). `line` draws the halo: off on the current item's own element.
struct PolylineHover {
    // Callers fill in one kind of hover and leave the rest at these defaults, which is how
    // `paintPolylineHover` tells the kinds apart. The two midpoint vertices are set together.
    std::optional<SnappedPoint> snapped;
    int first = -1;
    int second = -1;
    int vertex = -1;
    int perpendicular = -1;
};

// Shared by all four kinds of polyline hover. The element goes first, so that the markers painted
// after it lie on top of its halo and handles.
void paintPolylineHover(const PolylinePainters& painters, bool line, const drawing::AbstractPolyline& element,
                        const Origin& origin, const PolylineHover& hover, const std::vector<int>& modes,
                        const PerpendicularContext& context, const std::optional<Eigen::Vector3d>& plane) {
    const CadOverlayPainter& p = painters.p;
    // A hovered vertex forces the handles on whatever the snap modes are, as the half-filled mark
    // sits among them. No midpoint is singled out then, hence -1 for both of its vertices.
    if (hover.vertex >= 0) {
        painters.element(line, element, origin, true, VertexMark{hover.vertex, VertexMark::HalfFilled}, plane);
        p.paintMidpointMarkers(modes, element, origin, -1, -1);
    } else {
        // Away from a vertex, the handles appear only when mode 0 is among the active modes. The
        // plane point goes to the midpoint markers only when `line` is set, so a hover on the
        // current item's own element gets none.
        painters.element(line, element, origin, contains(modes, 0), std::nullopt);
        p.paintMidpointMarkers(modes, element, origin, hover.first, hover.second, line ? plane : std::nullopt);
    }
    if (hover.snapped)
        p.paintPointMarker(hover.snapped, MarkerStyle::snap());
    p.paintPerpendicularMarkers(context, modes, element, origin, hover.perpendicular);
}

/// Paints a hover on a line or a measurement; false when `item` is neither.
template <class Element, class BodyParams, class MidpointParams, class VertexParams>
bool paintPolylineItem(const CadOverlayPainter& p, const Hovered::Base* item, bool line, const CadOverlayState& state,
                       const PerpendicularContext& context, const std::optional<Eigen::Vector3d>& plane) {
    // Known at compile time from the element type, and it picks both the painter and the mode
    // list. The perpendicular branch below is the exception and uses the line modes for either
    // type.
    const bool isMeasurement = std::is_same_v<Element, Measurement>;
    const PolylinePainters painters{p, isMeasurement};
    const std::vector<int>& modes = isMeasurement ? state.measurementModes : state.lineModes;
    if (const auto* body = hoveredAs<Element, BodyParams>(item)) {
        // The plane guide goes with the halo: on the current item's own element both are left out.
        if (line)
            p.paintPlaneGuide(body->snappedPoint, plane);
        paintPolylineHover(painters, line, body->element, body->origin, {.snapped = body->snappedPoint}, modes, context,
                           plane);
    } else if (const auto* midpoint = hoveredAs<Element, MidpointParams>(item)) {
        paintPolylineHover(painters, line, midpoint->element, midpoint->origin,
                           {.first = midpoint->firstVertex, .second = midpoint->secondVertex}, modes, context, plane);
    } else if (const auto* vertex = hoveredAs<Element, VertexParams>(item)) {
        paintPolylineHover(painters, line, vertex->element, vertex->origin, {.vertex = vertex->vertex}, modes, context,
                           plane);
    } else if (const auto* foot = hoveredAs<Element, Hovered::PerpendicularParams>(item)) {
        // The perpendicular snapper belongs to the line snappers, for measurements too.
        paintPolylineHover(painters, line, foot->element, foot->origin, {.perpendicular = foot->firstVertex},
                           state.lineModes, context, plane);
    } else {
        // Nothing has been painted at this point, so the caller can safely go on to the next
        // painter.
        return false;
    }
    return true;
}

bool paintLineOrMeasurement(const CadOverlayPainter& p, const Hovered::Base* item, bool line,
                            const CadOverlayState& state, const PerpendicularContext& context,
                            const std::optional<Eigen::Vector3d>& plane) {
    // The measurement variant runs only if the line variant did not recognise the item, so a hover
    // is painted once.
    return paintPolylineItem<Line, Hovered::LineParams, Hovered::LineMidpointParams, Hovered::LineVertexParams>(
               p, item, line, state, context, plane) ||
           paintPolylineItem<Measurement, Hovered::MeasurementParams, Hovered::MeasurementMidpointParams,
                             Hovered::MeasurementVertexParams>(p, item, line, state, context, plane);
}

// A hover on the outline gets a snap marker at the snapped point. One on the centre gets no such
// marker and instead sets the last argument of `paintCircleElement`.
bool paintCircleItem(const CadOverlayPainter& p, const Hovered::Base* item, bool line,
                     const std::optional<Eigen::Vector3d>& plane) {
    if (const auto* circle = hoveredAs<Circle, Hovered::CircleParams>(item)) {
        if (line)
            p.paintPlaneGuide(circle->snappedPoint, plane);
        p.paintCircleElement(line, circle->element, circle->origin, true, std::nullopt, false);
        p.paintPointMarker(circle->snappedPoint, MarkerStyle::snap());
        return true;
    }
    if (const auto* centre = hoveredAs<Circle, Hovered::CircleCenterParams>(item)) {
        if (line)
            p.paintPlaneGuide(SnappedPoint{{centre->element.center, {}}, centre->origin}, plane);
        p.paintCircleElement(line, centre->element, centre->origin, true, std::nullopt, true);
        return true;
    }
    return false;
}

// Cloud and triangle hovers both carry a `u64` element, so only the parameter type tells them
// apart. `guide` is off in the current item's pass.
bool paintSurfacePoint(const CadOverlayPainter& p, const Hovered::Base* item, bool guide,
                       const std::optional<Eigen::Vector3d>& plane) {
    if (const auto* cloud = hoveredAs<u64, Hovered::PointcloudPointParams>(item)) {
        if (guide)
            p.paintPlaneGuide(cloud->snappedPoint, plane);
        p.paintPointMarker(cloud->snappedPoint, MarkerStyle::ring());
        return true;
    }
    if (const auto* triangle = hoveredAs<u64, Hovered::TrianglePointParams>(item)) {
        if (guide)
            p.paintPlaneGuide(triangle->snappedPoint, plane);
        // The marker is left out when the point does not project into the view, but the result is
        // still true: the hover was recognised, so the picker's disc must not take its place.
        if (const auto at = p.projectClipped(p.local(triangle->snappedPoint)))
            p.paintTriangleMarker(*at, 5, MarkerStyle::ring(), false);
        return true;
    }
    return false;
}

// Shows what a trim, extend or intersect would do. It is asked before the plain line and
// measurement painters, and only in the hover pass.
bool paintFunctionPreview(const CadOverlayPainter& p, const Hovered::Base* item) {
    if (const auto* trim = hoveredAs<Line, Hovered::TrimParams>(item))
        p.paintLineWithConnector(trim->element, trim->origin, trim->firstCut, trim->secondCut, false);
    else if (const auto* trim = hoveredAs<Measurement, Hovered::TrimParams>(item))
        p.paintLineWithConnector(trim->element, trim->origin, trim->firstCut, trim->secondCut, false);
    else if (const auto* extend = hoveredAs<Line, Hovered::ExtendParams>(item))
        p.paintLineWithConnector(extend->element, extend->origin, extend->extendedVertex, extend->snappedPoint, false);
    else if (const auto* extend = hoveredAs<Measurement, Hovered::ExtendParams>(item))
        p.paintLineWithConnector(extend->element, extend->origin, extend->extendedVertex, extend->snappedPoint, false);
    else if (const auto* intersect = hoveredAs<RenderUtility::PolylineSegment, Hovered::IntersectParams>(item))
        p.paintIntersectPreview(intersect->element, intersect->firstSegment, intersect->firstResult,
                                intersect->secondResult, intersect->origin);
    else
        return false;
    return true;
}

// Draws the guide without a flag, unlike the circle and surface painters, because only the hover
// pass calls it.
bool paintPointItem(const CadOverlayPainter& p, const Hovered::Base* item,
                    const std::optional<Eigen::Vector3d>& plane) {
    const auto* point = hoveredAs<Point, Hovered::PointParams>(item);
    if (!point)
        return false;
    p.paintPlaneGuide(SnappedPoint{{point->element.location, {}}, point->origin}, plane);
    p.paintPointHandle(point->element, point->origin, true, true);
    return true;
}

using CachedHover = HoveredAs<RenderUtility::SimplePoint, Hovered::CachedLineParams>;

// Handles hovers that come from tracking rather than from an element: cached lines, extrusions and
// crossings of two tracked lines.
bool paintTracking(const CadOverlayPainter& p, const Hovered::Base* item, const std::optional<Eigen::Vector3d>& plane) {
    if (const auto* cached = dynamic_cast<const CachedHover*>(item)) {
        p.paintCachedLineItem(*cached, std::nullopt, plane);
        return true;
    }
    if (const auto* extrusion = hoveredAs<u64, Hovered::UCSExtrusionParams>(item)) {
        p.paintExtrusionMarker(extrusion->snappedPoint);
        return true;
    }
    if (const auto* crossing = hoveredAs<u64, Hovered::IntersectionParams>(item)) {
        // Each component that is a cached line is joined to the crossing from its own cached
        // position. Other components, and null ones, fail the cast and are skipped; with two
        // cached lines the marker is painted twice in the same place.
        for (const auto& component : {crossing->first, crossing->second})
            if (const auto* cached = dynamic_cast<const CachedHover*>(component.get())) {
                if (cached->cachedFlag)
                    p.paintPlaneGuide(crossing->snappedPoint, plane);
                p.paintPointMarker(crossing->snappedPoint, MarkerStyle::snap());
                p.paintCachedLine(offsetToQVector(cached->element.position), crossing->snappedPoint);
            }
        // True even if neither component was a cached line, so that the picker stays hidden over a
        // recognised crossing.
        return true;
    }
    return false;
}

// The fallback when no hover was painted. The disc follows the pointer even if nothing was picked,
// with the idle style to show it; the plane guide needs a picked point.
void paintPicker(const CadOverlayPainter& p, const CadOverlayState& state,
                 const std::optional<Eigen::Vector3d>& plane) {
    const CloudPickerSnapper::State& picker = state.picker;
    if (!picker.enabled)
        return;
    if (picker.hasPicked)
        p.paintPlaneGuide(offsetToQVector(picker.picked), plane);
    p.paintDisc(state.pointer, picker.radius, picker.hasPicked ? MarkerStyle::picker() : MarkerStyle::pickerIdle());
}

/// With one winding for all, so that overlapping heads fill whole under the winding rule.
void addHead(QPainterPath& path, QPolygonF head) {
    // Under the winding rule, overlapping heads of opposite direction would cancel out, +1 - 1 =
    // 0, and leave a hole. Swapping two corners reverses a triangle without changing its shape.
    // The polygon is a copy, so the caller's stays as it was, and it needs at least three points.
    if (doubleSignedArea(head[0], head[1], head[2]) < 0)
        std::swap(head[1], head[2]);
    path.addPolygon(head);
    path.closeSubpath();
}

// Tells when the guide from the edited vertex to the plane is left out: over an extrusion, or over
// a cached line whose `cachedFlag` is off. A null item suppresses nothing.
bool suppressesVertexGuide(const Hovered::Base* item) {
    if (hoveredAs<u64, Hovered::UCSExtrusionParams>(item))
        return true;
    const auto* cached = dynamic_cast<const CachedHover*>(item);
    return cached && !cached->cachedFlag;
}

} // namespace

// An aggregator that snaps by modes reports its own list, and its enabled state is not asked here.
// One that does not has only on and off, which become the default modes or an empty list.
std::vector<int> effectiveSnapModes(const AbstractSnapperAggregator& aggregator) {
    if (aggregator.snapByModes())
        return aggregator.snapModes().modes();
    if (!aggregator.isEnabled())
        return {};
    const QVector<int> modes = RenderUtility::defaultSnapModes();
    return {modes.begin(), modes.end()};
}

// Paints the current item first, the selection over it and a hover on the current item last.
// Without a controller there is nothing to show.
void paintCadCurrentOverlay(const CadOverlayPainter& p, const CadOverlayState& state) {
    const cad::Controller* controller = state.controller;
    if (!controller)
        return;
    const PainterWrapper guard(p.painter());
    paintCurrentItem(p, controller->currentItem());
    if (state.data)
        paintSelection(p, *controller, *state.data);
    const Hovered::Base* item = controller->hoveredItem().get();
    // Hovers on other elements are left to `paintCadHoverOverlay`; painting them here as well
    // would show them twice.
    if (!item || !item->isCurrent)
        return;
    const PerpendicularContext context = perpendicularContext(controller);
    // The item is already drawn by now, so these calls add only handles and markers: no halo and
    // no plane guides. Previews, points and tracking are not tried in this pass.
    if (!paintSurfacePoint(p, item, false, std::nullopt) && !paintLineOrMeasurement(p, item, false, state, context, {}))
        paintCircleItem(p, item, false, std::nullopt);
}

// Also runs without a controller, in which case only the picker can appear.
void paintCadHoverOverlay(const CadOverlayPainter& p, const CadOverlayState& state) {
    const PainterWrapper guard(p.painter());
    const cad::Controller* controller = state.controller;
    const Hovered::Base* item = controller ? controller->hoveredItem().get() : nullptr;
    // With the pointer outside the view, neither a hover nor the picker is painted, but the
    // crosses of the cached positions further down still are.
    if (state.pointerInView && !(item && item->isCurrent)) {
        const PerpendicularContext context = perpendicularContext(controller);
        const std::optional<Eigen::Vector3d> plane = planePointOf(controller);
        const VertexItemView current = vertexItemOf(controller);
        // The vertex being drawn gets its own guide to the plane whether or not anything is
        // hovered, unless the hover suppresses it.
        if (current.element && !suppressesVertexGuide(item))
            p.paintPlaneGuide(vertexAt(*current.element, current.vertex, current.origin), plane);
        // The order matters, since the first painter to recognise the item ends the chain. A null
        // item leaves `painted` false, which brings up the picker.
        const bool painted = item && (paintSurfacePoint(p, item, true, plane) || paintFunctionPreview(p, item) ||
                                      paintLineOrMeasurement(p, item, true, state, context, plane) ||
                                      paintCircleItem(p, item, true, plane) || paintPointItem(p, item, plane) ||
                                      paintTracking(p, item, plane));
        if (!painted)
            paintPicker(p, state, plane);
    }
    if (controller)
        for (const RenderUtility::SimplePoint& cached : controller->session().snapperOptions().cachedPositions)
            p.paintCachedPositionCross(offsetToQVector(cached.position));
}

// Adds one measurement's strokes in window pixels for the given camera, so the batch has to be
// built anew when the camera changes. `forced` adds it even if its layer is hidden.
void MeasurementStrokes::add(const CadOverlayPainter& p, const drawing::Measurement& measurement, const Origin& origin,
                             bool forced) {
    const drawing::Layer layer = RenderUtility::layerOf(p.data(), measurement.layerId);
    if (!forced && !layer.visible)
        return;
    const int n = measurement.vertices.size();
    if (n < 2)
        return;
    const float w = p.lineWidth(measurement.lineWeight, measurement.layerId);
    const QRgb color = RenderUtility::displayColor(measurement.color, layer.color.value_or(0xff000000));
    // Sizes of the head and of the gap that keeps the line out of it, both growing with the width:
    // for w = 2 the head gets 16 and the gap is 11.
    const double f = 3 * w + 10;
    const double gap = 3 * w + 5;
    const std::vector<QVector3D> vertices = p.localVertices(measurement, origin);
    const QvRenderAreaCamera& camera = p.camera();
    // Lines are grouped by colour and width because a pen has both. Heads are filled without a
    // pen, so colour alone is enough for them.
    QVector<QLineF>& lines = m_lines[{color, w}];
    QPainterPath& heads = m_heads[color];
    // A closed measurement has one more segment, from the last vertex back to the first: with n =
    // 4 there are 4 segments instead of 3, and the modulo below turns index 4 into 0.
    const int segments = measurement.closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        // The segment is clipped to the view and the clip box. An end that was cut away is not a
        // real vertex, so it gets neither a gap nor a head below.
        const auto segment = RenderUtility::projectSegmentToWindow(
            vertices[std::size_t(i)], vertices[std::size_t((i + 1) % n)], camera.worldViewProjection(),
            camera.viewport(), camera.clipBox().boxTransform(), true);
        if (!segment)
            continue;
        const QPointF s = segment->line.p1();
        const QPointF e = segment->line.p2();
        QLineF line = segment->line;
        // With w = 2, a line from 0 to 100 first becomes 0 to 89 here and then 11 to 89 below, if
        // both ends are kept.
        if (segment->bKept)
            line.setLength(line.length() - gap);
        // `setLength` moves only the second end, so the line is turned round to shorten its start
        // and then turned back. With an azimuth shown, the start keeps its full length, because a
        // circle rather than an arrowhead is drawn there.
        if (segment->aKept && !measurement.displayAzimuth) {
            QLineF reversed(line.p2(), line.p1());
            reversed.setLength(reversed.length() - gap);
            line = QLineF(reversed.p2(), reversed.p1());
        }
        lines.append(line);
        if (segment->aKept) {
            if (measurement.displayAzimuth) {
                // The circle is about half the head's size and centred on the start to within half
                // a pixel: for f = 16 it is 8 wide and begins 4 before the point.
                const double side = std::floor(f / 2);
                heads.addEllipse(QRectF(s.x() - f / 4, s.y() - f / 4, side, side));
            } else {
                addHead(heads, measurementArrowhead(s, e, f));
            }
        }
        if (segment->bKept)
            addHead(heads, measurementArrowhead(e, s, f));
    }
}

// Draws all the lines before any head, so that no line crosses a head, not even one of another
// measurement. It changes nothing in the batch and can be called again.
void MeasurementStrokes::paint(QPainter* painter) const {
    const PainterWrapper guard(painter);
    for (const auto& [pen, lines] : m_lines) {
        painter->setPen(QPen(QColor(pen.color), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawLines(lines);
    }
    for (const auto& [color, heads] : m_heads) {
        // A copy, since the fill rule cannot be set on the const path. The winding rule relies on
        // `addHead` having given the heads one direction.
        QPainterPath path = heads;
        path.setFillRule(Qt::WindingFill);
        painter->fillPath(path, QColor(color));
    }
}

void paintSelectArea(QPainter* painter, const QRect& area, bool crossing) {
    if (!area.isValid())
        return;
    // Moving the edges in by half a pixel centres the one-pixel pen on the border pixels: an area
    // 10 pixels wide becomes 0.5 to 9.5, and its outline covers pixels 0 to 9. An area only one
    // pixel wide or high shrinks to nothing and is not drawn.
    const QRectF rect = QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5);
    if (!(rect.width() > 0 && rect.height() > 0))
        return;
    const PainterWrapper guard(painter);
    painter->setBrush(QColor(255, 255, 255, 32));
    // The dashed outline tells a crossing selection from the other kind, which has a solid one.
    painter->setPen(QPen(Qt::black, 1, crossing ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawRect(rect);
}
