/*
 * Creates, fills and discards OpenGL buffers and textures. A name is generated when it is first
 * asked for and, on destruction, goes into a list shared by the whole process, which is emptied
 * later with a context current. Buffer data goes through `allocate`, then `write`; an image is
 * brought to a size and format that the card takes, then `startUpload` binds the texture for the
 * call that passes the pixels. Both paths add to the same count of uploaded bytes.
 */
#include "view/render/gl/gl_objects.h"

#include "view/render/gl/gl_functions.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

// Names whose owners are gone but which the driver still holds, apart by kind because each kind
// has its own delete call.
struct AbandonedNames {
    std::vector<GLuint> buffers;
    std::vector<GLuint> textures;
};

AbandonedNames& abandonedNames() {
    static AbandonedNames names;
    return names;
}

bool hasExtension(const char* name) {
    return QOpenGLContext::currentContext()->hasExtension(name);
}

} // namespace

// The context owns the functions, so ask again after another becomes current instead of keeping
// the reference.
QOpenGLFunctions_3_2_Compatibility& gl() {
    auto* functions = QOpenGLContext::currentContext()->versionFunctions<QOpenGLFunctions_3_2_Compatibility>();
    functions->initializeOpenGLFunctions();
    return *functions;
}

GlStatistics& glStatistics() {
    static GlStatistics statistics;
    return statistics;
}

void deleteAbandonedGlObjects() {
    // The list is emptied as it is taken, so no name is deleted twice: the driver may give a
    // deleted name to a new object.
    const auto [buffers, textures] = std::exchange(abandonedNames(), {});
    // Of the functions every context has, also one made for no view.
    QOpenGLFunctions& functions = *QOpenGLContext::currentContext()->functions();
    functions.glDeleteBuffers(static_cast<GLsizei>(buffers.size()), buffers.data());
    functions.glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

std::size_t abandonedGlObjectCount() {
    return abandonedNames().buffers.size() + abandonedNames().textures.size();
}

void releaseClosedViewsGlObjects() {
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    // With a context current there is nothing to do here: `makeCurrent` and `doneCurrent` below
    // would take it from its user.
    if (!shared || QOpenGLContext::currentContext())
        return;
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    // Making it current deletes what Qt left pending for the share group.
    if (!shared->makeCurrent(&surface))
        return;
    deleteAbandonedGlObjects();
    shared->doneCurrent();
}

// Makes no OpenGL call, so an owner may go while no context is current.
void GlObject::destroy() {
    if (exists())
        (m_kind == Kind::Buffer ? abandonedNames().buffers : abandonedNames().textures).push_back(m_name);
    m_name = 0;
}

GLuint GlObject::name() {
    if (!exists())
        m_kind == Kind::Buffer ? gl().glGenBuffers(1, &m_name) : gl().glGenTextures(1, &m_name);
    return m_name;
}

void GlBuffer::bind(GLenum target) {
    gl().glBindBuffer(target, name());
}

// The copy target disturbs no binding that a draw call reads.
bool GlBuffer::allocate(std::size_t size) {
    // Storage is reused while it is at least half filled: with a capacity of 1000, sizes from 500
    // to 1000 keep it, while 499 or 1001 allocate anew. Asked before `bind`, which generates a
    // missing name; the capacity alone may be that of a destroyed buffer.
    const bool fits = exists() && size <= m_capacity && size >= m_capacity / 2;
    // Bound even where the storage is kept, since `write` relies on this binding.
    bind(GL_COPY_WRITE_BUFFER);
    if (fits)
        return false;
    gl().glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(size), nullptr, GL_STATIC_DRAW);
    m_capacity = size;
    // New storage has undefined contents, so the caller has to write all of it.
    return true;
}

// Goes to whatever is bound to the copy target, so call it right after `allocate` of the same
// buffer, and stay within the size allocated.
void GlBuffer::write(std::size_t offset, std::span<const std::byte> bytes) {
    gl().glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), std::ssize(bytes), bytes.data());
    glStatistics().uploadedBytes += bytes.size();
}

int GlTexture::maximumSize() {
    GLint size = 0;
    gl().glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

float GlTexture::maximumAnisotropy() {
    GLfloat anisotropy = 0;
    if (hasExtension("GL_EXT_texture_filter_anisotropic"))
        gl().glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    return anisotropy;
}

bool GlTexture::supportsCompression() {
    return hasExtension("GL_EXT_texture_compression_s3tc");
}

// Shrinks only: with a maximum of 4096, 8192 by 2048 becomes 4096 by 1024. Four bytes a pixel in
// the order of `GL_RGBA` also leave no padding between rows.
QImage GlTexture::prepared(const QImage& image, int maximumSize) {
    const bool fits = std::max(image.width(), image.height()) <= maximumSize;
    return (fits ? image : image.scaled(maximumSize, maximumSize, Qt::KeepAspectRatio))
        .convertToFormat(QImage::Format_RGBA8888);
}

void GlTexture::uploadScale(const QImage& image, bool discrete) {
    const QImage pixels = prepared(image, maximumSize());
    const GLint filter = discrete ? GL_NEAREST : GL_LINEAR;
    // Only the first row is uploaded, hence the bytes of one line: 1024 for a width of 256.
    startUpload(GL_TEXTURE_1D, filter, filter, pixels.bytesPerLine());
    gl().glTexImage1D(m_target, 0, GL_RGBA8, pixels.width(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.constBits());
}

void GlTexture::upload(const QImage& image) {
    const QImage pixels = prepared(image, maximumSize());
    startUpload(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR, pixels.sizeInBytes());
    gl().glTexImage2D(m_target, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.constBits());
    // The minifying filter reads the smaller levels, so they are made as soon as level 0 is there.
    gl().glGenerateMipmap(m_target);
    if (const float anisotropy = maximumAnisotropy(); anisotropy > 1)
        gl().glTexParameterf(m_target, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
}

void GlTexture::uploadLinear(const QImage& image) {
    const QImage pixels = prepared(image, maximumSize());
    // No mipmaps are made here, so the minifying filter must be one that needs none.
    startUpload(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, pixels.sizeInBytes());
    gl().glTexImage2D(m_target, 0, GL_RGBA8, pixels.width(), pixels.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      pixels.constBits());
}

// The blocks go up as they are, without `prepared`, so the size must already be within
// `maximumSize`, and the byte count must match size and format: 256 by 256 without alpha is 64 by
// 64 blocks of 8 bytes, 32768.
void GlTexture::upload(const CompressedImage& image) {
    const GLenum format = image.hasAlpha ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    startUpload(GL_TEXTURE_2D, GL_LINEAR, GL_LINEAR, image.blocks.size());
    gl().glCompressedTexImage2D(m_target, 0, format, image.size.width(), image.size.height(), 0,
                                static_cast<GLsizei>(image.blocks.size()), image.blocks.data());
}

void GlTexture::bind(int unit) {
    gl().glActiveTexture(GL_TEXTURE0 + unit);
    gl().glBindTexture(m_target, name());
    // Unit 0 is left active, whichever unit was bound.
    gl().glActiveTexture(GL_TEXTURE0);
}

void GlTexture::startUpload(GLenum target, GLint minifyingFilter, GLint magnifyingFilter, std::size_t bytes) {
    constexpr int kSpareUnit = 7; // No program reads it, so an upload may come between binding and drawing.
    // Kept for `bind`. OpenGL ties a name to the target it is first bound to, so one texture
    // cannot change between a scale and an image without `destroy`.
    m_target = target;
    gl().glActiveTexture(GL_TEXTURE0 + kSpareUnit);
    gl().glBindTexture(target, name());
    gl().glTexParameteri(target, GL_TEXTURE_MIN_FILTER, minifyingFilter);
    gl().glTexParameteri(target, GL_TEXTURE_MAG_FILTER, magnifyingFilter);
    gl().glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl().glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glStatistics().uploadedBytes += bytes;
}
