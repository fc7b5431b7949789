#pragma once

#include "view/render/boxes/box_drawing.h"
#include "view/render/render_area_extension.h"

#include <memory>

class QvOrthoplaneBox;

/// Draws an enabled orthoplane box: its edges, its faces translucent and its plane face, on which the orthophoto lies,
/// stronger. What the scene hides is drawn in grey.
class OrthoplaneBoxRender final : public RenderAreaExtension {
public:
    static constexpr int kPlaneFace = 4;

    explicit OrthoplaneBoxRender(std::shared_ptr<QvOrthoplaneBox> box);

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;

private:
    std::shared_ptr<QvOrthoplaneBox> m_box;
    std::unique_ptr<UnitCube> m_cube;
};
