#pragma once

#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/abstract_rendered_object.h"

/// Three axes of one unit, x red, y green and z blue, at the point that the camera turns about.
class WorldCenterRender final : public AbstractRenderedObject {
public:
    WorldCenterRender();

    void render(const QvRenderAreaCamera& camera) override;

private:
    VertexBuffer m_lines;
};
