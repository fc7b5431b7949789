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

/// The mesh's parts after its depth maps: the surface, its simplification and colours, and its texture, weighed by the
/// triangles foreseen. With a texture the first two together do not change with them, only the texture beside them.
class MeshParts {
public:
    explicit MeshParts(Approximator::Main& parts) : m_parts(parts) {}

    /// By what `sizes` foresees, also once the surface has begun: the bar keeps what it showed.
    void weigh(const ReconstructionSizes& sizes) {
        const QString surface = m_named ? QString() : QStringLiteral("Mesh generation (+cleanup, simplify)");
        const QString common = m_named ? QString() : QStringLiteral("Mesh common");
        const QString texture = m_named ? QString() : QStringLiteral("Mesh texture");
        m_named = true;
        m_parts.setPart(1, surfaceSeconds(sizes), surface);
        m_parts.setPart(2, finishingSeconds(sizes) - textureSeconds(sizes), common);
        m_parts.setPart(3, textureSeconds(sizes), texture);
    }

private:
    Approximator::Main& m_parts;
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
    MeshParts meshParts(*parts);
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
