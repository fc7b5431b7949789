#include "view/render/boxes/orthoplane_box_render.h"

#include "view/camera/render_area_camera.h"
#include "view/render/boxes/orthoplane_box.h"
#include "view/render/gl/gl_functions.h"

namespace {

const QColor kOrange(255, 102, 0);
const QColor kLightOrange(255, 179, 102);
/// The edges at c0, along the width, height and depth.
const std::array<std::pair<int, QColor>, 3> kAxisEdges{{{0, Qt::red}, {8, Qt::green}, {7, Qt::blue}}};

struct FaceLook {
    int face;
    double alpha;
    QColor color;
};

/// The plane face first, the highlighted one last.
std::vector<FaceLook> faceLooks(BoxElement highlighted) {
    constexpr int kPlane = OrthoplaneBoxRender::kPlaneFace;
    const int lit = highlighted.kind == BoxElement::Face ? highlighted.index : -1;
    std::vector<FaceLook> looks;
    if (lit != kPlane)
        looks.push_back({kPlane, 0.55, kOrange});
    for (int face = 0; face < std::ssize(OrientedBox::kFaces); ++face)
        if (face != kPlane && face != lit)
            looks.push_back({face, 0.25, kLightOrange});
    if (lit == kPlane)
        looks.push_back({kPlane, 0.7, kOrange});
    else if (lit >= 0)
        looks.push_back({lit, 0.5, kLightOrange});
    return looks;
}

} // namespace

OrthoplaneBoxRender::OrthoplaneBoxRender(std::shared_ptr<QvOrthoplaneBox> box, const QvRenderAreaCamera& camera)
    : m_box(std::move(box)), m_camera(camera) {}

void OrthoplaneBoxRender::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if (pass != GlPass::Handles || !m_box->isEnabled())
        return;
    if (!m_cube)
        m_cube = std::make_unique<UnitCube>();
    PrimitivePass primitives(camera, UnitCube::placementOf(m_box->shape()));
    // The hidden parts leave no depth, or they would uncover what is drawn after them.
    gl().glDepthFunc(GL_GREATER);
    gl().glDepthMask(GL_FALSE);
    drawEdges(primitives, true);
    drawFaces(primitives, true);
    gl().glDepthMask(GL_TRUE);
    gl().glDepthFunc(GL_LESS);
    drawEdges(primitives, false);
    drawFaces(primitives, false);
}

void OrthoplaneBoxRender::drawEdges(PrimitivePass& pass, bool hidden) {
    for (int edge = 0; edge < std::ssize(OrientedBox::kEdges); ++edge) {
        const auto axis = std::ranges::find(kAxisEdges, edge, &std::pair<int, QColor>::first);
        if (axis != kAxisEdges.end())
            m_cube->drawEdge(pass, edge, hidden ? QColor(Qt::gray) : axis->second);
        else
            m_cube->drawEdge(pass, edge, hidden ? hiddenForm(kLightOrange) : kLightOrange);
    }
}

void OrthoplaneBoxRender::drawFaces(PrimitivePass& pass, bool hidden) {
    for (const auto& [face, alpha, color] : faceLooks(m_box->highlightedElement())) {
        QColor look = hidden ? hiddenForm(color) : color;
        look.setAlphaF(alpha);
        m_cube->drawFace(pass, face, look);
    }
}

void OrthoplaneBoxRender::paintPass(PainterPass pass, const QvRenderAreaCamera& camera, QPainter* painter) {
    const BoxElement highlighted = m_box->highlightedElement();
    if (pass == PainterPass::Handles && m_box->isEnabled() && highlighted.kind == BoxElement::Edge)
        paintBoxHighlight(m_box->shape().translated(-camera.worldCenter()), highlighted, kLightOrange, camera, painter);
}

void OrthoplaneBoxRender::mousePress(QMouseEvent* event) {
    m_box->mousePressEvent(event, m_camera);
}

void OrthoplaneBoxRender::mouseMove(QMouseEvent* event) {
    m_box->mouseMoveEvent(event, m_camera);
}

void OrthoplaneBoxRender::mouseRelease(QMouseEvent* event) {
    m_box->mouseReleaseEvent(event, m_camera);
}
