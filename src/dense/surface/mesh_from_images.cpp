#include "dense/surface/mesh_from_images.h"

#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/reconstruction_costs.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_finishing.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"

#include <QScopeGuard>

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
                                const std::function<void(const MorvaneMesh&)>& textureWeighed, double cutsPace) {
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
    ReconstructionSizes sizes = reconstructionSizes(*images, depthMaps.options(), &options, {});
    parts->setPart(0, depthMaps.computed() ? 0 : depthMapSeconds(sizes), "Depthmap calculation");
    parts->setPart(1, surfaceSeconds(sizes), "Mesh generation (+cleanup, simplify)");
    parts->setPart(2, finishingSeconds(sizes) - textureSeconds(sizes), "Mesh common");
    parts->setPart(3, textureSeconds(sizes), "Mesh texture");
    surface.workspace = depthMaps.workspace(parts->part(0));
    MorvaneMesh::Ptr mesh = surface.run(&parts->part(1));
    surface.workspace.reset();
    if (surfaceMade)
        surfaceMade(*mesh);
    finishMesh(mesh, simplification, colorizer.get(), nullptr, parts->part(2));
    // Until now the texture's triangles were a guess from the depth maps' pixels, which a surface can have twice or
    // half of: its part is weighed by those that it textures as it begins, before its rate is measured.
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
