/// How a section image of an X-ray lies in a 2D scene, and the way between its scene points and the world.
#pragma once

#include <Eigen/Geometry>
#include <QObject>
#include <QPointF>
#include <QRectF>

namespace Render2d {

struct ProjectedPoint {
    QPointF point;
    bool inView = false;
};

/// Owned by the view that uses it; GUI thread only.
class RenderAreaView : public QObject {
    Q_OBJECT

public:
    /// The section box as seen from its front: local x along the image's width, y along its height and z into depth.
    struct Frame {
        /// `box` has the half-axes U, V, W of an oriented box as its first three columns and its centre as the fourth.
        Frame(const Eigen::Matrix4d& box, double depth);

        /// In box space.
        Eigen::Vector3d local(const Eigen::Vector3d& point) const;
        Eigen::Vector3d fromLocal(const Eigen::Vector3d& local) const;
        /// Within a millimetre of the box.
        bool contains(const Eigen::Vector3d& local) const;

        Eigen::Vector3d origin;
        Eigen::Vector3d xAxis;
        Eigen::Vector3d yAxis;
        Eigen::Vector3d zAxis;
        double width = 0;
        double height = 0;
        double depthExtent = 0;
        double depth = 0;
    };

    /// `worldTransform` maps the world into box space. Only the left and top of `sceneRect` are used.
    RenderAreaView(const Eigen::Affine3d& worldTransform, const Eigen::Matrix4d& box, double depth,
                   const QRectF& sceneRect);

    ProjectedPoint project(const Eigen::Vector3d& world) const;
    /// On the plane at the frame's depth.
    Eigen::Vector3d unproject(const QPointF& scene) const;
    QPointF clampToView(const QPointF& scene) const;
    /// Cuts the segment to the box. False, and both ends as they were, when nothing of it lies inside. Ends inside
    /// keep their exact values.
    bool clipSegment(Eigen::Vector3d& a, Eigen::Vector3d& b) const;

    const Frame& frame() const { return m_frame; }

private:
    Eigen::Vector3d toWorld(const Eigen::Vector3d& local) const;

    Eigen::Affine3d m_worldTransform;
    Frame m_frame;
    QRectF m_sceneRect;
};

} // namespace Render2d
