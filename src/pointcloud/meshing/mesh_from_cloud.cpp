/*
 * Runs the steps from a point cloud to a finished mesh on the tools held in `MeshFromCloud`. A
 * cloud without normals is replaced by a copy for the duration of the run, so the caller's cloud
 * is never written to.
 */
#include "pointcloud/meshing/mesh_from_cloud.h"

#include "core/files/folders.h"
#include "mesh/mesh_finishing.h"
#include "project/cloud/point_cloud.h"
#include "project/object_names.h"

#include <QScopeGuard>

namespace {

/// When the cloud has no normals, the mesher gets a copy with normals estimated on a sample of its points.
std::shared_ptr<MorvanePointCloud> withNormals(MeshFromCloud& objects, const MorvanePointCloud& source,
                                               Approximator::Proxy& progress) {
    if (source.hasNormals()) {
        progress.finish();
        return nullptr;
    }
    // The sample's indices refer to the copy, so both tools are pointed at it before sampling. The
    // calculation gets a bare pointer, so the caller must hold the returned copy until the meshing
    // is over; null means that the source itself is meshed.
    auto copy = std::make_shared<MorvanePointCloud>(source);
    objects.sampling.setCloud(copy.get());
    objects.normals.setCloud(copy.get());
    objects.normals.setPointIndices(objects.sampling.run());
    objects.normals.run(&progress);
    objects.calculation.setPointCloud(copy.get());
    return copy;
}

} // namespace

MeshFromCloud::MeshFromCloud(const MorvaneImageSet::Ptr& images)
    : calculation(tempFilePath(images->baseDirectory(), "mesh")), texturizer(makeMeshTexturizer(images)) {
    simplification.setMaxTriangles(kMaxTriangles);
    normals.setNeighbourhoodSize(kNormalNeighbours);
    sampling.setSeed(kNormalSampleSeed);
}

MorvaneMesh::Ptr meshFromCloud(MeshFromCloud& objects, Approximator::Proxy& progress) {
    const MorvanePointCloud* source = objects.calculation.pointCloud();
    if (!source)
        throw std::logic_error("point cloud not set");
    const auto parts = progress.toMain(3);
    parts->setPart(0, source->hasNormals() ? 0 : 0.2);
    parts->setPart(1, 0.2);
    parts->setPart(2, 0.8);
    // Set up before `withNormals`, which may exchange the calculation's cloud, so that the source
    // is put back even when a later step throws.
    const auto reset = qScopeGuard([&] { objects.calculation.setPointCloud(source); });
    const auto copy = withNormals(objects, *source, parts->part(0));
    MorvaneMesh::Ptr mesh = objects.calculation.run(parts->part(1));
    mesh->setName(newObjectName(ObjectKind::Mesh));
    finishMesh(mesh, objects.simplification, nullptr, objects.texturizer.get(), parts->part(2));
    return mesh;
}
