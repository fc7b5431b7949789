/*
 * Builds CAD batches, mouse events and a camera view for the snapping tests. The shape helpers
 * append to the parallel arrays of a batch, so one call leaves one entry in each per-element
 * array. SnapView gives one pose to the rig and keeps the same pose in double; truePlace, isSeen
 * and trueRay work from that copy, while placed asks the camera itself. lookFrom has to set both
 * together, or the two answers drift apart.
 */
#include "view/cad/snapping/snapping_fixture.h"

#include "view/widgets/mouse_event_handler.h"

#include <QtMath>

namespace snaptest {

void addPolyline(RenderUtility::ElementVertices& part, std::vector<RenderUtility::VertexRange>& ranges,
                 std::vector<float>& widths, const std::vector<Eigen::Vector3f>& vertices, const Element& element) {
    // The range starts at the vertex count before this call, so it must be stored before the
    // vertices go in. Two lines of two vertices give {0, 2} and {2, 2}.
    ranges.push_back({int(part.vertices.size()), int(vertices.size())});
    for (const Eigen::Vector3f& vertex : vertices)
        part.vertices.emplace_back(QVector3D(vertex.x(), vertex.y(), vertex.z()));
    part.elementIndices.push_back(element.index);
    part.locked.push_back(element.locked);
    widths.push_back(element.width);
}

void addLine(GeometryDataBatch& batch, const std::vector<Eigen::Vector3f>& vertices, const Element& element) {
    addPolyline(batch.lines, batch.lineRanges, batch.lineWidths, vertices, element);
}

void addMeasurement(GeometryDataBatch& batch, const std::vector<Eigen::Vector3f>& vertices, const Element& element) {
    addPolyline(batch.measurements, batch.measurementRanges, batch.measurementWidths, vertices, element);
}

void addPoint(GeometryDataBatch& batch, const Eigen::Vector3f& position, const Element& element) {
    batch.points.vertices.emplace_back(QVector3D(position.x(), position.y(), position.z()));
    batch.points.elementIndices.push_back(element.index);
    batch.points.locked.push_back(element.locked);
    // An empty label keeps pointLabels in step with the point vertices.
    batch.pointLabels.push_back({});
}

void addCircle(GeometryDataBatch& batch, const Eigen::Vector3f& centre, float radius, const Eigen::Vector3f& normal,
               const Element& element, int segments) {
    const Eigen::Vector3f n = normal.normalized();
    const Eigen::Vector3f u = n.unitOrthogonal();
    const Eigen::Vector3f v = n.cross(u);
    std::vector<Eigen::Vector3f> outline;
    for (int k = 0; k <= segments; ++k) {
        // The modulo takes the last vertex back to angle 0, so it equals the first exactly and the
        // chain closes without a rounding gap. The default 72 segments give 73 vertices, 5 degrees
        // apart.
        const double angle = 2 * M_PI * (k % segments) / segments;
        outline.push_back(centre + radius * (float(std::cos(angle)) * u + float(std::sin(angle)) * v));
    }
    addPolyline(batch.circles, batch.circleRanges, batch.circleWidths, outline, element);
    batch.circleCenters.emplace_back(QVector3D(centre.x(), centre.y(), centre.z()));
    batch.circleRadii.push_back(radius);
}

QMouseEvent move(const QPointF& position) {
    return {QEvent::MouseMove, position, Qt::NoButton, Qt::NoButton, Qt::NoModifier};
}

QMouseEvent click(const QPointF& position, Qt::MouseButton button) {
    return {MouseEventHandler::MouseClickType, position, button, button, Qt::NoModifier};
}

QMouseEvent doubleClick(const QPointF& position) {
    return {MouseEventHandler::MouseDoubleClickType, position, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier};
}

SnapView::SnapView(bool orthographic) : orthographic(orthographic) {
    rig.resize({800, 600});
    rig.frame({kSite.array() - 60, kSite.array() + 60});
    // 0.125 metres per pixel is the 8 pixels per metre of truePlace and trueRay; change them
    // together.
    rig.setLens({.orthographic = orthographic, .farPlane = 2000, .orthoScale = 0.125});
    lookFrom(lookingDown(30, 20), 100);
}

void SnapView::lookFrom(const Eigen::Matrix3d& orientation, double distance) {
    pose = {kSite + distance * orientation.col(2), orientation};
    rig.setPose(rig.poseFromWorld(pose));
}

void SnapView::lookFromAnywhere(support::Dice& dice, double distance) {
    lookFrom(Eigen::AngleAxisd(dice.between(0, 6), dice.vector(1).normalized()).matrix(), distance);
}

Eigen::Vector3d SnapView::truePlace(const Eigen::Vector3d& local) const {
    const Eigen::Vector3d seen = pose.orientation.transpose() * (kSite + local - pose.position);
    // In perspective, 300 pixels is half the window height and 22.5 degrees half the field of
    // view, a focal length of about 724 pixels. A point 10 to the right at depth 100 lands at x =
    // 472.4, in orthographic at 480.
    const double scale = orthographic ? 8 : 300 / std::tan(qDegreesToRadians(22.5)) / -seen.z();
    return {400 + scale * seen.x(), 300 - scale * seen.y(), -seen.z()};
}

bool SnapView::isSeen(const Eigen::Vector3d& local) const {
    const Eigen::Vector3d place = truePlace(local);
    // The depth test also drops points behind the eye, whose division by a negative depth can
    // mirror them into the window.
    return place.x() > 0 && place.x() < 800 && place.y() > 0 && place.y() < 600 && place.z() > 0.02;
}

std::pair<Eigen::Vector3d, Eigen::Vector3d> SnapView::trueRay(const QPointF& position) const {
    const Eigen::Vector2d centred(position.x() - 400, 300 - position.y());
    if (orthographic) {
        const Eigen::Vector3d start =
            pose.position + pose.orientation * Eigen::Vector3d(centred.x() / 8, centred.y() / 8, 0);
        return {start, -pose.orientation.col(2)};
    }
    const double focal = 300 / std::tan(qDegreesToRadians(22.5));
    const Eigen::Vector3d direction = pose.orientation * Eigen::Vector3d(centred.x(), centred.y(), -focal);
    return {pose.position, direction.normalized()};
}

QPointF SnapView::placed(const Eigen::Vector3f& local) const {
    return camera.projectLocal({local.x(), local.y(), local.z()}, true).value();
}

Eigen::Matrix3d lookingDown(double tilt, double heading) {
    // The tilt is applied first, then the heading about the vertical. Tilt 0 looks straight down;
    // lookingDown(30, 20) at distance 100 puts the eye 86.6 above the site.
    return (Eigen::AngleAxisd(qDegreesToRadians(heading), Eigen::Vector3d::UnitZ()) *
            Eigen::AngleAxisd(qDegreesToRadians(tilt), Eigen::Vector3d::UnitX()))
        .matrix();
}

} // namespace snaptest
