#include "view/render/frame_pipeline.h"

#include "core/log.h"
#include "view/render/gl/gl_functions.h"
#include "view/render/input/navigation.h"
#include "view/render/renderer_registry.h"
#include "view/widgets/look/painter_wrapper.h"

#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFramebufferObjectFormat>
#include <QOpenGLPaintDevice>
#include <QOpenGLWidget>

#include <utility>

namespace {

using GlPass = RenderAreaExtension::GlPass;
using PainterPass = RenderAreaExtension::PainterPass;

constexpr float kBackground = 25.0f / 255;
/// How often the driver is asked whether it has finished the last piece of a still frame.
constexpr int kPiecePollMilliseconds = 2;
/// A turn of the event loop that draws a still frame's pieces draws another while the one before it, taken again,
/// would end the turn within this.
constexpr qint64 kPieceTurnNanoseconds = 30'000'000;
/// The copies between the view's buffers and those of the kept scene and of the depths, which the readying makes.
constexpr std::size_t kCopySteps = 4;
/// A turn of the event loop that prepares a context for frames goes on to the next thing while it has taken less.
constexpr int kPreparationTurnMilliseconds = 5;
/// In their order of painting.
constexpr PainterPass kPainterPasses[] = {PainterPass::Drawing, PainterPass::InfoBox, PainterPass::Handles};
/// All that a frame clears, and what the kept scene restores (its stencil still cleared).
constexpr GLbitfield kSceneBuffers = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

void logCapabilities() {
    const auto text = [](GLenum name) {
        const auto* value = reinterpret_cast<const char*>(gl().glGetString(name));
        return value ? value : "(null)";
    };
    const auto number = [](GLenum name) {
        GLint value = 0;
        gl().glGetIntegerv(name, &value);
        return value;
    };
    logOut() << "OpenGL version supported by this platform: (" << text(GL_VERSION) << ").\n"
             << "OpenGL vendor: (" << text(GL_VENDOR) << ").\n"
             << "OpenGL renderer: (" << text(GL_RENDERER) << ").\n"
             << "OpenGL shader: (" << text(GL_SHADING_LANGUAGE_VERSION) << ").\n"
             << "OpenGL max texture size: (" << number(GL_MAX_TEXTURE_SIZE) << ").\n"
             << "OpenGL max texture layers: (" << number(GL_MAX_ARRAY_TEXTURE_LAYERS) << ").\n"
             << "OpenGL max vertices: (" << number(GL_MAX_ELEMENTS_VERTICES) << ").\n"
             << "OpenGL max anisotropy: (" << std::fixed << GlTexture::maximumAnisotropy() << ").\n";
}

/// Has the draws into the bound framebuffer while it lives write no colours, and puts back where they wrote before.
/// Whatever draws into another framebuffer meanwhile (a painter's glyph cache, say) writes as it would.
class ScopedNoColours {
public:
    ScopedNoColours() {
        gl().glGetIntegerv(GL_DRAW_BUFFER, &m_buffer);
        gl().glDrawBuffer(GL_NONE);
    }
    ~ScopedNoColours() { gl().glDrawBuffer(GLenum(m_buffer)); }
    Q_DISABLE_COPY_MOVE(ScopedNoColours)

private:
    GLint m_buffer = GL_NONE;
};

} // namespace

FramePipeline::FramePipeline(QOpenGLWidget& view, int samples, CameraRig& rig, RendererRegistry& registry,
                             const Navigation& navigation)
    : m_view(view),
      m_samples(samples),
      m_rig(rig),
      m_registry(registry),
      m_navigation(navigation),
      m_preparationTurn([this] { prepareNextStep(); }) {
    m_pieceTimer.setInterval(kPiecePollMilliseconds);
    QObject::connect(&m_pieceTimer, &QTimer::timeout, &m_view, [this] { drawNextPiece(); });
}

// With the view's context current, where it has one.
FramePipeline::~FramePipeline() {
    m_rig.depthBuffer().defer({});
    if (QOpenGLContext::currentContext())
        dropFence();
}

void FramePipeline::initialize() {
    static std::once_flag logged;
    m_hasFrame = false;
    m_frame.reset();
    m_copy.reset();
    m_uncopied.reset();
    m_scene.reset();
    m_sceneStale = true;
    m_objects = {};
    // The fence went with the old context.
    m_pieceTimer.stop();
    m_pieces = {};
    m_movingPreparedPrograms = -1;
    // The driver's code went with the old context too.
    m_sceneStartPrepared = m_copiesPrepared = m_resolvePrepared = false;
    m_preparationTurn.stop();
    m_preparation = {};
    m_usable = m_view.context()->versionFunctions<QOpenGLFunctions_3_2_Compatibility>() != nullptr;
    if (m_usable)
        std::call_once(logged, logCapabilities);
    else
        logErr() << "The 3D view needs the compatibility profile of OpenGL 3.2\n";
}

QSize FramePipeline::deviceSize() const {
    return m_view.size() * m_view.devicePixelRatioF();
}

void FramePipeline::invalidateScene() {
    m_sceneStale = m_objects.stale = true;
    abandonPieces();
}

void FramePipeline::draw(const Extensions& extensions, bool still) {
    if (!m_usable || !m_view.isValid() || deviceSize().isEmpty())
        return;
    m_view.makeCurrent();
    holdFirstFrames(still);
    // What frames and pieces on show drew may lack what they left out.
    if (still && awaitReadying())
        invalidateScene();
    // Whoever waits for a frame gets it whole, and the driver makes what it needs for it now.
    if (still && m_preparation.holding)
        stopPreparation();
    if (m_preparation.holding && m_preparation.moving) {
        drawBackground();
        return;
    }
    sizeFrameBuffer();
    m_frame->bind();
    ShaderPass::setDevicePixelRatio(m_view.devicePixelRatioF());
    m_lastMoving = !still && (m_navigation.isCameraMoving() || m_preparation.holding ||
                              (!keptObjectsHold(false) && drawsInPieces()));
    ShaderPass::setMovingFrame(m_lastMoving);
    ShaderPass::setArrivalsWait(!still && !m_navigation.panorama());
    lastingScene(extensions);
    drawLiveScene(extensions);
    ShaderPass::setArrivalsWait(false);
    // Labels painted over a moving frame may be placed less finely too.
    {
        QOpenGLPaintDevice device(deviceSize());
        device.setDevicePixelRatio(m_view.devicePixelRatioF());
        m_frame->bind();
        paintOverlays(device, extensions);
    }
    ShaderPass::setMovingFrame(false);
    m_view.makeCurrent();
    copyFrame(m_frame->handle());
    resolveFrame();
    deleteAbandonedGlObjects();
    if (!m_lastMoving)
        queueMovingFramePreparation();
    readyArrivals();
}

void FramePipeline::beginScene(bool clear) const {
    auto& functions = gl();
    functions.glViewport(0, 0, deviceSize().width(), deviceSize().height());
    // A painter leaves these as it last needed them.
    functions.glDisable(GL_BLEND);
    functions.glDisable(GL_SCISSOR_TEST);
    functions.glDisable(GL_STENCIL_TEST);
    functions.glDepthMask(GL_TRUE);
    functions.glDepthFunc(GL_LESS);
    functions.glStencilMask(0xff);
    // A frame drawn while the camera moves costs the renderer one sample a pixel instead of all of the view's: its
    // edges are rougher, until the still frame.
    if (ShaderPass::isMovingFrame())
        functions.glDisable(GL_MULTISAMPLE);
    else
        functions.glEnable(GL_MULTISAMPLE);
    // The frame stays opaque whatever is blended into it.
    functions.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    functions.glClearColor(kBackground, kBackground, kBackground, 1);
    functions.glClearDepth(DepthBuffer::kBackground);
    if (clear)
        functions.glClear(kSceneBuffers);
}

void FramePipeline::lastingScene(const Extensions& extensions) {
    const QSize size = deviceSize();
    const QMatrix4x4& matrix = m_rig.camera().screenMatrix();
    // A panorama's stencil mask is drawn after the lasting part, which it would have to leave untouched.
    const bool usable =
        !m_sceneStale && m_scene && m_scene->size() == size && m_sceneMatrix == matrix && m_sceneMoving == m_lastMoving;
    // A frame that nothing asked for (the window was shown again, say) may start from the kept scene too. A moving
    // frame is worth keeping only where a live frame asked for it: the next one has another camera.
    const bool keeps = !m_navigation.panorama() &&
                       (std::exchange(m_liveAsked, false) || usable || (m_liveFramesFollow && !m_lastMoving));
    if (keeps && usable) {
        beginScene(false);
        blit(m_scene->handle(), frameHandle(), kSceneBuffers);
        return;
    }
    objects(keeps);
    drawLastingPasses(extensions);
    m_sceneStale = !keeps;
    if (!keeps) {
        // Where still frames keep the scene, a drag's frames leave its buffer for the still frame after them.
        if (!m_liveFramesFollow)
            m_scene.reset();
        return;
    }
    if (!m_scene || m_scene->size() != size)
        m_scene = sceneBuffer();
    m_sceneMatrix = matrix;
    m_sceneMoving = m_lastMoving;
    blit(frameHandle(), m_scene->handle(), kSceneBuffers);
    // The first hover or click would otherwise have the driver make the code of the copy back.
    if (!std::exchange(m_sceneStartPrepared, true))
        prepareCopy(m_view.format().samples(), viewSamples(), kSceneBuffers);
}

// A software renderer copies between buffers of different samples by drawing, with code that it makes for the kinds
// of the two buffers and for whether the sides of the one copied from are powers of two. The small buffers' sides are
// such where the view's are.
void FramePipeline::prepareCopy(int fromSamples, int toSamples, GLbitfield buffers) const {
    const auto side = [](int length) { return (length & (length - 1)) == 0 ? 1 : 3; };
    const QSize size = deviceSize();
    QOpenGLFramebufferObject from(QSize(side(size.width()), side(size.height())), sceneFormat(fromSamples));
    QOpenGLFramebufferObject to(QSize(1, 1), sceneFormat(toSamples));
    auto& functions = gl();
    functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, from.handle());
    functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.handle());
    functions.glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, buffers, GL_NEAREST);
    functions.glBindFramebuffer(GL_FRAMEBUFFER, frameHandle());
}

// A frame that keeps its scene for live frames copies it, and the next restores it; the depths of a frame are copied
// where a pick or the camera reads them. Each copy of colours or of depths at a step of its own.
void FramePipeline::prepareCopyStep(std::size_t step, int samples) {
    const int sceneSamples = m_view.format().samples();
    const struct {
        int from;
        int to;
        GLbitfield buffers;
    } copies[kCopySteps] = {{sceneSamples, samples, GL_COLOR_BUFFER_BIT},
                            {sceneSamples, samples, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT},
                            {samples, sceneSamples, kSceneBuffers},
                            {samples, 0, GL_DEPTH_BUFFER_BIT}};
    // The scene's start is also prepared by the first frame that keeps the scene, where that came first.
    bool& prepared = step < 2 ? m_sceneStartPrepared : m_copiesPrepared;
    if (!prepared)
        prepareCopy(copies[step].from, copies[step].to, copies[step].buffers);
    if (step % 2 == 1)
        prepared = true;
}

void FramePipeline::queueMovingFramePreparation() {
    if (glStatistics().linkedPrograms != m_movingPreparedPrograms && !m_preparation.running)
        startPreparation(true, false);
}

void FramePipeline::readyArrivals() {
    // A preparation under way looks again when it is done.
    if (!m_preparation.running && awaitReadying())
        startPreparation(false, false, true);
}

bool FramePipeline::awaitReadying() const {
    return std::ranges::any_of(objectOrder(), [](AbstractRenderedObject* object) { return object->awaitsReadying(); });
}

void FramePipeline::holdFirstFrames(bool still) {
    if (std::exchange(m_preparation.decided, true))
        return;
    m_preparation.holding = !still && !m_navigation.panorama() && !objectOrder().empty();
    if (m_preparation.holding)
        startPreparation(true, true);
}

void FramePipeline::startPreparation(bool moving, bool thenStill, bool objectsOnly) {
    m_preparation.running = true;
    m_preparation.moving = moving;
    m_preparation.thenStill = thenStill;
    m_preparation.objectsOnly = objectsOnly;
    m_preparation.step = 0;
    m_preparation.unwritten = false;
    m_preparationTurn.start();
}

void FramePipeline::stopPreparation() {
    m_preparationTurn.stop();
    m_preparation.running = false;
    m_preparation.holding = false;
}

// A driver makes the code of a program for the state it is drawn in the first time it is drawn so, and anew for a
// frame without multisampling. One pixel of each thing that a frame draws, drawn between events, has it made before a
// frame needs it: a turn of the event loop draws one thing, and the next ones while they take little. Each draw hands
// the driver only its first vertices, which is all that its code needs.
void FramePipeline::prepareNextStep() {
    if (!m_usable || !m_view.isValid() || m_navigation.panorama()) {
        if (m_preparation.holding)
            m_view.update();
        stopPreparation();
        return;
    }
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* surface = previous ? previous->surface() : nullptr;
    m_view.makeCurrent();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(viewSamples());
    QOpenGLFramebufferObject target(QSize(1, 1), format);
    const Extensions extensions = m_extensions ? m_extensions() : Extensions();
    ShaderPass::setDevicePixelRatio(m_view.devicePixelRatioF());
    ShaderPass::setMovingFrame(m_preparation.moving);
    ShaderPass::setReadying(true);
    QElapsedTimer turn;
    turn.start();
    bool drawn = true;
    for (bool first = true; drawn && (first || turn.elapsed() < kPreparationTurnMilliseconds); first = false) {
        target.bind();
        beginScene(first);
        gl().glViewport(0, 0, 1, 1);
        m_preparation.again = false;
        drawn = prepareStep(m_preparation.step, extensions, target);
        if (!m_preparation.again)
            ++m_preparation.step;
    }
    ShaderPass::setReadying(false);
    ShaderPass::setMovingFrame(false);
    target.release();
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_view.defaultFramebufferObject());
    if (previous && previous != m_view.context())
        previous->makeCurrent(surface);
    if (drawn) {
        m_preparationTurn.start();
    } else if (std::exchange(m_preparation.thenStill, false)) {
        // The first frames, moving ones, are drawn while still frames are prepared for.
        startPreparation(false, false);
        m_view.update();
    } else if (awaitReadying()) {
        // Data that arrived meanwhile, or have more to take in, are readied anew, for still frames and for moving ones
        // in turn: a part of them taken in by each readying for still frames, then drawn as moving frames draw.
        if (m_preparation.holding)
            m_view.update();
        m_preparation.holding = false;
        startPreparation(!m_preparation.moving, false, true);
    } else {
        if (m_preparation.holding)
            m_view.update();
        stopPreparation();
        m_movingPreparedPrograms = glStatistics().linkedPrograms;
    }
}

bool FramePipeline::prepareStep(std::size_t step, const Extensions& extensions, QOpenGLFramebufferObject& target) {
    const bool moving = m_preparation.moving;
    const std::vector<AbstractRenderedObject*> order = objectOrder();
    // For moving frames, each object's buffers are made, then it is drawn as moving frames draw it. For still frames,
    // each object is drawn as moving frames draw it, then readied for its pieces, then drawn as the first piece of a
    // still frame draws it: the driver's code is made for the state in the first step, which costs the same whatever
    // is drawn, and the first piece's work is shared between the other two.
    enum Part : std::size_t { kBuffers, kMovingDraw, kStillPreparation, kFirstPiece };
    const std::size_t stepsPerObject = moving ? 2 : 3;
    if (step < stepsPerObject * order.size()) {
        AbstractRenderedObject& object = *order[step / stepsPerObject];
        const std::size_t part = step % stepsPerObject + (moving ? kBuffers : kMovingDraw);
        if (part == kBuffers) {
            m_preparation.again = object.prepareBuffers();
            return true;
        }
        if (part == kStillPreparation) {
            m_preparation.again = object.prepareStill();
            return true;
        }
        const ScopedCapability roundPoints(GL_POINT_SPRITE);
        gl().glEnable(GL_DEPTH_TEST);
        ShaderPass::setMovingFrame(part == kMovingDraw);
        prepareDraw([&] {
            if (part == kMovingDraw)
                object.render(m_rig.camera());
            else
                object.renderPiece(m_rig.camera(), 0);
        });
        ShaderPass::setMovingFrame(moving);
        gl().glDisable(GL_DEPTH_TEST);
        return true;
    }
    if (m_preparation.objectsOnly)
        return false;
    step -= stepsPerObject * order.size();
    switch (step) {
    case 0:
        prepareDraw([&] { drawLastingPasses(extensions); });
        return true;
    case 1:
        prepareDraw([&] { drawLiveScene(extensions); });
        return true;
    case 2:
        // The driver clears a buffer as it makes it, which the first frame drawn would otherwise wait for.
        sizeFrameBuffer();
        return true;
    case 3:
        // So does the buffer of a still frame's pieces, which the frame that starts them would wait for.
        if (!moving && !m_pieces.running && hasPieces())
            sizePiecesBuffer();
        return true;
    default:
        break;
    }
    step -= 4;
    if (step < kCopySteps) {
        prepareCopyStep(step, target.format().samples());
        return true;
    }
    if (step == kCopySteps) {
        if (!std::exchange(m_resolvePrepared, true))
            prepareCopy(m_samples, 0, GL_COLOR_BUFFER_BIT);
        return true;
    }
    step -= kCopySteps + 1;
    // The overlays a part at a time, each part some times over: an extension may make ready what its first paints
    // need a thing at a paint.
    constexpr std::size_t kRounds = 3;
    QOpenGLPaintDevice device(target.size());
    device.setDevicePixelRatio(m_view.devicePixelRatioF());
    const std::size_t parts = overlayParts(extensions);
    if (step >= kRounds * parts)
        return false;
    prepareDraw([&] { paintOverlays(device, extensions, step % parts); });
    return true;
}

// The first draw of a program in a state has the driver make the code of its vertex stage, of its set-up and of its
// fragment stage for that state, in one call. Where the draw writes neither colours nor depths, the fragment stage's
// code is small: so the driver makes the other two in a first step, and the fragment stage's code for the state in a
// second.
void FramePipeline::prepareDraw(const std::function<void()>& draw) {
    if (std::exchange(m_preparation.unwritten, !m_preparation.unwritten)) {
        draw();
        return;
    }
    const ScopedNoColours noColours;
    const ScopedCapability noDepths(GL_DEPTH_TEST, false);
    ShaderPass::setReadyingWritesColours(false);
    draw();
    ShaderPass::setReadyingWritesColours(true);
    m_preparation.again = true;
}

// Into the view's own buffer, which then needs no copy from the multisampled one.
void FramePipeline::drawBackground() {
    m_lastMoving = true;
    ShaderPass::setMovingFrame(true);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_view.defaultFramebufferObject());
    beginScene(true);
    ShaderPass::setMovingFrame(false);
    copyFrame(m_view.defaultFramebufferObject());
}

void FramePipeline::objects(bool keeps) {
    const QSize size = deviceSize();
    const QMatrix4x4& matrix = m_rig.camera().screenMatrix();
    Kept& kept = m_objects;
    if (!m_lastMoving)
        finishPieces();
    const bool usable = keptObjectsHold(m_lastMoving) && !m_navigation.panorama();
    beginScene(!usable);
    if (usable) {
        blit(kept.buffer->handle(), frameHandle(), kSceneBuffers);
        return;
    }
    drawObjects();
    kept.stale = !keeps;
    if (!keeps) {
        kept.buffer.reset();
        return;
    }
    if (!kept.buffer || kept.buffer->size() != size)
        kept.buffer = sceneBuffer();
    kept.matrix = matrix;
    kept.moving = m_lastMoving;
    blit(frameHandle(), kept.buffer->handle(), kSceneBuffers);
}

bool FramePipeline::keptObjectsHold(bool moving) const {
    const Kept& kept = m_objects;
    return !kept.stale && kept.buffer && kept.buffer->size() == deviceSize() &&
           kept.matrix == m_rig.camera().screenMatrix() && kept.moving == moving;
}

QOpenGLFramebufferObjectFormat FramePipeline::sceneFormat(int samples) {
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(samples);
    return format;
}

std::unique_ptr<QOpenGLFramebufferObject> FramePipeline::sceneBuffer(int samples) const {
    return std::make_unique<QOpenGLFramebufferObject>(deviceSize(),
                                                      sceneFormat(samples < 0 ? m_view.format().samples() : samples));
}

int FramePipeline::viewSamples() const {
    if (!m_frame)
        return m_samples;
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_frame->handle());
    GLint samples = 0;
    gl().glGetIntegerv(GL_SAMPLES, &samples);
    return samples;
}

std::unique_ptr<QOpenGLFramebufferObject> FramePipeline::drawStillScene() {
    finishPieces();
    std::unique_ptr<QOpenGLFramebufferObject> target = sceneBuffer();
    const Extensions extensions = m_extensions ? m_extensions() : Extensions();
    gl().glBindFramebuffer(GL_FRAMEBUFFER, target->handle());
    beginScene(true);
    if (keptObjectsHold(false) && !m_navigation.panorama()) {
        blit(m_objects.buffer->handle(), target->handle(), kSceneBuffers);
        gl().glBindFramebuffer(GL_FRAMEBUFFER, target->handle());
        drawLastingPasses(extensions);
    } else {
        drawLastingScene(extensions);
    }
    drawLiveScene(extensions);
    return target;
}

void FramePipeline::sizeFrameBuffer() {
    if (!m_frame || m_frame->size() != deviceSize())
        m_frame = sceneBuffer(m_samples);
}

GLuint FramePipeline::frameHandle() const {
    return m_frame ? m_frame->handle() : m_view.defaultFramebufferObject();
}

bool FramePipeline::holdsFrame(GLuint buffer) const {
    return buffer == frameHandle() || buffer == m_view.defaultFramebufferObject();
}

// The colours that the window composes, each pixel the mean of its samples; a painter may have left a scissor.
void FramePipeline::resolveFrame() const {
    const ScopedCapability scissor(GL_SCISSOR_TEST, false);
    blit(m_frame->handle(), m_view.defaultFramebufferObject(), GL_COLOR_BUFFER_BIT);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_view.defaultFramebufferObject());
}

void FramePipeline::blit(GLuint from, GLuint to, GLbitfield buffers) const {
    const auto [width, height] = std::pair(deviceSize().width(), deviceSize().height());
    auto& functions = gl();
    functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    functions.glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
    functions.glBindFramebuffer(GL_FRAMEBUFFER, frameHandle());
}

void FramePipeline::drawLastingScene(const Extensions& extensions) {
    drawObjects();
    drawLastingPasses(extensions);
}

void FramePipeline::drawObjects() {
    const ScopedCapability roundPoints(GL_POINT_SPRITE);
    gl().glEnable(GL_DEPTH_TEST);
    render(m_registry.objects());
    render(m_registry.cameraLines());
    if (!m_navigation.panorama())
        render({&m_registry.worldCenter()});
    gl().glDisable(GL_DEPTH_TEST);
}

std::vector<AbstractRenderedObject*> FramePipeline::objectOrder() const {
    std::vector<AbstractRenderedObject*> order;
    const auto add = [&order](const std::vector<AbstractRenderedObject*>& renderers) {
        std::ranges::copy_if(renderers, std::back_inserter(order), &AbstractRenderedObject::isVisible);
    };
    add(m_registry.objects());
    add(m_registry.cameraLines());
    if (!m_navigation.panorama())
        add({&m_registry.worldCenter()});
    return order;
}

bool FramePipeline::drawsInPieces() {
    if (m_navigation.panorama())
        return false;
    const QSize size = deviceSize();
    const QMatrix4x4& matrix = m_rig.camera().screenMatrix();
    if (m_pieces.running && m_pieces.matrix == matrix && m_pieces.buffer->size() == size)
        return true;
    if (!hasPieces())
        return false;
    dropFence();
    sizePiecesBuffer();
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_pieces.buffer->handle());
    beginScene(true);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, frameHandle());
    m_pieces.matrix = matrix;
    m_pieces.object = m_pieces.piece = 0;
    m_pieces.running = true;
    m_pieceTimer.start();
    return true;
}

bool FramePipeline::hasPieces() const {
    return std::ranges::any_of(objectOrder(), [](AbstractRenderedObject* object) { return object->pieceCount() > 1; });
}

void FramePipeline::sizePiecesBuffer() {
    // Objects drawn whole into a buffer of fewer samples than the view's would not give the view's pixels.
    if (!m_pieces.buffer || m_pieces.buffer->size() != deviceSize())
        m_pieces.buffer = sceneBuffer(viewSamples());
}

bool FramePipeline::drawPiece() {
    const std::vector<AbstractRenderedObject*> order = objectOrder();
    while (m_pieces.object < order.size() && m_pieces.piece >= order[m_pieces.object]->pieceCount()) {
        ++m_pieces.object;
        m_pieces.piece = 0;
    }
    if (m_pieces.object == order.size())
        return false;
    ShaderPass::setDevicePixelRatio(m_view.devicePixelRatioF());
    ShaderPass::setMovingFrame(false);
    gl().glBindFramebuffer(GL_FRAMEBUFFER, m_pieces.buffer->handle());
    beginScene(false);
    {
        const ScopedCapability roundPoints(GL_POINT_SPRITE);
        gl().glEnable(GL_DEPTH_TEST);
        order[m_pieces.object]->renderPiece(m_rig.camera(), m_pieces.piece++);
        gl().glDisable(GL_DEPTH_TEST);
    }
    gl().glBindFramebuffer(GL_FRAMEBUFFER, frameHandle());
    return true;
}

// Each piece is handed to the driver as it is drawn, so that it is rasterised while the next is set up. The pieces of
// another object may cost more: they begin a turn of their own.
bool FramePipeline::drawPiecesOfTurn() {
    QElapsedTimer turn;
    turn.start();
    bool drawn = false;
    for (qint64 start = 0; drawPiece(); start = turn.nsecsElapsed()) {
        drawn = true;
        const qint64 last = turn.nsecsElapsed() - start;
        if (turn.nsecsElapsed() + last >= kPieceTurnNanoseconds ||
            m_pieces.piece >= objectOrder()[m_pieces.object]->pieceCount())
            break;
        gl().glFlush();
    }
    return drawn;
}

void FramePipeline::drawNextPiece() {
    if (!m_pieces.running || !m_view.isValid()) {
        m_pieceTimer.stop();
        return;
    }
    // Data readied meanwhile ask for the pieces anew once they are in: those drawn before would be drawn again.
    if (m_preparation.running && m_preparation.objectsOnly)
        return;
    // Whoever was drawing into another context gets it back.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* surface = previous ? previous->surface() : nullptr;
    m_view.makeCurrent();
    if (m_pieces.matrix != m_rig.camera().screenMatrix() || m_pieces.buffer->size() != deviceSize()) {
        abandonPieces();
    } else if (driverFinished(m_pieces.fence)) {
        // A piece between events is on show as the frames are.
        ShaderPass::setArrivalsWait(true);
        const bool drawn = drawPiecesOfTurn();
        ShaderPass::setArrivalsWait(false);
        if (drawn) {
            m_pieces.fence = std::exchange(m_pieces.lastFence, gl().glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
            gl().glFlush();
            readyArrivals();
        } else if (driverFinished(m_pieces.lastFence)) {
            // The frame that starts from the pieces' buffer would otherwise wait for the last of them.
            keepPieces();
        }
    }
    if (previous && previous != m_view.context())
        previous->makeCurrent(surface);
}

void FramePipeline::finishPieces() {
    if (!m_pieces.running)
        return;
    if (m_pieces.matrix != m_rig.camera().screenMatrix() || m_pieces.buffer->size() != deviceSize()) {
        abandonPieces();
        return;
    }
    while (drawPiece()) {
    }
    keepPieces();
}

void FramePipeline::keepPieces() {
    dropFence();
    m_objects.buffer = std::move(m_pieces.buffer);
    m_objects.matrix = m_pieces.matrix;
    m_objects.moving = false;
    m_objects.stale = false;
    abandonPieces();
    // The frame on show may be a coarse one.
    m_view.update();
}

void FramePipeline::abandonPieces() {
    m_pieces.running = false;
    m_pieceTimer.stop();
}

bool FramePipeline::driverFinished(GLsync& fence) {
    if (!fence)
        return true;
    if (gl().glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 0) == GL_TIMEOUT_EXPIRED)
        return false;
    gl().glDeleteSync(std::exchange(fence, nullptr));
    return true;
}

void FramePipeline::dropFence() {
    for (GLsync* fence : {&m_pieces.fence, &m_pieces.lastFence})
        if (*fence)
            gl().glDeleteSync(std::exchange(*fence, nullptr));
}

void FramePipeline::drawLastingPasses(const Extensions& extensions) {
    const ScopedCapability roundPoints(GL_POINT_SPRITE);
    gl().glEnable(GL_DEPTH_TEST);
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

std::size_t FramePipeline::overlayParts(const Extensions& extensions) const {
    const auto visible = [](const std::vector<AbstractRenderedObject*>& renderers) {
        return std::size_t(std::ranges::count_if(renderers, &AbstractRenderedObject::isVisible));
    };
    return visible(m_registry.objects()) + visible(m_registry.poses()) + visible(m_registry.cameraSets()) +
           std::size(kPainterPasses) * extensions.size() + (m_flash.isVisible() ? 1 : 0);
}

void FramePipeline::paintOverlays(QPaintDevice& device, const Extensions& extensions, std::optional<std::size_t> only) {
    m_registry.labelRoom().clear();
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    std::size_t parts = 0;
    const auto paints = [&] { return !only || *only == parts++; };
    const auto paint = [&](const std::vector<AbstractRenderedObject*>& renderers) {
        for (AbstractRenderedObject* renderer : renderers)
            if (renderer->isVisible() && paints())
                renderer->paint(m_rig.camera(), &painter);
    };
    paint(m_registry.objects());
    paint(m_registry.poses());
    paint(m_registry.cameraSets());

    painter.setPen(Qt::blue);
    painter.setBrush(QColor::fromRgbF(0.53, 0.81, 0.98, 0.5));
    painter.setFont(labelFont(m_fontSize, QFont::Bold));
    for (const PainterPass pass : kPainterPasses) {
        for (RenderAreaExtension* extension : extensions) {
            if (!paints())
                continue;
            const PainterWrapper guard(&painter);
            extension->paintPass(pass, m_rig.camera(), &painter);
        }
    }
    paint({&m_flash});
}

void FramePipeline::copyFrame(GLuint buffer) {
    m_hasFrame = true;
    m_uncopied = std::pair(buffer, deviceSize());
    DepthBuffer& depths = m_rig.depthBuffer();
    if (depths.size() != deviceSize())
        depths.reset(deviceSize(), m_view.devicePixelRatioF());
    depths.defer([this, size = deviceSize()](const QRect& rows, float* values) { readDepths(size, rows, values); });
}

// The view's framebuffer keeps the frame until the next one is drawn.
void FramePipeline::updateCopy() {
    const auto uncopied = std::exchange(m_uncopied, std::nullopt);
    if (!uncopied || !holdsFrame(uncopied->first) || uncopied->second != deviceSize())
        return;
    const QSize size = uncopied->second;
    if (!m_copy || m_copy->size() != size)
        m_copy = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
    GLint bound = 0;
    auto& functions = gl();
    functions.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const ScopedCapability scissor(GL_SCISSOR_TEST, false);
    functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, uncopied->first);
    functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copy->handle());
    functions.glBlitFramebuffer(0, 0, size.width(), size.height(), 0, 0, size.width(), size.height(),
                                GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    functions.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
}

void FramePipeline::readDepths(const QSize& size, const QRect& rows, float* values) {
    if (!m_view.isValid())
        return;
    // Whoever asks may be drawing into another context at the time.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* surface = previous ? previous->surface() : nullptr;
    m_view.makeCurrent();
    auto& functions = gl();
    GLint bound = 0;
    functions.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    const auto [x, y, width, height] = std::tuple(rows.x(), rows.y(), rows.width(), rows.height());
    if (m_uncopied && holdsFrame(m_uncopied->first) && m_uncopied->second == size) {
        // Only the depths asked for go from the multisampled frame into the copy; its colours follow if captured.
        if (!m_copy || m_copy->size() != size)
            m_copy = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::CombinedDepthStencil);
        // Picks see the whole scene, never the coarse one of a moving frame.
        const std::unique_ptr<QOpenGLFramebufferObject> still = m_lastMoving ? drawStillScene() : nullptr;
        const ScopedCapability scissor(GL_SCISSOR_TEST, false);
        functions.glBindFramebuffer(GL_READ_FRAMEBUFFER, still ? still->handle() : m_uncopied->first);
        functions.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_copy->handle());
        functions.glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_DEPTH_BUFFER_BIT,
                                    GL_NEAREST);
    }
    if (m_copy && m_copy->size() == size) {
        functions.glBindFramebuffer(GL_FRAMEBUFFER, m_copy->handle());
        functions.glPixelStorei(GL_PACK_ROW_LENGTH, size.width());
        functions.glReadPixels(x, y, width, height, GL_DEPTH_COMPONENT, GL_FLOAT,
                               values + std::size_t(y) * size.width() + x);
        functions.glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    }
    functions.glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    if (previous && previous != m_view.context())
        previous->makeCurrent(surface);
}

QImage FramePipeline::lastFrame() {
    if (!m_hasFrame)
        return {};
    m_view.makeCurrent();
    updateCopy();
    if (!m_copy)
        return {};
    return m_copy->toImage().convertToFormat(QImage::Format_RGB32);
}
