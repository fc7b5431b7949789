/*
 * Stores a box as eight corners and derives planes, edges and transforms from them through the
 * index tables. A transform moves the corners but keeps their numbers, so the tables hold for a
 * turned box too.
 */
#include "view/camera/oriented_box.h"

#include "geometry/primitives/box.h"

OrientedBox::OrientedBox() {
    corners.fill(Eigen::Vector3d::Zero());
}

OrientedBox::OrientedBox(const Eigen::AlignedBox3d& box) {
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        for (int axis = 0; axis < 3; ++axis)
            corners[corner][axis] = kUnitCorners[corner][axis] ? box.max()[axis] : box.min()[axis];
}

OrientedBox OrientedBox::transformed(const Eigen::Affine3d& transform) const {
    OrientedBox result = *this;
    for (Eigen::Vector3d& corner : result.corners)
        corner = transform * corner;
    return result;
}

OrientedBox OrientedBox::translated(const Eigen::Vector3d& offset) const {
    return transformed(Eigen::Affine3d(Eigen::Translation3d(offset)));
}

Eigen::Affine3d OrientedBox::fromUnitCube() const {
    Eigen::Affine3d transform = Eigen::Affine3d::Identity();
    // Corners 1, 3 and 5 are the neighbours of corner 0 along x, y and z. The columns keep the
    // edge lengths, so a side of zero length leaves a transform without an inverse.
    transform.affine() << corners[1] - corners[0], corners[3] - corners[0], corners[5] - corners[0], corners[0];
    return transform;
}

Eigen::AlignedBox3d OrientedBox::bounds() const {
    return boundingBox(corners);
}

Eigen::Vector3d OrientedBox::faceCenter(int face) const {
    return (corners[kFaces[face].corners[0]] + corners[kFaces[face].corners[2]]) / 2;
}

Plane3d OrientedBox::facePlane(int face) const {
    const auto& [ring, inner] = kFaces[face];
    const Eigen::Vector3d& first = corners[ring[0]];
    Eigen::Vector3d inward = corners[inner] - first;
    // Without thickness there is no inward edge to follow. The order around the face makes the
    // cross product point inwards instead: for the bottom, +x cross +y is +z.
    if (inward.isZero(0))
        inward = (corners[ring[1]] - first).cross(corners[ring[3]] - first);
    return {inward.normalized(), first};
}

Eigen::Vector3d OrientedBox::edgeDirection(int edge) const {
    return (corners[kEdges[edge].to] - corners[kEdges[edge].from]).normalized();
}
