// The working-plane commands and the tool UCS.

#include "geometry/primitives/vectors.h"
#include "view/cad/tools/polyline_kinds.h"

namespace cad {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;

// Compares the largest component by magnitude with an absolute tolerance, so (0, 0, 1e-13) counts
// as zero and (0, 0, 1e-11) does not.
bool isZero(const Eigen::Vector3d& v) {
    constexpr double kZero = 1e-12;
    return v.cwiseAbs().maxCoeff() <= kZero;
}

} // namespace

void Controller::resetPlaneDefinition() {
    clearPlanePoints();
    postPlaneDefinitionEvent(false);
}

void Controller::clearPlanePoints() {
    // Has to precede the clear: setToolUcs() returns at once when there are no plane points, so
    // the UCS would stay on.
    setToolUcs(false);
    m_planePoints.clear();
    refitWorkingPlane();
}

void Controller::setPlanePoints(const std::vector<Eigen::Vector3d>& points) {
    const std::vector<Eigen::Vector3d> given = points; // `points` may be our own list.
    // Also switches the tool UCS off, so a new plane doesn't inherit axes from the old one.
    resetPlaneDefinition();
    m_planePoints = given;
    refitWorkingPlane();
}

void Controller::removeLastPlanePoint() {
    if (!m_planeChanging || m_planePoints.empty())
        return;
    m_planePoints.pop_back();
    refitWorkingPlane();
}

void Controller::setToolUcs(bool on) {
    if (m_planeChanging || m_planePoints.empty())
        return;
    m_snapperOptions.cachedPositions.clear();
    Q_EMIT m_snapperOptions.cachedPositionsChanged();
    m_snapperOptions.setUCS(on);
    // The vertex item carries its own UCS flag, so a copy with the new value replaces it.
    if (const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>()) {
        auto switched = std::make_shared<Item::LineVertexItem>(*lineVertex);
        switched->ucs = on;
        m_currentItem.item = std::move(switched);
    }
    Q_EMIT toolUCSChanged();
    // Looked up again because the item may just have been replaced.
    if (const auto* lineVertex = m_currentItem.itemAs<Item::LineVertexItem>())
        updateToolUcsAxis(lineVertex->element.vertices, lineVertex->origin);
    else if (const auto* measurementVertex = m_currentItem.itemAs<Item::MeasurementVertexItem>())
        updateToolUcsAxis(measurementVertex->element.vertices, measurementVertex->origin);
}

void Controller::updateToolUcsAxis(const ElementList<drawing::Vertex>& vertices, const Origin& origin) {
    const int count = vertices.size();
    // The last vertex is still floating, so the newest fixed segment runs from count - 3 to count
    // - 2. Below three vertices there is none, and the axis stays as it is.
    if (count < 3)
        return;
    const Eigen::Vector3d a = vertices[count - 3].position.cast<double>() + origin;
    const Eigen::Vector3d b = vertices[count - 2].position.cast<double>() + origin;
    m_workingPlane.point = a;
    // Lies in the plane at right angles to the segment: normal (0, 0, 1) and segment (2, 0, 0)
    // give (0, 2, 0), then (0, 1, 0) once normalized. A zero result is stored too and makes
    // toolUcsAxes() use its fallback.
    Eigen::Vector3d axis = crossProduct(m_workingPlane.normal, b - a);
    if (axis.squaredNorm() > 0)
        axis.normalize();
    m_workingPlane.axis = axis;
    Q_EMIT planeDataChanged();
}

std::pair<Eigen::Vector3d, Eigen::Vector3d> Controller::toolUcsAxes(const Eigen::Vector3d& point) const {
    const Eigen::Vector3d& normal = m_workingPlane.normal;
    const Eigen::Vector3d fallback = anyPerpendicular(normal);
    Eigen::Vector3d t = fallback;
    if (!isZero(m_workingPlane.axis)) {
        const Eigen::Vector3d tip = point + m_workingPlane.axis;
        // Dividing by the squared length lets the normal have any non-zero length: with normal (0,
        // 0, 2), axis (1, 0, 1) is flattened to (1, 0, 0).
        const Eigen::Vector3d onPlane = tip - (tip - point).dot(normal) / normal.squaredNorm() * normal;
        const Eigen::Vector3d along = onPlane - point;
        // An axis parallel to the normal flattens to nothing, and `t` then keeps the fallback
        // direction.
        if (!isZero(along))
            t = along.normalized();
    }
    return {t, crossProduct(normal, t)};
}

} // namespace cad
