/// The box to which a view cuts its scene. Processing commands read it to restrict their work.
#pragma once

#include "view/camera/oriented_box.h"

#include <QMatrix4x4>

/// In local coordinates: relative to the view's world centre. It starts hidden and not clipping.
class ClipBox {
public:
    /// What a side gets that would otherwise be flat or turned inside out.
    static constexpr double kFallbackThickness = 1;

    const OrientedBox& shape() const { return m_shape; }
    /// An empty box changes nothing.
    void setFromMinMax(const Eigen::Vector3d& minimum, const Eigen::Vector3d& maximum);

    bool isClipping() const { return m_clipEnabled; }
    bool isVisible() const { return m_visible; }
    /// Switching off also hides the box.
    void setClipping(bool clipping);
    /// Showing switches clipping on; hiding leaves it on.
    void show(bool visible);

    /// Onto the unit cube; the identity while not clipping.
    const QMatrix4x4& boxTransform() const { return m_boxTransform; }
    /// The same from world coordinates.
    Eigen::Matrix4d clipTransform(const Eigen::Vector3d& worldCenter) const;
    /// Whether the box's own axes point along +x, +y and +z.
    bool isAxisAligned() const;

    void translate(const Eigen::Vector3d& offset);
    /// `offset` runs along the face's normal.
    void moveFace(int face, const Eigen::Vector3d& offset);
    /// These turn about the centre of the box.
    void rotateAboutAxis(const Eigen::Vector3d& axis, double degrees);
    void rotateAboutEdge(int edge, double degrees) { rotateAboutAxis(m_shape.edgeDirection(edge), degrees); }

private:
    void recompute();

    OrientedBox m_shape{Eigen::AlignedBox3d(Eigen::Vector3d::Constant(-kFallbackThickness / 2),
                                            Eigen::Vector3d::Constant(kFallbackThickness / 2))};
    bool m_clipEnabled = false;
    bool m_visible = false;
    Eigen::Matrix4d m_toUnitCube = Eigen::Matrix4d::Identity();
    QMatrix4x4 m_boxTransform;
};
