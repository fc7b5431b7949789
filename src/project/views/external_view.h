/// Photographs from outside the image set that are placed in the scene, such as the panoramas of a laser scan.
#pragma once

#include "core/rendered_object.h"

#include <Eigen/Geometry>
#include <QByteArray>
#include <QObject>

#include <memory>
#include <vector>

/// One image with its pose: a world point X is seen at rotation · (X − center).
class MorvaneExternalView : public QObject, public MorvaneRenderedObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneExternalView>;
    using Vector = std::vector<Ptr>;

    struct Image {
        virtual ~Image() = default;
    };

    struct EmbeddedImage : Image {
        QByteArray format; ///< "jpeg" or "png".
        QByteArray data;   ///< The encoded file.
    };

    /// The only kind that is saved.
    struct EmbeddedSphericalImage : EmbeddedImage {
        double horizontalFov = 360; ///< Degrees.
        double verticalFov = 180;
    };

    /// The view starts rendered. Throws `std::logic_error` without an image.
    MorvaneExternalView(const QString& name, const Eigen::Vector3d& center, const Eigen::Matrix3d& rotation,
                        std::unique_ptr<Image> image);

    const Eigen::Vector3d& center() const { return m_center; }
    const Eigen::Matrix3d& rotation() const { return m_rotation; }
    const Image& image() const { return *m_image; }

    /// Moves the view with the world. Emits `modelChanged`.
    void transform(const Eigen::Affine3d& similarity);

    void notifyModelChanged() override { Q_EMIT modelChanged(false); }
    void notifyRenderChanged() override { Q_EMIT renderChanged(false); }

Q_SIGNALS:
    void modelChanged(bool resetView = false);
    void renderChanged(bool resetView = false);

private:
    Eigen::Vector3d m_center;
    Eigen::Matrix3d m_rotation;
    std::unique_ptr<Image> m_image;
};

/// The views of one import. It repeats their signals as its own.
class MorvaneExternalViewGroup : public QObject {
    Q_OBJECT

public:
    using Ptr = std::shared_ptr<MorvaneExternalViewGroup>;
    using Vector = std::vector<Ptr>;

    explicit MorvaneExternalViewGroup(const QString& name = {}) : m_name(name) {}

    const QString& name() const { return m_name; }
    void setName(const QString& name);

    const MorvaneExternalView::Vector& views() const { return m_views; }
    /// Emits nothing.
    void addExternalView(const MorvaneExternalView::Ptr& view);
    void addExternalViews(MorvaneExternalView::Vector views);
    void removeExternalViews(MorvaneExternalView::Vector views);

    /// Moves all views, and emits `modelChanged` once.
    void transform(const Eigen::Affine3d& similarity);

Q_SIGNALS:
    void modelChanged(bool resetView = false);
    void renderChanged(bool resetView = false);
    void externalViewsAdded(const MorvaneExternalView::Vector& views);
    void externalViewsRemoved(const MorvaneExternalView::Vector& views);

private:
    QString m_name;
    MorvaneExternalView::Vector m_views;
};

Q_DECLARE_METATYPE(MorvaneExternalView::Ptr)
Q_DECLARE_METATYPE(MorvaneExternalViewGroup::Ptr)
