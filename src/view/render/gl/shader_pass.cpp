/*
 * Sets up and issues draws with programs that are built on demand. A pass gathers uniform values
 * and switch bits without touching a program. Its first draw, and each draw after a switch has
 * changed, fetches the program for that combination from the current context and replays the
 * gathered uniforms into it. Buffers, sizes and textures go straight to OpenGL, so a context must
 * be current from construction to destruction. The frame settings and the vertex counter are
 * shared by all passes without a lock.
 */
#include "view/render/gl/shader_pass.h"

#include "core/log.h"
#include "view/camera/clip_box.h"
#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"

#include <QFile>
#include <QOpenGLContext>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

struct AttributeFormat {
    const char* name;
    GLint components;
    GLenum type;
    bool normalised;
};

/// In the order of `Attribute`, whose values are the locations.
constexpr std::array<AttributeFormat, 6> kAttributes{{{"vertexPosition", 3, GL_FLOAT, false},
                                                      {"vertexColor", 3, GL_UNSIGNED_BYTE, true},
                                                      {"vertexNormal", 3, GL_FLOAT, false},
                                                      {"vertexUv", 2, GL_FLOAT, false},
                                                      {"vertexSelected", 1, GL_UNSIGNED_BYTE, false},
                                                      {"vertexValue", 1, GL_FLOAT, false}}};

float devicePixelRatio = 1;
bool movingFrame = false;
bool readying = false;
bool readyingColours = true;
bool arrivalsWaiting = false;
std::uint64_t drawnVertexCount = 0;
/// Of each draw while readying: whole points, lines, triangles and quads.
constexpr std::size_t kReadyingVertices = 12;

QByteArray shaderSource(const QStringList& files) {
    // GLSL wants the version line ahead of all else, so it is written once here and the files
    // follow in the order given.
    QByteArray source = "#version 130\n";
    for (const QString& name : files)
        if (QFile file(":/shaders/" + name); file.open(QIODevice::ReadOnly))
            source += file.readAll();
    return source;
}

QByteArray fragmentSource(const QString& name) {
    return shaderSource({"common.glsl", name + ".frag"});
}

QByteArray switchDeclaration(const QString& name) {
    return "uniform bool " + name.toLatin1() + ";";
}

/// The `uniform bool` declarations of a program's fragment stage, in their order; at most 32.
const QStringList& switchesOf(const QString& program) {
    // Passes keep a reference to the list they get from here. Entries of a map stay where they are
    // when others are added, so those references hold.
    static std::map<QString, QStringList> known;
    const auto found = known.find(program);
    if (found != known.end())
        return found->second;
    QStringList names;
    // This must match the same spelling that `switchDeclaration` writes, with single spaces and at
    // the start of a line, because `fragmentSource` replaces the declaration by its exact text.
    static const QRegularExpression declaration(R"(^uniform bool (\w+);)", QRegularExpression::MultilineOption);
    for (auto match = declaration.globalMatch(QString::fromLatin1(fragmentSource(program))); match.hasNext();)
        names.append(match.next().captured(1));
    // Each switch takes one bit of a 32-bit mask. Those past the limit stay ordinary uniforms,
    // since `set` finds no bit for them and keeps them as such.
    if (names.size() > 32)
        names.erase(names.begin() + 32, names.end());
    return known.emplace(program, std::move(names)).first->second;
}

/// The fragment stage with each switch made a constant of its value.
QByteArray fragmentSource(const QString& program, std::uint32_t switches) {
    QByteArray source = fragmentSource(program);
    const QStringList& names = switchesOf(program);
    // Bit 0 is the first switch declared. With switches 5, binary 101, the first and third become
    // true and the second false.
    for (int bit = 0; bit < names.size(); ++bit) {
        const bool on = (switches >> bit) & 1u;
        source.replace(switchDeclaration(names[bit]),
                       "const bool " + names[bit].toLatin1() + (on ? " = true;" : " = false;"));
    }
    return source;
}

/// Programs are children of their context, under their names and switches.
QOpenGLShaderProgram& programNamed(const QString& name, std::uint32_t switches) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    const QString key = name + '#' + QString::number(switches);
    if (auto* known = context->findChild<QOpenGLShaderProgram*>(key, Qt::FindDirectChildrenOnly))
        return *known;

    // It becomes a child of the context even when it fails to link, so later draws find it under
    // its key, such as "primitives#5", and neither build nor log it again.
    auto* program = new QOpenGLShaderProgram(context);
    program->setObjectName(key);
    // Locations take effect only at linking, so they are bound before it.
    for (int location = 0; location < std::ssize(kAttributes); ++location)
        program->bindAttributeLocation(kAttributes[location].name, location);
    const bool linked = program->addShaderFromSourceCode(QOpenGLShader::Vertex, shaderSource({"object.vert"})) &&
                        program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource(name, switches)) &&
                        program->link();
    if (linked)
        ++glStatistics().linkedPrograms;
    else
        logWarning().noquote() << "failed shader link" << name << program->log();
    return *program;
}

} // namespace

// No program is bound yet, so these calls only store values and bits. The matrices are taken
// relative to the placement's origin because the vertices are offsets from it. A switch that is
// not set counts as off.
ShaderPass::ShaderPass(const QString& program, const QvRenderAreaCamera& camera, const Placement& placement)
    : m_name(program), m_switchNames(switchesOf(program)) {
    set("modelViewProjection", toQMatrix(camera.modelViewProjection(placement.origin) * placement.model));
    set("modelView", toQMatrix(camera.modelView(placement.origin) * placement.model));
    set("model", toQMatrix(placement.model));
    set("bounding_box_enabled", placement.clipped && camera.clipBox().isClipping());
    set("bounding_box_T", toQMatrix(camera.clipBoxMatrix(placement.origin) * placement.model));
    setPointSize(1);
    setLineWidth(1);
}

// All attribute arrays are disabled, attached or not, so that a later draw does not read from a
// buffer of this pass. The sizes go back to 1 device pixel, without the pixel ratio.
ShaderPass::~ShaderPass() {
    auto& functions = gl();
    for (GLuint location = 0; location < kAttributes.size(); ++location)
        functions.glDisableVertexAttribArray(location);
    functions.glBindBuffer(GL_ARRAY_BUFFER, 0);
    functions.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    functions.glActiveTexture(GL_TEXTURE0);
    functions.glPointSize(1);
    functions.glLineWidth(1);
    if (m_program)
        m_program->release();
}

// A switch only changes its bit here, and the next draw picks the program. For the third switch
// the mask is 4: switches 1 become 5 when it is turned on and 1 again when it is turned off.
void ShaderPass::set(const char* uniform, bool value) {
    const qsizetype bit = m_switchNames.indexOf(QLatin1String(uniform));
    if (bit < 0) {
        keep(uniform,
             [value](QOpenGLShaderProgram& program, const char* name) { program.setUniformValue(name, GLint{value}); });
        return;
    }
    const std::uint32_t mask = 1u << bit;
    m_switches = value ? m_switches | mask : m_switches & ~mask;
}

// The name is copied, and a repeated one replaces the stored value. A value set between draws also
// goes to the bound program at once. Qt writes it to whichever program is in use, so another pass
// must not bind its own in between.
void ShaderPass::keep(const char* uniform, Setter setter) {
    auto found = std::ranges::find_if(m_uniforms, [uniform](const auto& entry) { return entry.first == uniform; });
    if (found == m_uniforms.end())
        found = m_uniforms.emplace(m_uniforms.end(), uniform, std::move(setter));
    else
        found->second = std::move(setter);
    if (m_program && m_program->isLinked())
        found->second(*m_program, uniform);
}

bool ShaderPass::prepareDraw() {
    if (!m_program || m_boundSwitches != m_switches) {
        m_program = &programNamed(m_name, m_switches);
        // Remembered before the check for success, so that further draws with the same switches
        // return false at the end without another lookup.
        m_boundSwitches = m_switches;
        if (!m_program->isLinked())
            return false;
        m_program->bind();
        // Passes share the programs of a context, so this one may still hold values from an
        // earlier pass. Every stored uniform is therefore sent, not just the latest.
        for (const auto& [name, setter] : m_uniforms)
            setter(*m_program, name.constData());
    }
    return m_program->isLinked();
}

// The uniform holds the unit's number, not the texture. It is replayed when the program changes,
// while the texture stays bound to the unit.
void ShaderPass::setTexture(const char* sampler, int unit, GlTexture& texture) {
    set(sampler, unit);
    texture.bind(unit);
}

void ShaderPass::attach(Attribute attribute, GlBuffer& buffer, int stride, std::size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    const AttributeFormat& format = kAttributes[location];
    // The pointer call records the buffer bound at that moment and reads its last argument as a
    // byte offset into it. Binding must come first, and each attribute may have its own buffer.
    buffer.bind(GL_ARRAY_BUFFER);
    gl().glEnableVertexAttribArray(location);
    gl().glVertexAttribPointer(location, format.components, format.type, format.normalised, stride,
                               reinterpret_cast<const void*>(offset));
}

// Never below one device pixel: at a ratio of 2 a size of 3 gives 6, while 0.25 gives 1.
void ShaderPass::setPointSize(float size) {
    gl().glPointSize(std::max(size * devicePixelRatio, 1.0f));
}

void ShaderPass::setLineWidth(float width) {
    gl().glLineWidth(std::max(width * devicePixelRatio, 1.0f));
}

void ShaderPass::drawArrays(GLenum mode, std::size_t first, std::size_t count) {
    if (count > 0 && prepareDraw())
        gl().glDrawArrays(mode, static_cast<GLint>(first), static_cast<GLsizei>(drawnCount(count)));
}

void ShaderPass::drawTriangles(GlBuffer& indices, std::size_t first, std::size_t count) {
    indices.bind(GL_ELEMENT_ARRAY_BUFFER);
    // Both `first` and `count` are in triangles: `first` 10 starts at index 30, which is byte 120.
    if (count > 0 && prepareDraw())
        gl().glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawnCount(3 * count)), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(3 * first * sizeof(GLuint)));
}

// With a grid, `drawFaces` runs twice, so it must be repeatable. It must also leave "grid" and
// "shading_enabled" alone, as they are set before each run.
void ShaderPass::drawSurface(WireframeMode mode, bool shaded, const std::function<void()>& drawFaces) {
    const bool grid = mode == WireframeMode::SolidWithGrid;
    if (mode != WireframeMode::WireOnly) {
        // The faces are pushed slightly back in depth, so that the grid drawn over the same
        // triangles is not hidden by them.
        const ScopedCapability behindGrid(GL_POLYGON_OFFSET_FILL, grid);
        gl().glPolygonOffset(1, 1);
        set("grid", false);
        set("shading_enabled", shaded);
        drawFaces();
    }
    if (mode != WireframeMode::Solid) {
        set("grid", grid);
        set("shading_enabled", false);
        gl().glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        drawFaces();
        // The polygon mode belongs to the context and would turn later faces into wires.
        gl().glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    }
}

void ShaderPass::setDevicePixelRatio(double ratio) {
    devicePixelRatio = static_cast<float>(ratio);
}

void ShaderPass::setMovingFrame(bool moving) {
    movingFrame = moving;
}

bool ShaderPass::isMovingFrame() {
    return movingFrame;
}

void ShaderPass::setReadying(bool value) {
    readying = value;
}

bool ShaderPass::isReadying() {
    return readying;
}

void ShaderPass::setReadyingWritesColours(bool writes) {
    readyingColours = writes;
}

bool ShaderPass::readyingWritesColours() {
    return readyingColours;
}

void ShaderPass::setArrivalsWait(bool wait) {
    arrivalsWaiting = wait;
}

bool ShaderPass::arrivalsWait() {
    return arrivalsWaiting;
}

std::uint64_t ShaderPass::drawnVertices() {
    return drawnVertexCount;
}

// Twelve divides by 1, 2, 3 and 4. While readying, 30000 vertices become 12 and 6 stay 6.
std::size_t ShaderPass::drawnCount(std::size_t count) {
    const std::size_t drawn = readying ? std::min(count, kReadyingVertices) : count;
    drawnVertexCount += drawn;
    return drawn;
}

// Three vertices and a call, then two more and a call, give firsts 0 and 3 and counts 3 and 2. The
// first must be pushed before the count, which is measured from it.
void Polylines::endLine() {
    firsts.push_back(firsts.empty() ? 0 : firsts.back() + counts.back());
    counts.push_back(static_cast<GLsizei>(vertices.size()) - firsts.back());
}

// Destroying the buffer is what marks the vertices as not yet sent. The size is stored apart
// because `upload` empties the vector.
void VertexBuffer::assign(Polylines lines) {
    m_lines = std::move(lines);
    m_size = static_cast<int>(m_lines.vertices.size());
    m_buffer.destroy();
}

// Handing the vertices over frees their memory here, while the firsts and counts stay for
// `drawPolylines`.
void VertexBuffer::upload() {
    if (!m_buffer.exists())
        m_buffer.upload(std::exchange(m_lines.vertices, {}));
}

PrimitivePass::PrimitivePass(const QvRenderAreaCamera& camera, const Placement& placement)
    : ShaderPass("primitives", camera, placement) {
    set("circle_enabled", false);
    setShaded(false);
}

void PrimitivePass::draw(GLenum mode, VertexBuffer& vertices, const QColor& color) {
    draw(mode, vertices, {0, vertices.size()}, color);
}

void PrimitivePass::draw(GLenum mode, VertexBuffer& vertices, RenderUtility::VertexRange range, const QColor& color) {
    // An invalid colour has alpha 255 in Qt, so vertex colours are drawn without blending.
    const ScopedCapability blending(GL_BLEND, color.alpha() < 255);
    use(vertices, color);
    drawArrays(mode, range.first, range.count);
}

void PrimitivePass::drawDots(VertexBuffer& vertices, RenderUtility::VertexRange range, float diameter,
                             const QColor& color) {
    setPointSize(diameter);
    set("circle_enabled", true);
    draw(GL_POINTS, vertices, range, color);
    set("circle_enabled", false);
    setPointSize(1);
}

void PrimitivePass::drawPolylines(VertexBuffer& vertices, const QColor& color) {
    const ScopedCapability blending(GL_BLEND, color.alpha() < 255);
    use(vertices, color);
    const Polylines& lines = vertices.m_lines;
    if (vertices.size() > 0 && prepareDraw())
        multiDrawArrays(GL_LINE_STRIP, lines.firsts, lines.counts);
}

// The number of ranges is taken from `counts`, so `firsts` needs at least as many entries.
void PrimitivePass::drawRanges(GLenum mode, VertexBuffer& vertices, const std::vector<GLint>& firsts,
                               const std::vector<GLsizei>& counts, const QColor& color) {
    const ScopedCapability blending(GL_BLEND, color.alpha() < 255);
    use(vertices, color);
    if (vertices.size() > 0 && !counts.empty() && prepareDraw())
        multiDrawArrays(mode, firsts, counts);
}

void PrimitivePass::drawIndexed(GLenum mode, VertexBuffer& vertices, GlBuffer& indices, std::size_t first,
                                std::size_t count, const QColor& color) {
    if (vertices.size() == 0 || count == 0)
        return;
    const ScopedCapability blending(GL_BLEND, color.alpha() < 255);
    // On for this draw only, so that other indexed draws give the restart index no special
    // meaning.
    const ScopedCapability restart(GL_PRIMITIVE_RESTART);
    use(vertices, color);
    indices.bind(GL_ELEMENT_ARRAY_BUFFER);
    if (!prepareDraw())
        return;
    gl().glPrimitiveRestartIndex(kRestartIndex);
    // Here `first` counts single indices, not triangles: 10 starts at byte 40. Restart indices are
    // part of `count`.
    gl().glDrawElements(mode, static_cast<GLsizei>(drawnCount(count)), GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(first * sizeof(GLuint)));
}

void PrimitivePass::multiDrawArrays(GLenum mode, const std::vector<GLint>& firsts, const std::vector<GLsizei>& counts) {
    // With counts 500 and 40, readying draws 12 vertices of the first range; otherwise both are
    // drawn and 540 are counted.
    if (readying && !counts.empty()) {
        const auto count = static_cast<GLsizei>(drawnCount(static_cast<std::size_t>(counts.front())));
        gl().glMultiDrawArrays(mode, firsts.data(), &count, 1);
        return;
    }
    for (const GLsizei count : counts)
        drawnVertexCount += static_cast<std::uint64_t>(count);
    gl().glMultiDrawArrays(mode, firsts.data(), counts.data(), static_cast<GLsizei>(counts.size()));
}

void PrimitivePass::use(VertexBuffer& vertices, const QColor& color) {
    using RenderUtility::ColoredVertex;
    // The upload comes first because the attributes point into the buffer. Position and colour are
    // interleaved, with the position at the start of each vertex.
    vertices.upload();
    attach(Attribute::Position, vertices.m_buffer, sizeof(ColoredVertex));
    attach(Attribute::Color, vertices.m_buffer, sizeof(ColoredVertex), offsetof(ColoredVertex, color));
    set("constant_color_enabled", color.isValid());
    set("constant_color", color);
}
