/*
 * Moves the position of a dragged or drawn element onto nearby CAD points and lines and marks the
 * place it found. `snap` runs once per position: it offers points and then segments to a `Context`
 * that keeps one best candidate, then, if `isUCS()` applies, holds the result to a horizontal or
 * vertical through an anchor, and finally shows one of two markers. Reach is measured in pixels of
 * the scene's first view, so it does not depend on the zoom. The scene owns the markers and must
 * outlive the snapper.
 */
#include "view/render2d/cad/geometry_data_snapper.h"

#include "geometry/primitives/planar.h"
#include "view/render2d/cad/geometry_data_items.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <limits>

namespace Render2d {
namespace {

constexpr double kCrossHalf = 5;
constexpr double kMarkerSize = 10;
const QColor kMarkerFill(20, 100, 20, 50);
const QColor kCachedMarkColor(0, 255, 0, 170);

// The values are looked up in `m_modes` and travel in `Candidate::mode`, so they have to agree
// with the numbers the options use.
enum SnapMode { Endpoint = 0, Midpoint = 1, Nearest = 2, PointMode = 4, Perpendicular = 6 };

bool isFinite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// Only the first view counts: with several views on the scene, its zoom decides what is near.
QGraphicsView* firstView(const QGraphicsScene& scene) {
    return scene.views().isEmpty() ? nullptr : scene.views().front();
}

QPen cosmeticPen(const QColor& color) {
    QPen pen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

// Cached positions

CachedPositionItem::CachedPositionItem(const QPointF& position, std::optional<QPointF> trackingTarget,
                                       QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    setFlag(ItemIgnoresTransformations);
    setPos(position);
    if (trackingTarget)
        setTrackingTarget(*trackingTarget);
}

// Keeps only the longer of the two components, so the tracking line is horizontal or vertical.
// From (10, 10) the target (40, 15) gives the offset (30, 0); equal lengths give the vertical one.
void CachedPositionItem::setTrackingTarget(const QPointF& target) {
    const QPointF d = target - pos();
    const QPointF offset = std::abs(d.x()) > std::abs(d.y()) ? QPointF(d.x(), 0) : QPointF(0, d.y());
    if (offset == m_trackingOffset)
        return;
    // The offset is part of `boundingRect`, so the scene has to be told before it changes.
    prepareGeometryChange();
    m_trackingOffset = offset;
    update();
}

// Converts pixels to local units through the item's own transform, as the view's is ignored. With
// `m11` = 4 the half cross of 5 pixels is 1.25 units long. A zero `m11` falls back to 1 instead of
// dividing by zero.
double CachedPositionItem::pixelScale() const {
    const double m11 = transform().m11();
    return m11 != 0 ? 1 / m11 : 1;
}

// Measures to the tracking line and not to the cross, and scales to pixels: 2 units away at `m11`
// = 4 gives 8. Without a line the largest double is returned, so the item never counts as near.
double CachedPositionItem::trackingDistance(const QPointF& point) const {
    if (m_trackingOffset.isNull())
        return std::numeric_limits<double>::max();
    return pointToSegmentDistance(point - pos(), QLineF(QPointF(), m_trackingOffset)) * std::abs(transform().m11());
}

void CachedPositionItem::setHighlighted(bool on) {
    if (on == m_highlighted)
        return;
    m_highlighted = on;
    // A repaint is enough, because the bounds include the tracking line whether or not it is
    // highlighted.
    update();
}

QRectF CachedPositionItem::boundingRect() const {
    const double s = kCrossHalf * pixelScale();
    QRectF rect(QPointF(-s, -s), QPointF(s, s));
    rect = rect.normalized();
    // The offset may point left or up, hence the normalising. Its rectangle has no thickness of
    // its own, and the margin of a half cross gives it one.
    if (!m_trackingOffset.isNull())
        rect |= QRectF(QPointF(), m_trackingOffset).normalized().adjusted(-s, -s, s, s);
    return rect;
}

void CachedPositionItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    const double s = kCrossHalf * pixelScale();
    QPen pen = cosmeticPen(kCachedMarkColor);
    painter->setPen(pen);
    painter->setBrush(Qt::red);
    painter->drawLine(QPointF(-s, -s), QPointF(s, s));
    painter->drawLine(QPointF(-s, s), QPointF(s, -s));
    if (m_highlighted && !m_trackingOffset.isNull()) {
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->drawLine(QPointF(), m_trackingOffset);
    }
    painter->restore();
}

// Snapper

struct GeometryDataSnapper::Context {
    QPointF mouse;
    const GeometryDataElementItem* edited = nullptr;
    std::optional<QPointF> previous;
    std::optional<Candidate> best;

    // On equal distance the earlier candidate stays. Points are offered before segments, so a
    // point 3 pixels away is kept against a segment also 3 pixels away.
    void offer(const Candidate& candidate) {
        if (!best || (!best->exact && candidate.exact) || candidate.distance < best->distance)
            best = candidate;
    }
};

GeometryDataSnapper::GeometryDataSnapper(QGraphicsScene& scene, const GeometryDataModel& model,
                                         const ElementAdapters& adapters, const CachedPositionItems& cachedPositions,
                                         const RenderUtility::SnapModeOptions& modes, SnapperOptionsXRay& options)
    : m_scene(scene),
      m_model(model),
      m_adapters(adapters),
      m_cachedPositions(cachedPositions),
      m_modes(modes),
      m_options(options),
      m_circleMarker(scene.addEllipse(-kMarkerSize / 2, -kMarkerSize / 2, kMarkerSize, kMarkerSize,
                                      cosmeticPen(Qt::white), kMarkerFill)),
      m_rightAngleMarker(scene.addPolygon({}, cosmeticPen(Qt::black), kMarkerFill)) {
    // The markers appear right under the cursor, so they accept no mouse buttons and leave the
    // press to the element below. Ignoring the view's transformation makes `kMarkerSize` a size in
    // pixels.
    for (QGraphicsItem* marker : markerItems()) {
        marker->setZValue(1);
        marker->setFlag(QGraphicsItem::ItemIgnoresTransformations);
        marker->setAcceptedMouseButtons(Qt::NoButton);
        marker->hide();
    }
}

GeometryDataSnapper::~GeometryDataSnapper() {
    // A scene clear may have taken the markers already.
    const QList<QGraphicsItem*> items = m_scene.items();
    // The pointers are only compared with the scene's current items and not followed, so one that
    // the scene has already deleted does no harm.
    for (QGraphicsItem* marker : markerItems())
        if (items.contains(marker))
            delete marker;
}

std::vector<QGraphicsItem*> GeometryDataSnapper::markerItems() const {
    return {m_circleMarker, m_rightAngleMarker};
}

const QGraphicsItem* GeometryDataSnapper::visibleMarker() const {
    for (QGraphicsItem* marker : markerItems())
        if (marker->isVisible())
            return marker;
    return nullptr;
}

// `mapFromScene` rounds to whole pixels, so positions within the same pixel are at distance 0.
// Without a view the result is in scene units.
double GeometryDataSnapper::pixels(const QPointF& a, const QPointF& b) const {
    const QGraphicsView* view = firstView(m_scene);
    if (!view)
        return QLineF(a, b).length();
    return QLineF(view->mapFromScene(a), view->mapFromScene(b)).length();
}

QPointF GeometryDataSnapper::snap(const GeometryDataElementItem& edited, const QPointF& mouse) {
    for (QGraphicsItem* marker : markerItems())
        marker->hide();
    Context context{.mouse = mouse, .edited = &edited};
    QPointF result = mouse;
    QPointF markerAt = mouse;

    bool ucs = m_options.isUCS();
    if (const auto* pointItem = dynamic_cast<const GeometryDataPointItem*>(&edited)) {
        // The anchor of a point is its stored position, which a point still being drawn does not
        // have, so it is not held to an axis.
        ucs = ucs && pointItem->adapter() && pointItem->adapter()->isStored();
    } else if (const auto* lineItem = dynamic_cast<const GeometryDataLineItem*>(&edited)) {
        // A single vertex means that a new line is just beginning, and positions remembered before
        // it are dropped. From two vertices on, the one before the last serves as the start for
        // perpendicular snapping: vertex 1 of three.
        const int n = lineItem->adapter() ? lineItem->adapter()->vertexCount() : 0;
        if (n == 1 && ucs)
            m_options.clearCachedPositions();
        if (n > 1)
            context.previous = lineItem->adapter()->vertex(n - 2).point;
    }
    // A highlighted tracking line moves the marker to its far end. This is only a default, which
    // any candidate found below replaces, switching the highlights off.
    if (ucs)
        for (const CachedPositionItem* cached : m_cachedPositions)
            if (cached->isHighlighted())
                markerAt = cached->pos() + cached->trackingOffset();

    offerPoints(context);
    offerSegments(context);
    if (context.best) {
        for (CachedPositionItem* cached : m_cachedPositions)
            cached->setHighlighted(false);
        result = markerAt = context.best->position;
        const int mode = context.best->mode;
        if (ucs && (mode == Endpoint || mode == Midpoint || mode == PointMode))
            m_options.addCachedPosition(context.best->position);
    }
    // Follows the axis on which the marker is farther from the anchor and takes the other
    // coordinate from the anchor. With the anchor at (0, 0) and the marker at (30, 8) the result
    // is (30, 0), so the marker can stand beside the element.
    if (ucs) {
        const QPointF anchor = anchorOf(edited, mouse);
        result = std::abs(markerAt.x() - anchor.x()) > std::abs(markerAt.y() - anchor.y())
                     ? QPointF(markerAt.x(), anchor.y())
                     : QPointF(anchor.x(), markerAt.y());
    }
    showMarker(context.best, context.best || ucs, markerAt);
    return result;
}

void GeometryDataSnapper::offerPoints(Context& context) const {
    if (!m_modes.contains(PointMode))
        return;
    const auto* editedPoint = dynamic_cast<const GeometryDataPointItem*>(context.edited);
    if (editedPoint && !editedPoint->isVisible())
        return;
    for (const auto& adapter : m_adapters) {
        const auto* point = dynamic_cast<const GeometryDataPointAdapter*>(adapter.get());
        if (!point || point->isDefunct() || point->isLocked())
            continue;
        // The edited point would otherwise be found at or near the mouse and attract itself.
        if (editedPoint && editedPoint->adapter() == point)
            continue;
        const ProjectedPoint projected = point->position();
        if (!projected.inView || !isFinite(projected.point))
            continue;
        const double distance = pixels(context.mouse, projected.point);
        if (distance < kSnapPixels)
            context.offer({projected.point, distance, true, PointMode});
    }
}

void GeometryDataSnapper::offerSegments(Context& context) const {
    const auto* editedLine = dynamic_cast<const GeometryDataLineItem*>(context.edited);
    for (const auto& adapter : m_adapters) {
        const auto* line = dynamic_cast<const GeometryDataLineAdapter*>(adapter.get());
        if (!line || line->isDefunct() || line->isLocked())
            continue;
        const int n = line->vertexCount();
        // Beyond every index, so for lines other than the edited one `touchesMoved` is false
        // throughout: with n = 4 it would need an index of 5 to 7.
        int moved = n + 2;
        if (editedLine && editedLine->adapter() == line)
            moved = editedLine->highestSelectedVertex();
        // Leaves out segments that follow the drag, and those next to them. With vertex 3 moved,
        // each segment with an end at 2, 3 or 4 is skipped, so 0-1 stays and 1-2 does not.
        const auto touchesMoved = [&](int index) { return index >= moved - 1 && index <= moved + 1; };
        for (int i = 0; i < n; ++i) {
            // The last vertex wraps round to 0, which counts only for a closed line. With a single
            // vertex both indices are 0, which the test for `i == j` catches.
            const int j = (i + 1) % n;
            if (touchesMoved(i) || touchesMoved(j) || (j < i && !line->isClosed()) || i == j)
                continue;
            if (const auto candidate = snapToSegment(context, line->segment(i, j), line->segmentMidpoint(i, j)))
                context.offer(*candidate);
        }
    }
}

std::optional<GeometryDataSnapper::Candidate> GeometryDataSnapper::snapToSegment(Context& context,
                                                                                 const ProjectedSegment& ends,
                                                                                 const ProjectedPoint& midpoint) const {
    const QPointF a = ends.first.point;
    const QPointF b = ends.second.point;
    const QPointF ab = b - a;
    const double squaredLength = QPointF::dotProduct(ab, ab);
    // Segments outside the box have no ends, and those of no length no parameter.
    if (!isFinite(a) || !isFinite(b) || !(squaredLength > 0))
        return std::nullopt;
    const QPointF& m = context.mouse;
    // `t` is the place along the segment, 0 at `a` and 1 at `b`. For a = (0, 0), b = (10, 0) and
    // the mouse at (3, 4) it is 0.3 and the foot is (3, 0). A mouse beyond either end gets nothing
    // from this segment, however near that end is.
    const double t = QPointF::dotProduct(m - a, ab) / squaredLength;
    if (!(t >= 0 && t <= 1))
        return std::nullopt;
    const QPointF foot = a + t * ab;
    const double d = pixels(m, foot);
    if (d >= kSnapPixels)
        return std::nullopt;

    std::optional<Candidate> taken;
    // Keeps the nearest point within reach. On a tie the first one offered stays, so the order of
    // the calls below matters.
    const auto offer = [&](const QPointF& point, int mode) {
        const double x = pixels(m, point);
        if (x < kSnapPixels && (!taken || x < taken->distance))
            taken = Candidate{point, x, false, mode};
    };

    // Drops the perpendicular from the previous vertex: from p = (4, 5) onto (0, 0)-(10, 0), `u`
    // is 0.4 and q is (4, 0). The foot has to lie strictly between the ends. When the mouse is
    // near it, it wins over all other modes of this segment.
    if (m_modes.contains(Perpendicular) && context.previous) {
        const QPointF p = *context.previous;
        const double u = QPointF::dotProduct(p - a, ab) / squaredLength;
        if (u > 0 && u < 1) {
            const QPointF q = a + u * ab;
            m_armU = segmentDirection(QLineF(p, q), true);
            m_armV = segmentDirection(QLineF(a, b), true);
            // The two lines are at right angles, so for a vertex off the segment the angle is
            // about 90 or 270 degrees. Flipping one arm in the second case gives the marker the
            // same turn whichever way the segment runs.
            if (QLineF(p, q).angleTo(QLineF(a, b)) >= 180)
                m_armV = -m_armV;
            offer(q, Perpendicular);
            if (taken)
                return taken;
        }
    }

    const bool endpoints = m_modes.contains(Endpoint);
    const bool midpoints = m_modes.contains(Midpoint);
    // Without `Nearest` the whole segment attracts: the candidate carries the distance `d` to the
    // segment and not to the chosen point, so the position may jump far along the line.
    if (!m_modes.contains(Nearest)) {
        const auto at = [&](const ProjectedPoint& point, int mode) -> std::optional<Candidate> {
            if (!point.inView)
                return std::nullopt;
            return Candidate{point.point, d, false, mode};
        };
        std::optional<Candidate> chosen;
        // The outer quarters lead to the ends and the middle half to the midpoint. At t = 0.2 the
        // first end is taken, or the midpoint if that end is out of view.
        if (endpoints && midpoints) {
            if (t < 0.25 && ends.first.inView)
                chosen = at(ends.first, Endpoint);
            else if (t > 0.75 && ends.second.inView)
                chosen = at(ends.second, Endpoint);
            else
                chosen = at(midpoint, Midpoint);
        } else if (endpoints) {
            chosen = t < 0.5 && ends.first.inView ? at(ends.first, Endpoint) : at(ends.second, Endpoint);
        } else if (midpoints) {
            chosen = at(midpoint, Midpoint);
        }
        return chosen;
    }
    if (endpoints) {
        if (ends.first.inView)
            offer(a, Endpoint);
        if (ends.second.inView)
            offer(b, Endpoint);
    }
    if (midpoints && midpoint.inView)
        offer(midpoint.point, Midpoint);
    // The foot is the nearest place on the segment and would beat every end and midpoint, so it is
    // offered only when none of them is in reach.
    if (!taken)
        offer(foot, Nearest);
    return taken;
}

QPointF GeometryDataSnapper::anchorOf(const GeometryDataElementItem& edited, const QPointF& mouse) const {
    if (const auto* pointItem = dynamic_cast<const GeometryDataPointItem*>(&edited))
        return pointItem->adapter() ? pointItem->adapter()->storedPosition().point : mouse;
    if (const auto* lineItem = dynamic_cast<const GeometryDataLineItem*>(&edited)) {
        const GeometryDataLineAdapter* line = lineItem->adapter();
        const int n = line ? line->vertexCount() : 0;
        if (n > 1) {
            // The anchor is the neighbour before the selected vertex. Of four vertices, selecting
            // 2 gives vertex 1; with none selected it is vertex 2, the last but one.
            const int selected = lineItem->highestSelectedVertex();
            return line->vertex(selected >= 1 ? selected - 1 : n - 2).point;
        }
    }
    return mouse;
}

void GeometryDataSnapper::showMarker(const std::optional<Candidate>& best, bool shown, const QPointF& at) {
    QGraphicsItem* marker = m_circleMarker;
    if (best && best->mode == Perpendicular) {
        // The polygon is built around the origin in pixels and placed by `setPos` below. Its arms
        // come from the members that `snapToSegment` sets.
        m_rightAngleMarker->setPolygon(rightAngleMarker(QPointF(), m_armU, m_armV, kMarkerSize));
        marker = m_rightAngleMarker;
    }
    // Only the chosen marker is touched, which relies on `snap` having hidden both beforehand.
    marker->setPos(at);
    marker->setVisible(shown);
}

} // namespace Render2d
