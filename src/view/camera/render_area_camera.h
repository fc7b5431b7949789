/// How the 3D view sees the scene at this moment: what renderers draw with and what picking asks.
///
/// There are three frames. *World* coordinates are the project's, in double. *Local* ones are world minus the world
/// centre, small enough for floats. The world matrix, a pure translation, takes local coordinates to the *pivot frame*,
/// whose origin the camera turns about and in which its pose is given. The camera looks along its negative z axis.
#pragma once

#include "view/camera/projection.h"

#include <Eigen/Core>
#include <QObject>

#include <vector>

class ClipBox;

struct CameraState {
    QMatrix4x4 projection;
    QMatrix4x4 pose; ///< From the camera to the pivot frame.
    QMatrix4x4 worldMatrix;
};

/// A camera that does not depend on the world centre or the pivot.
struct WorldPose {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    Eigen::Matrix3d orientation = Eigen::Matrix3d::Identity(); ///< Its columns point right, up and backward.
};

class QvRenderAreaCamera : public QObject {
    Q_OBJECT

public:
    struct Ray {
        QVector3D origin; ///< On the near plane.
        QVector3D direction;
    };

    struct RaySample {
        QVector3D center;
        float size = 0;
    };

    /// Both must outlive the camera.
    QvRenderAreaCamera(const ClipBox* clipBox, const Eigen::Vector3d* worldCenter);

    void setMatrices(const CameraState& state);
    void resizeViewport(const QSize& size);

    const ClipBox& clipBox() const { return *m_clipBox; }
    const Eigen::Vector3d& worldCenter() const { return *m_worldCenter; }
    const QRect& viewport() const { return m_viewport; }
    const CameraState& state() const { return m_state; }
    const QMatrix4x4& projection() const { return m_state.projection; }
    const QMatrix4x4& pose() const { return m_state.pose; }
    const QMatrix4x4& worldMatrix() const { return m_state.worldMatrix; }
    const QMatrix4x4& worldViewProjection() const { return m_worldViewProjection; }
    const QMatrix4x4& viewportMatrix() const { return m_viewportMatrix; }
    /// From local coordinates to the window.
    const QMatrix4x4& screenMatrix() const { return m_screenMatrix; }

    bool isOrthographic() const { return projection()(3, 2) == 0; }
    /// In local coordinates.
    QVector3D eyePosition() const;
    QVector3D viewDirection() const;
    /// The z of a local point in the camera's frame: negative in front of it.
    float viewSpaceDepth(const QVector3D& local) const;
    bool viewportContains(const QPoint& position) const { return m_viewport.contains(position, true); }

    // For data that are offsets from the world point `origin`. The large numbers cancel in double.

    Eigen::Matrix4d modelView(const Eigen::Vector3d& origin) const;
    Eigen::Matrix4d modelViewProjection(const Eigen::Vector3d& origin) const;
    /// Onto the clip box's unit cube. Meaningful only while that clips.
    Eigen::Matrix4d clipBoxMatrix(const Eigen::Vector3d& origin) const;

    // To the window. These give nothing for a point outside the view or, unless that is ignored, the clip box.

    std::optional<QPointF> project(const Eigen::Vector3d& world, const QVector3D& offset = {},
                                   bool ignoreClipBox = false) const;
    std::optional<QPointF> projectLocal(const QVector3D& local, bool ignoreClipBox = false) const;
    std::optional<QVector3D> projectWithDepth(const QVector3D& local, bool ignoreClipBox = false) const;
    /// With `clip`, the part within the clip box and the view.
    std::optional<QLineF> projectSegment(const QVector3D& a, const QVector3D& b, bool clip) const;
    /// The part within the view.
    std::optional<QLineF> projectSegmentIgnoringClipBox(const QVector3D& a, const QVector3D& b) const;

    // From the window

    /// In the camera's frame.
    Eigen::Vector3d unprojectToEye(const QPointF& position, double depth) const;
    /// In local coordinates.
    Ray ray(const QPointF& position) const { return ray(position, worldMatrix()); }
    /// In the frame that `model` takes to the pivot frame.
    Ray ray(const QPointF& position, const QMatrix4x4& model) const;
    /// See `RenderUtility::lineThroughVolume`.
    std::optional<RenderUtility::ClippedSegment> clipRay(const Ray& ray) const;
    /// Overlapping spheres, in local coordinates, that cover the pixels up to `halfWidth` around `position`, from the
    /// `viewSpaceDepth` `nearDepth` to `farDepth`.
    std::vector<RaySample> raySamples(const QPoint& position, double nearDepth, double farDepth, int halfWidth) const;

Q_SIGNALS:
    /// The screen matrix has changed.
    void changed();

private:
    void recompute();

    const ClipBox* m_clipBox;
    const Eigen::Vector3d* m_worldCenter;
    QRect m_viewport;
    CameraState m_state;
    QMatrix4x4 m_worldViewProjection;
    QMatrix4x4 m_viewportMatrix;
    QMatrix4x4 m_screenMatrix;
    Eigen::Matrix4d m_localToEye = Eigen::Matrix4d::Identity();
    Eigen::Matrix4d m_windowToEye = Eigen::Matrix4d::Identity();
};
