/*
 * Runs the closing steps on a computed mesh in a fixed order: simplification, then colours, then
 * texture. Simplification may put a new object into `mesh`, so the colorizer and the texturizer
 * receive their pointer only after it. Each step reports to its own part of the progress, whether
 * it runs or not.
 */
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
    // The colours read every photograph once, as the texture does before its other steps: on `ranch` at Low 1.2 s
    // beside its texture's 7.4 s.
    const auto parts = progress.toMain(3);
    parts->setPart(0, 0.01, "Mesh simplification");
    parts->setPart(1, colorizer ? 0.015 : 0, "Mesh colours");
    parts->setPart(2, texturizer ? 0.1 : 0, "Mesh texture calculation");
    // A mesh exactly at the limit is left as it is.
    if (simplification.maxTriangles() < mesh->triangleCount()) {
        // The caller's settings are const, so the mesh is set on a copy.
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
        colorizer->run({}, &parts->part(1));
        colorizer->setMesh(nullptr);
    } else {
        parts->part(1).finish();
    }
    if (texturizer) {
        texturizer->setMesh(mesh.get());
        // The guard also clears the pointer when `run` throws, so the texturizer keeps none to a
        // mesh that its caller may release.
        const auto clear = qScopeGuard([&] { texturizer->setMesh(nullptr); });
        texturizer->run(&parts->part(2));
    } else {
        parts->part(2).finish();
    }
}
