#include "stereo/meshfusion/mesh_export.h"

#include "stereo/meshfusion/extraction/mesh_extraction.h"
#include "stereo/meshfusion/mesh/mesh_merger.h"
#include "stereo/meshfusion/mesh/reliability.h"

namespace stereo::meshfusion {
namespace {

constexpr const char* meshFolderNames[] = {"/mesh_primal", "/mesh_dual", "/mesh_tetra"};

bool simplifies(const AdaptiveMeshFusionOptions& options) {
    return options.simplificationFactor != 1 && options.meshPostProcess;
}

void simplify(FusionState& fusion, MeshIO::Mesh& mesh, double targetFaces, const std::vector<int>* movableVertices) {
    // A tiny factor asks for more faces than a count can hold.
    const auto target = std::size_t(std::min(targetFaces, 0x1p62));
    fusion.timer.measure("mesh simplification",
                         [&] { mesh = fusion.options.meshPostProcess(mesh, target, movableVertices); });
}

void scoreIfAsked(FusionState& fusion, MeshIO::Mesh& mesh) {
    if (fusion.options.computeReliability)
        fusion.timer.measure("mesh reliability",
                             [&] { computeMeshReliability(mesh, fusion.views, fusion.options.integration); });
}

MeshIO::Mesh extractTreetop(FusionState& fusion, std::size_t index) {
    const std::vector<Treetop>& treetops = fusion.store.treetops();
    logLine("exporting treetop (", index, '/', treetops.size(), ") ", treetops[index].code);
    NodeSet nodes = fusion.store.loadSubtree(index, treetops[index].maxLevel, Contact::Corner);
    fusion.timer.measureAndLog("calculate connectivity", [&] { nodes.computeConnectivity(); });
    fusion.checkpoint();
    MeshIO::Mesh mesh;
    fusion.timer.measure("mesh extraction",
                         [&] { mesh = extractMesh(nodes, fusion.root, fusion.options.meshExtractionMethod); });
    fusion.checkpoint();
    return mesh;
}

Seams mergeTreetops(FusionState& fusion, const std::string& path) {
    FileMeshMerger merger(fusion.folder);
    for (std::size_t index = 0; index < fusion.store.treetops().size(); ++index) {
        MeshIO::Mesh mesh = extractTreetop(fusion, index);
        if (simplifies(fusion.options))
            simplify(fusion, mesh, double(mesh.faces.size()) / fusion.options.simplificationFactor, nullptr);
        else
            scoreIfAsked(fusion, mesh);
        fusion.timer.measure("mesh merging", [&] { merger.merge(mesh); });
        fusion.checkpoint();
    }
    fusion.timer.measure("mesh finalize", [&] { merger.finalize(path); });
    fusion.checkpoint();
    return merger.seams();
}

/// Simplifying a treetop keeps its border, so the faces along the seams are still at full resolution.
void simplifySeams(FusionState& fusion, MeshIO::Mesh& mesh, const Seams& seams) {
    const double factor = fusion.options.simplificationFactor;
    const double surplus = std::trunc((factor - 1) * double(seams.faceEstimate) / factor);
    if (factor > 1 && surplus <= double(mesh.faces.size()))
        simplify(fusion, mesh, double(mesh.faces.size()) - surplus, &seams.vertices);
}

} // namespace

std::string meshFileName(MeshExtractionMethod method) {
    if (std::size_t(method) >= std::size(meshFolderNames))
        throw std::runtime_error("Bad mesh extraction enum provided.");
    return std::string(meshFolderNames[std::size_t(method)]) + ".ply";
}

std::string exportMesh(FusionState& fusion) {
    const std::string path = fusion.folder + meshFileName(fusion.options.meshExtractionMethod);
    const Seams seams = mergeTreetops(fusion, path);
    if (simplifies(fusion.options)) {
        MeshIO::Mesh mesh = MeshIO::Mesh::loadFromPly(path);
        simplifySeams(fusion, mesh, seams);
        scoreIfAsked(fusion, mesh);
        mesh.storeToPly(path);
    }
    return path;
}

} // namespace stereo::meshfusion
