#include "view/render/boxes/clip_box_editor.h"

#include "view/camera/box_handling.h"
#include "view/camera/camera_rig.h"

#include <QMouseEvent>

namespace {

const QColor kLightBlue = QColor::fromRgbF(0.53, 0.81, 0.98);

} // namespace

void ClipBoxEditor::nudge(int key, bool fine) {
    constexpr double kDegrees = 3;
    constexpr double kShareOfHeight = 0.1;
    ClipBox& box = m_rig.clipBox();
    const double amount = (fine ? 0.1 : 1) * (key == Qt::Key_Left || key == Qt::Key_Down ? -1 : 1);
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        box.rotateAboutAxis(Eigen::Vector3d::UnitZ(), amount * kDegrees);
    else
        box.translate(amount * kShareOfHeight * box.shape().fromUnitCube().linear().col(2));
    Q_EMIT requestUpdate();
}

void ClipBoxEditor::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if (pass != GlPass::Handles || !camera.clipBox().isVisible())
        return;
    if (m_grabPoint)
        drawDragGuide(camera);
    PrimitivePass primitives(camera, UnitCube::placementOf(camera.clipBox().shape().translated(camera.worldCenter())));
    m_cube.drawEdges(primitives, Qt::white);
    m_cube.drawFaces(primitives, kLightBlue, m_hovered);
}

void ClipBoxEditor::drawDragGuide(const QvRenderAreaCamera& camera) {
    // The cube's first edge runs from its origin along x.
    Placement guide{camera.worldCenter() + *m_grabPoint};
    guide.model.col(0).head<3>() = camera.clipBox().shape().faceCenter(m_hovered.index) - *m_grabPoint;
    PrimitivePass primitives(camera, guide);
    m_cube.drawEnds(primitives, 0, 7, Qt::green);
    m_cube.drawEdge(primitives, 0, Qt::green);
}

void ClipBoxEditor::paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) {
    if (pass == PainterPass::Handles && camera.clipBox().isVisible())
        paintBoxHighlight(camera.clipBox().shape(), m_hovered, kLightBlue, camera, painter);
}

void ClipBoxEditor::mousePress(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return;
    hover(event->localPos());
    m_dragPosition = event->localPos();
    if (m_hovered.kind == BoxElement::Face)
        m_grabPoint = m_rig.clipBox().shape().faceCenter(m_hovered.index);
}

void ClipBoxEditor::mouseMove(QMouseEvent* event) {
    if (m_dragPosition && (event->buttons() & Qt::RightButton))
        drag(event->localPos() - *std::exchange(m_dragPosition, event->localPos()), event->modifiers());
    else
        hover(event->localPos());
}

void ClipBoxEditor::mouseRelease(QMouseEvent* event) {
    hover(event->localPos());
}

void ClipBoxEditor::hover(const QPointF& position) {
    m_dragPosition.reset();
    m_grabPoint.reset();
    const ClipBox& box = m_rig.clipBox();
    const BoxElement hovered = box.isVisible() ? pickEdgeOrFace(box.shape(), m_rig.camera(), position) : BoxElement();
    if (std::exchange(m_hovered, hovered) != hovered)
        Q_EMIT requestUpdate();
}

void ClipBoxEditor::drag(const QPointF& pixels, Qt::KeyboardModifiers modifiers) {
    if (!m_hovered.isValid())
        return;
    ClipBox& box = m_rig.clipBox();
    const BoxDrag motion(m_rig.camera(), pixels, modifiers & Qt::ShiftModifier);
    const int index = m_hovered.index;
    if (m_hovered.kind == BoxElement::Edge)
        box.rotateAboutEdge(index, motion.degreesAbout(box.shape().edgeDirection(index)));
    else if (modifiers & Qt::ControlModifier)
        box.translate(motion.shiftAlong(box.shape().facePlane(index).normal()));
    else
        box.moveFace(index, motion.shiftAlong(box.shape().facePlane(index).normal()));
    Q_EMIT requestUpdate();
}
