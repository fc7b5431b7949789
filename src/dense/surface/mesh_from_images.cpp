#include "dense/surface/mesh_from_images.h"

#include "dense/depthmaps/shared_depth_maps.h"
#include "dense/reconstruction_costs.h"
#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_finishing.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"

namespace {

/// The finishing of a mesh without a texture: its simplification and its colours.
constexpr double kLeastFinishingSeconds = 1;

} // namespace

MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                Approximator::Proxy& progress) {
    if (!options.depthMaps)
        throw std::logic_error("depth map options not set");
    SharedDepthMaps depthMaps(images, options.depthMaps);
    return meshFromImages(images, options, depthMaps, progress);
}

MorvaneMesh::Ptr meshFromImages(const MorvaneImageSet::Ptr& images, const MeshFromImagesOptions& options,
                                SharedDepthMaps& depthMaps, Approximator::Proxy& progress) {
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
    }

    const auto parts = progress.toMain(3);
    ReconstructionSizes sizes = reconstructionSizes(*images, depthMaps.options(), &options);
    // The texture's weight covers the finishing, whose simplification is quick beside it.
    const auto finishingSeconds = [&] { return options.textureLevel ? textureSeconds(sizes) : kLeastFinishingSeconds; };
    parts->setPart(0, depthMaps.computed() ? 0 : depthMapSeconds(sizes), "Depthmap calculation");
    parts->setPart(1, surfaceSeconds(sizes), "Mesh generation (+cleanup, simplify)");
    parts->setPart(2, finishingSeconds(), "Mesh common");
    surface.workspace = depthMaps.workspace(parts->part(0));
    MorvaneMesh::Ptr mesh = surface.run(&parts->part(1));
    surface.workspace.reset();
    sizes.triangles = std::min(double(mesh->triangleCount()), double(options.maxTriangles));
    parts->setPart(2, finishingSeconds());
    finishMesh(mesh, simplification, colorizer.get(), texturizer.get(), parts->part(2));
    return mesh;
}
