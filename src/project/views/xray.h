/// X-rays: orthographic section images of a point cloud.
#pragma once

#include "project/orthophoto/orthophoto.h"

#include <array>

class MorvanePointCloud;

/// What an X-ray image is calculated with.
struct XrayParameters {
    double targetResolution = 0.02; ///< Metres per pixel.
    double opacity = 0.3;           ///< Of one point.
    bool transparent = false;       ///< Whether the background is.
    bool operator==(const XrayParameters&) const = default;
};

/// One image of an X-ray. The setters that emit `modelChanged` do so only for a real change.
class MorvaneXrayView : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    /// `Other` is a layout or a section.
    enum StandardView { Top = 0, Front = 1, Right = 2, Other = 3 };

    int standardView() const { return m_standardView; }
    void setStandardView(int standardView);

    /// Its third column is the direction of sight, as long as the view is deep; its second points up.
    const Eigen::Matrix4d& viewMatrix() const { return m_viewMatrix; }
    /// How deep in the view the snapping plane lies.
    double planeOffset() const { return m_planeOffset; }
    void setViewMatrix(const Eigen::Matrix4d& matrix, double planeOffset);
    /// The offset that puts the snapping plane in the middle of the view's depth.
    static double middlePlaneOffset(const Eigen::Matrix4d& matrix) { return matrix.col(2).head<3>().norm() / 2; }

    /// Whether it looks straight down.
    bool isLayout() const;
    /// Whether it looks horizontally, upright.
    bool isSection() const;

    /// Null until the image is calculated.
    const MorvaneDOF::Ptr& orthophoto() const { return m_orthophoto; }
    void setOrthophoto(const MorvaneDOF::Ptr& orthophoto);

    const XrayParameters& parameters() const { return m_parameters; }
    void setParameters(const XrayParameters& parameters) { m_parameters = parameters; }

    void notifyModelChanged() override { Q_EMIT modelChanged(); }
    void notifyRenderChanged() override { Q_EMIT renderChanged(); }

Q_SIGNALS:
    void renderChanged();
    void modelChanged();

private:
    int m_standardView = Other;
    Eigen::Matrix4d m_viewMatrix = Eigen::Matrix4d::Identity();
    double m_planeOffset = 0;
    MorvaneDOF::Ptr m_orthophoto;
    XrayParameters m_parameters;
};

/// The top, front and right view of a cloud and any number of layouts and sections, which it owns.
/// Every change but that of the parameters emits `modelChanged`.
class MorvaneXray : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneXray>;
    using Vector = std::vector<Ptr>;
    using OwnedView = std::unique_ptr<MorvaneXrayView>;

    static constexpr int kStandardViewCount = 3;

    /// The source cloud, which is not owned: null once that is destroyed.
    MorvanePointCloud* pointCloud() const { return m_pointCloud; }
    void setPointCloud(MorvanePointCloud* cloud);

    const Eigen::Matrix4d& transform() const { return m_transform; }
    void setTransform(const Eigen::Matrix4d& transform);

    /// A standard view; null until it is set. These throw `std::out_of_range` for an index outside 0 to 2.
    MorvaneXrayView* view(int index) const;
    void setView(int index, OwnedView view);

    const std::vector<OwnedView>& otherViews() const { return m_otherViews; }
    void addOtherView(OwnedView view);
    /// Deletes the view. Returns false when it is not one of the other views.
    bool removeOtherView(const MorvaneXrayView* view);
    void clearOtherViews();

    /// The standard views that exist, then the others.
    std::vector<MorvaneXrayView*> allViews() const;

    const XrayParameters& parameters() const { return m_parameters; }
    void setParameters(const XrayParameters& parameters) { m_parameters = parameters; }

    void notifyModelChanged() override { Q_EMIT modelChanged(); }
    void notifyRenderChanged() override { Q_EMIT renderChanged(); }

Q_SIGNALS:
    void renderChanged();
    void modelChanged();

private:
    MorvanePointCloud* m_pointCloud = nullptr;
    QMetaObject::Connection m_cloudDestroyed;
    Eigen::Matrix4d m_transform = Eigen::Matrix4d::Identity();
    std::array<OwnedView, kStandardViewCount> m_views;
    std::vector<OwnedView> m_otherViews;
    XrayParameters m_parameters;
};

Q_DECLARE_METATYPE(MorvaneXray::Ptr)
