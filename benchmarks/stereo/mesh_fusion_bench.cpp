/*
 * Measures the optimisation of the mesh fusion alone and the memory of a whole fusion, both on a
 * sphere. The first benchmark builds a balanced octree around the sphere, cuts it off at several
 * levels, fills the histograms with votes and hands each level to the host's or the device's
 * optimiser. The second renders a scene to disk, resets the process's peak memory and runs the
 * complete fusion from files to mesh. It reads Linux's /proc, so its figures depend on that
 * system.
 */
#include "stereo/meshfusion/adaptive_mesh_fusion.h"
#include "stereo/meshfusion/octree/balancing.h"
#include "stereo/meshfusion/optimisation/histogram.h"
#include "stereo/meshfusion/optimisation/tgv_optimization.h"
#include "support/bench_main/run_once.h"
#include "support/stereo/sphere_scene.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <numbers>

namespace {

using namespace stereo::meshfusion;

constexpr int kFinestLevel = 11;
constexpr double kVoxel = 1.0 / (1 << kFinestLevel);
constexpr double kRadius = 0.229; // Gives 10 million leaves.

/// The balanced octree around a sphere.
std::vector<MortonCode> leavesAroundSphere() {
    // The radius is 469 voxels, which gives about 4.1 million samples. A sphere crosses about 6 pi
    // r² cells, with r in voxels, so there are about as many samples as crossed cells.
    const int samples = int(6 * std::numbers::pi * std::pow(kRadius / kVoxel, 2));
    std::vector<NodeRecord> spawned;
    for (int sample = 0; sample < samples; ++sample) {
        // Equal steps in z cut a sphere into bands of equal area, so the samples are spread
        // evenly. The half step keeps z off the poles.
        const double z = 2 * (sample + 0.5) / samples - 1;
        // Each sample turns by the golden ratio of a full circle from the last, so the samples do
        // not line up.
        const std::complex<double> xy =
            std::polar(std::sqrt(1 - z * z), 2 * std::numbers::pi * std::numbers::phi * sample);
        // Moves the sphere to the middle of the unit cube, where it spans 0.271 to 0.729 on each
        // axis.
        const Eigen::Vector3d point = kRadius * Eigen::Array3d(xy.real(), xy.imag(), z) + 0.5;
        spawned.push_back({MortonCode::fromNormalized(point, kFinestLevel)});
    }
    std::ranges::sort(spawned, byCode);
    std::vector<MortonCode> leaves;
    balanceOctree(spawned, int(Contact::Face), [&](const NodeRecord& leaf) { leaves.push_back(leaf.code); });
    return leaves;
}

/// The octree cut off at `level`, with noisy votes for the sphere.
NodeSet votedNodes(std::span<const MortonCode> leaves, int level) {
    NodeSet nodes;
    nodes.reserve(leaves.size());
    std::minstd_rand random;
    std::uniform_real_distribution<float> noise(-0.5, 0.5);
    for (const MortonCode& leaf : leaves) {
        // A leaf coarser than the level stays as it is.
        const MortonCode code = leaf.level() > level ? leaf.ancestor(level) : leaf;
        // Leaves below one ancestor give the same code, and only the first is kept. The comparison
        // is with the last node alone, so it relies on such leaves following one another.
        if (nodes.size() > 0 && nodes.code(nodes.size() - 1) == code)
            continue;
        nodes.appendToSetA({code});
        // The signed distance from the sphere's surface: negative inside, positive outside.
        const double distance = (code.cellCentre().array() - 0.5).matrix().norm() - kRadius;
        // Distances are measured in units of three finest voxels at every level. A cell 1.5 voxels
        // outside has 0.5, so its five votes fall between 0 and 1. The generator has its default
        // seed, so runs get the same votes.
        for (int vote = 0; vote < 5; ++vote)
            ++nodes.histograms.back().bins[binOfDistance(float(distance / (3 * kVoxel)) + noise(random))];
    }
    // Needs the complete set of nodes, so it comes after the loop.
    nodes.computeConnectivity();
    return nodes;
}

/// All 500 iterations of the three finest levels, without an early end. The argument says whether the device's kernels
/// run, on the host.
void meshFusionOptimize(benchmark::State& state) {
    const support::SilentOutput silence;
    const stereo::AdaptiveMeshFusionOptions options = {.tgv = {.tolerance = 0}};
    const std::vector<MortonCode> leaves = leavesAroundSphere();
    std::vector<NodeSet> levels;
    // Both ends are included, which makes ctfLevels + 1 sets, the coarsest first.
    for (int level = kFinestLevel - options.ctfLevels; level <= kFinestLevel; ++level)
        levels.push_back(votedNodes(leaves, level));
    for (auto _ : state) {
        for (NodeSet& nodes : levels) {
            if (state.range(0))
                optimizeOnDevice({}, nodes, options, options.iterations);
            else
                optimizeOnCpu(nodes, options, options.iterations, 20);
        }
    }
    state.counters["leaves"] = double(leaves.size());
    for (const NodeSet& nodes : levels)
        state.counters["nodes_of_all_levels"] += nodes.size();
}
BENCHMARK(meshFusionOptimize)->ArgName("device")->DenseRange(0, 1)->Apply(runOnce);

// Looks for the field word by word, so its name must include the colon, and reads the number after
// it. "VmRSS: 204800 kB" gives 200. A field that is not found gives 0.
double statusMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kilobytes;
    return kilobytes / 1024;
}

/// A whole fusion with few iterations. The arguments are the sphere's radius in pixels, which sets the size of the
/// scene and of the depth maps, and the voxel budget.
void meshFusionMemory(benchmark::State& state) {
    const support::SilentOutput silence;
    const QTemporaryDir temporary;
    const std::string folder = temporary.path().toStdString();
    const support::SphereScene scene(folder, int(state.range(0)));
    stereo::AdaptiveMeshFusionOptions options = support::SphereScene::options();
    options.iterations = 20;
    options.maxVoxelsInMemory = state.range(1);

    // Hands the heap freed while rendering back to the system. Otherwise the fusion could reuse it
    // unnoticed, and its growth would look too small.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Resets the peak.
    const double before = statusMegabytes("VmRSS:");
    std::string path;
    for (auto _ : state)
        path = stereo::adaptiveMeshFusion(scene.workspace, folder, options, true, true);
    // Read before the mesh is loaded for counting, which would otherwise raise the peak.
    state.counters["peak_MB"] = statusMegabytes("VmHWM:") - before;
    state.counters["faces"] = double(stereo::MeshIO::Mesh::loadFromPly(path).faces.size());
}
// The second run differs from the first in the radius alone, and the third from the second in the
// budget alone, so each pair shows the effect of one of them.
BENCHMARK(meshFusionMemory)
    ->ArgNames({"radius", "budget"})
    ->Args({175, 1'000'000})
    ->Args({350, 1'000'000})
    ->Args({350, 32'000'000})
    ->Apply(runOnce);

} // namespace
