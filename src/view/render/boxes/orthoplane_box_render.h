#pragma once

#include "view/render/boxes/box_drawing.h"
#include "view/render/render_area_extension.h"

#include <memory>

class QvOrthoplaneBox;

/// Draws an enabled orthoplane box: the edges at its first corner in the colours of the axes, the others and the faces
/// in orange, translucent, with the plane face, on which the orthophoto lies, stronger, and the edge or face under the
/// cursor highlighted. What the scene hides is drawn in grey. It hands the view's mouse events to the box.
class OrthoplaneBoxRender final : public RenderAreaExtension {
public:
    static constexpr int kPlaneFace = 4;

    /// `camera` is the view's, and must outlive this.
    OrthoplaneBoxRender(std::shared_ptr<QvOrthoplaneBox> box, const QvRenderAreaCamera& camera);

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;
    void paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) override;
    void mousePress(QMouseEvent* event) override;
    void mouseMove(QMouseEvent* event) override;
    void mouseRelease(QMouseEvent* event) override;

private:
    void drawEdges(PrimitivePass& pass, bool hidden);
    void drawFaces(PrimitivePass& pass, bool hidden);

    std::shared_ptr<QvOrthoplaneBox> m_box;
    const QvRenderAreaCamera& m_camera;
    std::unique_ptr<UnitCube> m_cube;
};
