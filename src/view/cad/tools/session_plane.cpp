// The working-plane commands, the tool UCS and the resolution of input points on the working plane.

#include "geometry/primitives/vectors.h"
#include "view/cad/tools/polyline_drawing.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;

// Tests the largest component, so one coordinate above the limit is enough to make the vector
// count as non-zero.
bool isZero(const Eigen::Vector3d& v) {
    constexpr double kZero = 1e-12;
    return v.cwiseAbs().maxCoeff() <= kZero;
}

} // namespace

void Session::resetPlaneDefinition() {
    clearPlanePoints();
    m_controller.postPlaneDefinitionEvent(false);
}

// The tool UCS has to go off while the points still exist: setToolUcs returns at once when the
// list is empty, and the UCS would stay on.
void Session::clearPlanePoints() {
    setToolUcs(false);
    m_planePoints.clear();
    refitWorkingPlane();
}

void Session::setPlanePoints(const std::vector<Eigen::Vector3d>& points) {
    const std::vector<Eigen::Vector3d> given = points; // `points` may be our own list.
    resetPlaneDefinition();
    m_planePoints = given;
    refitWorkingPlane();
}

// Works only while the plane is being defined; the check for an empty list matters because
// pop_back on one is undefined.
void Session::removeLastPlanePoint() {
    if (!m_planeChanging || m_planePoints.empty())
        return;
    m_planePoints.pop_back();
    refitWorkingPlane();
}

// Has no effect while the plane is being defined or before it has points.
void Session::setToolUcs(bool on) {
    if (m_planeChanging || m_planePoints.empty())
        return;
    // The tracking positions are dropped when switching on as well as off, so keys given out
    // earlier no longer refer to anything.
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    m_snapperOptions.setUCS(on);
    if (const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>()) {
        // The flag is set on a copy that then replaces the item, so other holders of the shared
        // item keep the state they had.
        auto switched = std::make_shared<Item::LineVertexItem>(*lineVertex);
        switched->ucs = on;
        m_currentItem.item = std::move(switched);
    }
    Q_EMIT m_controller.toolUCSChanged();
    // Looked up again, because the pointer used above belongs to the item that was just replaced.
    if (const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>())
        updateToolUcsAxis(lineVertex->element.vertices, lineVertex->origin);
    else if (const auto* measurementVertex = m_currentItem.itemAs<Item::MeasurementVertexItem>())
        updateToolUcsAxis(measurementVertex->element.vertices, measurementVertex->origin);
}

// Aligns the axis with the segment before the last one, leaving out the last vertex, hence the
// need for three. The axis is perpendicular to that segment within the plane: normal (0, 0, 1) and
// a segment (2, 0, 0) give (0, 1, 0). The plane's point moves to the start of the segment.
void Session::updateToolUcsAxis(const ElementList<drawing::Vertex>& vertices, const Origin& origin) {
    const int count = vertices.size();
    if (count < 3)
        return;
    const Eigen::Vector3d a = vertices[count - 3].position.cast<double>() + origin;
    const Eigen::Vector3d b = vertices[count - 2].position.cast<double>() + origin;
    m_workingPlane.point = a;
    Eigen::Vector3d axis = crossProduct(m_workingPlane.normal, b - a);
    // A segment parallel to the normal gives a zero vector, which cannot be normalized;
    // toolUcsAxes then uses its fallback.
    if (axis.squaredNorm() > 0)
        axis.normalize();
    m_workingPlane.axis = axis;
    Q_EMIT m_controller.planeDataChanged();
}

// Returns the stored axis flattened into the plane and the direction perpendicular to it and the
// normal. If the axis is zero or vanishes when flattened, any perpendicular of the normal takes
// its place.
std::pair<Eigen::Vector3d, Eigen::Vector3d> Session::toolUcsAxes(const Eigen::Vector3d& point) const {
    const Eigen::Vector3d& normal = m_workingPlane.normal;
    const Eigen::Vector3d fallback = anyPerpendicular(normal);
    Eigen::Vector3d t = fallback;
    if (!isZero(m_workingPlane.axis)) {
        const Eigen::Vector3d tip = point + m_workingPlane.axis;
        const Eigen::Vector3d onPlane = tip - (tip - point).dot(normal) / normal.squaredNorm() * normal;
        const Eigen::Vector3d along = onPlane - point;
        if (!isZero(along))
            t = along.normalized();
    }
    return {t, crossProduct(normal, t)};
}

// Input points

Eigen::Vector3f Session::resolveInputPoint(const SimplePoint& point, const Origin& origin,
                                           const std::optional<Eigen::Vector3d>& reference) const {
    // The result is relative to the current item's origin, or to the point's own origin when there
    // is no item yet.
    return resolveInputPointIn(point, origin, reference, m_currentItem.isEmpty() ? origin : m_currentItem.item->origin);
}

Eigen::Vector3f Session::resolveInputPointIn(const SimplePoint& point, const Origin& origin,
                                             const std::optional<Eigen::Vector3d>& reference,
                                             const Origin& base) const {
    Eigen::Vector3d x = point.position.cast<double>() + origin;
    const auto* hovered = m_hoveredItem.get();
    using Extrusion = HoveredItems::Item<unsigned long long, HoveredItems::UCSExtrusionParams>;
    using Intersection = HoveredItems::Item<unsigned long long, HoveredItems::IntersectionParams>;
    using Cached = HoveredItems::Item<RenderUtility::SimplePoint, HoveredItems::CachedLineParams>;
    // Hovered extrusions and intersections keep their exact position, as does any point while no
    // plane is defined.
    if (!m_planePoints.empty() && !dynamic_cast<const Extrusion*>(hovered) &&
        !dynamic_cast<const Intersection*>(hovered)) {
        const auto* cached = dynamic_cast<const Cached*>(hovered);
        // A cached tracking line is projected onto the plane only if its flag is set; other hovers
        // are projected.
        const bool project = !cached || cached->cachedFlag;
        const Eigen::Vector3d normal = m_workingPlane.normal.normalized();
        const Eigen::Vector3d& planePoint = m_workingPlane.point;
        const auto onPlane = [&](const Eigen::Vector3d& v) { return v - (v - planePoint).dot(normal) * normal; };
        if (project)
            x = onPlane(x);
        if (reference && isToolUCSEnabled()) {
            const Eigen::Vector3d r = project ? onPlane(*reference) : *reference;
            const auto [t, u] = toolUcsAxes(planePoint);
            // Distance from x to the line through r along d. The nearer axis wins, and a tie goes
            // to u: with r at zero, axes x and y, and the point (5, 1, 0), the distances are 1 and
            // 5, so the point becomes (5, 0, 0).
            const auto offLine = [&](const Eigen::Vector3d& d) { return (x - (r + (x - r).dot(d) * d)).norm(); };
            const Eigen::Vector3d& direction = offLine(t) < offLine(u) ? t : u;
            x = projectOntoLine(r, direction, x);
        }
    }
    // Subtracting in double before narrowing keeps small details: near 1,000,000 a float moves in
    // steps of 0.0625.
    return (x - base).cast<float>();
}

// The measurement drawing gets the length only if the line drawing did not take it.
void Session::applyTypedLength(double length) {
    if (!PolylineDrawing<drawing::Line>(*this).applyTypedLength(length))
        PolylineDrawing<drawing::Measurement>(*this).applyTypedLength(length);
}

} // namespace cad
