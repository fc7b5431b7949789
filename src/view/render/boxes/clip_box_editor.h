#pragma once

#include "view/render/boxes/box_drawing.h"
#include "view/render/render_area_extension.h"

class CameraRig;

/// Shows the clip box while it is visible. The right button turns it by an edge and resizes it by a face, or with Ctrl
/// moves it. Shift makes every change ten times finer.
class ClipBoxEditor final : public RenderAreaExtension {
public:
    explicit ClipBoxEditor(CameraRig& rig) : m_rig(rig) {}

    /// Ctrl with an arrow key turns the box, or moves it up and down, even while it is hidden.
    void nudge(int key, bool fine);

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;
    void paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) override;
    void mousePress(QMouseEvent* event) override;
    void mouseMove(QMouseEvent* event) override;
    void mouseRelease(QMouseEvent* event) override;

private:
    void hover(const QPointF& position);
    void drag(const QPointF& pixels, Qt::KeyboardModifiers modifiers);
    void drawDragGuide(const QvRenderAreaCamera& camera);

    CameraRig& m_rig;
    UnitCube m_cube;
    BoxElement m_hovered;
    std::optional<QPointF> m_dragPosition;      ///< Of the cursor, while the right button is held.
    std::optional<Eigen::Vector3d> m_grabPoint; ///< Where the centre of the dragged face was.
};
