/*
 * Draws an oriented box in two depth-tested passes and turns right-button drags into changes of a
 * transform model. Hovering keeps the element under the cursor in m_current, which drawing
 * highlights and dragging acts on. A press that finds an element starts a drag, and each move
 * feeds the model, whose change signal asks for a new frame. The shape is worked out from the
 * bounds and the model's matrix at each use, so drawing, picking and dragging agree.
 */
#include "view/render/boxes/transform_box.h"

#include "view/camera/box_handling.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"

#include <QMouseEvent>

namespace {

const QColor kRed(255, 80, 80);
const QColor kHiddenRed(140, 140, 140);

} // namespace

void TransformBoxRender::render(const OrientedBox& box, BoxElement highlighted, const QvRenderAreaCamera& camera) {
    PrimitivePass pass(camera, UnitCube::placementOf(box));
    // The hidden parts leave no depth, or they would uncover what is drawn after them.
    gl().glDepthFunc(GL_GREATER);
    gl().glDepthMask(GL_FALSE);
    drawEdges(pass, true);
    m_cube.drawFaces(pass, kHiddenRed, highlighted);
    gl().glDepthMask(GL_TRUE);
    // The extensions drawn later in the same pass rely on this depth test.
    gl().glDepthFunc(GL_LESS);
    drawEdges(pass, false);
    m_cube.drawFaces(pass, kRed, highlighted);
}

void TransformBoxRender::drawEdges(PrimitivePass& pass, bool hidden) {
    static const std::map<int, QColor> kAxisEdges{{0, Qt::red}, {8, Qt::green}, {7, Qt::blue}};
    for (int edge = 0; edge < std::ssize(OrientedBox::kEdges); ++edge) {
        if (const auto axis = kAxisEdges.find(edge); axis != kAxisEdges.end())
            m_cube.drawEdge(pass, edge, hidden ? Qt::gray : axis->second);
        else
            m_cube.drawEdge(pass, edge, hidden ? kHiddenRed : kRed);
    }
}

void TransformBoxRender::paint(const OrientedBox& box, BoxElement highlighted, const QvRenderAreaCamera& camera,
                               QPainter* painter) {
    paintBoxHighlight(box.translated(-camera.worldCenter()), highlighted, kRed, camera, painter);
}

QvTransformBox::QvTransformBox(const QvRenderAreaCamera& camera, const Eigen::AlignedBox3d& bounds)
    : m_camera(camera), m_bounds(bounds) {
    m_model.setCenter(bounds.center());
    // Covers drags as well as changes made through model(), so drag() emits nothing itself.
    connect(&m_model, &TransformModel::changed, this, &QvTransformBox::requestUpdate);
}

void QvTransformBox::setActive(bool active) {
    if (std::exchange(m_active, active) != active)
        Q_EMIT requestUpdate();
}

void QvTransformBox::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if (m_active && pass == GlPass::Handles)
        m_render.render(shape(), m_current, camera);
}

void QvTransformBox::paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) {
    if (m_active && pass == PainterPass::Handles)
        TransformBoxRender::paint(shape(), m_current, camera, painter);
}

void QvTransformBox::mousePress(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return;
    // Must come before the drag position is set, since hover() clears it.
    hover(event->localPos());
    if (m_current.isValid())
        m_dragPosition = event->localPos();
}

void QvTransformBox::mouseMove(QMouseEvent* event) {
    // The exchange makes each step run from the last cursor position, not from the press. No hover
    // happens meanwhile, so the held element stays the same even if the cursor leaves it.
    if (m_active && m_dragPosition && (event->buttons() & Qt::RightButton))
        drag(event->localPos() - *std::exchange(m_dragPosition, event->localPos()),
             event->modifiers() & Qt::ShiftModifier);
    else
        hover(event->localPos());
}

void QvTransformBox::mouseRelease(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        hover(event->localPos());
}

void QvTransformBox::hover(const QPointF& position) {
    m_dragPosition.reset();
    const OrientedBox local = shape().translated(-m_camera.worldCenter());
    BoxElement hovered;
    // Corners go first: each also lies on edges and faces, which would otherwise take the cursor.
    if (m_active)
        hovered = pickCorner(local, m_camera, position);
    if (m_active && !hovered.isValid())
        hovered = pickEdgeOrFace(local, m_camera, position);
    // An inactive box picks nothing, so this also drops a highlight left from before.
    if (std::exchange(m_current, hovered) != hovered)
        Q_EMIT requestUpdate();
}

void QvTransformBox::drag(const QPointF& pixels, bool fine) {
    const BoxDrag motion(m_camera, pixels, fine);
    const OrientedBox box = shape();
    const int index = m_current.index;
    if (m_current.kind == BoxElement::Corner) {
        const Eigen::Vector3d arm = box.corners[index] - box.center();
        // The factor is the arm's new length over its old one: an arm of 10 pulled outwards by 2
        // gives 1.2. As a ratio of lengths it is never negative, so dragging past the centre does
        // not mirror the object.
        m_model.scaleAbout((arm + motion.shiftAlong(arm.normalized())).norm() / arm.norm(), m_bounds.center());
    } else if (m_current.kind == BoxElement::Edge) {
        const Eigen::Vector3d axis = box.edgeDirection(index);
        m_model.rotateAbout(axis, motion.degreesAbout(axis), m_bounds.center());
    } else {
        m_model.translateBy(motion.shiftAlong(box.facePlane(index).normal()), m_bounds.center());
    }
}
