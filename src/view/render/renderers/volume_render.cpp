/*
 * Draws a volume as its surfaces before and after, with a heatmap of their differences, an outline
 * and a name on top. A change of a mesh runs `rebuild`, which drops the buffers and starts a
 * coarse copy; the whole buffers are made by `prepareBuffers` or else by the first draw. A
 * finished copy waits in its surface until a draw uploads it, and moving frames use it from then
 * on. All these buffers hold triangle corners rather than shared vertices, so that a corner's
 * number finds its difference too.
 */
#include "view/render/renderers/volume_render.h"

#include "core/color/scale.h"
#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/render/renderers/mesh_render.h"
#include "view/widgets/look/painter_wrapper.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <algorithm>

namespace {

/// The upright edges and the two rims, with the rims and the upper end of each edge raised by `lift`.
void addOutline(Polylines& lines, const MorvaneVolume& volume, float lift) {
    const QVector3D up(0, 0, lift);
    const auto before = [&](const auto& pair) {
        return offsetToQVector(volume.meshBefore->point(pair.first).position());
    };
    const auto after = [&](const auto& pair) {
        return offsetToQVector(volume.meshAfter->point(pair.second).position());
    };
    for (const auto& pair : volume.cornerPairs()) {
        // Only the higher end is raised, so that a lifted edge still starts at the lower surface:
        // ends at 2 and 5 with a lift of 3 give an edge from 2 to 8. At equal heights the end on
        // the later surface is raised.
        const bool beforeIsHigher = before(pair).z() > after(pair).z();
        lines.vertices.emplace_back(beforeIsHigher ? before(pair) + up : before(pair));
        lines.vertices.emplace_back(beforeIsHigher ? after(pair) : after(pair) + up);
        lines.endLine();
    }

    const MorvaneVolume::VertexPairs& rim = volume.boundaryPairs();
    const auto addRim = [&](const auto& vertexOf) {
        // Runs one step past the end and wraps round to close the rim: 4 pairs give 0, 1, 2, 3, 0.
        // The test for an empty rim comes first, as the remainder by 0 is undefined.
        for (std::size_t index = 0; !rim.empty() && index <= rim.size(); ++index)
            lines.vertices.emplace_back(vertexOf(rim[index % rim.size()]) + up);
        lines.endLine();
    };
    addRim(before);
    addRim(after);
}

} // namespace

VolumeRender::VolumeRender(MorvaneVolume::Ptr volume, VolumeHeatmapModel* heatmapModel)
    : m_volume(std::move(volume)), m_surfaces{{{m_volume->meshBefore}, {m_volume->meshAfter}}} {
    // The volume's own signals need no new buffers; only a change of one of the two meshes does.
    connect(m_volume.get(), &MorvaneVolume::volumesRenderChanged, this, &VolumeRender::announceVisibility);
    connect(m_volume.get(), &MorvaneVolume::volumesModelChanged, this, &VolumeRender::requestUpdate);
    for (const Surface& surface : m_surfaces)
        connect(surface.mesh.get(), &MorvaneMesh::cloudModelChanged, this, &VolumeRender::rebuild);
    setHeatmapModel(heatmapModel);
    rebuild();
}

void VolumeRender::setHeatmapModel(VolumeHeatmapModel* model) {
    if (m_heatmapModel == model)
        return;
    // Cuts every connection from the old model to this object, whose later changes would otherwise
    // drop the scales made for the new one.
    if (m_heatmapModel)
        m_heatmapModel->disconnect(this);
    if (model) {
        connect(model, &VolumeHeatmapModel::dataChanged, this, &VolumeRender::requestUpdate);
        connect(model, &VolumeHeatmapModel::colorChanged, this, &VolumeRender::dropScales);
        connect(model, &QObject::destroyed, this, &VolumeRender::dropScales);
    }
    m_heatmapModel = model;
    dropScales();
}

// The next draw that needs a scale makes it again from the model's colours. The limits are no part
// of the textures, so a change of data alone only asks for a frame.
void VolumeRender::dropScales() {
    for (GlTexture& scale : m_scales)
        scale.destroy();
    Q_EMIT requestUpdate();
}

void VolumeRender::setLifted(bool lifted) {
    // Only the border holds the lift in its vertices. The surfaces get it through the matrix of
    // their pass, so their buffers stay as they are.
    if (change(m_lifted, lifted))
        rebuildBorder();
}

std::size_t VolumeRender::movingTriangleCount() const {
    std::size_t count = 0;
    // Until its coarse copy is uploaded, a surface is drawn whole in moving frames too, and counts
    // as such.
    for (const Surface& surface : m_surfaces)
        count += surface.coarseTriangles > 0 ? surface.coarseTriangles : surface.mesh->triangleCount();
    return count;
}

void VolumeRender::rebuild() {
    for (Surface& surface : m_surfaces) {
        // Dropping the positions is enough to mark the whole buffers as out of date:
        // `prepareBuffers` and `drawSurface` test nothing else, and `upload` fills the colours and
        // differences along with them.
        surface.whole.positions.destroy();
        surface.copy.drop();
        surface.arrived.reset();
        surface.coarseTriangles = 0;
        surface.coarseIndices.destroy();
        // Made from the start, so that the copy is there by the time the camera first moves.
        surface.cornerCount = 3 * surface.mesh->triangleCount();
        // Takes its room from `cornerCount`, which must therefore hold the new count by now.
        startCoarseCopy(surface);
    }
    const Eigen::AlignedBox3d box = m_volume->boundingBox();
    // The sizes of an empty Eigen box are negative, so it fails this test like one without extent
    // in x. `paint` then draws no name.
    m_box = box.sizes().x() > 0 ? boxInWorld(box, origin()) : Eigen::AlignedBox3d();
    rebuildBorder();
    announceNewData();
}

void VolumeRender::rebuildBorder() {
    // The lift is the height of the difference mesh's box, set before the outlines that use it. A
    // lifted border holds two outlines, one in the true place and one raised; without a lift the
    // second would only repeat the first.
    m_heightOffset = m_lifted ? static_cast<float>(m_volume->meshDiff->boundingBox().sizes().z()) : 0;
    Polylines lines;
    addOutline(lines, *m_volume, 0);
    if (m_heightOffset != 0)
        addOutline(lines, *m_volume, m_heightOffset);
    m_border.assign(std::move(lines));
}

void VolumeRender::gather(Buffers& buffers, const MorvaneMesh& mesh, std::size_t count,
                          const std::function<std::size_t(std::size_t)>& cornerAt) const {
    const MorvaneMesh& differences = *m_volume->meshDiff;
    const auto corner = [](const MorvaneMesh& of, std::size_t at) -> const PointXYZRGBL& {
        // Corners are numbered through the triangles: corner 7 is corner 1 of triangle 2.
        return of.point(of.triangle(at / 3)[at % 3]);
    };
    buffers.positions.gather(count, [&](std::size_t at) { return corner(mesh, cornerAt(at)).position(); });
    buffers.colors.gather(count, [&](std::size_t at) { return RgbColor::fromQRgb(corner(mesh, cornerAt(at)).color); });
    buffers.differences.gather(count, [&](std::size_t at) {
        const std::size_t of = cornerAt(at);
        // The difference is the height of the same corner in the difference mesh. Corners past
        // that mesh's last triangle get 0 instead of reading beyond its end.
        return of / 3 < differences.triangleCount() ? corner(differences, of).z : 0.0f;
    });
}

void VolumeRender::upload(Surface& surface) {
    // Kept with the buffers: `drawSurface` clamps its range to this count, so that it never draws
    // more corners than were uploaded.
    surface.cornerCount = 3 * surface.mesh->triangleCount();
    gather(surface.whole, *surface.mesh, surface.cornerCount, [](std::size_t at) { return at; });
}

void VolumeRender::startCoarseCopy(Surface& surface) {
    surface.copy.drop();
    surface.arrived.reset();
    surface.coarseTriangles = 0;
    const MorvaneMesh& mesh = *surface.mesh;
    // A mesh up to this size gets no copy. Its count of coarse triangles stays 0, and moving
    // frames draw it whole.
    if (mesh.triangleCount() <= MeshRender::kCoarseAbove)
        return;
    // Corners are the elements, as the buffers hold them; those of one vertex lie together and fall into one cluster.
    CoarseMeshCopy::Room room;
    room.elements = surface.cornerCount;
    room.triangles = mesh.triangleCount();
    const std::size_t parts = CoarseMeshCopy::partsFor(room.elements);
    // The callbacks keep this address, so the surface must stay in its place in memory while a
    // copy is being made.
    Surface* target = &surface;
    surface.copy.start(
        std::move(room), parts,
        [target](CoarseMeshSource& into, std::size_t part, std::size_t of) { copyCoarsePart(*target, into, part, of); },
        kMovingTriangles,
        [this, target](CoarseMesh coarse) {
            // Only stored here; the buffers are filled by `uploadCoarse`, during the draw that
            // this update asks for.
            target->arrived = std::move(coarse);
            Q_EMIT requestUpdate();
        });
}

void VolumeRender::copyCoarsePart(const Surface& surface, CoarseMeshSource& source, std::size_t part,
                                  std::size_t parts) {
    const MorvaneMesh& mesh = *surface.mesh;
    // A change of the surface starts the copy anew; until then the room fits it.
    if (source.positions.size() != 3 * mesh.triangleCount() || source.triangles.size() != mesh.triangleCount())
        return;
    fillSliceOf(source.positions, part, parts,
                [&](std::size_t at) { return mesh.point(mesh.triangle(at / 3)[at % 3]).position(); });
    fillSliceOf(source.triangles, part, parts, [](std::size_t at) {
        // No corner is shared yet, so triangle 4 is simply the corners 12, 13 and 14.
        const auto first = std::uint32_t(3 * at);
        return TriangleIndices{first, first + 1, first + 2};
    });
}

void VolumeRender::uploadCoarse(Surface& surface) {
    if (!surface.arrived)
        return;
    // The exchange leaves `arrived` empty, so that one copy is uploaded once. Moving out of the
    // optional alone would leave it engaged, and the next draw would upload again.
    CoarseMesh arrived = *std::exchange(surface.arrived, std::nullopt);
    surface.coarseCorners = std::move(arrived.elements);
    // Each element names the corner of the whole surface whose values a coarse vertex takes, so
    // colours and differences come from the mesh and not from the copy.
    gather(surface.coarse, *surface.mesh, surface.coarseCorners.size(),
           [&](std::size_t at) { return std::size_t{surface.coarseCorners[at]}; });
    surface.coarseIndices.upload(arrived.triangles);
    // A count above 0 is what makes `drawSurface` choose the coarse buffers, so it is set after
    // they are filled.
    surface.coarseTriangles = arrived.triangles.size();
}

bool VolumeRender::prepareBuffers() {
    const auto pending = [](const Surface& surface) { return !surface.whole.positions.exists(); };
    const auto next = std::ranges::find_if(m_surfaces, pending);
    if (next == m_surfaces.end())
        return false;
    upload(*next);
    // One surface is uploaded at a call. With both pending, the first call returns true and the
    // second false; those before `next` have their buffers already and need no second look.
    return std::any_of(std::next(next), m_surfaces.end(), pending);
}

void VolumeRender::render(const QvRenderAreaCamera& camera) {
    for (Surface& surface : m_surfaces)
        drawSurface(surface, camera, 0, surface.mesh->triangleCount());
    drawBorder(camera);
}

std::size_t VolumeRender::piecesOf(const Surface& surface) {
    // Rounded up: a remainder gets a piece of its own, and a surface without triangles has none.
    return (surface.mesh->triangleCount() + kPieceTriangles - 1) / kPieceTriangles;
}

std::size_t VolumeRender::pieceCount() {
    std::size_t triangles = 0;
    std::size_t pieces = 0;
    for (const Surface& surface : m_surfaces) {
        triangles += surface.mesh->triangleCount();
        pieces += piecesOf(surface);
    }
    // Pieces of a surface drawn with its wireframe would lay the lines of one over the faces of the next.
    if (triangles <= kOnePieceTriangles || m_renderMode != WireframeMode::Solid)
        return 1;
    return std::max<std::size_t>(pieces, 1);
}

void VolumeRender::renderPiece(const QvRenderAreaCamera& camera, std::size_t piece) {
    if (pieceCount() == 1) {
        render(camera);
        return;
    }
    // Pieces are numbered through the surfaces: if they have 3 and 2, piece 4 is piece 1 of the
    // second.
    for (Surface& surface : m_surfaces) {
        const std::size_t pieces = piecesOf(surface);
        if (piece >= pieces) {
            piece -= pieces;
            continue;
        }
        const std::size_t triangles = surface.mesh->triangleCount();
        // Multiplying before dividing lets neighbouring pieces meet without a gap or an overlap:
        // 10 triangles in 3 pieces are drawn as 0 to 3, 3 to 6 and 6 to 10.
        drawSurface(surface, camera, triangles * piece / pieces, triangles * (piece + 1) / pieces);
        if (&surface == &m_surfaces.back() && piece + 1 == pieces)
            drawBorder(camera);
        return;
    }
}

void VolumeRender::drawBorder(const QvRenderAreaCamera& camera) {
    PrimitivePass(camera, {origin()}).drawPolylines(m_border, Qt::white);
}

void VolumeRender::drawSurface(Surface& surface, const QvRenderAreaCamera& camera, std::size_t first,
                               std::size_t last) {
    if (!surface.whole.positions.exists())
        upload(surface);
    uploadCoarse(surface);
    last = std::min(last, surface.cornerCount / 3);
    first = std::min(first, last);
    // The range from `first` to `last` counts triangles of the whole surface; the coarse copy has
    // its own indices and is drawn in full.
    const bool coarse = ShaderPass::isMovingFrame() && surface.coarseTriangles > 0;
    Buffers& buffers = coarse ? surface.coarse : surface.whole;
    const Eigen::Vector3d& origin = surface.mesh->origin();
    ShaderPass pass("volume", camera, {origin + Eigen::Vector3d(0, 0, m_heightOffset), true});
    // The clip box cuts the surface where it really is.
    pass.set("bounding_box_T", toQMatrix(camera.clipBoxMatrix(origin)));
    pass.attach(Attribute::Position, buffers.positions);
    pass.attach(Attribute::Color, buffers.colors);
    pass.attach(Attribute::Value, buffers.differences);
    setHeatmapUniforms(pass);
    pass.drawSurface(m_renderMode, m_shadingEnabled, [&] {
        if (coarse)
            pass.drawTriangles(surface.coarseIndices, 0, surface.coarseTriangles);
        else
            pass.drawArrays(GL_TRIANGLES, 3 * first, 3 * (last - first));
    });
}

void VolumeRender::setHeatmapUniforms(ShaderPass& pass) {
    const auto setScale = [&](VolumeHeatmapModel::Type type, const char* enabled, const char* limits,
                              const char* sampler) {
        const VolumeHeatmapModel* model = m_heatmapModel;
        const bool hasData = model && model->hasData(type);
        // Set in either case, as a uniform keeps its value from one draw to the next and would
        // leave the scale of an earlier model switched on.
        pass.set(enabled, hasData);
        if (!hasData)
            return;
        // The type serves both as the index of the scale and as its texture unit, so that fill and
        // cut can be bound at once.
        const int unit = static_cast<int>(type);
        if (!m_scales[unit].exists())
            m_scales[unit].uploadScale(gradientImage(model->minimumColor(type), model->maximumColor(type)));
        pass.set(limits, QPointF(model->userMinimum(type), model->userMaximum(type)));
        pass.setTexture(sampler, unit, m_scales[unit]);
    };
    setScale(VolumeHeatmapModel::Type::Fill, "fill_colormap_enabled", "heatmap_fill_values", "fill_colormap");
    setScale(VolumeHeatmapModel::Type::Cut, "cut_colormap_enabled", "heatmap_cut_values", "cut_colormap");
}

void VolumeRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    if (m_box.isEmpty())
        return;
    // `m_box` is that of the surfaces in their true place, so the lift is added here to keep the
    // name above the raised ones.
    const Eigen::Vector3d top(m_box.center().x(), m_box.center().y(), m_box.max().z() + m_heightOffset);
    if (const auto place = camera.project(top)) {
        const PainterWrapper guard(painter);
        painter->setFont(labelFont(14, QFont::Bold));
        painter->setPen(QColor(255, 24, 0));
        paintLabel(painter, *place, m_volume->name());
    }
}
