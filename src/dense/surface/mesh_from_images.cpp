#include "dense/surface/mesh_from_images.h"

#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/reconstruction_costs.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_finishing.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "stereo/fusion/depthmap_filter.h"

#include <QScopeGuard>

namespace {

/// The colours of a mesh, in the seconds of `reconstruction_costs.h`: they read every photograph once and look up each
/// vertex in those that see it. On a machine whose surfaces took 0.27 to 0.45 of their seconds `ranch` (75 photographs
/// of 3 megapixels) coloured 4,100 vertices in 0.13 s and 178,000 in 0.35 s, the flight of 168 of 9.7 megapixels
/// 32,000 in 1.0 s and 500,000 in 1.6 s, `beach` (18 of 9) 157,000 in 0.13 s. Weighed as a quarter of the texture's
/// seconds, as the finishing's share of them, the colours had 1.9 to 12 times their share of the mesh's time.
constexpr double kColourSecondsPerPhotographMegapixel = 0.0014;
constexpr double kColourSecondsPerMillionVertices = 3.2;
constexpr double kVerticesPerTriangle = 0.5;
/// A surface of more triangles than the simplification leaves is simplified, as an untextured mesh's finishing weighs
/// it.
constexpr double kSimplificationSecondsPerMillionTriangles = 1;

/// The mesh's parts after its depth maps: the surface, its simplification and colours, and its texture, weighed by the
/// triangles foreseen. The first two together weigh what the job weighs the mesh before its texture, of which the
/// simplification and the colours have what they cost.
class MeshParts {
public:
    MeshParts(Approximator::Main& parts, const MeshFromImagesOptions& options) : m_parts(parts), m_options(options) {}

    /// By what `sizes` foresees, also once the surface has begun: the bar keeps what it showed.
    void weigh(const ReconstructionSizes& sizes) {
        const QString surface = m_named ? QString() : QStringLiteral("Mesh generation (+cleanup, simplify)");
        const QString common = m_named ? QString() : QStringLiteral("Mesh common");
        const QString texture = m_named ? QString() : QStringLiteral("Mesh texture");
        m_named = true;
        const double beforeTheTexture = surfaceSeconds(sizes) + finishingSeconds(sizes) - textureSeconds(sizes);
        const double finishing = std::min(simplificationAndColours(sizes, beforeTheTexture), beforeTheTexture);
        m_parts.setPart(1, beforeTheTexture - finishing, surface);
        m_parts.setPart(2, finishing, common);
        m_parts.setPart(3, textureSeconds(sizes), texture);
    }

private:
    double simplificationAndColours(const ReconstructionSizes& sizes, double beforeTheTexture) const {
        double seconds = 0;
        if (m_options.colours)
            seconds += kColourSecondsPerPhotographMegapixel * sizes.views * sizes.photoMegapixels +
                       kColourSecondsPerMillionVertices * kVerticesPerTriangle * sizes.triangles / 1e6;
        if (sizes.triangles >= double(m_options.maxTriangles))
            seconds += kSimplificationSecondsPerMillionTriangles * sizes.triangles / 1e6;
        // A part of no weight still has its end counted.
        return std::max(seconds, 1e-9 * beforeTheTexture);
    }

    Approximator::Main& m_parts;
    const MeshFromImagesOptions& m_options;
    bool m_named = false;
};

} // namespace

MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                Approximator::Proxy& progress) {
    if (!options.depthMaps)
        throw std::logic_error("depth map options not set");
    SharedDepthMaps depthMaps(images, options.depthMaps);
    return meshFromImages(images, options, depthMaps, progress);
}

MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                SharedDepthMaps& depthMaps, Approximator::Proxy& progress,
                                const std::function<void(const MorvaneMesh&)>& surfaceMade,
                                const std::function<void(const MorvaneMesh&)>& textureWeighed, double cutsPace,
                                const ReconstructionSizes* foreseen) {
    SurfaceReconstruction surface(images);
    static_cast<SurfaceReconstructionOptions&>(surface) = options.surface;
    MeshSimplification simplification;
    simplification.setMaxTriangles(options.maxTriangles);
    std::unique_ptr<MeshColorizer> colorizer;
    if (options.colours)
        colorizer = std::make_unique<MeshColorizer>(nullptr, images.get());
    std::shared_ptr<MeshTexturizer> texturizer;
    if (options.textureLevel) {
        texturizer = makeMeshTexturizer(images);
        texturizer->setLevel(*options.textureLevel);
        texturizer->setCutsPace(cutsPace);
    }

    const auto parts = progress.toMain(4);
    const bool mapsComputed = depthMaps.computed();
    ReconstructionSizes sizes = foreseen ? *foreseen : reconstructionSizes(*images, depthMaps.options(), &options, {});
    parts->setPart(0, mapsComputed ? 0 : depthMapSeconds(sizes), "Depthmap calculation");
    MeshParts meshParts(*parts, options);
    meshParts.weigh(sizes);
    surface.workspace = depthMaps.workspace(parts->part(0));
    // The maps' pixels of depth foresee the triangles better than the photographs', and the octree's leaves better
    // still: the texture's part, within the mesh's, is weighed by those as the job learns them.
    if (!foreseen && !mapsComputed) {
        learnDepthPixels(sizes, stereo::foreseenDepthPixels(*surface.workspace, false), options.maxTriangles);
        meshParts.weigh(sizes);
    }
    surface.octreeCounted = [&, counted = options.surface.octreeCounted](std::uint64_t leaves) {
        if (counted)
            counted(leaves);
        learnOctree(sizes, double(leaves), options.maxTriangles);
        meshParts.weigh(sizes);
    };
    MorvaneMesh::Ptr mesh = surface.run(&parts->part(1));
    surface.workspace.reset();
    if (surfaceMade)
        surfaceMade(*mesh);
    finishMesh(mesh, simplification, colorizer.get(), nullptr, parts->part(2));
    // Until now the texture's triangles were foreseen, and a surface can have a fifth more or fewer than its octree
    // foresees: its part is weighed by those that it textures as it begins, before its rate is measured.
    learnTexturedTriangles(sizes, double(mesh->triangleCount()), options.maxTriangles);
    parts->setPart(3, textureSeconds(sizes));
    if (textureWeighed)
        textureWeighed(*mesh);
    if (texturizer) {
        texturizer->setMesh(mesh.get());
        const auto clear = qScopeGuard([&] { texturizer->setMesh(nullptr); });
        texturizer->run(&parts->part(3));
    } else {
        parts->part(3).finish();
    }
    return mesh;
}
