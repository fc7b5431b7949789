/*
 * Finds the point of a tracking line under the pointer and reports it in hover, leave and click
 * events. The base class runs the shared flow: a move asks the subclass's `findCandidate`, keeps
 * the result with the view origin of that moment and wraps it through `makeEvent`; a click needs a
 * kept candidate and searches again. The subclasses take their lines from the working plane and
 * the tool axes, but start them at different points: the session's cached positions, or the
 * previous vertex of the polyline being drawn.
 */
#include "view/cad/snapping/ucs_snappers.h"

#include "geometry/primitives/planar.h"
#include "view/cad/snapping/ucs_guide.h"
#include "view/camera/conversions.h"

#include <QMouseEvent>

using RenderUtility::SimplePoint;

namespace {

constexpr double kOnPlane = 1e-5;

// Grows with the coordinates because float rounding does: about 0.000058 for a largest coordinate
// of 100.
double planeTolerance(const Eigen::Vector3d& absolute) {
    return kOnPlane + 4 * std::numeric_limits<float>::epsilon() * absolute.cwiseAbs().maxCoeff();
}

} // namespace

AbstractUCSSnapper::AbstractUCSSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller)
    : SnapperCommon(camera), m_controller(std::move(controller)) {}

void AbstractUCSSnapper::setEnabled(bool on) {
    m_enabled = on;
    if (!on)
        m_candidate.reset();
}

QList<QEvent*> AbstractUCSSnapper::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled || !camera().viewportContains(event->pos()))
        return {};
    QList<QEvent*> events;
    // Decided before the search overwrites `m_candidate`, since the leave depends on the state
    // before this move. A hit deletes it again and sends the hover alone.
    if (!m_candidate)
        events.append(makeEvent(types().leave, nullptr, int(event->modifiers())));
    m_candidate = findCandidate(*event);
    // Candidate positions are offsets from this origin, so a click after the origin has changed is
    // refused until another move finds a candidate.
    m_candidateOrigin = origin();
    if (!m_candidate)
        return events;
    qDeleteAll(events);
    return {makeEvent(types().hover, &*m_candidate, int(event->modifiers()))};
}

QList<QEvent*> AbstractUCSSnapper::mouseClickEvent(QMouseEvent* event) {
    if (!m_enabled || event->button() != Qt::LeftButton || !m_candidate || m_candidateOrigin != origin())
        return {};
    // The view may have been resized or moved since the last move: the click takes what lies under the pointer now.
    m_candidate = findCandidate(*event);
    if (!m_candidate)
        return {};
    return {makeEvent(types().click, &*m_candidate, int(event->modifiers()))};
}

std::optional<AbstractUCSSnapper::Candidate> AbstractUCSSnapper::trackingLine(const Eigen::Vector3f& base,
                                                                              const Eigen::Vector3d& direction,
                                                                              const QPointF& pointer) const {
    // The line is cut to its visible part first; the ends `a` and `b` then serve both the
    // projection to pixels and the way back from the pixel foot to space.
    const auto visible = camera().clipRay({offsetToQVector(base), toQVector(direction.normalized())});
    if (!visible)
        return std::nullopt;
    const auto line = camera().projectSegment(visible->a, visible->b, true);
    if (!line)
        return std::nullopt;
    const double t = lineParameter(pointer, *line);
    // The pointer must fall between the two projected ends; the negated form also rejects NaN.
    if (!(t >= 0 && t <= 1))
        return std::nullopt;
    const QPointF foot = line->pointAt(t);
    if (!(QLineF(foot, pointer).length() <= kReach))
        return std::nullopt;
    const SimplePoint point = pointOnSegment(*line, foot, RenderUtility::simplePoint(toEigen(visible->a).cast<float>()),
                                             RenderUtility::simplePoint(toEigen(visible->b).cast<float>()));
    return Candidate{RenderUtility::simplePoint(base), point, depthOf(point)};
}

std::pair<Eigen::Vector3d, double> AbstractUCSSnapper::planeTerms() const {
    const cad::WorkingPlane& plane = m_controller->workingPlane();
    // With normal (0,0,1), a plane point at z = 105 and a view origin at z = 100, c is -5, so an
    // offset z of 5 gives 0.
    const Eigen::Vector3d n = plane.normal.normalized();
    return {n, -(plane.point - origin()).dot(n)};
}

// Cached positions

GeomdataCachedItemSnapper::GeomdataCachedItemSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller)
    : AbstractUCSSnapper(camera, std::move(controller)) {}

std::optional<AbstractUCSSnapper::Candidate> GeomdataCachedItemSnapper::findCandidate(const QMouseEvent& event) const {
    if (!m_controller || !m_controller->session().lastSnappedPoint().valid)
        return std::nullopt;
    const auto [n, c] = planeTerms();
    const auto& positions = m_controller->session().snapperOptions().cachedPositions;
    // The first position with a hit wins, not the closest line, and at each position the normal is
    // tried before the axes. The order of the cache thus decides between overlapping lines.
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Eigen::Vector3f& q = positions[i].position;
        if (!camera().projectLocal(offsetToQVector(q)))
            continue;
        if (auto found = trackingLine(q, n, event.localPos())) {
            found->cachedIndex = i;
            found->onPlane = false;
            return found;
        }
        const Eigen::Vector3d absolute = q.cast<double>() + origin();
        // Points along the axes are taken to share the base's distance from the plane, so testing
        // the base is enough. A hit along the normal counts as off the plane whatever its base.
        const bool onPlane = std::abs(n.dot(q.cast<double>()) + c) < planeTolerance(absolute);
        const auto [x, y] = m_controller->session().toolUcsAxes(absolute);
        for (const Eigen::Vector3d& axis : {x, y})
            if (auto found = trackingLine(q, axis, event.localPos())) {
                found->cachedIndex = i;
                found->onPlane = onPlane;
                return found;
            }
    }
    return std::nullopt;
}

QEvent* GeomdataCachedItemSnapper::makeEvent(int type, const Candidate* candidate, int modifiers) const {
    // A leave has no position: it carries a zero origin and, in place of a cache index, the
    // largest 64-bit value.
    if (!candidate)
        return new cad::GeomdataCachedItemEvent(type, {}, Origin::Zero(), noDepth(), modifiers, {}, ~std::uint64_t(0),
                                                true);
    return new cad::GeomdataCachedItemEvent(type, candidate->point, origin(), candidate->depth, modifiers,
                                            candidate->base, candidate->cachedIndex, candidate->onPlane);
}

// Extrusion

GeomdataUCSExtrusionSnapper::GeomdataUCSExtrusionSnapper(const QvRenderAreaCamera& camera, ControllerHandle controller)
    : AbstractUCSSnapper(camera, std::move(controller)) {}

std::optional<AbstractUCSSnapper::Candidate>
GeomdataUCSExtrusionSnapper::findCandidate(const QMouseEvent& event) const {
    using Item = RenderUtility::GeometryDataCurrentItem;
    if (!m_controller || !m_controller->session().isToolUCSEnabled() ||
        !m_controller->session().lastSnappedPoint().valid)
        return std::nullopt;
    const auto& item = m_controller->currentItem();
    const auto* line = item.itemAs<Item::LineVertexItem>();
    const auto* measurement = item.itemAs<Item::MeasurementVertexItem>();
    // Lets through only a line or measurement that is not stored yet; an edit of a stored element
    // gets no extrusion.
    if ((line && line->stored) || (!line && (!measurement || measurement->stored)))
        return std::nullopt;
    const auto base = snapping::previousItemVertex(*m_controller, origin());
    if (!base || !camera().projectLocal(offsetToQVector(*base)))
        return std::nullopt;
    const auto [n, c] = planeTerms();
    const Eigen::Vector3d b = base->cast<double>();
    if (auto found = trackingLine(*base, n, event.localPos())) {
        constexpr double kNoNormal = 1e-10;
        if (n.squaredNorm() >= kNoNormal) {
            // The foot of the perpendicular from the base to the plane: with n = (0,0,1), c = -5
            // and base (2,3,9), the distance is 4 and the foot (2,3,5). Closer than `kReach`
            // pixels to the pointer, it replaces the tracked point, and the depth must change with
            // it.
            const SimplePoint foot =
                RenderUtility::simplePoint((b - (n.dot(b) + c) / n.squaredNorm() * n).cast<float>());
            if (screenDistance(foot, event) < kReach) {
                found->point = foot;
                found->depth = depthOf(foot);
            }
        }
        return found;
    }
    // A base on the plane offers only its normal; the axis lines are for a base that lies off it.
    if (std::abs(n.dot(b) + c) < planeTolerance(b + origin()))
        return std::nullopt;
    const auto [x, y] = m_controller->session().toolUcsAxes(b + origin());
    for (const Eigen::Vector3d& axis : {x, y})
        if (auto found = trackingLine(*base, axis, event.localPos()))
            return found;
    return std::nullopt;
}

QEvent* GeomdataUCSExtrusionSnapper::makeEvent(int type, const Candidate* candidate, int modifiers) const {
    if (!candidate)
        return new cad::GeomdataUCSExtrusionEvent(type, {}, Origin::Zero(), noDepth(), modifiers, {});
    return new cad::GeomdataUCSExtrusionEvent(type, candidate->point, origin(), candidate->depth, modifiers,
                                              candidate->base);
}
