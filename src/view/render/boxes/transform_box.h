#pragma once

#include "pointcloud/registration/transform_model.h"
#include "view/render/boxes/box_drawing.h"
#include "view/render/render_area_extension.h"

/// Draws a box for moving things: the edges at its first corner in the colours of the axes, and in grey whatever the
/// scene hides. Boxes are in the world.
class TransformBoxRender {
public:
    void render(const OrientedBox& box, BoxElement highlighted, const QvRenderAreaCamera& camera);
    static void paint(const OrientedBox& box, BoxElement highlighted, const QvRenderAreaCamera& camera,
                      QPainter* painter);

private:
    void drawEdges(PrimitivePass& pass, bool hidden);

    UnitCube m_cube;
};

/// The handle of a similarity transform. The right button scales it by a corner, turns it by an edge and moves it by a
/// face. Shift makes every change ten times finer.
class QvTransformBox final : public RenderAreaExtension {
    Q_OBJECT

public:
    /// `bounds` are those of the object before it is transformed, in the world. `camera` must outlive the box.
    QvTransformBox(const QvRenderAreaCamera& camera, const Eigen::AlignedBox3d& bounds);

    TransformModel& model() { return m_model; }
    /// As transformed, in the world.
    OrientedBox shape() const { return OrientedBox(m_bounds).transformed(m_model.matrix()); }

    /// An inactive box is neither drawn nor edited.
    bool isActive() const { return m_active; }
    void setActive(bool active);

    void renderPass(GlPass pass, const QvRenderAreaCamera& camera) override;
    void paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) override;
    void mousePress(QMouseEvent* event) override;
    void mouseMove(QMouseEvent* event) override;
    void mouseRelease(QMouseEvent* event) override;

private:
    void hover(const QPointF& position);
    void drag(const QPointF& pixels, bool fine);

    const QvRenderAreaCamera& m_camera;
    Eigen::AlignedBox3d m_bounds;
    TransformModel m_model;
    TransformBoxRender m_render;
    bool m_active = true;
    BoxElement m_current;
    std::optional<QPointF> m_dragPosition; ///< Of the cursor, while an element is held.
};
