#pragma once

#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"

class Bundle;

/// The surveyed ground control points, each a dot under an upright line with its name on top.
class GroundControlPointsRender final : public AbstractRenderedObject {
public:
    explicit GroundControlPointsRender(std::shared_ptr<const Bundle> bundle);

    /// Shows them even while the user hides the scene.
    void setForcedVisible(bool forced);

    bool isVisible() const override;
    void render(const QvRenderAreaCamera& camera) override;
    void paint(const QvRenderAreaCamera& camera, QPainter* painter) override;
    Eigen::AlignedBox3d boundingBox() const override;
    Eigen::Vector3d origin() const override;

private:
    std::vector<RenderUtility::ColoredVertex> currentVertices() const;

    std::shared_ptr<const Bundle> m_bundle;
    bool m_forcedVisible = false;
    std::vector<RenderUtility::ColoredVertex> m_drawnVertices; ///< The dots, then both ends of each line.
    VertexBuffer m_buffer;
};
