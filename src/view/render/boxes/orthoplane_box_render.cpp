#include "view/render/boxes/orthoplane_box_render.h"

#include "view/render/boxes/orthoplane_box.h"
#include "view/render/gl/gl_functions.h"

namespace {

const QColor kBoxColor(60, 170, 255);
const QColor kHiddenColor(140, 140, 140);

} // namespace

OrthoplaneBoxRender::OrthoplaneBoxRender(std::shared_ptr<QvOrthoplaneBox> box) : m_box(std::move(box)) {}

void OrthoplaneBoxRender::renderPass(GlPass pass, const QvRenderAreaCamera& camera) {
    if (pass != GlPass::Handles || !m_box->isEnabled())
        return;
    if (!m_cube)
        m_cube = std::make_unique<UnitCube>();
    PrimitivePass primitives(camera, UnitCube::placementOf(m_box->shape()));
    const BoxElement planeFace{BoxElement::Face, kPlaneFace};
    // The hidden parts leave no depth, or they would uncover what is drawn after them.
    gl().glDepthFunc(GL_GREATER);
    gl().glDepthMask(GL_FALSE);
    m_cube->drawEdges(primitives, kHiddenColor);
    m_cube->drawFaces(primitives, kHiddenColor, planeFace);
    gl().glDepthMask(GL_TRUE);
    gl().glDepthFunc(GL_LESS);
    m_cube->drawEdges(primitives, kBoxColor);
    m_cube->drawFaces(primitives, kBoxColor, planeFace);
}
