#include "ortho/true_ortho/offscreen_renderer.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "project/orthophoto/orthophoto.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <cstring>

namespace {

/// Drivers refuse multisampled framebuffers well below the size limits that they report.
constexpr int kLargestBlockSide = 4096;
/// Textures are kept for the next block until they hold this many texels.
constexpr std::int64_t kTexelBudget = 1 << 26;

enum Attribute { Position, Color, Uv };
constexpr int kColorOffset = sizeof(Eigen::Vector3f);
constexpr int kUvOffset = sizeof(OffscreenRenderer::PointVertex);
static_assert(sizeof(OffscreenRenderer::PointVertex) == 16 && sizeof(OffscreenRenderer::TriangleVertex) == 24);

void require(bool condition, const char* complaint) {
    if (condition)
        return;
    logNote() << complaint;
    throw tr_exception("TrueOrthophotoCalculation", "error_calculating");
}

QSurfaceFormat surfaceFormat() {
    QSurfaceFormat format(QSurfaceFormat::DeprecatedFunctions);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 0);
    format.setSwapBehavior(QSurfaceFormat::SingleBuffer);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSamples(8);
    return format;
}

/// Without a display, Qt makes a valid surface for which it then has no context.
bool hasContext(const QOffscreenSurface& surface) {
    QOpenGLContext context;
    context.setFormat(surface.requestedFormat());
    return context.create() && !context.isOpenGLES();
}

/// Composed in double, so that only the distance from the input's origin costs precision.
QMatrix4x4 blockMatrix(const Eigen::Affine3d& toImage, const QRect& block) {
    const Eigen::Vector3d centre(block.x() + block.width() / 2.0, block.y() + block.height() / 2.0, 0.5);
    const Eigen::Affine3d toClip =
        Eigen::Scaling(2.0 / block.width(), -2.0 / block.height(), 2.0) * (Eigen::Translation3d(-centre) * toImage);
    const Eigen::Matrix<float, 4, 4, Eigen::RowMajor> values = toClip.matrix().cast<float>();
    return QMatrix4x4(values.data());
}

QImage checked(QImage image) {
    if (image.isNull())
        throw std::bad_alloc();
    return image;
}

} // namespace

std::unique_ptr<QOffscreenSurface> OffscreenRenderer::createSurface() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        auto surface = std::make_unique<QOffscreenSurface>();
        surface->setFormat(surfaceFormat());
        surface->create();
        if (surface->isValid() && hasContext(*surface))
            return surface;
    }
    logNote() << "Surface not valid.";
    return nullptr;
}

OffscreenRenderer::OffscreenRenderer(QOffscreenSurface* surface, const Eigen::Affine3d& toImage) : m_toImage(toImage) {
    createContext(surface);
    createProgram();
}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::createContext(QOffscreenSurface* surface) {
    require(surface, "Offscreen surface is not initialized");
    m_context = std::make_unique<QOpenGLContext>();
    m_context->setFormat(surface->requestedFormat());
    require(m_context->create(), "Can't create GL context.");
    require(m_context->isValid(), "GL context is not valid.");
    require(m_context->makeCurrent(surface), "Can't make context current.");
    initializeOpenGLFunctions();
    glClearDepthf(1);
    glClearColor(0, 0, 0, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

void OffscreenRenderer::createProgram() {
    m_program = std::make_unique<QOpenGLShaderProgram>();
    require(m_program->addShaderFromSourceFile(QOpenGLShader::Vertex, ":/shaders/true_orthophoto.vert"),
            "Can't add vertex shader.");
    require(m_program->addShaderFromSourceFile(QOpenGLShader::Fragment, ":/shaders/true_orthophoto.frag"),
            "Can't add fragment shader.");
    m_program->bindAttributeLocation("vertexPosition", Position);
    m_program->bindAttributeLocation("vertexColor", Color);
    m_program->bindAttributeLocation("vertexUv", Uv);
    require(m_program->link(), "Can't link program.");
    require(m_program->bind(), "Can't bind program.");
    m_program->setUniformValue("texture", 0);
    m_program->enableAttributeArray(Position);
    m_program->enableAttributeArray(Color);
}

int OffscreenRenderer::integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

bool OffscreenRenderer::hasSoundAnisotropy() {
    // The filter of Mesa's software renderer moves details by up to half a pixel.
    const QByteArray renderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return QOpenGLTexture::hasFeature(QOpenGLTexture::AnisotropicFiltering) && !renderer.contains("llvmpipe");
}

int OffscreenRenderer::largestImageSide() {
    std::array<GLint, 2> viewport{};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport.data());
    return std::min({viewport[0], viewport[1], integer(GL_MAX_TEXTURE_SIZE)});
}

template <class Vertex>
void OffscreenRenderer::addBatch(std::span<const Vertex> vertices, const AbstractImageContainer* texture) {
    if (vertices.empty())
        return;
    Batch batch{QOpenGLBuffer(QOpenGLBuffer::VertexBuffer), int(vertices.size()), {}, texture};
    require(batch.buffer.create(), "Can't create vertex buffer.");
    require(batch.buffer.bind(), "Can't bind vertex buffer.");
    batch.buffer.allocate(vertices.data(), int(vertices.size_bytes()));
    require(glGetError() != GL_OUT_OF_MEMORY, "Can't fill vertex buffer.");
    for (const PointVertex& vertex : vertices)
        if (vertex.position.allFinite())
            batch.bounds.extend(m_toImage * vertex.position.cast<double>());
    m_batches.push_back(batch);
}

void OffscreenRenderer::addPoints(std::span<const PointVertex> points) {
    addBatch(points, nullptr);
}

void OffscreenRenderer::addTriangles(std::span<const TriangleVertex> corners, const AbstractImageContainer& texture) {
    addBatch(corners, &texture);
}

void OffscreenRenderer::bindFramebuffer(QSize size, int samples) {
    if (!m_framebuffer || m_framebuffer->size() != size) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::Depth);
        format.setTextureTarget(GL_TEXTURE_2D);
        format.setInternalTextureFormat(GL_RGBA8);
        format.setSamples(std::min(samples, integer(GL_MAX_SAMPLES)));
        m_framebuffer.reset();
        m_framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    require(m_framebuffer->isValid(), "Frame buffer object not valid.");
    require(m_framebuffer->bind(), "Can't bind frame buffer object.");
}

void OffscreenRenderer::bindTexture(const AbstractImageContainer& image) {
    if (!m_textures.contains(&image)) {
        const std::int64_t texels = std::int64_t{image.width()} * image.height();
        if (m_texels + texels > kTexelBudget) {
            m_textures.clear();
            m_texels = 0;
        }
        auto texture = std::make_unique<QOpenGLTexture>(image.toImage().mirrored(), QOpenGLTexture::GenerateMipMaps);
        texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
        if (hasSoundAnisotropy())
            texture->setMaximumAnisotropy(float(std::max(integer(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT), 1)));
        m_textures[&image] = std::move(texture);
        m_texels += texels;
    }
    QOpenGLTexture& texture = *m_textures[&image];
    require(texture.isCreated(), "Texture not created.");
    texture.bind();
    require(texture.isBound(), "Texture not bound.");
}

void OffscreenRenderer::draw(Batch& batch) {
    const bool textured = batch.texture != nullptr;
    const int stride = textured ? sizeof(TriangleVertex) : sizeof(PointVertex);
    require(batch.buffer.bind(), "Can't bind vertex buffer.");
    m_program->setUniformValue("enable_texture", textured);
    m_program->setAttributeBuffer(Position, GL_FLOAT, 0, 3, stride);
    m_program->setAttributeBuffer(Color, GL_UNSIGNED_BYTE, kColorOffset, 3, stride);
    if (textured) {
        m_program->setAttributeBuffer(Uv, GL_FLOAT, kUvOffset, 2, stride);
        m_program->enableAttributeArray(Uv);
        bindTexture(*batch.texture);
    } else {
        m_program->disableAttributeArray(Uv);
    }
    glDrawArrays(textured ? GL_TRIANGLES : GL_POINTS, 0, batch.vertexCount);
}

QImage OffscreenRenderer::renderBlock(const QRect& block, int samples, Approximator::Stepper& steps) {
    bindFramebuffer(block.size(), samples);
    glViewport(0, 0, block.width(), block.height());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_program->setUniformValue("T", blockMatrix(m_toImage, block));
    const Eigen::AlignedBox3d inView(Eigen::Vector3d(block.left() - 1, block.top() - 1, -1),
                                     Eigen::Vector3d(block.right() + 2, block.bottom() + 2, 2));
    // A batch's texture is uploaded when it is first drawn, which for the atlases of a large mesh takes seconds.
    for (Batch& batch : m_batches) {
        steps.checkHalt();
        if (batch.bounds.intersects(inView))
            draw(batch);
        steps.advance();
    }
    require(glGetError() != GL_OUT_OF_MEMORY, "Out of graphics memory.");
    QImage image = checked(m_framebuffer->toImage().convertToFormat(QImage::Format_ARGB32));
    steps.advance();
    return image;
}

QImage OffscreenRenderer::render(const QRect& pixels, int samples, Approximator::Proxy& progress) {
    const std::vector<QRect> blocks = MorvaneDOF::evenGrid(pixels.size(), kLargestBlockSide);
    // Each block moves the bar at each batch drawn and at its reading back.
    const auto stepper = progress.toStepper(blocks.size() * (m_batches.size() + 1));
    QImage image = checked(QImage(pixels.size(), QImage::Format_ARGB32));
    for (const QRect& block : blocks) {
        progress.checkHalt();
        const QImage part = renderBlock(block.translated(pixels.topLeft()), samples, *stepper);
        for (int row = 0; row < part.height(); ++row)
            std::memcpy(image.scanLine(block.y() + row) + block.x() * sizeof(QRgb), part.constScanLine(row),
                        part.width() * sizeof(QRgb));
    }
    return image;
}
