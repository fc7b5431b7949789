/// The drawing primitives of the CAD tools' feedback over a 3D view: highlights of elements, vertex handles, snap
/// markers, guides towards the working plane, tracking lines and previews of the function tools.
///
/// Everything is painted with a QPainter in the window's logical pixels over the finished frame. Geometry comes in 3D,
/// as float offsets from a double origin, and is projected with the view's camera; a point that does not project is
/// skipped, and so is the part of a segment that lies outside the view or the clip box. Each primitive leaves the
/// painter's state as it found it. A painter lives for one paint event. GUI thread only.
#pragma once

#include "project/cad/geometry_data.h"
#include "view/cad/tools/cad_types.h"
#include "view/cad/tools/controller.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QVector3D>

#include <optional>
#include <vector>

class QPainter;
class QvRenderAreaCamera;

/// The fill and the outline of a marker.
struct MarkerStyle {
    QColor fill;
    QColor outline;

    /// Point-cloud and triangle points.
    static const MarkerStyle& ring();
    /// The snapped point of an element, a tracking line or an intersection.
    static const MarkerStyle& snap();
    /// The cloud picker's disc while it has found a point, and while it has not.
    static const MarkerStyle& picker();
    static const MarkerStyle& pickerIdle();
};

enum class DiscPart { Outline, Fill };

/// How a vertex handle shows that it is the vertex in question.
struct VertexMark {
    enum Kind { Filled = 1, HalfFilled = 2, Hidden = 3 };
    int vertex = -1;
    int kind = 0;
};

/// What perpendicular markers are measured from: the vertex before the one being drawn.
struct PerpendicularContext {
    std::optional<RenderUtility::SnappedPoint> previousVertex;
    bool editsStoredVertex = false;
    /// When the tools work on a plane, only segments on it get a marker.
    std::optional<cad::WorkingPlane> plane;
};

class CadOverlayPainter {
public:
    using SnappedPoint = RenderUtility::SnappedPoint;
    using PlanePoint = std::optional<Eigen::Vector3d>;

    /// `data` gives the layers' weights and may be null. Widths are limited to `widthLimit`, the smaller of the
    /// largest line width and point size of the OpenGL implementation.
    CadOverlayPainter(const QvRenderAreaCamera& camera, QPainter* painter, const MorvaneGeometryData* data,
                      float widthLimit);

    const QvRenderAreaCamera& camera() const { return m_camera; }
    QPainter* painter() const { return m_painter; }
    const MorvaneGeometryData* data() const { return m_data; }

    /// The element's own weight, else its layer's, else 1; never below 1 nor above the limit.
    float lineWidth(const std::optional<float>& weight, int layerId) const;

    // Markers at one point

    void paintDisc(const QPointF& at, double radius, const MarkerStyle& style) const;
    /// Only the outline or only the fill of what `paintDisc` paints.
    void paintDiscPart(const QPointF& at, double radius, const MarkerStyle& style, DiscPart part) const;
    void paintPointMarker(const std::optional<SnappedPoint>& point, const MarkerStyle& style) const;
    void paintTriangleMarker(const QPointF& at, double halfSize, const MarkerStyle& style, bool filled) const;
    /// A round handle of radius 5; red inside when `selected`.
    void paintPointHandle(const SnappedPoint& point, bool outline, bool selected) const;
    void paintPointHandle(const drawing::Point& point, const Origin& origin, bool outline, bool selected) const;
    void paintExtrusionMarker(const SnappedPoint& point) const;
    /// A green cross at a tracking position, local to the view.
    void paintCachedPositionCross(const QVector3D& cached) const;

    // Elements

    void paintHaloPolylines(const std::vector<QPolygonF>& polylines, float width, bool core) const;
    /// The element's halo when `line`, and its vertex handles when `handles`. A vertex marked half-filled draws its
    /// guide to `planePoint` first.
    void paintPolylineElement(bool line, const drawing::AbstractPolyline& element, const Origin& origin, bool handles,
                              std::optional<VertexMark> mark, const PlanePoint& planePoint = {}) const;
    /// Shortened segments with arrowheads in place of the halo.
    void paintMeasurementElement(bool line, const drawing::Measurement& element, const Origin& origin, bool handles,
                                 std::optional<VertexMark> mark, const PlanePoint& planePoint = {}) const;
    void paintMeasurementArrows(const QPointF& p, const QPointF& q, float width, bool startCircle) const;
    /// `guides` are the radius handle and the pointer, both at `origin`.
    void paintCircleElement(bool line, const drawing::Circle& circle, const Origin& origin, bool handles,
                            const std::optional<std::array<SnappedPoint, 2>>& guides, bool centreSelected) const;

    // Guides

    /// A dotted line from `local` to the plane point and a ring there; nothing without one or on the same pixel.
    void paintPlaneGuide(const QVector3D& local, const PlanePoint& planePoint) const;
    void paintPlaneGuide(const std::optional<SnappedPoint>& point, const PlanePoint& planePoint) const;
    void paintDottedSegment(const QPointF& a, const QPointF& b, const MarkerStyle& style) const;
    void paintDashedSegment(const SnappedPoint& a, const SnappedPoint& b, double dash, double gap) const;
    void paintCachedLine(const QVector3D& cached, const SnappedPoint& point) const;
    /// `replacement`, when given, stands for the item's own point.
    void paintCachedLineItem(
        const cad::HoveredItems::Item<RenderUtility::SimplePoint, cad::HoveredItems::CachedLineParams>& item,
        const std::optional<SnappedPoint>& replacement, const PlanePoint& planePoint) const;

    // Snap markers along polylines

    /// Triangles at the segments' midpoints while `modes` holds midpoint snapping; `hovered` is the segment from vertex
    /// `first` to vertex `second`, or none when either is negative.
    void paintMidpointMarkers(const std::vector<int>& modes, const drawing::AbstractPolyline& element,
                              const Origin& origin, int first, int second, const PlanePoint& planePoint = {}) const;
    /// Right-angle signs where the perpendicular from the previous vertex meets a segment, while `modes` holds
    /// perpendicular snapping; segment `highlighted` in black, the others grey.
    void paintPerpendicularMarkers(const PerpendicularContext& context, const std::vector<int>& modes,
                                   const drawing::AbstractPolyline& element, const Origin& origin,
                                   int highlighted) const;
    void paintRightAngleMarker(const QPointF& at, const QPointF& u, const QPointF& v, const QColor& color) const;
    /// The visible part of a segment between two local points, and its unit direction from its end to its start.
    std::optional<std::pair<QPointF, QLineF>> projectScreenLine(const QVector3D& p, const QVector3D& q) const;

    // Function tools

    /// The element's light halo, its vertex handles and a segment from `start` to `target`, with a handle at the target
    /// on request: what trim, extend and intersect would change.
    void paintLineWithConnector(const drawing::AbstractPolyline& element, const Origin& origin,
                                const SnappedPoint& start, const SnappedPoint& target, bool endMarker) const;
    void paintIntersectPreview(const RenderUtility::PolylineSegment& hovered,
                               const std::optional<RenderUtility::PolylineSegment>& other,
                               const std::optional<SnappedPoint>& hoveredTarget,
                               const std::optional<SnappedPoint>& otherTarget, const Origin& origin) const;
    void paintIntersectSegment(const RenderUtility::PolylineSegment& segment, const Origin& origin) const;

    /// A solid pen with round caps and joins, and no brush.
    void setSolidPen(const QColor& color, double width) const;

    // Projection

    /// `origin` + `offset` made local to the view, rounded to floats.
    QVector3D local(const Origin& origin, const Eigen::Vector3f& offset) const;
    QVector3D local(const SnappedPoint& point) const { return local(point.origin, point.point.position); }
    /// Within the view and the clip box.
    std::optional<QPointF> projectClipped(const QVector3D& local) const;
    /// Wherever it falls in the window's plane; none behind the camera.
    std::optional<QPointF> projectUnclipped(const QVector3D& local) const;
    /// The visible parts of the polyline through `vertices`, each run of joined segments one polygon.
    std::vector<QPolygonF> screenPolylines(const std::vector<QVector3D>& vertices, bool closed) const;
    std::vector<QVector3D> localVertices(const drawing::AbstractPolyline& element, const Origin& origin) const;

private:
    void paintVertexHandle(const QPointF& at, bool line, const QColor& fill) const;
    void paintVertexHandles(bool line, const drawing::AbstractPolyline& element, const Origin& origin,
                            std::optional<VertexMark> mark, const PlanePoint& planePoint) const;
    void paintPlainHandles(const drawing::AbstractPolyline& element, const Origin& origin) const;

    const QvRenderAreaCamera& m_camera;
    QPainter* m_painter;
    const MorvaneGeometryData* m_data;
    float m_widthLimit;
};

/// The arrowhead at `tip` of a segment from `other`: a triangle with sides of `size`, 18 degrees either side.
QPolygonF measurementArrowhead(const QPointF& tip, const QPointF& other, double size);
