/*
 * Keeps a box and its two flags in step with the transform that cuts the scene. Whatever changes
 * the shape or a flag ends in recompute(), which rebuilds the double matrix and its
 * single-precision copy, so readers need no update call. The flags move together: a visible box is
 * also a clipping one.
 */
#include "view/camera/clip_box.h"

#include "view/camera/conversions.h"

#include <QtMath>

void ClipBox::setFromMinMax(const Eigen::Vector3d& minimum, const Eigen::Vector3d& maximum) {
    // Phrased as a negation so that NaN is turned away as well.
    if (!(minimum.array() <= maximum.array()).all())
        return;
    // A side whose ends are equal grows by 0.5 each way, so 5 to 5 becomes 4.5 to 5.5; recompute()
    // could not invert a flat box.
    const Eigen::Vector3d margin = (minimum.array() == maximum.array()).cast<double>() * (kFallbackThickness / 2);
    m_shape = OrientedBox(Eigen::AlignedBox3d(minimum - margin, maximum + margin));
    recompute();
}

void ClipBox::setClipping(bool clipping) {
    m_visible = m_visible && clipping;
    m_clipEnabled = clipping;
    recompute();
}

void ClipBox::show(bool visible) {
    m_clipEnabled = m_clipEnabled || visible;
    m_visible = visible;
    recompute();
}

Eigen::Matrix4d ClipBox::clipTransform(const Eigen::Vector3d& worldCenter) const {
    return m_toUnitCube * translationMatrix(-worldCenter);
}

bool ClipBox::isAxisAligned() const {
    constexpr double kTolerance = 1e-5;
    const Eigen::Matrix3d axes = m_shape.fromUnitCube().linear().colwise().normalized();
    return (axes.diagonal().array() >= 1 - kTolerance).all();
}

void ClipBox::translate(const Eigen::Vector3d& offset) {
    m_shape = m_shape.translated(offset);
    recompute();
}

void ClipBox::moveFace(int face, const Eigen::Vector3d& offset) {
    const auto& [ring, inner] = OrientedBox::kFaces[face];
    const Plane3d plane = m_shape.facePlane(face);
    const double thickness = plane.signedDistance(m_shape.corners[inner]);
    const bool passesOppositeFace = plane.normal().dot(offset) >= thickness;
    // The normal points inwards. With a thickness of 10, an inward offset of 12 becomes a move of
    // 9 and leaves 1.
    const Eigen::Vector3d move = passesOppositeFace ? (thickness - kFallbackThickness) * plane.normal() : offset;
    for (const int corner : ring)
        m_shape.corners[corner] += move;
    recompute();
}

void ClipBox::rotateAboutAxis(const Eigen::Vector3d& axis, double degrees) {
    const Eigen::Translation3d toCenter(m_shape.center());
    const Eigen::AngleAxisd turn(qDegreesToRadians(degrees), axis.normalized());
    m_shape = m_shape.transformed(toCenter * turn * toCenter.inverse());
    recompute();
}

void ClipBox::recompute() {
    m_toUnitCube = (m_clipEnabled ? m_shape.fromUnitCube().inverse() : Eigen::Affine3d::Identity()).matrix();
    m_boxTransform = toQMatrix(m_toUnitCube);
}
