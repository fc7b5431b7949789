/// The camera of a 3D view together with everything that places it, and the moves that navigation is made of.
/// See render_area_camera.h for the frames. Angles are in degrees.
#pragma once

#include "view/camera/clip_box.h"
#include "view/camera/depth_buffer.h"
#include "view/camera/render_area_camera.h"

class CameraRig : public QObject {
    Q_OBJECT

public:
    struct Lens {
        bool orthographic = false;
        double nearPlane = 0.01; ///< An orthographic projection starts at 0 instead.
        double farPlane = 1;
        double fieldOfView = 45; ///< Vertical.
        double orthoScale = 0.5; ///< Units per pixel.
        /// Pixels by which the view's axis, and with it the pivot's place, lies right of the middle of the viewport.
        double axisShift = 0;
    };

    static constexpr double kWidestFieldOfView = 120;

    CameraRig();

    const QvRenderAreaCamera& camera() const { return m_camera; }
    ClipBox& clipBox() { return m_clipBox; }
    const ClipBox& clipBox() const { return m_clipBox; }
    DepthBuffer& depthBuffer() { return m_depthBuffer; }

    /// `axisMove` pixels to the right moves the axis too, so that a view that gains or loses room on one side can keep
    /// the scene where it was on the screen.
    void resize(const QSize& size, double axisMove = 0);

    const Eigen::Vector3d& worldCenter() const { return m_worldCenter; }
    /// False until the first `setWorldCenter`, or `frame` of something.
    bool hasWorldCenter() const { return m_hasWorldCenter; }
    void setWorldCenter(const Eigen::Vector3d& center);

    const Lens& lens() const { return m_lens; }
    void setLens(const Lens& lens);
    std::pair<double, double> nearFar() const { return {m_lens.nearPlane, m_lens.farPlane}; }
    /// Switching on keeps the size of what is as far away as the pivot.
    void setOrthoMode(bool on);

    const QMatrix4x4& pose() const { return m_camera.pose(); }
    const QMatrix4x4& worldMatrix() const { return m_camera.worldMatrix(); }
    QVector3D eye() const { return pose().column(3).toVector3D(); }
    void setPose(const QMatrix4x4& pose) { place(pose, worldMatrix()); }
    void place(const QMatrix4x4& pose, const QMatrix4x4& worldMatrix);

    WorldPose worldPoseOf(const CameraState& state) const;
    QMatrix4x4 poseFromWorld(const WorldPose& pose) const;

    /// Makes the centre of a world box the world centre and the pivot, and sets the lens for it. Returns the pose that
    /// shows the box from above, and leaves it to the caller to go there (with the axis to the middle of the view, as
    /// a `CameraLinearMove` does).
    QMatrix4x4 frame(const Eigen::AlignedBox3d& box);

    // Picking, from the depth buffer. Depths resolve about z² / 168,000.

    /// In the pivot frame: under `position`, as far away as the closest drawn pixel; on the near plane without any.
    QVector3D pickScenePoint(const QPoint& position) const;
    /// The `viewSpaceDepth` of the nearest thing drawn within `radius` pixels.
    std::optional<float> nearestDepth(const QPoint& position, float radius) const;

    // Moves

    void lookStraightDown();
    /// About the pivot, for a drag of `pixels`. The horizon stays level.
    void orbit(const QPoint& pixels, bool yawOnly);
    /// Dragging down moves forward.
    void dolly(int pixels);
    /// Moves the scene so that what lies as far away as `anchor` (pivot frame) follows the cursor.
    void pan(const QVector3D& anchor, const QPoint& from, const QPoint& to);
    /// About the eye: to the left about the vertical, and upwards.
    void turn(float yaw, float pitch);
    /// Turns about the eye so that the scene follows the cursor.
    void lookAround(const QPoint& from, const QPoint& to);
    /// One notch of the wheel each.
    void zoom(bool in);
    void stepFieldOfView(bool narrower);
    void stepFarPlane(bool farther);
    /// Removes any roll, and makes what is seen in the middle of the view the pivot.
    void repivot();

Q_SIGNALS:
    /// The picture is out of date.
    void changed();
    /// Whatever is kept in local coordinates is out of date.
    void worldCenterChanged();

private:
    QMatrix4x4 projectionMatrix() const;
    void updateProjection() { place(pose(), worldMatrix()); }
    /// Units per pixel of an orthographic view that shows what lies `depth` away as the perspective lens does.
    double orthoScaleAt(double depth) const;

    ClipBox m_clipBox;
    Eigen::Vector3d m_worldCenter = Eigen::Vector3d::Zero();
    bool m_hasWorldCenter = false;
    Lens m_lens;
    double m_sceneDiagonal = 1;
    QvRenderAreaCamera m_camera{&m_clipBox, &m_worldCenter};
    DepthBuffer m_depthBuffer;
};

/// `pose` turned to look along `-backward` with a level horizon. Unchanged when that direction is vertical.
QMatrix4x4 levelledPose(QMatrix4x4 pose, const QVector3D& backward);
