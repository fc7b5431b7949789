#include "view/render/frame_pipeline.h"

#include "view/render/gl/gl_functions.h"
#include "view/render/input/navigation.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFramebufferObjectFormat>
#include <QOpenGLWidget>

namespace {

using GlPass = RenderAreaExtension::GlPass;
using PainterPass = RenderAreaExtension::PainterPass;

constexpr float kBackground = 25.0f / 255;

void logCapabilities() {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(gl().glGetString(name)); };
    const auto number = [](GLenum name) {
        GLint value = 0;
        gl().glGetIntegerv(name, &value);
        return value;
    };
    qDebug("OpenGL version supported by this platform: (%s).", text(GL_VERSION));
    qDebug("OpenGL vendor: (%s).", text(GL_VENDOR));
    qDebug("OpenGL renderer: (%s).", text(GL_RENDERER));
    qDebug("OpenGL shader: (%s).", text(GL_SHADING_LANGUAGE_VERSION));
    qDebug("OpenGL max texture size: (%d).", number(GL_MAX_TEXTURE_SIZE));
    qDebug("OpenGL max texture layers: (%d).", number(GL_MAX_ARRAY_TEXTURE_LAYERS));
    qDebug("OpenGL max vertices: (%d).", number(GL_MAX_ELEMENTS_VERTICES));
    qDebug("OpenGL max anisotropy: (%f).", double{GlTexture::maximumAnisotropy()});
}

} // namespace

FramePipeline::FramePipeline(QOpenGLWidget& view, CameraRig& rig, RendererRegistry& registry,
                             const Navigation& navigation)
    : m_view(view), m_rig(rig), m_registry(registry), m_navigation(navigation) {}

FramePipeline::~FramePipeline() = default;

void FramePipeline::initialize() {
    static std::once_flag logged;
    m_copy.reset();
    m_scene.reset();
    m_sceneStale = true;
    m_usable = m_view.context()->versionFunctions<QOpenGLFunctions_3_2_Compatibility>() != nullptr;
    if (m_usable)
        std::call_once(logged, logCapabilities);
    else
        qWarning("The 3D view needs the compatibility profile of OpenGL 3.2");
}

QSize FramePipeline::deviceSize() const {
    return m_view.size() * m_view.devicePixelRatioF();
}

void FramePipeline::draw(const Extensions& extensions) {
    if (!m_usable || !m_view.isValid() || deviceSize().isEmpty())
        return;
    m_view.makeCurrent();
    ShaderPass::setDevicePixelRatio(m_view.devicePixelRatioF());
    lastingScene(extensions);
    drawLiveScene(extensions);
    paintOverlays(extensions);
    m_view.makeCurrent();
    copyFrame();
    deleteAbandonedGlObjects();
}

void FramePipeline::beginScene() const {
    auto& functions = gl();
    functions.glViewport(0, 0, deviceSize().width(), deviceSize().height());
    // A painter leaves these as it last needed them.
    functions.glDisable(GL_BLEND);
    functions.glDisable(GL_SCISSOR_TEST);
    functions.glDisable(GL_STENCIL_TEST);
    functions.glDepthMask(GL_TRUE);
    functions.glDepthFunc(GL_LESS);
    functions.glStencilMask(0xff);
    functions.glEnable(GL_MULTISAMPLE);
    // The frame stays opaque whatever is blended into it.
    functions.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    functions.glClearColor(kBackground, kBackground, kBackground, 1);
    functions.glClearDepth(DepthBuffer::kBackground);
    functions.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FramePipeline::lastingScene(const Extensions& extensions) {
    const QSize size = deviceSize();
    const QMatrix4x4& matrix = m_rig.camera().screenMatrix();
    // A panorama's stencil mask is drawn after the lasting part, which it would have to leave untouched.
    const bool keeps = !m_navigation.panorama();
    beginScene();
    if (keeps && !m_sceneStale && m_scene && m_scene->size() == size && m_sceneMatrix == matrix) {
        blit(m_scene->handle(), m_view.defaultFramebufferObject(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    drawLastingScene(extensions);
    m_sceneStale = !keeps;
    if (!keeps)
        return;
    if (!m_scene || m_scene->size() != size) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(m_view.format().samples());
        m_scene = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    m_sceneMatrix = matrix;
    blit(m_view.defaultFramebufferObject(), m_scene->handle(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FramePipeline::blit(GLuint from, GLuint to, GLbitfield buffers) const {
    const auto [width, height] = std::pair(deviceSize().width(), deviceSize().height());
    auto& functions = gl();
    functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    functions.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
    functions.glBindFramebuffer(GL_FRAMEBUFFER, m_view.defaultFramebufferObject());
}

void FramePipeline::drawLastingScene(const Extensions& extensions) {
    const ScopedCapability roundPoints(GL_POINT_SPRITE);
    gl().glEnable(GL_DEPTH_TEST);
    render(m_registry.objects());
    render(m_registry.cameraLines());
    if (!m_navigation.panorama())
        render({&m_registry.worldCenter()});
    render(extensions, GlPass::Plane);
    gl().glDepthFunc(GL_ALWAYS);
    render(extensions, GlPass::Drawing);
    gl().glDepthFunc(GL_LESS);
    gl().glDisable(GL_DEPTH_TEST);
}

void FramePipeline::drawLiveScene(const Extensions& extensions) {
    const ScopedCapability roundPoints(GL_POINT_SPRITE);
    SphericalImageMode* panorama = m_navigation.panorama();

    gl().glEnable(GL_DEPTH_TEST);
    gl().glDepthFunc(GL_ALWAYS);
    render(extensions, GlPass::LiveDrawing);
    gl().glDepthFunc(GL_LESS);
    render(m_registry.cameraSets());
    render(extensions, GlPass::Handles);
    gl().glDisable(GL_DEPTH_TEST);

    if (panorama && !m_navigation.isAnimating())
        drawPanorama(panorama->renderer(), extensions);
    render(m_registry.poses());
}

void FramePipeline::drawPanorama(AbstractRenderedObject& panorama, const Extensions& extensions) const {
    const ScopedCapability stencil(GL_STENCIL_TEST);
    gl().glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    gl().glStencilFunc(GL_ALWAYS, 1, 0xff);
    panorama.render(m_rig.camera());
    gl().glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl().glStencilFunc(GL_EQUAL, 1, 0xff);
    render(extensions, GlPass::OverPanorama);
}

void FramePipeline::render(const std::vector<AbstractRenderedObject*>& renderers) const {
    for (AbstractRenderedObject* renderer : renderers)
        if (renderer->isVisible())
            renderer->render(m_rig.camera());
}

void FramePipeline::render(const Extensions& extensions, GlPass pass) const {
    for (RenderAreaExtension* extension : extensions)
        extension->renderPass(pass, m_rig.camera());
}

void FramePipeline::paintOverlays(const Extensions& extensions) {
    QPainter painter(&m_view);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paint = [&](const std::vector<AbstractRenderedObject*>& renderers) {
        for (AbstractRenderedObject* renderer : renderers)
            if (renderer->isVisible())
                renderer->paint(m_rig.camera(), &painter);
    };
    paint(m_registry.objects());
    paint(m_registry.poses());
    paint(m_registry.cameraSets());

    painter.setPen(Qt::blue);
    painter.setBrush(QColor::fromRgbF(0.53, 0.81, 0.98, 0.5));
    painter.setFont(labelFont(m_fontSize, QFont::Bold));
    for (const PainterPass pass : {PainterPass::Drawing, PainterPass::InfoBox, PainterPass::Handles}) {
        for (RenderAreaExtension* extension : extensions) {
            const PainterWrapper guard(&painter);
            extension->paintPass(pass, m_rig.camera(), &painter);
        }
    }
    paint({&m_flash});
}

void FramePipeline::copyFrame() {
    const QSize size = deviceSize();
    const auto [width, height] = std::pair(size.width(), size.height());
    if (!m_copy || m_copy->size() != size)
        m_copy = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    auto& functions = gl();
    functions.glDisable(GL_SCISSOR_TEST);
    functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, m_view.defaultFramebufferObject());
    functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copy->handle());
    functions.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                                GL_NEAREST);

    DepthBuffer& depths = m_rig.depthBuffer();
    if (depths.size() != size)
        depths.reset(size, m_view.devicePixelRatioF());
    functions.glBindFramebuffer(GL_FRAMEBUFFER, m_copy->handle());
    functions.glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    functions.glBindFramebuffer(GL_FRAMEBUFFER, m_view.defaultFramebufferObject());
}

QImage FramePipeline::lastFrame() {
    if (!m_copy)
        return {};
    m_view.makeCurrent();
    return m_copy->toImage().convertToFormat(QImage::Format_RGB32);
}
