#include "ortho/true_ortho/offscreen_renderer.h"

#include "core/log.h"
#include "core/platform/system.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "image/raster/codec_handles.h"
#include "image/raster/image_container.h"
#include "project/orthophoto/orthophoto.h"

#include <QDebug>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLPixelTransferOptions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

/// Textures are kept for the next blocks while they hold at most this share of the memory, and at least 2^26 texels:
/// with the atlases of a large mesh the drawing otherwise decodes each of them again for every block.
constexpr std::uint64_t kMemoryShareOfTextures = 12;
constexpr std::int64_t kLeastTexelBudget = 1 << 26;
constexpr std::int64_t kBytesPerTexel = 4;
/// A block's pixels are turned upright and made straight in bands of this many rows.
constexpr int kRowsPerBand = 64;
/// Each step of the bar is made of this many, so that decoding a large atlas moves it as its rows come. Of the step
/// for a batch's texture, some come when it is ready and the rest when it is uploaded.
constexpr std::uint64_t kPartsPerStep = 64;
constexpr std::uint64_t kUploadParts = kPartsPerStep / 2;
constexpr std::uint64_t kReadyParts = kPartsPerStep - kUploadParts;
/// Of the upload's parts, those that come as the rows are copied, in bands of this many rows; the rest come when the
/// mipmaps are made.
constexpr std::uint64_t kUploadRowParts = kUploadParts / 2;
constexpr int kUploadBandRows = 256;
/// An atlas's colours are decoded in this many bands at once where each has at least the rows below. Passing over a
/// row of a JPEG costs about this share of decoding it, as measured on the atlases of three real meshes.
constexpr int kColorBands = 4;
constexpr int kLeastRowsPerColorBand = 512;
constexpr double kJpegSkipShare = 0.45;

/// Moves the bar by `parts` in even shares as the rows of one decoder come. Any thread may hold one.
class RowProgress {
public:
    RowProgress(Approximator::Stepper* steps, std::uint64_t parts) : m_steps(steps), m_parts(parts) {}

    /// After `done` of `rows`.
    void rowsDone(int done, int rows) {
        const std::uint64_t due = m_parts * std::uint64_t(done) / std::uint64_t(std::max(rows, 1));
        if (m_steps && due > m_advanced)
            m_steps->advance(due - m_advanced);
        m_advanced = std::max(m_advanced, due);
    }
    void finish() {
        if (m_steps && m_parts > m_advanced)
            m_steps->advance(m_parts - m_advanced);
        m_advanced = m_parts;
    }

private:
    Approximator::Stepper* m_steps;
    std::uint64_t m_parts;
    std::uint64_t m_advanced = 0;
};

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

std::int64_t texelBudget() {
    return std::max(kLeastTexelBudget,
                    std::int64_t(physicalMemoryBytes() / kMemoryShareOfTextures / std::uint64_t(kBytesPerTexel)));
}

std::int64_t texelsOf(const AbstractImageContainer& image) {
    return std::int64_t{image.width()} * image.height();
}

/// A triangle that lies wholly outside a block draws nothing in it; leaving it out of that block's drawing spares the
/// software renderer's single thread its corners.
template <class Vertex>
std::vector<Eigen::AlignedBox2f> triangleBoundsOf(std::span<const Vertex> corners, const Eigen::Affine3d& toImage) {
    std::vector<Eigen::AlignedBox2f> bounds(corners.size() / 3);
    tbb::parallel_for(std::size_t{0}, bounds.size(), [&](std::size_t triangle) {
        Eigen::AlignedBox2f& box = bounds[triangle];
        for (std::size_t corner = 3 * triangle; corner < 3 * triangle + 3; ++corner) {
            const Eigen::Vector3d position = toImage * corners[corner].position.template cast<double>();
            if (!position.allFinite()) {
                box.min().setConstant(-std::numeric_limits<float>::infinity());
                box.max().setConstant(std::numeric_limits<float>::infinity());
                return;
            }
            box.extend(position.head<2>().cast<float>());
        }
    });
    return bounds;
}

/// The corners of the triangles whose bounds meet `view`, in their order.
std::vector<GLuint> cornersInView(std::span<const Eigen::AlignedBox2f> bounds, const Eigen::AlignedBox2f& view) {
    std::vector<GLuint> corners;
    for (std::size_t triangle = 0; triangle < bounds.size(); ++triangle)
        if (bounds[triangle].intersects(view))
            for (GLuint corner = 0; corner < 3; ++corner)
                corners.push_back(GLuint(3 * triangle) + corner);
    return corners;
}

QSize largestBlock(std::span<const QRect> blocks) {
    QSize largest(1, 1);
    for (const QRect& block : blocks)
        largest = largest.expandedTo(block.size());
    return largest;
}

/// Writes `drawn`, premultiplied with its first row at the bottom, upright and straight into `image` at `offset`, as
/// `QOpenGLFramebufferObject::toImage` and a conversion to `Format_ARGB32` would, on all threads.
void placeBlock(const QImage& drawn, uchar* image, qsizetype bytesPerLine, QPoint offset) {
    const auto rowBytes = std::size_t(drawn.width()) * sizeof(QRgb);
    tbb::parallel_for(tbb::blocked_range<int>(0, drawn.height(), kRowsPerBand), [&](const auto& rows) {
        const QImage band(drawn.constScanLine(drawn.height() - rows.end()), drawn.width(), int(rows.size()),
                          drawn.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
        const QImage straight = checked(band.convertToFormat(QImage::Format_ARGB32));
        for (int row = rows.begin(); row < rows.end(); ++row)
            std::memcpy(image + (offset.y() + row) * bytesPerLine + offset.x() * qsizetype(sizeof(QRgb)),
                        straight.constScanLine(rows.end() - 1 - row), rowBytes);
    });
}

/// Row `row` from the top of an image that OpenGL takes with its first row at the bottom.
uchar* uploadRow(QImage& image, int row) {
    return image.bits() + qsizetype(image.height() - 1 - row) * image.bytesPerLine();
}

/// The first row of each band of an atlas's colours that are decoded at once, and the end. Each decoder reads the rows
/// above its band too, at a part of their cost, so the bands shrink down the image as that cost grows and all take
/// about as long.
std::vector<int> colorBandEdges(int rows) {
    const int bands = rows >= kLeastRowsPerColorBand * kColorBands ? kColorBands : 1;
    double weight = 1;
    double total = 0;
    for (int band = 0; band < bands; ++band, weight *= 1 - kJpegSkipShare)
        total += weight;
    std::vector<int> edges{0};
    double edge = 0;
    weight = 1;
    for (int band = 1; band < bands; ++band, weight *= 1 - kJpegSkipShare) {
        edge += rows * weight / total;
        edges.push_back(int(std::lround(edge)));
    }
    edges.push_back(rows);
    return edges;
}

/// Writes the colours of rows `top` to `bottom` of `Format_RGBA8888`, and opaque alpha where `opaque`.
void decodeColorBand(const QByteArray& colors, bool opaque, QImage& image, int top, int bottom, RowProgress& progress) {
    JpegReader reader(colors, opaque ? JpegReader::Colors::RgbOpaque : JpegReader::Colors::Rgb);
    if (!reader.isRgb() || reader.size() != image.size())
        throw std::logic_error("RGB component invalid");
    reader.skipRows(top);
    const auto width = std::size_t(image.width());
    std::vector<std::uint8_t> rgb(opaque ? 0 : width * 3);
    for (int y = top; y < bottom; ++y) {
        uchar* row = uploadRow(image, y);
        if (opaque) {
            reader.readRow(row);
        } else {
            reader.readRow(rgb.data());
            for (std::size_t x = 0; x < width; ++x)
                std::copy_n(&rgb[3 * x], 3, row + 4 * x);
        }
        progress.rowsDone(y + 1 - top, bottom - top);
    }
    progress.finish();
}

/// Writes only the colours of `Format_RGBA8888`, and opaque alpha where `opaque`. One JPEG decoder reads its codes in
/// order, so bands of rows are decoded at once, each by a decoder of its own that passes over the rows above it.
void decodeColorsForUpload(const CompressedRgbaImageContainer::Component& colors, bool opaque, QImage& image,
                           Approximator::Stepper* steps, std::uint64_t parts) {
    const std::vector<int> edges = colorBandEdges(image.height());
    const auto partsBefore = [&](std::size_t edge) {
        return parts * std::uint64_t(edges[edge]) / std::uint64_t(std::max(image.height(), 1));
    };
    tbb::parallel_for(std::size_t{0}, edges.size() - 1, [&](std::size_t band) {
        RowProgress progress(steps, partsBefore(band + 1) - partsBefore(band));
        decodeColorBand(colors.bytes(), opaque, image, edges[band], edges[band + 1], progress);
    });
}

/// Writes only the alpha of `Format_RGBA8888`.
void decodeAlphaForUpload(const CompressedRgbaImageContainer::Component& alpha, QImage& image, RowProgress& progress) {
    PngReader reader(alpha.bytes());
    if (!reader.isGrey8() || reader.size() != image.size())
        throw std::logic_error("Alpha component invalid");
    std::vector<std::uint8_t> alphas(std::size_t(image.width()));
    for (int y = 0; y < image.height(); ++y) {
        reader.readRow(alphas.data());
        uchar* row = uploadRow(image, y);
        for (std::size_t x = 0; x < alphas.size(); ++x)
            row[4 * x + 3] = alphas[x];
        progress.rowsDone(y + 1, image.height());
    }
    reader.finish();
}

/// As OpenGL takes it: the first row at the bottom, in the byte order that `QOpenGLTexture` would convert it to. One
/// PNG decoder cannot share its work, so an atlas's transparency is decoded beside its colours, each straight to its
/// bytes. Moves `steps` by `parts` as the rows come, if it is not null.
QImage uploadableImage(const AbstractImageContainer& image, Approximator::Stepper* steps = nullptr,
                       std::uint64_t parts = 0) {
    const auto* compressed = dynamic_cast<const CompressedRgbaImageContainer*>(&image);
    if (!compressed || !compressed->isValid()) {
        QImage pixels = image.toImage().mirrored().convertToFormat(QImage::Format_RGBA8888);
        RowProgress(steps, parts).finish();
        return pixels;
    }
    QImage pixels = checked(QImage(compressed->rgb().size(), QImage::Format_RGBA8888));
    if (!compressed->hasAlpha()) {
        decodeColorsForUpload(compressed->rgb(), true, pixels, steps, parts);
        return pixels;
    }
    if (compressed->alpha().size() != pixels.size())
        throw std::runtime_error("RGB and Alpha components differ in size");
    RowProgress alpha(steps, parts - parts / 2);
    tbb::parallel_invoke([&] { decodeColorsForUpload(compressed->rgb(), false, pixels, steps, parts / 2); },
                         [&] { decodeAlphaForUpload(compressed->alpha(), pixels, alpha); });
    alpha.finish();
    return pixels;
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

OffscreenRenderer::OffscreenRenderer(QOffscreenSurface* surface, const Eigen::Affine3d& toImage)
    : m_toImage(toImage), m_texelBudget(texelBudget()) {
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
    if (texture)
        batch.triangleBounds = triangleBoundsOf(vertices, m_toImage);
    m_batches.push_back(std::move(batch));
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

QImage OffscreenRenderer::readBack(QSize size) {
    QOpenGLFramebufferObject* source = m_framebuffer.get();
    if (m_framebuffer->format().samples() != 0) {
        if (!m_resolved || m_resolved->size() != m_framebuffer->size()) {
            QOpenGLFramebufferObjectFormat format;
            format.setTextureTarget(GL_TEXTURE_2D);
            format.setInternalTextureFormat(GL_RGBA8);
            m_resolved.reset();
            m_resolved = std::make_unique<QOpenGLFramebufferObject>(m_framebuffer->size(), format);
            require(m_resolved->isValid(), "Frame buffer object not valid.");
        }
        const QRect drawn({0, 0}, size);
        QOpenGLFramebufferObject::blitFramebuffer(m_resolved.get(), drawn, m_framebuffer.get(), drawn,
                                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = m_resolved.get();
    }
    require(source->bind(), "Can't bind frame buffer object.");
    QImage pixels = checked(QImage(size, QImage::Format_ARGB32_Premultiplied));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.bits());
    require(glGetError() == GL_NO_ERROR, "Can't read frame buffer object.");
    return pixels;
}

void OffscreenRenderer::bindTexture(const AbstractImageContainer& image, Decoded& decoded,
                                    Approximator::Stepper& steps) {
    if (!m_textures.contains(&image)) {
        const std::int64_t texels = texelsOf(image);
        if (m_texels + texels > m_texelBudget) {
            m_textures.clear();
            m_texels = 0;
        }
        const auto ready = decoded.find(&image);
        const QImage pixels = ready != decoded.end() ? std::move(ready->second) : uploadableImage(image);
        if (ready != decoded.end())
            decoded.erase(ready);
        auto texture = uploadedTexture(pixels, steps);
        texture->setMinMagFilters(QOpenGLTexture::LinearMipMapLinear, QOpenGLTexture::Linear);
        if (hasSoundAnisotropy())
            texture->setMaximumAnisotropy(float(std::max(integer(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT), 1)));
        m_textures[&image] = std::move(texture);
        m_texels += texels;
    } else {
        steps.advance(kUploadParts);
    }
    QOpenGLTexture& texture = *m_textures[&image];
    require(texture.isCreated(), "Texture not created.");
    texture.bind();
    require(texture.isBound(), "Texture not bound.");
}

std::unique_ptr<QOpenGLTexture> OffscreenRenderer::uploadedTexture(const QImage& pixels, Approximator::Stepper& steps) {
    // As `QOpenGLTexture(pixels, QOpenGLTexture::GenerateMipMaps)` makes it, but in bands of rows, so that the bar
    // moves while a large atlas is copied.
    auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
    texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
    texture->setSize(pixels.width(), pixels.height());
    texture->setMipLevels(texture->maximumMipLevels());
    texture->setAutoMipMapGenerationEnabled(false);
    texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8);
    require(texture->isStorageAllocated(), "Can't allocate texture.");
    QOpenGLPixelTransferOptions options;
    options.setAlignment(1);
    RowProgress progress(&steps, kUploadRowParts);
    for (int top = 0; top < pixels.height(); top += kUploadBandRows) {
        const int rows = std::min(kUploadBandRows, pixels.height() - top);
        texture->setData(0, top, 0, pixels.width(), rows, 1, 0, QOpenGLTexture::RGBA, QOpenGLTexture::UInt8,
                         pixels.constScanLine(top), &options);
        progress.rowsDone(top + rows, pixels.height());
    }
    progress.finish();
    texture->generateMipMaps();
    glFinish();
    steps.advance(kUploadParts - kUploadRowParts);
    return texture;
}

void OffscreenRenderer::draw(Batch& batch, std::span<const GLuint> corners, Decoded& decoded,
                             Approximator::Stepper& steps) {
    const bool textured = batch.texture != nullptr;
    const int stride = textured ? sizeof(TriangleVertex) : sizeof(PointVertex);
    require(batch.buffer.bind(), "Can't bind vertex buffer.");
    m_program->setUniformValue("enable_texture", textured);
    m_program->setAttributeBuffer(Position, GL_FLOAT, 0, 3, stride);
    m_program->setAttributeBuffer(Color, GL_UNSIGNED_BYTE, kColorOffset, 3, stride);
    if (textured) {
        m_program->setAttributeBuffer(Uv, GL_FLOAT, kUvOffset, 2, stride);
        m_program->enableAttributeArray(Uv);
        bindTexture(*batch.texture, decoded, steps);
    } else {
        m_program->disableAttributeArray(Uv);
        steps.advance(kUploadParts);
    }
    if (corners.empty())
        glDrawArrays(textured ? GL_TRIANGLES : GL_POINTS, 0, batch.vertexCount);
    else
        glDrawElements(GL_TRIANGLES, GLsizei(corners.size()), GL_UNSIGNED_INT, corners.data());
}

std::vector<OffscreenRenderer::BlockPlan> OffscreenRenderer::plan(const QRect& pixels) const {
    std::vector<BlockPlan> plans;
    for (const QRect& block : MorvaneDOF::evenGrid(pixels.size(), kLargestBlockSide)) {
        BlockPlan& plan = plans.emplace_back(BlockPlan{block.translated(pixels.topLeft()), {}});
        const Eigen::AlignedBox3d inView(Eigen::Vector3d(plan.block.left() - 1, plan.block.top() - 1, -1),
                                         Eigen::Vector3d(plan.block.right() + 2, plan.block.bottom() + 2, 2));
        const Eigen::AlignedBox2f trianglesInView(inView.min().head<2>().cast<float>(),
                                                  inView.max().head<2>().cast<float>());
        for (std::size_t index = 0; index < m_batches.size(); ++index) {
            const Batch& batch = m_batches[index];
            if (!batch.bounds.intersects(inView))
                continue;
            std::vector<GLuint> corners = cornersInView(batch.triangleBounds, trianglesInView);
            if (!corners.empty() && corners.size() == 3 * batch.triangleBounds.size())
                corners = {};
            else if (corners.empty() && !batch.triangleBounds.empty())
                continue;
            plan.batches.push_back(index);
            plan.corners.push_back(std::move(corners));
        }
    }
    return plans;
}

OffscreenRenderer::Decoded OffscreenRenderer::decodeAhead(const BlockPlan& plan, std::size_t first,
                                                          std::vector<bool>& counted, Approximator::Stepper& steps) {
    // The textures that the next batches lack, in the order of their use, as many as the budget holds and at least
    // one: decoding them at once keeps the cores busy while the drawing itself waits for one texture at a time.
    std::vector<const AbstractImageContainer*> textures;
    std::int64_t texels = 0;
    for (std::size_t index = first; index < plan.batches.size(); ++index) {
        const AbstractImageContainer* texture = m_batches[plan.batches[index]].texture;
        if (!texture || m_textures.contains(texture) || std::ranges::find(textures, texture) != textures.end())
            continue;
        if (!textures.empty() && texels + texelsOf(*texture) > m_texelBudget / 2)
            break;
        textures.push_back(texture);
        texels += texelsOf(*texture);
    }
    // What each texture is needed for is ready once it is decoded, unless an earlier decoding counted it.
    std::vector<std::uint64_t> readySteps(textures.size(), 0);
    for (std::size_t index = first; index < plan.batches.size(); ++index) {
        const auto texture = std::ranges::find(textures, m_batches[plan.batches[index]].texture);
        if (texture != textures.end() && !counted[index]) {
            counted[index] = true;
            ++readySteps[std::size_t(texture - textures.begin())];
        }
    }
    std::vector<QImage> images(textures.size());
    tbb::parallel_for(std::size_t{0}, textures.size(), [&](std::size_t texture) {
        steps.checkHalt();
        images[texture] = uploadableImage(*textures[texture], &steps, readySteps[texture] * kReadyParts);
    });
    Decoded decoded;
    for (std::size_t texture = 0; texture < textures.size(); ++texture)
        decoded.emplace(textures[texture], std::move(images[texture]));
    return decoded;
}

QImage OffscreenRenderer::renderBlock(const BlockPlan& plan, QSize frame, int samples, Decoded decoded,
                                      Approximator::Stepper& steps) {
    bindFramebuffer(frame, samples);
    glViewport(0, 0, plan.block.width(), plan.block.height());
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_program->setUniformValue("T", blockMatrix(m_toImage, plan.block));
    std::vector<bool> counted(plan.batches.size(), false);
    for (std::size_t index = 0; index < plan.batches.size(); ++index) {
        steps.checkHalt();
        Batch& batch = m_batches[plan.batches[index]];
        if (batch.texture && !m_textures.contains(batch.texture) && !decoded.contains(batch.texture))
            decoded.merge(decodeAhead(plan, index, counted, steps));
        if (!counted[index])
            steps.advance(kReadyParts);
        draw(batch, plan.corners[index], decoded, steps);
        // Drawing is queued until the pixels are read; finishing each batch moves the bar as the work is done.
        glFinish();
        steps.advance(kPartsPerStep);
    }
    require(glGetError() != GL_OUT_OF_MEMORY, "Out of graphics memory.");
    QImage image = readBack(plan.block.size());
    steps.advance(kPartsPerStep);
    return image;
}

std::vector<const AbstractImageContainer*> OffscreenRenderer::texturesToDecodeAhead(const BlockPlan& current,
                                                                                    const BlockPlan& next) const {
    const auto needed = [&](const BlockPlan& plan, const AbstractImageContainer* texture) {
        return std::ranges::any_of(plan.batches,
                                   [&](std::size_t batch) { return m_batches[batch].texture == texture; });
    };
    std::vector<const AbstractImageContainer*> textures;
    std::int64_t texels = 0;
    for (const std::size_t batch : next.batches) {
        const AbstractImageContainer* texture = m_batches[batch].texture;
        if (!texture || m_textures.contains(texture) || std::ranges::find(textures, texture) != textures.end() ||
            needed(current, texture))
            continue;
        if (texels + texelsOf(*texture) > m_texelBudget / 2)
            break;
        textures.push_back(texture);
        texels += texelsOf(*texture);
    }
    return textures;
}

/// Decodes textures for the next block while this one is drawn, in an arena of their own, so that the drawing's thread
/// does not take up their work while it waits for its own.
class OffscreenRenderer::DecodingAhead {
public:
    ~DecodingAhead() {
        m_arena.execute([this] {
            m_tasks.cancel();
            try {
                m_tasks.wait();
            } catch (...) {
            }
        });
    }

    void start(std::vector<const AbstractImageContainer*> textures) {
        m_textures = std::move(textures);
        m_images.assign(m_textures.size(), QImage());
        m_arena.execute([this] {
            for (std::size_t texture = 0; texture < m_textures.size(); ++texture)
                m_tasks.run([this, texture] { m_images[texture] = uploadableImage(*m_textures[texture]); });
        });
    }

    /// Waits for those started last, and throws what their decoding threw.
    Decoded take() {
        m_arena.execute([this] { m_tasks.wait(); });
        Decoded decoded;
        for (std::size_t texture = 0; texture < m_textures.size(); ++texture)
            decoded.emplace(m_textures[texture], std::move(m_images[texture]));
        m_textures.clear();
        m_images.clear();
        return decoded;
    }

private:
    tbb::task_arena m_arena;
    tbb::task_group m_tasks;
    std::vector<const AbstractImageContainer*> m_textures;
    std::vector<QImage> m_images;
};

void OffscreenRenderer::render(const QRect& pixels, int samples, QImage& image, Approximator::Proxy& progress,
                               const std::function<void(int)>& rowsPlaced) {
    if (image.size() != pixels.size() || image.format() != QImage::Format_ARGB32)
        throw std::invalid_argument("Invalid image to render into");
    const std::vector<BlockPlan> plans = plan(pixels);
    // Each batch drawn moves the bar as its texture's rows are decoded, when it is uploaded and when it is drawn, and
    // each block once more when it is read back.
    std::uint64_t steps = 0;
    for (const BlockPlan& block : plans)
        steps += (2 * block.batches.size() + 1) * kPartsPerStep;
    const auto stepper = progress.toStepper(steps);
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    std::vector<QRect> blocks;
    for (const BlockPlan& block : plans)
        blocks.push_back(block.block);
    const QSize frame = largestBlock(blocks);
    // Each block's pixels are placed while the next one is drawn, and the textures that the next one lacks decoded.
    tbb::task_group placing;
    DecodingAhead ahead;
    for (std::size_t index = 0; index < plans.size(); ++index) {
        progress.checkHalt();
        const BlockPlan& block = plans[index];
        Decoded decoded = ahead.take();
        if (index + 1 < plans.size())
            ahead.start(texturesToDecodeAhead(block, plans[index + 1]));
        QImage drawn = renderBlock(block, frame, samples, std::move(decoded), *stepper);
        placing.wait();
        // The blocks go row by row, so a row of them placed finishes the image's rows down to its bottom.
        const bool endsItsRow = index + 1 == plans.size() || plans[index + 1].block.top() != block.block.top();
        const int finished = endsItsRow && rowsPlaced ? block.block.bottom() + 1 - pixels.top() : 0;
        placing.run([bits, bytesPerLine, drawn = std::move(drawn), offset = block.block.topLeft() - pixels.topLeft(),
                     finished, &rowsPlaced] {
            placeBlock(drawn, bits, bytesPerLine, offset);
            if (finished > 0)
                rowsPlaced(finished);
        });
    }
    placing.wait();
}
