/*
 * Finds the corner, edge or face of a box under the mouse, and turns mouse movements into shifts
 * and rotations of it. Corners and edges are compared with the mouse in pixels after projection,
 * faces by intersecting the mouse ray with their planes. The plane normals point into the box, and
 * the visibility tests and pickFace both depend on that. BoxDrag takes the camera's axes and
 * distance when it is constructed and does not follow later camera changes.
 */
#include "view/camera/box_handling.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"

#include <limits>

namespace {

constexpr double kCornerReach = 5; // Pixels, as is the next.
constexpr double kEdgeReach = 3;
constexpr double kMotionPerPixel = 0.3;
constexpr double kStepPerDistance = 0.0035;
constexpr double kFineFactor = 0.1;

// With normals pointing inwards, a face is seen from outside when its normal runs along the view
// direction, or when the eye is on the negative side of its plane. The parallel rays of an
// orthographic view make the eye's place irrelevant.
bool facesCamera(const OrientedBox& box, int face, const QvRenderAreaCamera& camera) {
    const Plane3d plane = box.facePlane(face);
    if (camera.isOrthographic())
        return plane.normal().dot(toEigen(camera.viewDirection())) > 0;
    return plane.signedDistance(toEigen(camera.eyePosition())) < 0;
}

// One visible face is enough, so the edges of the silhouette count too.
bool isEdgeInSight(const OrientedBox& box, const OrientedBox::Edge& edge, const QvRenderAreaCamera& camera) {
    return facesCamera(box, edge.faces[0], camera) || facesCamera(box, edge.faces[1], camera);
}

bool isCornerInSight(const OrientedBox& box, int corner, const QvRenderAreaCamera& camera) {
    return std::ranges::any_of(OrientedBox::kEdges, [&](const OrientedBox::Edge& edge) {
        return (edge.from == corner || edge.to == corner) && isEdgeInSight(box, edge, camera);
    });
}

// Projects the position onto the line; a share outside 0 to 1 lies beyond an end. A line of no
// length, such as an edge seen end-on, gives 0 / 0, and the comparisons with NaN reject it.
bool isBeside(const QLineF& line, const QPointF& position) {
    const QPointF along = line.p2() - line.p1();
    const double share = QPointF::dotProduct(position - line.p1(), along) / QPointF::dotProduct(along, along);
    return share >= 0 && share <= 1 && QLineF(line.pointAt(share), position).length() < kEdgeReach;
}

// Keeps the offered element closest to the camera; of equally distant ones the first stays.
// Without an offer, the element is a default one, which is also what pickFace returns for a miss.
class NearestElement {
public:
    explicit NearestElement(const QvRenderAreaCamera& camera) : m_camera(camera) {}

    void offer(BoxElement element, const Eigen::Vector3d& place) {
        const float distance = -m_camera.viewSpaceDepth(toQVector(place));
        if (distance < m_distance) {
            m_distance = distance;
            m_element = element;
        }
    }
    BoxElement element() const { return m_element; }

private:
    const QvRenderAreaCamera& m_camera;
    BoxElement m_element;
    float m_distance = std::numeric_limits<float>::infinity();
};

} // namespace

BoxElement pickCorner(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position) {
    NearestElement nearest(camera);
    for (int corner = 0; corner < std::ssize(box.corners); ++corner) {
        const auto place = camera.projectLocal(toQVector(box.corners[corner]), true);
        if (place && QLineF(*place, position).length() < kCornerReach && isCornerInSight(box, corner, camera))
            nearest.offer({BoxElement::Corner, corner}, box.corners[corner]);
    }
    return nearest.element();
}

BoxElement pickEdge(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position) {
    NearestElement nearest(camera);
    for (int index = 0; index < std::ssize(OrientedBox::kEdges); ++index) {
        const OrientedBox::Edge& edge = OrientedBox::kEdges[index];
        const Eigen::Vector3d& from = box.corners[edge.from];
        const Eigen::Vector3d& to = box.corners[edge.to];
        const auto line = camera.projectSegmentIgnoringClipBox(toQVector(from), toQVector(to));
        // An edge is ranked by the depth of its midpoint, not of the place under the mouse.
        if (line && isBeside(*line, position) && isEdgeInSight(box, edge, camera))
            nearest.offer({BoxElement::Edge, index}, (from + to) / 2);
    }
    return nearest.element();
}

BoxElement pickFace(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position) {
    constexpr double kOnPlane = 1e-9; // The two faces of a flat box coincide.
    const auto ray = camera.ray(position);
    for (int face = 0; face < std::ssize(OrientedBox::kFaces); ++face) {
        const Eigen::Vector3d hit =
            intersectLinePlane(toEigen(ray.origin), toEigen(ray.direction), box.facePlane(face));
        bool within = facesCamera(box, face, camera);
        // The hit must lie on the inner side of the other planes. Its own plane is left out, as
        // rounding may put the hit on either side of it. A line enters a convex box through one
        // face, so the first match will do.
        for (int other = 0; other < std::ssize(OrientedBox::kFaces); ++other)
            within = within && (other == face || box.facePlane(other).signedDistance(hit) >= -kOnPlane);
        if (within)
            return {BoxElement::Face, face};
    }
    return {};
}

BoxElement pickEdgeOrFace(const OrientedBox& box, const QvRenderAreaCamera& camera, const QPointF& position) {
    const BoxElement edge = pickEdge(box, camera, position);
    return edge.isValid() ? edge : pickFace(box, camera, position);
}

BoxDrag::BoxDrag(const QvRenderAreaCamera& camera, const QPointF& pixels, bool fine) {
    const auto axis = [&](int index) { return toEigen(columnOf(camera.pose(), index).normalized()); };
    // Pixel y grows downwards and the camera's second axis points up, hence the minus.
    m_motion = kMotionPerPixel * (fine ? kFineFactor : 1) * (pixels.x() * axis(0) - pixels.y() * axis(1));
    m_backward = axis(2);
    m_step = kStepPerDistance * columnOf(camera.pose(), 3).length();
}

// The direction enters twice, as projection and as result, so it must have unit length. With the
// camera 10 from the pivot, 100 pixels straight along it shift by 0.3 * 100 * 0.0035 * 10 = 1.05.
Eigen::Vector3d BoxDrag::shiftAlong(const Eigen::Vector3d& direction) const {
    return m_step * direction.dot(m_motion) * direction;
}

// Measures the movement across the axis as seen on the screen, so that the near side of the box
// follows the mouse: about an upright axis, 100 pixels to the right give 30 degrees. An axis
// exactly along the view has no such direction; the cross product is then zero, and so is the
// angle.
double BoxDrag::degreesAbout(const Eigen::Vector3d& axis) const {
    return -m_backward.cross(axis).normalized().dot(m_motion);
}
