#include "mesh/mesh_finishing.h"

#include "mesh/mesh_colorizer.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"

#include <QScopeGuard>

std::shared_ptr<MeshTexturizer> makeMeshTexturizer(const MorvaneImageSet::Ptr& images) {
    auto texturizer = std::make_shared<MeshTexturizer>();
    texturizer->setImageSet(images.get());
    texturizer->setLevel(0);
    texturizer->setPhotoconsistencyCheck(true);
    texturizer->setColorCorrection(true);
    return texturizer;
}

void finishMesh(MorvaneMesh::Ptr& mesh, const MeshSimplification& simplification, MeshColorizer* colorizer,
                MeshTexturizer* texturizer, Approximator::Proxy& progress) {
    const bool simplifies = simplification.maxTriangles() < mesh->triangleCount();
    const auto parts = progress.toMain(2);
    // A simplification that does not run takes no share of a texture's bar, which would have less of it than of the
    // time.
    parts->setPart(0, simplifies || !texturizer ? 0.01 : 0, "Mesh simplification");
    parts->setPart(1, texturizer ? 0.1 : 0, "Mesh texture calculation");
    if (simplifies) {
        MeshSimplification own = simplification;
        own.setMesh(mesh.get());
        const QString name = mesh->name();
        mesh = own.run(parts->part(0));
        mesh->setName(name);
    } else {
        parts->part(0).finish();
    }
    if (colorizer) {
        colorizer->setMesh(mesh.get());
        colorizer->run();
        colorizer->setMesh(nullptr);
    }
    if (texturizer) {
        texturizer->setMesh(mesh.get());
        const auto clear = qScopeGuard([&] { texturizer->setMesh(nullptr); });
        texturizer->run(&parts->part(1));
    } else {
        parts->part(1).finish();
    }
}
