/// The snappers on point clouds: the nearest drawn point under the pointer, and a position on the surface that the
/// points around the pointer describe.
///
/// Both search the KD-trees of `CloudIntersectionCalculator` once per move, within the narrow pyramid that the
/// pointer's pixel window cuts out of the view, so that the cost follows the points seen there and not the length of
/// the ray. The trees of a cloud are built as soon as it is shown, before any tool needs them, so that the first
/// click snaps as the others do. Nothing snaps while any tree is building, nor before the view has drawn a frame (no
/// drawn depth).
#pragma once

#include "view/cad/snapping/cloud_intersection.h"
#include "view/cad/snapping/snapper_common.h"

#include <QObject>
#include <QPoint>

#include <map>
#include <memory>
#include <optional>

class CameraRig;

/// What the cloud snappers read of the view besides its camera.
class CloudSnapView {
public:
    virtual ~CloudSnapView() = default;
    /// The camera's near and far distances, positive.
    virtual std::pair<double, double> nearFar() const = 0;
    /// The `viewSpaceDepth` (negative in front) of the nearest drawn pixel strictly within `radius` pixels of the
    /// last frame.
    virtual std::optional<float> nearestDepth(const QPoint& pixel, float radius) const = 0;
};

/// The view seen through its camera rig, which must outlive this.
class RigCloudSnapView : public CloudSnapView {
public:
    explicit RigCloudSnapView(const CameraRig& rig) : m_rig(rig) {}
    std::pair<double, double> nearFar() const override;
    std::optional<float> nearestDepth(const QPoint& pixel, float radius) const override;

private:
    const CameraRig& m_rig;
};

class CloudPointSnapper : public QObject, public MouseEventHandler::Sink, public SnapperCommon {
    Q_OBJECT

public:
    /// Of the pointer, inclusive.
    static constexpr double kReach = 5;

    /// Both must outlive the snapper.
    CloudPointSnapper(const QvRenderAreaCamera& camera, const CloudSnapView& view);
    ~CloudPointSnapper() override;

    /// False when the provider is there already. A provider that is destroyed leaves by itself. Its trees are built
    /// whenever it is enabled, whether this snapper is on or not.
    bool addProvider(AbstractPointProvider* provider);
    bool removeProvider(AbstractPointProvider* provider);
    bool isBuilding() const;
    /// Every calculator of an enabled provider has its trees.
    bool isReady() const;

    /// Switching off forgets the hovered point and emits `pointReset`.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    const std::optional<RenderUtility::SimplePoint>& hovered() const { return m_hovered; }

    /// The absolute position where the pointer's ray meets the plane fitted robustly to the nearest points of each
    /// pixel within `radius` pixels of `pixel`. None while building, without points, for a plane seen edge-on or
    /// behind the camera.
    std::optional<Eigen::Vector3d> pickPoint(const QPoint& pixel, int radius) const;

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override;
    QList<QEvent*> mouseClickEvent(QMouseEvent* event) override;

Q_SIGNALS:
    void pointHovered(RenderUtility::SimplePoint point, Origin origin);
    void pointClicked(RenderUtility::SimplePoint point, Origin origin);
    void pointReset();

private:
    struct Hit {
        RenderUtility::SimplePoint point;
        float depth = 0;
    };

    void forgetHovered();
    /// The points seen within `radius` pixels of `pixel` between two view-space depths.
    void visitSeen(const QPoint& pixel, int radius, double startDepth, double endDepth,
                   const std::function<void(const AbstractPointProvider&, std::size_t, const QVector3D&,
                                            const QVector3D&)>& visit) const;
    std::optional<Hit> nearestPoint(const QMouseEvent& event) const;

    const CloudSnapView& m_view;
    bool m_enabled = false;
    std::optional<RenderUtility::SimplePoint> m_hovered;
    std::map<AbstractPointProvider*, std::unique_ptr<CloudIntersectionCalculator>> m_calculators;
};

class CloudPickerSnapper : public QObject, public MouseEventHandler::Sink, public SnapperCommon {
    Q_OBJECT

public:
    static constexpr int kLeastRadius = 5;

    struct State {
        bool enabled = false;
        bool hasPicked = false;
        int radius = kLeastRadius;
        Eigen::Vector3f picked = Eigen::Vector3f::Zero(); ///< Relative to the view origin.
    };

    /// The point snapper must outlive this one.
    CloudPickerSnapper(const QvRenderAreaCamera& camera, CloudPointSnapper& pointSnapper);

    void setEnabled(bool on);
    /// At least `kLeastRadius`; emits `radiusChanged`.
    void setRadius(int radius);
    State state() const;

    QList<QEvent*> mouseMoveEvent(QMouseEvent* event) override;
    QList<QEvent*> mouseClickEvent(QMouseEvent* event) override;

Q_SIGNALS:
    void radiusChanged(int radius);

private:
    QEvent* makeEvent(int type, int modifiers) const;

    CloudPointSnapper& m_pointSnapper;
    bool m_enabled = false;
    int m_radius = kLeastRadius;
    std::optional<Eigen::Vector3f> m_picked;
};
