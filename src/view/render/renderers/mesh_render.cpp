/*
 * Draws a mesh whole in still frames and through a smaller, coarse copy while the camera moves.
 * Changes of the mesh only set flags; the next frame's `prepare()` orders the triangles by
 * texture, restarts the coarse copy where needed and uploads it once it has arrived, and
 * `uploadWhole()` refills the full buffers. Textures come from a decoder, wait in a queue, and are
 * uploaded and shown in steps meant to keep ordinary frames from stalling. Both versions number
 * their vertices by "elements", which `vertexOf()` and `uvOf()` map back to the mesh, so `m_order`
 * must be current before either is called.
 */
#include "view/render/renderers/mesh_render.h"

#include "view/render/gl/gl_functions.h"
#include "view/render/renderers/texture_decoder.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <numeric>

MeshRender::MeshRender(MorvaneMesh::Ptr mesh) : AbstractCloudRender(*mesh), m_mesh(std::move(mesh)) {
    connect(m_mesh.get(), &MorvaneMesh::cloudModelChanged, this, &MeshRender::markChanged);
    connect(m_mesh.get(), &MorvaneMesh::texturesChanged, this, [this] {
        dropTextures();
        markChanged(MorvaneCloud::Everything);
    });
    // The coarse copy is started from the start, so that it is there by the time the mesh is first shown. The triangles
    // are ordered where first needed, by the copy or by a frame.
    countTrianglesPerTexture();
    m_orderStale = true;
    startCoarseCopy();
}

MeshRender::~MeshRender() = default;

Eigen::AlignedBox3d MeshRender::boundingBox() const {
    return m_mesh->size() > 0 ? boxInWorld(m_mesh->boundingBox(), origin()) : Eigen::AlignedBox3d();
}

void MeshRender::setTextureCompression(bool compress) {
    // The decoder is given this setting when it is made, so a change has to discard it along with
    // what it decoded.
    if (change(m_textureCompression, compress))
        dropTextures();
}

std::size_t MeshRender::movingTriangleCount() const {
    // A copy that has arrived but is not uploaded yet counts already, since the next frame will
    // draw it. Without any copy the mesh's own count is given.
    if (m_coarse.arrived)
        return m_coarse.arrived->triangles.size();
    return m_coarse.level ? m_coarse.level->triangleCount : m_mesh->triangleCount();
}

void MeshRender::markChanged(MorvaneCloud::ChangeTypes change) {
    // The two versions keep separate flags because they are refilled at different times: the whole
    // one may stay outdated through a long drag.
    m_dirty |= change;
    m_coarse.dirty |= change;
    // Labels move no vertex and no triangle, so the order and the pieces outlive a change of
    // labels alone.
    if (change != MorvaneCloud::Labels)
        m_orderStale = m_piecesStale = true;
    if (change & MorvaneCloud::Positions) {
        // What the coarse copy has taken of the mesh so far is stale.
        m_coarseCopy.drop();
        m_copyStale = true;
        Q_EMIT boundingBoxChanged();
    }
    Q_EMIT requestUpdate();
}

bool MeshRender::awaitsReadying() const {
    // True while a texture waits for its upload, or an uploaded one still waits for its moving
    // draw.
    return m_textureEnabled && (!m_arrived.empty() || m_movingUnready);
}

// Emptying `m_textures` makes the next `updateTextures()` see a size mismatch, whereupon it sizes
// all the arrays anew and makes a new decoder.
void MeshRender::dropTextures() {
    m_decoder.reset();
    m_textures.clear();
    m_coarseTextures.clear();
    m_arrived.clear();
    m_shown.clear();
    m_transparent.clear();
    m_movingUnready = false;
}

void MeshRender::updateTextures() {
    // These arrays run parallel to the mesh's textures and share their index, so they are resized
    // together.
    if (m_textures.size() != m_mesh->textures().size()) {
        dropTextures();
        m_textures.resize(m_mesh->textures().size());
        m_coarseTextures.resize(m_mesh->textures().size());
        m_shown.resize(m_mesh->textures().size());
        m_transparent.resize(m_mesh->textures().size());
    }
    if (!m_textureEnabled || m_textures.empty())
        return;
    if (!m_decoder) {
        m_decoder = std::make_unique<MeshRenderTextureDecoder>(
            *m_mesh, m_textureCompression && GlTexture::supportsCompression(), GlTexture::maximumSize());
        connect(m_decoder.get(), &MeshRenderTextureDecoder::decoded, this, &MeshRender::requestUpdate);
    }
    for (auto& result : m_decoder->takeResults()) {
        if (result.transparent)
            m_transparent[result.index] = true;
        else
            m_arrived.push_back(std::move(result));
    }
    if (ShaderPass::isReadying()) {
        // The driver makes its code for a texture in a still frame's draw, and for its smaller copy in the moving
        // frame's draw of the readying for moving frames after it: each in a turn of its own.
        if (!ShaderPass::isMovingFrame() && !m_movingUnready && !m_arrived.empty()) {
            uploadArrived();
            m_movingUnready = true;
        }
        return;
    }
    // The arrivals stay queued here, to be uploaded one at a time by later readying turns.
    if (ShaderPass::arrivalsWait())
        return;
    // A capture or a pick gets everything, the driver making its code now.
    while (!m_arrived.empty())
        uploadArrived();
    m_movingUnready = false;
    std::fill(m_shown.begin(), m_shown.end(), true);
}

// The queue must not be empty. Both sizes of the texture are uploaded together, and clearing
// `primed` has the next ordinary still frame prime the moving draw again, now with this texture.
void MeshRender::uploadArrived() {
    const MeshRenderTextureDecoder::Result result = std::move(m_arrived.front());
    m_arrived.pop_front();
    std::visit([&](const auto& pixels) { m_textures[result.index].upload(pixels); }, result.pixels);
    m_coarseTextures[result.index].uploadLinear(result.coarse);
    m_coarse.primed = false;
}

// An uploaded texture that is not marked as shown stays out of ordinary frames, but a readying
// must draw it to get it ready, and a frame for which arrivals do not wait draws it at once.
bool MeshRender::textureDrawn(std::size_t index) const {
    return m_shown[index] || ShaderPass::isReadying() || !ShaderPass::arrivalsWait();
}

GlTexture* MeshRender::uploadedTexture(std::size_t index, bool moving) {
    // A moving frame falls back on the full texture where the smaller one has not been uploaded.
    GlTexture& texture = moving && m_coarseTextures[index].exists() ? m_coarseTextures[index] : m_textures[index];
    return m_textureEnabled && texture.exists() && textureDrawn(index) ? &texture : nullptr;
}

std::pair<GlTexture*, float> MeshRender::drawnTexture(std::size_t index, bool moving) {
    // The weight matters only with a texture: an opaque one counts fully, a transparent one
    // borrows any uploaded opaque texture at weight 0. If none is uploaded yet, the triangles are
    // drawn untextured.
    if (!m_transparent[index])
        return {uploadedTexture(index, moving), 1.0f};
    // What the texture adds at no weight is nothing, whatever the texture: its triangles are drawn through the same
    // arithmetic as those of a transparent texture.
    for (std::size_t other = 0; other < m_textures.size(); ++other)
        if (GlTexture* texture = m_transparent[other] ? nullptr : uploadedTexture(other, moving))
            return {texture, 0.0f};
    return {nullptr, 1.0f};
}

void MeshRender::showReadiedTextures() {
    // A readying draw that writes no colours has the driver make all its code but the fragment stage's, which reads the
    // textures.
    GLint colours = GL_NONE;
    if (ShaderPass::isReadying())
        gl().glGetIntegerv(GL_DRAW_BUFFER, &colours);
    if (!ShaderPass::isReadying() || !ShaderPass::isMovingFrame() || colours == GL_NONE)
        return;
    m_movingUnready = false;
    // Uploaded textures stay hidden while others are queued. With three in the queue, a still and
    // a moving readying draw take place for each, and the third moving draw shows all three
    // together.
    if (!m_arrived.empty() || std::ranges::all_of(m_shown, [](bool shown) { return shown; }))
        return;
    std::fill(m_shown.begin(), m_shown.end(), true);
    Q_EMIT requestUpdate();
}

const PointXYZRGBL& MeshRender::vertexOf(std::size_t element) const {
    // With an order, three elements stand for each ordered triangle: element 7 is corner 1 of the
    // triangle at place 2. Without one, the element is the vertex index itself.
    return m_mesh->point(m_order.empty() ? element : m_mesh->triangle(m_order[element / 3])[element % 3]);
}

MorvaneMesh::Uv MeshRender::uvOf(std::size_t element) const {
    // Needs a filled order, so callers use it for textured meshes only.
    return m_mesh->uv(m_mesh->triangleUvIds(m_order[element / 3])[element % 3]);
}

void MeshRender::prepare() {
    // A changed number of textures is caught here even if no signal told of it, as the arrays
    // indexed by texture would no longer match.
    if (m_mesh->textures().size() != m_trianglesPerTexture.size()) {
        m_dirty = m_coarse.dirty = MorvaneCloud::Everything;
        m_orderStale = m_copyStale = true;
    }
    // The order comes first, because the copy takes its size from the counts per texture and
    // `uploadCoarse()` reads vertices through `m_order`.
    if (std::exchange(m_orderStale, false))
        orderTriangles();
    if (std::exchange(m_copyStale, false))
        startCoarseCopy();
    uploadCoarse();
}

double MeshRender::largestFaceArea() const {
    if (m_mesh->size() == 0)
        return 0;
    const Eigen::Vector3d sides = m_mesh->boundingBox().sizes().cast<double>();
    // A box of 10 by 4 by 2 has faces of 40, 8 and 20, so the result is 40.
    return std::max({sides.x() * sides.y(), sides.y() * sides.z(), sides.z() * sides.x()});
}

namespace {

double areaOf(const Eigen::Matrix3f& corners) {
    return 0.5 * double((corners.col(1) - corners.col(0)).cross(corners.col(2) - corners.col(0)).norm());
}

} // namespace

// Counts the leading triangles whose summed area stays within the limit. With a limit of 10 and
// areas 4, 5 and 3, the third brings the sum to 12 and the result is 2. A first triangle that is
// too large by itself still counts, so only an empty list gives 0.
std::size_t MeshRender::coveredBy(std::size_t count, const std::function<Eigen::Matrix3f(std::size_t)>& corners) const {
    const double most = kPieceCoverage * largestFaceArea();
    double covered = 0;
    for (std::size_t triangle = 0; triangle < count; ++triangle)
        if ((covered += areaOf(corners(triangle))) > most)
            return std::max<std::size_t>(triangle, 1);
    return count;
}

// Returns where each piece starts, followed by the total count, so piece `i` runs from entry `i`
// up to entry `i + 1`. An empty mesh gives {0, 0}, which lets callers read entry 1 without a
// check. The positions are in the drawing order, hence the ordering first.
const std::vector<std::size_t>& MeshRender::pieceStarts() {
    if (std::exchange(m_orderStale, false))
        orderTriangles();
    if (!std::exchange(m_piecesStale, false))
        return m_pieceStarts;
    const MorvaneMesh& mesh = *m_mesh;
    const bool textured = mesh.hasTextures();
    const std::size_t count = textured ? m_order.size() : mesh.triangleCount();
    // The areas are measured on all cores: this runs on the window's thread when the mesh is first drawn.
    std::vector<float> areas(count);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count), [&](const tbb::blocked_range<std::size_t>& range) {
        for (std::size_t at = range.begin(); at != range.end(); ++at) {
            const MorvaneMesh::Triangle& triangle = mesh.triangle(textured ? std::size_t(m_order[at]) : at);
            Eigen::Matrix3f corners;
            for (int corner = 0; corner < 3; ++corner)
                corners.col(corner) = mesh.point(triangle[corner]).position();
            areas[at] = float(areaOf(corners));
        }
    });
    const double most = kPieceCoverage * largestFaceArea();
    m_pieceStarts = {0};
    m_cutForCoverage = false;
    double covered = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const double area = areas[at];
        const bool full = at - m_pieceStarts.back() >= kPieceTriangles;
        // A piece ends before the triangle that would exceed either limit. With an area limit of
        // 10 and areas 6, 3 and 4, the starts are {0, 2, 3}. Requiring at least one triangle
        // prevents empty pieces, so a triangle larger than the limit gets a piece of its own.
        if (at > m_pieceStarts.back() && (full || covered + area > most)) {
            // Remembers that area, not number, forced a cut: `pieceCount()` then keeps the pieces
            // even for a mesh with few triangles.
            m_cutForCoverage |= !full;
            m_pieceStarts.push_back(at);
            covered = 0;
        }
        covered += area;
    }
    m_pieceStarts.push_back(count);
    return m_pieceStarts;
}

void MeshRender::orderTriangles() {
    // Putting each texture's triangles in one run lets `drawFaces()` bind a texture once per run.
    // Without textures the order stays empty, and the mesh's own indices are used.
    m_order.clear();
    for (const MorvaneMesh::Texture& texture : m_mesh->textures())
        m_order.insert(m_order.end(), texture.triangles.begin(), texture.triangles.end());
    countTrianglesPerTexture();
}

void MeshRender::countTrianglesPerTexture() {
    m_trianglesPerTexture.clear();
    for (const MorvaneMesh::Texture& texture : m_mesh->textures())
        m_trianglesPerTexture.push_back(texture.triangles.size());
}

// Relies on the counts alone, not on `m_order`, so the constructor can size the coarse copy before
// the triangles are ordered.
std::size_t MeshRender::orderedTriangleCount() const {
    if (!m_mesh->hasTextures())
        return m_mesh->triangleCount();
    return std::accumulate(m_trianglesPerTexture.begin(), m_trianglesPerTexture.end(), std::size_t{0});
}

void MeshRender::uploadWhole() {
    const MorvaneCloud::ChangeTypes dirty = std::exchange(m_dirty, {});
    if (!dirty)
        return;
    const MorvaneMesh& mesh = *m_mesh;
    Level& level = m_whole;
    const auto vertex = [&](std::size_t at) -> const PointXYZRGBL& { return vertexOf(at); };
    const bool textured = mesh.hasTextures();
    const std::size_t count = textured ? 3 * m_order.size() : mesh.size();
    // The selection is refilled on any change, because a new order or size moves its elements too.
    // For labels alone it is all that needs refilling.
    level.selection.gather(count, [&](std::size_t at) { return std::uint8_t{vertex(at).isSelected()}; });
    if (dirty == MorvaneCloud::Labels)
        return;
    level.positions.gather(count, [&](std::size_t at) { return vertex(at).position(); });
    level.colors.gather(count, [&](std::size_t at) { return RgbColor::fromQRgb(vertex(at).color); });
    level.trianglesPerTexture = m_trianglesPerTexture;
    // A vertex may have another texture coordinate in each of its triangles, so textured corners
    // are not shared: 100 triangles make 300 elements, drawn without indices. Destroying the
    // buffer that is not used matters, since `drawFaces()` and `draw()` choose by which buffers
    // exist.
    if (textured) {
        level.triangleCount = m_order.size();
        level.uvs.gather(count, [&](std::size_t at) { return uvOf(at); });
        level.indices.destroy();
    } else {
        level.triangleCount = mesh.triangleCount();
        level.indices.upload(mesh.triangles());
        level.uvs.destroy();
    }
}

void MeshRender::startCoarseCopy() {
    // The old coarse version goes at once, together with a result not yet uploaded. Until the new
    // one arrives, moving frames draw the first piece of the whole mesh.
    m_coarse = Coarse();
    m_coarseCopy.drop();
    const MorvaneMesh& mesh = *m_mesh;
    // A mesh this small gets no coarse copy.
    if (orderedTriangleCount() <= kCoarseAbove)
        return;
    // The arrays fill a part at a time at later turns, in room that the background makes.
    const std::size_t triangles = orderedTriangleCount();
    CoarseMeshCopy::Room room;
    room.elements = mesh.hasTextures() ? 3 * triangles : mesh.size();
    room.triangles = triangles;
    if (mesh.hasTextures()) {
        room.uvs = true;
        room.trianglesPerTexture = m_trianglesPerTexture;
    }
    const std::size_t parts = CoarseMeshCopy::partsFor(std::max(room.elements, triangles));
    m_coarseCopy.start(
        std::move(room), parts,
        [this](CoarseMeshSource& into, std::size_t part, std::size_t of) { copyCoarsePart(into, part, of); },
        kCoarseTriangles,
        [this](CoarseMesh coarse) {
            m_coarse.arrived = std::move(coarse);
            // A hidden mesh takes it when next drawn; a frame asked for now would only draw the rest anew.
            if (isVisible())
                Q_EMIT requestUpdate();
        });
}

void MeshRender::copyCoarsePart(CoarseMeshSource& source, std::size_t part, std::size_t parts) {
    // A part can be copied before any frame has been drawn since the last change, so the order may
    // have to be made here.
    if (std::exchange(m_orderStale, false))
        orderTriangles();
    const MorvaneMesh& mesh = *m_mesh;
    // The room was made for the mesh as it was when the copy started; a change of its shape drops the copy.
    const bool textured = mesh.hasTextures();
    if (source.positions.size() != (textured ? 3 * m_order.size() : mesh.size()) ||
        source.triangles.size() != (textured ? m_order.size() : mesh.triangleCount()))
        return;
    if (!textured) {
        fillSliceOf(source.positions, part, parts, [&](std::size_t at) { return mesh.point(at).position(); });
        const auto [first, last] = CoarseMeshCopy::sliceOf(source.triangles.size(), part, parts);
        const auto triangles = mesh.triangles().begin();
        std::copy(triangles + std::ptrdiff_t(first), triangles + std::ptrdiff_t(last),
                  source.triangles.begin() + std::ptrdiff_t(first));
        return;
    }
    // An element for each corner of the ordered triangles, as the whole version's buffers hold them, a slice of whole
    // triangles at a time.
    const auto [first, last] = CoarseMeshCopy::sliceOf(source.triangles.size(), part, parts);
    // Each part writes only the elements of its own triangles: the triangle at place 5 fills
    // elements 15, 16 and 17.
    for (std::size_t at = first; at < last; ++at) {
        const auto triangle = std::size_t(m_order[at]);
        const MorvaneMesh::Triangle& corners = mesh.triangle(triangle);
        const MorvaneMesh::Triangle& uvIds = mesh.triangleUvIds(triangle);
        const auto element = std::uint32_t(3 * at);
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            source.positions[element + corner] = mesh.point(corners[corner]).position();
            const MorvaneMesh::Uv& uv = mesh.uv(uvIds[corner]);
            source.uvs[element + corner] = Eigen::Vector2f(uv.u, uv.v);
        }
        source.triangles[at] = {element, element + 1, element + 2};
    }
}

void MeshRender::uploadCoarse() {
    Coarse& coarse = m_coarse;
    if (coarse.arrived) {
        // Emptying the optional ensures that the result is uploaded once.
        CoarseMesh arrived = *std::exchange(coarse.arrived, std::nullopt);
        // For each coarse vertex, this holds the element of the whole version that it stands for.
        // New colours or selections can thus be taken from the mesh without making the copy again.
        coarse.elements = std::move(arrived.elements);
        // Limits the area that a moving frame fills, as the pieces do for still frames.
        coarse.drawnTriangles = coveredBy(arrived.triangles.size(), [&](std::size_t triangle) {
            Eigen::Matrix3f corners;
            for (int corner = 0; corner < 3; ++corner)
                corners.col(corner) = vertexOf(coarse.elements[arrived.triangles[triangle][corner]]).position();
            return corners;
        });
        coarse.level = std::make_unique<Level>();
        coarse.level->triangleCount = arrived.triangles.size();
        coarse.level->trianglesPerTexture = std::move(arrived.trianglesPerTexture);
        coarse.level->indices.upload(arrived.triangles);
        // The new level has only its indices so far; marking everything as changed fills its other
        // buffers below.
        coarse.dirty = MorvaneCloud::Everything;
        coarse.primed = false;
    }
    if (!coarse.dirty || !coarse.level)
        return;
    Level& level = *coarse.level;
    const std::size_t count = coarse.elements.size();
    const auto vertex = [&](std::size_t at) -> const PointXYZRGBL& { return vertexOf(coarse.elements[at]); };
    level.selection.gather(count, [&](std::size_t at) { return std::uint8_t{vertex(at).isSelected()}; });
    if (std::exchange(coarse.dirty, {}) == MorvaneCloud::Labels)
        return;
    level.positions.gather(count, [&](std::size_t at) { return vertex(at).position(); });
    level.colors.gather(count, [&](std::size_t at) { return RgbColor::fromQRgb(vertex(at).color); });
    if (m_order.empty())
        level.uvs.destroy();
    else
        level.uvs.gather(count, [&](std::size_t at) { return uvOf(coarse.elements[at]); });
}

void MeshRender::render(const QvRenderAreaCamera& camera) {
    prepare();
    updateTextures();
    const bool moving = ShaderPass::isMovingFrame();
    // The whole buffers are left outdated here, so a drag does not pay for their upload; the next
    // still frame makes up for it.
    if (moving && m_coarse.level) {
        draw(camera, *m_coarse.level, true, 0, m_coarse.drawnTriangles);
        m_coarse.primed = true;
        showReadiedTextures();
        return;
    }
    uploadWhole();
    // Without its coarse copy, a moving frame draws a large mesh's first piece only, as if it were still drawn in
    // pieces.
    draw(camera, m_whole, moving, 0,
         moving ? std::min(pieceStarts()[1], m_whole.triangleCount) : m_whole.triangleCount);
    primeMovingFrames(camera);
    showReadiedTextures();
}

std::size_t MeshRender::pieceCount() {
    const std::vector<std::size_t>& starts = pieceStarts();
    // Wireframe modes are drawn in one go, and so is a small mesh, unless large triangles forced a
    // cut.
    if (m_wireframeMode != WireframeMode::Solid || (starts.back() <= kOnePieceTriangles && !m_cutForCoverage))
        return 1;
    return starts.size() - 1;
}

// `piece` must be below `pieceCount()`. Each call may be the first since a change, so it brings
// all buffers up to date itself; the flags make this cheap for the pieces that follow.
void MeshRender::renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) {
    prepare();
    updateTextures();
    uploadWhole();
    const std::size_t pieces = pieceCount();
    const std::vector<std::size_t>& starts = pieceStarts();
    // When all counts as one piece, the starts may still hold several entries and are ignored,
    // else part of the mesh would be left out.
    const std::size_t first = pieces == 1 ? 0 : std::min(starts[piece], m_whole.triangleCount);
    const std::size_t last = pieces == 1 ? m_whole.triangleCount : std::min(starts[piece + 1], m_whole.triangleCount);
    draw(camera, m_whole, false, first, last);
    primeMovingFrames(camera);
}

void MeshRender::primeMovingFrames(const QvRenderAreaCamera& camera) {
    // A readying draws as moving frames do at a step of its own.
    if (!m_coarse.level || ShaderPass::isReadying() || std::exchange(m_coarse.primed, true))
        return;
    // A driver that builds its shaders for the textures that they read (a software renderer does) would otherwise
    // build those of the coarse textures in the first frame of a drag. The same draw, cut away whole by the scissor,
    // has it build them now.
    GLint box[4] = {};
    gl().glGetIntegerv(GL_SCISSOR_BOX, box);
    {
        const ScopedCapability scissor(GL_SCISSOR_TEST);
        gl().glScissor(0, 0, 0, 0);
        // Goes through all the triangles rather than only `drawnTriangles`, so that the runs of
        // the later textures are reached as well.
        draw(camera, *m_coarse.level, true, 0, m_coarse.level->triangleCount);
    }
    gl().glScissor(box[0], box[1], box[2], box[3]);
}

void MeshRender::draw(const QvRenderAreaCamera& camera, Level& level, bool moving, std::size_t first,
                      std::size_t last) {
    ShaderPass pass("mesh", camera, {origin(), true, modelMatrix()});
    pass.attach(Attribute::Position, level.positions);
    pass.attach(Attribute::Color, level.colors);
    pass.attach(Attribute::Selected, level.selection);
    if (level.uvs.exists())
        pass.attach(Attribute::Uv, level.uvs);
    setColorUniforms(pass, m_heightmapEnabled ? HeightmapType::Height : HeightmapType::None);
    // The faces are handed over as a callback, which leaves it to the pass when to draw them for
    // the wireframe mode.
    pass.drawSurface(m_wireframeMode, shadingEnabled(), [&] { drawFaces(pass, level, moving, first, last); });
}

void MeshRender::drawFaces(ShaderPass& pass, Level& level, bool moving, std::size_t first, std::size_t last) {
    constexpr int kImageUnit = 1;
    pass.set("image", kImageUnit);
    // Cuts a texture's run down to the requested range. With runs of 100 and 50 triangles and a
    // range from 80 to 120, the first texture draws 80 to 100 and the second 100 to 120.
    const auto drawRange = [&](std::size_t from, std::size_t to) {
        from = std::max(from, first);
        to = std::min(to, last);
        if (from >= to)
            return;
        if (level.indices.exists())
            pass.drawTriangles(level.indices, from, to - from);
        else
            pass.drawArrays(GL_TRIANGLES, 3 * from, 3 * (to - from));
    };
    if (level.trianglesPerTexture.empty()) {
        pass.set("texture_enabled", false);
        drawRange(0, level.triangleCount);
        return;
    }
    // `start` grows by the finished run before `index` moves on. The loop needs one count for each
    // entry of `m_textures`, which holds because `prepare()` and `updateTextures()` have matched
    // both to the mesh.
    for (std::size_t index = 0, start = 0; index < m_textures.size(); start += level.trianglesPerTexture[index++]) {
        const auto [texture, weight] = drawnTexture(index, moving);
        pass.set("texture_enabled", texture != nullptr);
        pass.set("texture_weight", weight);
        if (texture)
            texture->bind(kImageUnit);
        drawRange(start, start + level.trianglesPerTexture[index]);
    }
}
