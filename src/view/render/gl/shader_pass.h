/// One stretch of drawing with one of the programs in resources/shaders. Each is linked once for each view.
#pragma once

#include "view/camera/vertices.h"
#include "view/render/gl/gl_objects.h"

#include <QOpenGLShaderProgram>

#include <cstdint>
#include <functional>

class QvRenderAreaCamera;

/// Where a renderer's vertices are.
struct Placement {
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();    ///< In the world; the vertices are offsets from it.
    bool clipped = false;                                ///< Whether the view's clip box cuts them.
    Eigen::Matrix4d model = Eigen::Matrix4d::Identity(); ///< Applied to the offsets.
};

/// The inputs of object.vert.
enum class Attribute { Position, Color, Normal, Uv, Selected, Value };

enum class WireframeMode { WireOnly = 0, Solid = 1, SolidWithGrid = 2 };

/// Sets a program's uniforms and draws with it. When it goes, no program, buffer or attribute array is left in use.
///
/// The `uniform bool` switches of a fragment shader are built into it: each draw uses the program linked for the
/// switches as they are set then (once for each view and combination), in which what a switch leaves out costs
/// nothing. A software renderer runs both sides of a branch on a uniform otherwise, for every fragment.
class ShaderPass {
public:
    /// `program` names a fragment shader without its suffix. One that fails to build is logged and draws nothing.
    ShaderPass(const QString& program, const QvRenderAreaCamera& camera, const Placement& placement);
    ~ShaderPass();
    Q_DISABLE_COPY_MOVE(ShaderPass)

    template <class Value>
    void set(const char* uniform, const Value& value) {
        keep(uniform,
             [value](QOpenGLShaderProgram& program, const char* name) { program.setUniformValue(name, value); });
    }
    /// A switch of the program, or else a boolean uniform.
    void set(const char* uniform, bool value);
    void setTexture(const char* sampler, int unit, GlTexture& texture);

    /// Colours are three bytes, the selection is one, and the rest are floats. `stride` 0 means tightly packed.
    void attach(Attribute attribute, GlBuffer& buffer, int stride = 0, std::size_t offset = 0);

    /// In logical pixels. Both return to 1 with the pass.
    void setPointSize(float size);
    void setLineWidth(float width);

    void drawArrays(GLenum mode, std::size_t first, std::size_t count);
    /// The `count` triangles of `indices` from triangle `first` on.
    void drawTriangles(GlBuffer& indices, std::size_t first, std::size_t count);
    /// Calls `drawFaces` for the surface, its wires or both, setting the uniforms "grid" and "shading_enabled".
    void drawSurface(WireframeMode mode, bool shaded, const std::function<void()>& drawFaces);

    /// For all passes until the next call.
    static void setDevicePixelRatio(double ratio);
    /// Whether the frame is drawn while the camera moves, when large objects may draw a coarser version of themselves.
    /// For all passes until the next call.
    static void setMovingFrame(bool moving);
    static bool isMovingFrame();
    /// While a context is readied for frames, each draw hands the driver only its first few vertices (of each line in
    /// a draw of several): enough for it to make its code for the state, without setting up every vertex of a large
    /// object on the window's thread. For all passes until the next call.
    static void setReadying(bool readying);
    static bool isReadying();
    /// While readying: whether the draws write colours. A draw that writes none has the driver make all its code but
    /// the fragment stage's for the frame's state, and the same draw follows it writing them, so that a renderer or an
    /// extension that readies a thing at a draw readies the same thing in both. For all passes until the next call.
    static void setReadyingWritesColours(bool writes);
    static bool readyingWritesColours();
    /// Whether the frame is one on show, whose objects may leave out data that have just arrived and whose first draw
    /// would have the driver make new code (`AbstractRenderedObject::awaitsReadying`). Not for captures and picks,
    /// which get everything. For all passes until the next call.
    static void setArrivalsWait(bool wait);
    static bool arrivalsWait();
    /// Handed to the driver by all passes so far, indices for draws of indices.
    static std::uint64_t drawnVertices();

protected:
    /// Binds the program for the switches as set, with the uniforms; false where it could not be built.
    bool prepareDraw();
    /// The vertices of a draw of `count` that are handed to the driver, a whole number of primitives of any mode;
    /// counted in `drawnVertices`.
    static std::size_t drawnCount(std::size_t count);

private:
    using Setter = std::function<void(QOpenGLShaderProgram&, const char*)>;
    void keep(const char* uniform, Setter setter);

    QString m_name;
    /// Those of the program, in the order of its source, and which of them are on.
    const QStringList& m_switchNames;
    std::uint32_t m_switches = 0;
    /// The program bound, for `m_boundSwitches`; null before the first draw.
    QOpenGLShaderProgram* m_program = nullptr;
    std::uint32_t m_boundSwitches = 0;
    /// Every uniform set, the latest value of each, for a program bound later.
    std::vector<std::pair<QByteArray, Setter>> m_uniforms;
};

/// Lines that are drawn with one call.
struct Polylines {
    std::vector<RenderUtility::ColoredVertex> vertices;
    std::vector<GLint> firsts;
    std::vector<GLsizei> counts;

    /// Makes a line of the vertices added since the last one.
    void endLine();
};

/// Vertices that may be assigned at any time, and go to the graphics card when they are next drawn.
class VertexBuffer {
public:
    void assign(std::vector<RenderUtility::ColoredVertex> vertices) { assign(Polylines{std::move(vertices)}); }
    void assign(Polylines lines);
    int size() const { return m_size; }
    /// Sends the vertices to the graphics card now, where they are not there yet.
    void upload();

private:
    friend class PrimitivePass;

    Polylines m_lines;
    int m_size = 0;
    GlBuffer m_buffer;
};

/// Plain points, lines and faces. An invalid colour stands for those of the vertices; a translucent one is blended.
class PrimitivePass : public ShaderPass {
public:
    PrimitivePass(const QvRenderAreaCamera& camera, const Placement& placement);

    /// Darkens faces by their slope.
    void setShaded(bool shaded) { set("shading_enabled", shaded); }

    void draw(GLenum mode, VertexBuffer& vertices, const QColor& color = {});
    void draw(GLenum mode, VertexBuffer& vertices, RenderUtility::VertexRange range, const QColor& color = {});
    void drawDots(VertexBuffer& vertices, RenderUtility::VertexRange range, float diameter, const QColor& color = {});
    /// For a buffer that was given `Polylines`.
    void drawPolylines(VertexBuffer& vertices, const QColor& color = {});
    /// Many ranges of one buffer in one call, each drawn as `mode`.
    void drawRanges(GLenum mode, VertexBuffer& vertices, const std::vector<GLint>& firsts,
                    const std::vector<GLsizei>& counts, const QColor& color = {});
    /// The `count` vertex indices of `indices` from `first` on, in one call; `kRestartIndex` among them ends one strip
    /// and starts the next.
    void drawIndexed(GLenum mode, VertexBuffer& vertices, GlBuffer& indices, std::size_t first, std::size_t count,
                     const QColor& color = {});

    static constexpr GLuint kRestartIndex = 0xffffffff;

private:
    void use(VertexBuffer& vertices, const QColor& color);
    /// Of a bound program: the ranges in one call, or only the start of the first while readying.
    static void multiDrawArrays(GLenum mode, const std::vector<GLint>& firsts, const std::vector<GLsizei>& counts);
};
