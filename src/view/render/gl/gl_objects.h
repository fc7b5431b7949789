/// Buffers and textures on the graphics card. GUI thread only.
///
/// All views share them, so the application must set `Qt::AA_ShareOpenGLContexts`. Filling and binding need a current
/// context. Destroying does not: the memory is freed when any view next draws a frame or closes, or when the window
/// releases what closed views left.
#pragma once

#include <QImage>
#include <qopengl.h>
#include <tbb/parallel_for.h>

#include <span>
#include <vector>

/// How much work the graphics driver has been given since the program started.
struct GlStatistics {
    std::uint64_t uploadedBytes = 0;
    int linkedPrograms = 0;

    bool operator==(const GlStatistics&) const = default;
};

GlStatistics& glStatistics();

void deleteAbandonedGlObjects();
/// Names whose objects went since a view last drew or closed.
std::size_t abandonedGlObjectCount();
/// Frees, with no view open to draw, what closed views left to the driver: the abandoned names and the textures and
/// programs that Qt deletes only when a context of theirs is next made current. Without a shared context, or while
/// one is current, it leaves that to the next frame.
void releaseClosedViewsGlObjects();

/// The name of an OpenGL object, made when it is first needed.
class GlObject {
public:
    GlObject(GlObject&& other) noexcept : m_kind(other.m_kind), m_name(std::exchange(other.m_name, 0)) {}
    ~GlObject() { destroy(); }

    bool exists() const { return m_name != 0; }
    void destroy();

protected:
    enum class Kind { Buffer, Texture };

    explicit GlObject(Kind kind) : m_kind(kind) {}
    GLuint name();

private:
    Kind m_kind;
    GLuint m_name = 0;
};

class GlBuffer : public GlObject {
public:
    GlBuffer() : GlObject(Kind::Buffer) {}

    void bind(GLenum target);

    template <class T>
    void upload(const std::vector<T>& values) {
        allocate(values.size() * sizeof(T));
        write(0, std::as_bytes(std::span(values)));
    }

    /// Fills it with `valueAt(0)` to `valueAt(count - 1)`, called from several threads, without holding them all.
    template <class ValueAt>
    void gather(std::size_t count, const ValueAt& valueAt) {
        gatherPart(count, 0, count, valueAt);
    }
    /// Sizes it for `count` values, keeping what it holds where it has that size already, and fills those from `first`
    /// to `last` (not included) as `gather` does.
    template <class ValueAt>
    void gatherPart(std::size_t count, std::size_t first, std::size_t last, const ValueAt& valueAt) {
        constexpr std::size_t kChunk = 1 << 20;
        using Value = decltype(valueAt(0));
        allocate(count * sizeof(Value));
        std::vector<Value> chunk(std::min(last - std::min(first, last), kChunk));
        for (std::size_t from = first; from < last; from += kChunk) {
            chunk.resize(std::min(last - from, kChunk));
            tbb::parallel_for(std::size_t{0}, chunk.size(), [&](std::size_t at) { chunk[at] = valueAt(from + at); });
            write(from * sizeof(Value), std::as_bytes(std::span(chunk)));
        }
    }

    /// Sizes it for `count` values as `gatherPart` does, filling none. Returns whether it made new storage.
    template <class Value>
    bool reserve(std::size_t count) {
        return allocate(count * sizeof(Value));
    }

private:
    /// Keeps the storage that it has when `size` bytes fit in it and take at least half of it: the driver neither
    /// clears new storage nor maps fresh pages, and a cloud's buffers outlive a deletion and its undo. Returns whether
    /// it made new storage.
    bool allocate(std::size_t size);
    void write(std::size_t offset, std::span<const std::byte> bytes);

    std::size_t m_capacity = 0; ///< Of the storage, in bytes.
};

/// S3TC blocks of 4 x 4 pixels, row by row: DXT5 with alpha, else DXT1.
struct CompressedImage {
    QSize size;
    bool hasAlpha = false;
    std::vector<unsigned char> blocks;
};

/// The first row of an image is at texture coordinate 0. All are clamped at their edges.
class GlTexture : public GlObject {
public:
    GlTexture() : GlObject(Kind::Texture) {}

    static int maximumSize();
    /// 0 when there is no such filtering.
    static float maximumAnisotropy();
    static bool supportsCompression();
    /// `image`, scaled down if a side exceeds `maximumSize`, in the format that is uploaded. Needs no context.
    static QImage prepared(const QImage& image, int maximumSize);

    /// One-dimensional, from the first row.
    void uploadScale(const QImage& image, bool discrete = false);
    /// With mipmaps.
    void upload(const QImage& image);
    /// Without mipmaps, filtered linearly: quick to draw where its pixels are about as large as the screen's.
    void uploadLinear(const QImage& image);
    void upload(const CompressedImage& image);

    void bind(int unit);

private:
    void startUpload(GLenum target, GLint minifyingFilter, GLint magnifyingFilter, std::size_t bytes);

    GLenum m_target = GL_TEXTURE_2D;
};
