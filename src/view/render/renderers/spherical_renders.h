/// Panoramas: their places in the scene, and their pictures from within.
#pragma once

#include "project/views/external_view.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"

/// The picture, on the inside of a small sphere around the place where it was taken.
class SphericalImageRender final : public AbstractRenderedObject {
public:
    /// Throws `std::logic_error` unless the image is spherical. One that cannot be decoded is not drawn.
    explicit SphericalImageRender(MorvaneExternalView::Ptr externalView);

    const MorvaneExternalView::Ptr& externalView() const { return m_externalView; }
    const Eigen::Vector3d& center() const { return m_externalView->center(); }
    double alpha() const { return m_alpha; }
    /// Clamped to [0, 1].
    void setAlpha(double alpha) { change(m_alpha, std::clamp(alpha, 0.0, 1.0)); }

    void render(const QvRenderAreaCamera& camera) override;

private:
    void upload();

    MorvaneExternalView::Ptr m_externalView;
    const MorvaneExternalView::EmbeddedSphericalImage* m_image;
    double m_alpha = 1;
    GlBuffer m_positions;
    GlBuffer m_uvs;
    GlTexture m_texture;
};

/// The place, as a translucent ball that shows its name under the cursor.
class SphericalPoseRender final : public AbstractRenderedObject {
public:
    static constexpr double kDefaultRadius = 0.125;

    explicit SphericalPoseRender(MorvaneExternalView::Ptr externalView);

    const MorvaneExternalView::Ptr& externalView() const { return m_externalView; }
    void setHighlighted(bool highlighted) { change(m_highlighted, highlighted); }
    double radius() const { return m_radius; }
    void setRadius(double radius);

    /// How far along the ray of a window position the ball is seen; nothing from within it.
    std::optional<double> pick(const QvRenderAreaCamera& camera, const QPoint& position) const;

    bool isVisible() const override { return AbstractRenderedObject::isVisible() && m_externalView->isRendered(); }
    void render(const QvRenderAreaCamera& camera) override;
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;
    Eigen::AlignedBox3d boundingBox() const override;

private:
    MorvaneExternalView::Ptr m_externalView;
    double m_radius = kDefaultRadius;
    bool m_highlighted = false;
    std::shared_ptr<VertexBuffer> m_unitSphere;
};
