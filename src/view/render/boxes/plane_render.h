/// The working plane of the CAD tools, drawn over the scene: a translucent square as wide as twice the scene's
/// diagonal, with a grid whose spacing follows the camera's distance, and the points that define the plane while it is
/// being defined. It hides what is drawn after it behind it. Whoever keeps the plane (the CAD layer) feeds it.
#pragma once

#include "view/render/gl/shader_pass.h"
#include "view/render/render_area_extension.h"

#include <array>
#include <optional>
#include <vector>

class QvRenderArea;

class PlaneRender final : public RenderAreaExtension {
    Q_OBJECT

public:
    /// In the world. `normal` must be of unit length for the plane to be drawn; `direction`, when it is not zero,
    /// gives the first axis of the square.
    struct Plane {
        Eigen::Vector3d origin = Eigen::Vector3d::Zero();
        Eigen::Vector3d normal = Eigen::Vector3d::Zero();
        Eigen::Vector3d direction = Eigen::Vector3d::Zero();
        std::vector<Eigen::Vector3d> points;
    };
    /// The two triangles of the drawn square, as three corners each, relative to `origin`.
    using Triangles = std::array<Eigen::Vector3f, 6>;

    /// The extent follows `view`'s scene, which must outlive this.
    explicit PlaneRender(const QvRenderArea& view);

    void setPlane(const Plane& plane);
    /// While the plane is being defined it is yellow, shows its points and is no surface to snap to.
    void setChanging(bool changing);
    bool snapperEnabled() const { return !m_changing; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    /// Half the side of the square. The view gives the diagonal of its scene in each frame.
    void setExtent(double extent);
    double extent() const { return m_extent; }
    double gridSpacing() const { return m_gridSpacing; }
    /// A unit normal and a finite, positive extent.
    bool isPlaneValid() const;
    const Eigen::Vector3d& origin() const { return m_plane.origin; }
    /// Empty for an invalid plane.
    Eigen::AlignedBox3d boundingBox() const;
    std::optional<Triangles> triangles() const;

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;

Q_SIGNALS:
    void snapperEnabledChanged();
    void visibleChanged();
    void boundingBoxChanged();

private:
    /// The square's first and second axes, of unit length unless the fallback is used.
    std::pair<Eigen::Vector3d, Eigen::Vector3d> basis() const;
    void updateSpacing(const QvRenderAreaCamera& camera);
    void build();

    const QvRenderArea& m_view;
    Plane m_plane;
    bool m_changing = false;
    bool m_visible = false;
    double m_extent = 0;
    double m_gridSpacing = 1;
    bool m_built = false;
    VertexBuffer m_square;
    VertexBuffer m_grid;
    VertexBuffer m_points;
};
