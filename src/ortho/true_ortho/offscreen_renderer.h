/// The OpenGL side of a true orthophoto: holds points or triangles, and draws any rectangle of their image.
#pragma once

#include <Eigen/Geometry>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class AbstractImageContainer;
class QOffscreenSurface;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QOpenGLTexture;

namespace Approximator {
class Proxy;
class Stepper;
} // namespace Approximator

/// Has a context of its own, which is current on the constructing thread while it lives. A failure of OpenGL is logged
/// and thrown as a `tr_exception`.
class OffscreenRenderer : private QOpenGLFunctions {
public:
    struct PointVertex {
        Eigen::Vector3f position;
        std::array<std::uint8_t, 3> color;
    };
    struct TriangleVertex : PointVertex {
        Eigen::Vector2f uv;
    };

    /// Drivers refuse multisampled framebuffers well below the size limits that they report: a larger image is drawn in
    /// blocks of this side, spread evenly.
    static constexpr int kLargestBlockSide = 4096;

    /// The most that one call may add, since Qt counts the bytes of a buffer in an int. Holds whole triangles.
    static constexpr std::size_t kBatchSize = 3 << 19;

    /// Must run on the main thread. Null when no context can draw to it.
    static std::unique_ptr<QOffscreenSurface> createSurface();

    /// `toImage` takes a vertex position to its column and row, counted from the image's outer corner, and its depth.
    /// Depths from 0 to 1 are drawn, and the smallest wins.
    OffscreenRenderer(QOffscreenSurface* surface, const Eigen::Affine3d& toImage);
    ~OffscreenRenderer();

    /// The driver's limit on viewports and textures.
    int largestImageSide();

    void addPoints(std::span<const PointVertex> points);
    /// `texture` must outlive the renderer.
    void addTriangles(std::span<const TriangleVertex> corners, const AbstractImageContainer& texture);

    /// Into `image`, of the size of `pixels` as `Format_ARGB32`: transparent black where nothing is drawn. `samples`
    /// per pixel, or 0 for no multisampling. `rowsPlaced`, where given, is told how many of the image's rows from the
    /// top are finished as they are, from another thread, one call at a time.
    void render(const QRect& pixels, int samples, QImage& image, Approximator::Proxy& progress,
                const std::function<void(int rows)>& rowsPlaced = {});

private:
    struct Batch {
        QOpenGLBuffer buffer;
        int vertexCount;
        Eigen::AlignedBox3d bounds;            ///< In the image.
        const AbstractImageContainer* texture; ///< Null for points.
        /// Of each triangle in the image's columns and rows; empty for points. Unbounded where a corner is not finite.
        std::vector<Eigen::AlignedBox2f> triangleBounds;
    };

    /// A block of the image, in the whole image's pixels, and the batches that may show in it, in the order of drawing.
    /// Of a batch of which only some triangles may show, the corners of those, in their order; empty for all of them.
    struct BlockPlan {
        QRect block;
        std::vector<std::size_t> batches;
        std::vector<std::vector<GLuint>> corners;
    };
    /// Textures decoded for the upload, until they are uploaded.
    using Decoded = std::map<const AbstractImageContainer*, QImage>;
    class DecodingAhead;

    void createContext(QOffscreenSurface* surface);
    void createProgram();
    int integer(GLenum name);
    bool hasSoundAnisotropy();
    template <class Vertex>
    void addBatch(std::span<const Vertex> vertices, const AbstractImageContainer* texture);
    void bindFramebuffer(QSize size, int samples);
    /// The pixels of the framebuffer's lower left `size`, as OpenGL gives them: premultiplied, the first row at the
    /// bottom.
    QImage readBack(QSize size);
    /// Moves `steps` by the parts of an upload, as it goes where it uploads the texture.
    void bindTexture(const AbstractImageContainer& image, Decoded& decoded, Approximator::Stepper& steps);
    std::unique_ptr<QOpenGLTexture> uploadedTexture(const QImage& pixels, Approximator::Stepper& steps);
    void draw(Batch& batch, std::span<const GLuint> corners, Decoded& decoded, Approximator::Stepper& steps);
    std::vector<BlockPlan> plan(const QRect& pixels) const;
    /// Decodes, on all threads, the textures that the batches from `first` on need next, and counts the steps of the
    /// batches whose texture is then ready in `counted`.
    Decoded decodeAhead(const BlockPlan& plan, std::size_t first, std::vector<bool>& counted,
                        Approximator::Stepper& steps);
    /// Draws in the lower left of a framebuffer of `frame`, which holds every block, so that blocks that differ by a
    /// pixel do not make a new one each. `decoded` holds textures that were decoded ahead for it.
    QImage renderBlock(const BlockPlan& plan, QSize frame, int samples, Decoded decoded, Approximator::Stepper& steps);
    /// The textures that `next` needs and that neither are kept nor will be by the end of `current`, as many as the
    /// budget of one decoding holds.
    std::vector<const AbstractImageContainer*> texturesToDecodeAhead(const BlockPlan& current,
                                                                     const BlockPlan& next) const;

    Eigen::Affine3d m_toImage;
    std::unique_ptr<QOpenGLContext> m_context; ///< Outlives the members below.
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLFramebufferObject> m_framebuffer;
    std::unique_ptr<QOpenGLFramebufferObject> m_resolved; ///< Of single samples, for reading a multisampled one.
    std::vector<Batch> m_batches;
    std::map<const AbstractImageContainer*, std::unique_ptr<QOpenGLTexture>> m_textures;
    std::int64_t m_texelBudget;
    std::int64_t m_texels = 0; ///< Of `m_textures`.
};
