/*
 * Draws CAD elements, their handles, snap markers and guide lines over the view, in window pixels.
 * A position arrives as a double origin plus a float offset; `local` turns it into a vector
 * relative to the camera's centre, the camera projects it to the window, and a small painting
 * method strokes it there. What the camera cannot project is skipped. Lines and most marks are
 * stroked twice, a wide pale or contrasting pass under a narrow one. The colours are largely
 * translucent, so the order of the calls decides what lies on top. `setSolidPen` and
 * `paintVertexHandle` change the painter's pen and brush without a PainterWrapper of their own and
 * leave that to their callers.
 */
#include "view/cad/overlay/overlay_painter.h"

#include "geometry/primitives/planar.h"
#include "geometry/primitives/vectors.h"
#include "view/cad/overlay/geometry_data_batches.h"
#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The half pixel matters: around a centre on a whole pixel the edges fall midway between whole
// coordinates, where a pen of width 1 covers one row or column of pixels.
constexpr double kHandleHalf = 4.5;
constexpr double kPointHandleRadius = 5;
constexpr double kMarkerRadius = 5;
constexpr double kMidpointOuter = 8;
constexpr double kMidpointInner = 7;
constexpr double kRightAngleSize = 16;
constexpr double kArrowSide = 1.2566370614359172; ///< 72 degrees from the normal: 18 from the line.
// The part of the distance to a plane that is allowed whatever the size of the coordinates;
// `paintPerpendicularMarkers` adds a part that grows with them.
constexpr double kOnPlane = 1e-5;

const QColor kHaloWhite(255, 255, 255, 128);
const QColor kCoreBlack(0, 0, 0, 128);
const QColor kMarkRed(255, 0, 0, 255);
const QColor kMarkHalfRed(255, 0, 0, 128);

QPen roundedPen(const QColor& color, double width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen squarePen(const QColor& color, double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(color, width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The weights add up to 32, so white stays at 255 and the integer division cannot leave the range
// of a channel. The alpha of `color` is ignored in favour of the one given.
QColor grey(const QColor& color, int alpha) {
    const int g = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(g, g, g, alpha);
}

/// The triangle of half-size `a` pointing up at `at`.
QPainterPath trianglePath(const QPointF& at, double a) {
    QPainterPath path;
    path.moveTo(at.x(), at.y() - a);
    path.lineTo(at.x() - a, at.y() + a);
    path.lineTo(at.x() + a, at.y() + a);
    path.lineTo(at.x(), at.y() - a);
    return path;
}

/// `line` with its end moved so that its length is `length`, which may be negative.
QLineF withLength(QLineF line, double length) {
    // QLineF keeps the start where it is, and a negative length turns the line round through that
    // start. A line of length 0 has no direction and stays as it is.
    line.setLength(length);
    return line;
}

/// The line shortened by `cut` at its end, and, unless `keepStart`, at its start.
QLineF shortened(const QLineF& line, double cut, bool keepStart) {
    QLineF result = withLength(line, line.length() - cut);
    if (keepStart)
        return result;
    // The line is reversed because only its end can be moved, then reversed back to keep its
    // direction. Length 100 with a cut of 8 becomes 92, then 84. Length 10 becomes 2, then -6,
    // which still covers the middle from 2 to 8, only running backwards.
    result = withLength(QLineF(result.p2(), result.p1()), result.length() - cut);
    return QLineF(result.p2(), result.p1());
}

// Puts both end marks of one measured segment into `path`: an arrowhead at `q` pointing away from
// `p`, and at `p` either its mirror image or a small circle. For `f` = 13 the circle is floor(6.5)
// = 6 pixels across.
void addArrowShapes(QPainterPath& path, const QPointF& p, const QPointF& q, double f, bool startCircle) {
    if (startCircle) {
        const double side = std::floor(f / 2);
        path.addEllipse(QRectF(p.x() - f / 4, p.y() - f / 4, side, side));
    } else {
        path.addPolygon(measurementArrowhead(p, q, f));
        path.closeSubpath();
    }
    path.addPolygon(measurementArrowhead(q, p, f));
    path.closeSubpath();
}

bool contains(const std::vector<int>& modes, int mode) {
    return std::ranges::find(modes, mode) != modes.end();
}

// The number of segments to walk, where segment i runs from vertex i to vertex (i + 1) % n. Four
// vertices give 4 segments when closed and 3 when open; with fewer than two there is none, so
// callers never take a remainder by zero.
int segmentCount(const drawing::AbstractPolyline& element) {
    const int n = element.vertices.size();
    if (n < 2)
        return 0;
    return element.closed ? n : n - 1;
}

} // namespace

// A triangle with its point at `tip` and its two other corners `size` away, 18 degrees to either
// side of the direction to `other`. With the tip at (0, 0), `other` to the right and size 13, the
// corners are at about (12.4, 4.0) and (12.4, -4.0).
QPolygonF measurementArrowhead(const QPointF& tip, const QPointF& other, double size) {
    // The y difference is negated because window y grows downwards while the angle is counted
    // counterclockwise. Sine gives x and cosine gives y below, so the angles there are measured
    // from the normal of the line.
    const double theta = std::atan2(-(other.y() - tip.y()), other.x() - tip.x());
    const QPointF c1(tip.x() + size * std::sin(theta + kArrowSide), tip.y() + size * std::cos(theta + kArrowSide));
    const QPointF c2(tip.x() + size * std::sin(theta + std::numbers::pi - kArrowSide),
                     tip.y() + size * std::cos(theta + std::numbers::pi - kArrowSide));
    return QPolygonF(QVector<QPointF>{tip, c1, c2});
}

const MarkerStyle& MarkerStyle::ring() {
    static const MarkerStyle style{Qt::transparent, Qt::white};
    return style;
}

const MarkerStyle& MarkerStyle::snap() {
    static const MarkerStyle style{QColor(0, 255, 0, 128), Qt::black};
    return style;
}

const MarkerStyle& MarkerStyle::picker() {
    static const MarkerStyle style{QColor::fromRgbF(0.53, 0.81, 0.98, 0.5), Qt::white};
    return style;
}

const MarkerStyle& MarkerStyle::pickerIdle() {
    // Derived from `picker`, so a change of its colours carries over. The fill (135, 207, 250)
    // becomes 6047 / 32 = 188 in each channel, and its alpha of 128 drops to 32; the outline keeps
    // its alpha.
    static const MarkerStyle style{grey(picker().fill, picker().fill.alpha() / 4),
                                   grey(picker().outline, picker().outline.alpha())};
    return style;
}

CadOverlayPainter::CadOverlayPainter(const QvRenderAreaCamera& camera, QPainter* painter,
                                     const MorvaneGeometryData* data, float widthLimit)
    : m_camera(camera), m_painter(painter), m_data(data), m_widthLimit(widthLimit) {}

// The element's own weight wins, then that of its layer, then 1. A weight of 0 on the element does
// not fall back to the layer: it ends up as 1.
float CadOverlayPainter::lineWidth(const std::optional<float>& weight, int layerId) const {
    float width = 1;
    if (weight)
        width = *weight;
    else if (const drawing::Layer layer = RenderUtility::layerOf(m_data, layerId); layer.lineWeight)
        width = *layer.lineWeight;
    // Written as a negation so that NaN is caught together with zero and negative weights.
    if (!(width > 0))
        width = 1;
    // The limit comes last, so it also holds for the default: a limit below 1 gives a line thinner
    // than 1.
    return std::min(width, m_widthLimit);
}

// Projection

QVector3D CadOverlayPainter::local(const Origin& origin, const Eigen::Vector3f& offset) const {
    // The two large coordinates are subtracted in double, and only the small difference is
    // narrowed to float. Near 5,000,000 a float moves in steps of 0.5, so narrowing first would
    // make the overlay jump against the drawing.
    return toQVector(origin - m_camera.worldCenter() + offset.cast<double>());
}

std::optional<QPointF> CadOverlayPainter::projectClipped(const QVector3D& local) const {
    return m_camera.projectLocal(local);
}

// Projects points in front of the eye only. View space looks along negative z, so a depth of zero
// or more is at or behind the eye, where the perspective division would give a mirrored or
// infinite position. The negated test rejects NaN too.
std::optional<QPointF> CadOverlayPainter::projectUnclipped(const QVector3D& local) const {
    if (!(m_camera.viewSpaceDepth(local) < 0))
        return std::nullopt;
    return RenderUtility::projectToWindowPoint(local, m_camera.worldViewProjection(), m_camera.viewport(), QMatrix4x4(),
                                               false);
}

std::vector<QVector3D> CadOverlayPainter::localVertices(const drawing::AbstractPolyline& element,
                                                        const Origin& origin) const {
    std::vector<QVector3D> vertices;
    vertices.reserve(std::size_t(element.vertices.size()));
    for (const drawing::Vertex& vertex : element.vertices)
        vertices.push_back(local(origin, vertex.position));
    return vertices;
}

// Projects segment by segment and chains the results, so a part that cannot be projected leaves a
// gap instead of losing the whole element. A closed element needs no repeated first vertex: with n
// = 4 the last segment runs from vertex 3 to vertex 0.
std::vector<QPolygonF> CadOverlayPainter::screenPolylines(const std::vector<QVector3D>& vertices, bool closed) const {
    std::vector<QPolygonF> polylines;
    const std::size_t n = vertices.size();
    if (n < 2)
        return polylines;
    const std::size_t segments = closed ? n : n - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const auto line = m_camera.projectSegment(vertices[i], vertices[(i + 1) % n], true);
        if (!line)
            continue;
        // Segments that meet are kept in one polyline because a translucent pen blends a polyline
        // once, while separate strokes would show a denser spot where their caps overlap. After a
        // gap, or where the start differs from the last end, a new polyline begins. Each one has
        // two points from the start, so `last` is valid.
        if (!polylines.empty() && polylines.back().last() == line->p1())
            polylines.back() << line->p2();
        else
            polylines.push_back(QPolygonF(QVector<QPointF>{line->p1(), line->p2()}));
    }
    return polylines;
}

// Also resets the brush, so that a shape drawn next is not filled with one left from before. It
// changes the painter for good: call it under a PainterWrapper.
void CadOverlayPainter::setSolidPen(const QColor& color, double width) const {
    m_painter->setPen(roundedPen(color, width));
    m_painter->setBrush(Qt::transparent);
}

// Markers

void CadOverlayPainter::paintDisc(const QPointF& at, double radius, const MarkerStyle& style) const {
    const PainterWrapper guard(m_painter);
    m_painter->setPen(squarePen(style.outline, 1));
    m_painter->setBrush(style.fill);
    m_painter->drawEllipse(at, radius, radius);
}

// Draws either the outline or the fill of what `paintDisc` draws in one go, so that a caller can
// put something between the two.
void CadOverlayPainter::paintDiscPart(const QPointF& at, double radius, const MarkerStyle& style, DiscPart part) const {
    const PainterWrapper guard(m_painter);
    m_painter->setPen(part == DiscPart::Outline ? squarePen(style.outline, 1) : QPen(Qt::NoPen));
    m_painter->setBrush(part == DiscPart::Fill ? QBrush(style.fill) : QBrush(Qt::NoBrush));
    m_painter->drawEllipse(at, radius, radius);
}

void CadOverlayPainter::paintPointMarker(const std::optional<SnappedPoint>& point, const MarkerStyle& style) const {
    if (!point)
        return;
    if (const auto at = projectClipped(local(*point)))
        paintDisc(*at, kMarkerRadius, style);
}

void CadOverlayPainter::paintTriangleMarker(const QPointF& at, double halfSize, const MarkerStyle& style,
                                            bool filled) const {
    const PainterWrapper guard(m_painter);
    m_painter->setPen(roundedPen(style.outline, 1));
    m_painter->setBrush(filled ? QBrush(style.fill) : QBrush(Qt::transparent));
    m_painter->drawPath(trianglePath(at, halfSize));
}

// With `outline` off both pens are transparent, and the only thing that can show is the red fill
// of a selected point.
void CadOverlayPainter::paintPointHandle(const SnappedPoint& point, bool outline, bool selected) const {
    const auto at = projectClipped(local(point));
    if (!at)
        return;
    const PainterWrapper guard(m_painter);
    m_painter->setBrush(Qt::transparent);
    m_painter->setPen(squarePen(outline ? kCoreBlack : QColor(Qt::transparent), 3));
    m_painter->drawEllipse(*at, kPointHandleRadius, kPointHandleRadius);
    // The brush is set for the second pass only; with it in both passes the half-transparent red
    // would be laid twice and come out denser.
    m_painter->setBrush(selected ? QBrush(kMarkHalfRed) : QBrush(Qt::transparent));
    m_painter->setPen(squarePen(outline ? QColor(Qt::white) : QColor(Qt::transparent), 1));
    m_painter->drawEllipse(*at, kPointHandleRadius, kPointHandleRadius);
}

void CadOverlayPainter::paintPointHandle(const drawing::Point& point, const Origin& origin, bool outline,
                                         bool selected) const {
    paintPointHandle(SnappedPoint{{point.location, {}}, origin}, outline, selected);
}

// An upside-down T: a base of 18 pixels centred on the point and a stem of 18 pixels up from it,
// towards smaller y.
void CadOverlayPainter::paintExtrusionMarker(const SnappedPoint& point) const {
    const auto at = projectClipped(local(point));
    if (!at)
        return;
    const PainterWrapper guard(m_painter);
    m_painter->setBrush(Qt::transparent);
    const QPointF s = *at;
    const QLineF across(s.x() - 9, s.y(), s.x() + 9, s.y());
    const QLineF up(s.x(), s.y(), s.x(), s.y() - 18);
    // Both halo strokes come before both black ones, so the halo of the stem does not pale the
    // base where they meet.
    for (const auto& [color, width] : {std::pair(kHaloWhite, 3.0), std::pair(QColor(Qt::black), 1.0)}) {
        m_painter->setPen(squarePen(color, width));
        m_painter->drawLine(across);
        m_painter->drawLine(up);
    }
}

// `cached` must already be relative to the camera's centre, since it is projected without going
// through `local`.
void CadOverlayPainter::paintCachedPositionCross(const QVector3D& cached) const {
    const auto at = projectClipped(cached);
    if (!at)
        return;
    const PainterWrapper guard(m_painter);
    m_painter->setPen(squarePen(Qt::green, 1));
    m_painter->setBrush(Qt::transparent);
    m_painter->drawLine(*at + QPointF(-6, -6), *at + QPointF(6, 6));
    m_painter->drawLine(*at + QPointF(-6, 6), *at + QPointF(6, -6));
}

// Elements

void CadOverlayPainter::paintHaloPolylines(const std::vector<QPolygonF>& polylines, float width, bool core) const {
    const PainterWrapper guard(m_painter);
    setSolidPen(QColor(255, 255, 255, core ? 128 : 96), width + 3);
    for (const QPolygonF& polyline : polylines)
        m_painter->drawPolyline(polyline);
    if (!core)
        return;
    // A second loop, not a second stroke in the first one, so that no halo falls on the core of
    // another polyline.
    setSolidPen(kCoreBlack, width);
    for (const QPolygonF& polyline : polylines)
        m_painter->drawPolyline(polyline);
}

void CadOverlayPainter::paintVertexHandle(const QPointF& at, bool line, const QColor& fill) const {
    // Rounding keeps the square sharp and of constant size as the view moves. A vertex at (100.3,
    // 50.7) gets the centre (100, 51) and a square from 95.5 to 104.5 across and from 46.5 to 55.5
    // down.
    const QPointF centre(qRound(at.x()), qRound(at.y()));
    const QRectF square(centre - QPointF(kHandleHalf, kHandleHalf), centre + QPointF(kHandleHalf, kHandleHalf));
    // Leaves the brush transparent, so the first rectangle is only the halo and `fill` is laid
    // once, by the second. Without `line` both pens are transparent and only the fill can show.
    setSolidPen(line ? kHaloWhite : QColor(Qt::transparent), 3);
    m_painter->drawRect(square);
    m_painter->setPen(roundedPen(line ? QColor(Qt::black) : QColor(Qt::transparent), 1));
    m_painter->setBrush(fill);
    m_painter->drawRect(square);
}

// `mark` changes one vertex by its index: it leaves its handle out, fills it red, or fills it half
// red and ties it to `planePoint` with a guide. The other vertices get hollow handles.
void CadOverlayPainter::paintVertexHandles(bool line, const drawing::AbstractPolyline& element, const Origin& origin,
                                           std::optional<VertexMark> mark, const PlanePoint& planePoint) const {
    const PainterWrapper guard(m_painter);
    for (int i = 0; i < element.vertices.size(); ++i) {
        const QVector3D vertex = local(origin, element.vertices[i].position);
        const auto at = projectClipped(vertex);
        // The test comes before the mark is looked at, so a marked vertex that does not project
        // gets no guide either.
        if (!at)
            continue;
        QColor fill = Qt::transparent;
        if (mark && mark->vertex == i) {
            if (mark->kind == VertexMark::Hidden)
                continue;
            // Painted before the handle, so the handle lies over the start of the guide.
            if (mark->kind == VertexMark::HalfFilled)
                paintPlaneGuide(vertex, planePoint);
            if (mark->kind == VertexMark::Filled)
                fill = kMarkRed;
            else if (mark->kind == VertexMark::HalfFilled)
                fill = kMarkHalfRed;
        }
        paintVertexHandle(*at, line, fill);
    }
}

void CadOverlayPainter::paintPlainHandles(const drawing::AbstractPolyline& element, const Origin& origin) const {
    paintVertexHandles(true, element, origin, std::nullopt, std::nullopt);
}

void CadOverlayPainter::paintPolylineElement(bool line, const drawing::AbstractPolyline& element, const Origin& origin,
                                             bool handles, std::optional<VertexMark> mark,
                                             const PlanePoint& planePoint) const {
    // The line goes first so that the handles stay on top of it. When it is off, the handles are
    // passed the same flag and lose their outlines too.
    if (line)
        paintHaloPolylines(screenPolylines(localVertices(element, origin), element.closed),
                           lineWidth(element.lineWeight, element.layerId), true);
    if (handles)
        paintVertexHandles(line, element, origin, mark, planePoint);
}

void CadOverlayPainter::paintMeasurementElement(bool line, const drawing::Measurement& element, const Origin& origin,
                                                bool handles, std::optional<VertexMark> mark,
                                                const PlanePoint& planePoint) const {
    if (line) {
        const float w = lineWidth(element.lineWeight, element.layerId);
        // The line has to stop short of the tip, or its blunt end would stick out beside the
        // point, yet still reach into the arrowhead. At width 1 the cut is 8 pixels, while the
        // arrowhead of size 13 reaches back about 12.4.
        const double gap = 3 * w + 5;
        const std::vector<QPolygonF> polylines = screenPolylines(localVertices(element, origin), element.closed);
        const PainterWrapper guard(m_painter);
        const auto eachSegment = [&](const auto& paint) {
            for (const QPolygonF& polyline : polylines)
                for (int k = 0; k + 1 < polyline.size(); ++k)
                    paint(polyline[k], polyline[k + 1]);
        };
        setSolidPen(kHaloWhite, w + 3);
        // The halos of all segments are laid before any core, so at a shared vertex the halo of
        // the next segment does not cover the line before it. With `displayAzimuth` the start is
        // not cut, as it carries a circle and not an arrowhead.
        eachSegment([&](const QPointF& p, const QPointF& q) {
            m_painter->drawLine(shortened(QLineF(p, q), gap, element.displayAzimuth));
        });
        eachSegment([&](const QPointF& p, const QPointF& q) {
            setSolidPen(kCoreBlack, w);
            m_painter->drawLine(shortened(QLineF(p, q), gap, element.displayAzimuth));
            paintMeasurementArrows(p, q, w, element.displayAzimuth);
        });
    }
    if (handles)
        paintVertexHandles(line, element, origin, mark, planePoint);
}

void CadOverlayPainter::paintMeasurementArrows(const QPointF& p, const QPointF& q, float width,
                                               bool startCircle) const {
    const double f = 3 * width + 10;
    QPainterPath inner;
    addArrowShapes(inner, p, q, f, startCircle);
    const QLineF along(p, q);
    const QLineF longer = withLength(along, along.length() + 1.5);
    // Reversing the lengthened line lets the same step push out the start as well, so `both` runs
    // backwards: its p2 lies 1.5 pixels beyond `p` and its p1 as far beyond `q`. For ends at x = 0
    // and 100 the halo tips are at -1.5 and 101.5.
    const QLineF both = withLength(QLineF(longer.p2(), longer.p1()), longer.length() + 1.5);
    QPainterPath outer;
    addArrowShapes(outer, both.p2(), both.p1(), f, startCircle);
    const PainterWrapper guard(m_painter);
    // The halo shapes have the size of the dark ones and are only shifted outwards, so white shows
    // mainly around the tips. They must be filled first, or they would cover the dark shapes.
    m_painter->fillPath(outer, kHaloWhite);
    m_painter->fillPath(inner, kCoreBlack);
}

void CadOverlayPainter::paintCircleElement(bool line, const drawing::Circle& circle, const Origin& origin, bool handles,
                                           const std::optional<std::array<SnappedPoint, 2>>& guides,
                                           bool centreSelected) const {
    const float w = lineWidth(circle.lineWeight, circle.layerId);
    if (line) {
        const std::vector<RenderUtility::ColoredVertex> outline =
            RenderUtility::tessellateCircle(circle, origin - m_camera.worldCenter(), {});
        std::vector<QVector3D> vertices;
        vertices.reserve(outline.size());
        // The last point of the outline is left out, and the ring is closed by joining the last
        // kept vertex to the first. Comparing `k + 1` avoids the unsigned wrap of `size() - 1` on
        // an empty outline.
        for (std::size_t k = 0; k + 1 < outline.size(); ++k)
            vertices.push_back(outline[k].position());
        paintHaloPolylines(screenPolylines(vertices, true), w, true);
    }
    const SnappedPoint centre{{circle.center, {}}, origin};
    // The guides do not depend on `line`: a long-dashed segment from the centre to the first
    // point, a finely dotted one from there to the second, and a handle on the first, which is
    // outlined only along with the circle.
    if (guides) {
        paintDashedSegment(centre, (*guides)[0], 24, 12);
        paintDashedSegment((*guides)[0], (*guides)[1], 1, 3);
        paintPointHandle((*guides)[0], line, false);
    }
    if (handles)
        paintPointHandle(centre, line, centreSelected);
}

// Guides

void CadOverlayPainter::paintPlaneGuide(const QVector3D& point, const PlanePoint& planePoint) const {
    if (!planePoint)
        return;
    const auto from = projectUnclipped(point);
    const auto to = projectUnclipped(toQVector(*planePoint - m_camera.worldCenter()));
    // When both ends round to the same pixel there is no line to see, and the ring would only
    // clutter the point's own marker.
    if (!from || !to || from->toPoint() == to->toPoint())
        return;
    paintDottedSegment(*from, *to, MarkerStyle::ring());
    const PainterWrapper guard(m_painter);
    m_painter->setPen(squarePen(Qt::white, 1));
    m_painter->setBrush(Qt::transparent);
    m_painter->drawEllipse(*to, kMarkerRadius, kMarkerRadius);
}

void CadOverlayPainter::paintPlaneGuide(const std::optional<SnappedPoint>& point, const PlanePoint& planePoint) const {
    if (point)
        paintPlaneGuide(local(*point), planePoint);
}

void CadOverlayPainter::paintDottedSegment(const QPointF& a, const QPointF& b, const MarkerStyle& style) const {
    const PainterWrapper guard(m_painter);
    m_painter->setPen(squarePen(style.outline, 1, Qt::DotLine));
    m_painter->setBrush(style.fill);
    m_painter->drawLine(a, b);
}

void CadOverlayPainter::paintDashedSegment(const SnappedPoint& a, const SnappedPoint& b, double dash,
                                           double gap) const {
    const auto line = m_camera.projectSegment(local(a), local(b), true);
    if (!line)
        return;
    const PainterWrapper guard(m_painter);
    m_painter->setBrush(Qt::transparent);
    QPen pen = roundedPen(kCoreBlack, 3);
    // QPen counts dashes in pen widths, so the pattern is divided by the width of 3 to match the
    // white stroke of width 1. A dash of 24 and a gap of 12 become 8 and 4 here, which is 24 and
    // 12 pixels again.
    pen.setDashPattern({dash / 3, gap / 3});
    m_painter->setPen(pen);
    m_painter->drawLine(*line);
    pen = roundedPen(Qt::white, 1);
    pen.setDashPattern({dash, gap});
    m_painter->setPen(pen);
    m_painter->drawLine(*line);
}

// Here too `cached` is relative to the camera's centre, while `point` still has to go through
// `local`.
void CadOverlayPainter::paintCachedLine(const QVector3D& cached, const SnappedPoint& point) const {
    const auto from = projectUnclipped(cached);
    const auto to = projectUnclipped(local(point));
    if (!from || !to)
        return;
    const PainterWrapper guard(m_painter);
    m_painter->setPen(squarePen(Qt::green, 1, Qt::DotLine));
    m_painter->setBrush(Qt::transparent);
    m_painter->drawLine(*from, *to);
}

void CadOverlayPainter::paintCachedLineItem(
    const cad::HoveredItems::Item<RenderUtility::SimplePoint, cad::HoveredItems::CachedLineParams>& item,
    const std::optional<SnappedPoint>& replacement, const PlanePoint& planePoint) const {
    // The replacement, when given, stands in for the snapped point in the guide, the marker and
    // the line alike, so the three stay together. The element's position is the fixed other end of
    // the line.
    const SnappedPoint point = replacement.value_or(item.snappedPoint);
    if (item.cachedFlag)
        paintPlaneGuide(local(point), planePoint);
    paintPointMarker(point, MarkerStyle::snap());
    paintCachedLine(offsetToQVector(item.element.position), point);
}

// Snap markers along polylines

void CadOverlayPainter::paintMidpointMarkers(const std::vector<int>& modes, const drawing::AbstractPolyline& element,
                                             const Origin& origin, int first, int second,
                                             const PlanePoint& planePoint) const {
    if (!contains(modes, 1))
        return;
    const int n = element.vertices.size();
    const PainterWrapper guard(m_painter);
    for (int i = 0; i < segmentCount(element); ++i) {
        const int next = (i + 1) % n;
        // `first` and `second` must name the segment in its own direction: in a closed element of
        // 4 vertices the last segment matches 3 and 0, not 0 and 3. A negative index means that
        // nothing is hovered.
        const bool hovered =
            first >= 0 && second >= 0 && i == first && second == (element.closed && i == n - 1 ? 0 : i + 1);
        const QVector3D midpoint = toQVector(
            origin - m_camera.worldCenter() +
            (element.vertices[i].position.cast<double>() + element.vertices[next].position.cast<double>()) * 0.5);
        // Drawn before the midpoint is tested, so the guide can appear even when the marker itself
        // is skipped.
        if (hovered)
            paintPlaneGuide(midpoint, planePoint);
        const auto at = projectClipped(midpoint);
        if (!at)
            continue;
        m_painter->setPen(roundedPen(Qt::white, 1));
        m_painter->setBrush(Qt::transparent);
        m_painter->drawPath(trianglePath(*at, kMidpointOuter));
        m_painter->setPen(roundedPen(Qt::black, 1));
        m_painter->setBrush(hovered ? QBrush(QColor(255, 255, 0, 128)) : QBrush(Qt::transparent));
        m_painter->drawPath(trianglePath(*at, kMidpointInner));
    }
}

// Marks where the perpendicular from the previous vertex meets each segment. It needs a previous
// vertex and mode 6, and does nothing while a stored vertex is being edited. With a plane set,
// both ends of a segment must lie in it.
void CadOverlayPainter::paintPerpendicularMarkers(const PerpendicularContext& context, const std::vector<int>& modes,
                                                  const drawing::AbstractPolyline& element, const Origin& origin,
                                                  int highlighted) const {
    if (context.editsStoredVertex || !context.previousVertex || !contains(modes, 6))
        return;
    const Eigen::Vector3d centre = m_camera.worldCenter();
    const Eigen::Vector3d base = context.previousVertex->absolute() - centre;
    const int n = element.vertices.size();
    const auto onPlane = [&](const Eigen::Vector3f& offset) {
        if (!context.plane)
            return true;
        // The offsets are floats, so their rounding error grows with their size and a fixed
        // tolerance would reject far vertices that do lie in the plane. An offset of 1000 allows
        // about 0.00049, one near 0 just 0.00001.
        const double tolerance =
            kOnPlane + 4 * std::numeric_limits<float>::epsilon() * double(offset.cwiseAbs().maxCoeff());
        return std::abs(context.plane->normal.dot(origin + offset.cast<double>() - context.plane->point)) < tolerance;
    };
    for (int i = 0; i < segmentCount(element); ++i) {
        const Eigen::Vector3f& a = element.vertices[i].position;
        const Eigen::Vector3f& e = element.vertices[(i + 1) % n].position;
        const Eigen::Vector3d start = origin - centre + a.cast<double>();
        const Eigen::Vector3d end = origin - centre + e.cast<double>();
        const auto foot = perpendicularFoot(start, end, base);
        if (!foot)
            continue;
        const auto at = projectClipped(toQVector(*foot));
        if (!at || !onPlane(a) || !onPlane(e))
            continue;
        QPointF u, v;
        const auto k = projectScreenLine(toQVector(base), toQVector(*foot));
        const auto l = projectScreenLine(toQVector(start), toQVector(end));
        if (k && l) {
            u = k->first;
            // Turns the segment's direction to the clockwise side of the perpendicular, so the
            // marker does not change sides with the order of the vertices. If the perpendicular
            // points up, a segment running left is at 90 degrees and is flipped to the right; one
            // running right is at 270 and is kept. If either line does not project, both
            // directions stay (0, 0).
            v = k->second.angleTo(l->second) < 180 ? -l->first : l->first;
        }
        paintRightAngleMarker(*at, u, v, i == highlighted ? QColor(Qt::black) : QColor(Qt::darkGray));
    }
}

std::optional<std::pair<QPointF, QLineF>> CadOverlayPainter::projectScreenLine(const QVector3D& p,
                                                                               const QVector3D& q) const {
    const auto line = m_camera.projectSegment(p, q, true);
    if (!line)
        return std::nullopt;
    return std::pair(segmentDirection(*line, false), *line);
}

// The white outline is one pixel wider than the coloured one and goes under it, leaving half a
// pixel of white on either side.
void CadOverlayPainter::paintRightAngleMarker(const QPointF& at, const QPointF& u, const QPointF& v,
                                              const QColor& color) const {
    const QPolygonF marker = rightAngleMarker(at, u, v, kRightAngleSize);
    const PainterWrapper guard(m_painter);
    m_painter->setBrush(Qt::transparent);
    m_painter->setPen(roundedPen(Qt::white, 2));
    m_painter->drawPolygon(marker);
    m_painter->setPen(roundedPen(color, 1));
    m_painter->drawPolygon(marker);
}

// Function tools

void CadOverlayPainter::paintLineWithConnector(const drawing::AbstractPolyline& element, const Origin& origin,
                                               const SnappedPoint& start, const SnappedPoint& target,
                                               bool endMarker) const {
    const PainterWrapper guard(m_painter);
    const float w = lineWidth(element.lineWeight, element.layerId);
    paintHaloPolylines(screenPolylines(localVertices(element, origin), element.closed), w, false);
    paintPlainHandles(element, origin);
    const auto connector = m_camera.projectSegment(local(start), local(target), true);
    if (!connector)
        return;
    // The pen has to be set again, as the calls above leave it in no state to rely on.
    setSolidPen(kCoreBlack, w);
    m_painter->drawLine(*connector);
    // Uses the end of the projected line, so the handle sits exactly where the drawn connector
    // stops.
    if (endMarker)
        paintVertexHandle(connector->p2(), true, Qt::transparent);
}

void CadOverlayPainter::paintIntersectSegment(const RenderUtility::PolylineSegment& segment,
                                              const Origin& origin) const {
    const drawing::AbstractPolyline& polyline = segment.polyline;
    paintHaloPolylines(screenPolylines(localVertices(polyline, origin), polyline.closed),
                       lineWidth(polyline.lineWeight, polyline.layerId), true);
    paintPlainHandles(polyline, origin);
}

// With only one segment known it is drawn as a normal line. Once there is a second, each of the
// two also gets a connector to its own target; a segment without a target or without vertices is
// passed over.
void CadOverlayPainter::paintIntersectPreview(const RenderUtility::PolylineSegment& hovered,
                                              const std::optional<RenderUtility::PolylineSegment>& other,
                                              const std::optional<SnappedPoint>& hoveredTarget,
                                              const std::optional<SnappedPoint>& otherTarget,
                                              const Origin& origin) const {
    paintIntersectSegment(hovered, origin);
    if (!other)
        return;
    const auto preview = [&](const RenderUtility::PolylineSegment& segment, const std::optional<SnappedPoint>& target) {
        const auto& vertices = segment.polyline.vertices;
        if (!target || vertices.isEmpty())
            return;
        // The end that the intersection moves stays; the connector runs from it to the crossing.
        const int end = segment.endVertex >= 0 && segment.endVertex < vertices.size() ? segment.endVertex : 0;
        // An `endVertex` outside the polyline, such as -1, has been replaced by 0 above, so the
        // index is valid as long as there is a vertex, which the test before it makes sure of.
        const SnappedPoint from{{vertices[end].position, {}}, origin};
        paintLineWithConnector(segment.polyline, origin, from, *target, true);
    };
    preview(hovered, hoveredTarget);
    preview(*other, otherTarget);
}
