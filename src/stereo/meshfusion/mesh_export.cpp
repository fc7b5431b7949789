#include "stereo/meshfusion/mesh_export.h"

#include "stereo/meshfusion/extraction/mesh_extraction.h"
#include "stereo/meshfusion/extraction/methods.h"
#include "stereo/meshfusion/mesh/mesh_merger.h"
#include "stereo/meshfusion/mesh/reliability.h"

namespace stereo::meshfusion {
namespace {

constexpr const char* meshFolderNames[] = {"/mesh_primal", "/mesh_dual", "/mesh_tetra"};

/// The export's shares of its work: the treetops' meshes, one after the other, and within each the ends of its loading,
/// its linking, its extraction and its simplification; then the joined mesh's reading, its seams' simplification, its
/// reliability and its writing. As their times on `beach` at High, `ranch` at Medium and a flight of 168 photographs:
/// the simplification took half of the export, the reliability 8 to 15 %.
constexpr double kTreetopsShare = 0.85;
constexpr std::array<double, 4> kTreetopSteps = {0.15, 0.21, 0.37, 0.985};
constexpr std::array<double, 4> kWholeMeshSteps = {0.86, 0.88, 0.97, 1 - kRemovalShare};

bool simplifies(const AdaptiveMeshFusionOptions& options) {
    return options.simplificationFactor != 1 && options.meshPostProcess;
}

void simplify(FusionState& fusion, MeshIO::Mesh& mesh, double targetFaces, const std::vector<int>* movableVertices) {
    // A tiny factor asks for more faces than a count can hold.
    const auto target = std::size_t(std::min(targetFaces, 0x1p62));
    fusion.timer.measure("mesh simplification", [&] {
        mesh = fusion.options.meshPostProcess(mesh, target, movableVertices,
                                              [&](double share) { fusion.checkpoint.done(share); });
    });
}

void scoreIfAsked(FusionState& fusion, MeshIO::Mesh& mesh) {
    if (fusion.options.computeReliability)
        fusion.timer.measure("mesh reliability", [&] {
            computeMeshReliability(mesh, fusion.views, fusion.options.integration, fusion.checkpoint);
        });
}

/// Where in the export the treetop `index` has come when `share` of its work is done. A treetop's work grows with its
/// leaves, and the treetops hold consecutive leaves: on a flight, four held a few leaves each beside four of millions.
double treetopShare(std::span<const Treetop> treetops, std::size_t index, double share) {
    const double start = double(treetops.front().first);
    const double leaves = double(treetops.back().end()) - start;
    const double done = double(treetops[index].first) - start + share * double(treetops[index].count);
    return kTreetopsShare * (leaves > 0 ? done / leaves : (double(index) + share) / double(treetops.size()));
}

MeshIO::Mesh extractTreetop(FusionState& fusion, std::size_t index) {
    const std::vector<Treetop>& treetops = fusion.store.treetops();
    logLine("exporting treetop (", index, '/', treetops.size(), ") ", treetops[index].code);
    const auto place = [&](double from, double to) {
        fusion.placeWork(treetopShare(treetops, index, from), treetopShare(treetops, index, to));
    };
    place(0, kTreetopSteps[0]);
    NodeSet nodes = fusion.store.loadSubtree(index, treetops[index].maxLevel, Contact::Corner);
    place(kTreetopSteps[0], kTreetopSteps[1]);
    fusion.timer.measureAndLog("calculate connectivity", [&] {
        nodes.computeConnectivity(callsOf(fusion.checkpoint, NodeSet::connectivityCalls(nodes.size())));
    });
    place(kTreetopSteps[1], kTreetopSteps[2]);
    MeshIO::Mesh mesh;
    fusion.timer.measure("mesh extraction", [&] {
        mesh = extractMesh(nodes, fusion.root, fusion.options.meshExtractionMethod,
                           [&](double share) { fusion.checkpoint.done(share); });
    });
    place(kTreetopSteps[2], kTreetopSteps[3]);
    return mesh;
}

Seams mergeTreetops(FusionState& fusion, const std::string& path) {
    FileMeshMerger merger(fusion.folder);
    const std::vector<Treetop>& treetops = fusion.store.treetops();
    for (std::size_t index = 0; index < treetops.size(); ++index) {
        MeshIO::Mesh mesh = extractTreetop(fusion, index);
        if (simplifies(fusion.options))
            simplify(fusion, mesh, double(mesh.faces.size()) / fusion.options.simplificationFactor, nullptr);
        else
            scoreIfAsked(fusion, mesh);
        fusion.placeWork(treetopShare(treetops, index, kTreetopSteps[3]), treetopShare(treetops, index, 1));
        fusion.timer.measure("mesh merging", [&] { merger.merge(mesh, fusion.checkpoint); });
        fusion.checkpoint();
    }
    fusion.placeWork(kTreetopsShare, kWholeMeshSteps[0]);
    fusion.timer.measure("mesh finalize", [&] { merger.finalize(path, fusion.checkpoint); });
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
        MeshIO::Mesh mesh = MeshIO::Mesh::loadFromPly(path, fusion.checkpoint);
        fusion.placeWork(kWholeMeshSteps[0], kWholeMeshSteps[1]);
        simplifySeams(fusion, mesh, seams);
        fusion.placeWork(kWholeMeshSteps[1], kWholeMeshSteps[2]);
        scoreIfAsked(fusion, mesh);
        fusion.placeWork(kWholeMeshSteps[2], kWholeMeshSteps[3]);
        mesh.storeToPly(path, fusion.checkpoint);
    }
    return path;
}

} // namespace stereo::meshfusion
