/// The settings of the adaptive mesh fusion.
#pragma once

#include "stereo/meshfusion/mesh/mesh.h"
#include "stereo/progress.h"

#include <cstdint>
#include <functional>
#include <limits>

namespace stereo {

enum class MeshExtractionMethod : std::uint8_t {
    PrimalContouring = 0,
    DualContouring = 1,
    MarchingTetrahedra = 2,
    /// These two draw the voxels themselves. They serve `extractMesh` only; a whole fusion refuses them.
    SetBVoxelFaces = 10,
    AllVoxelFaces = 11,
};

/// How depth maps vote into the histograms of the voxels.
struct IntegrationOptions {
    float nearSurfaceWidthFactor = 6; ///< The half-width of the band around a surface, in half pixel footprints.
    float occlusionWidthFactor = 3;   ///< Beyond this many bands behind a surface a voxel counts as hidden.
    float emptySpaceWeight = 0.5f;
    bool applyFootprintWeight = true;          ///< Weights a vote by the voxel's area in pixels.
    bool applyKernelCoverageWeight = true;     ///< Weights a vote by the share of those pixels that have a depth.
    int gradientDirection = 0;                 ///< 0 forward, 1 backward, 2 central differences. CPU only.
    bool unvotedToFull = true;                 ///< A voxel that was only ever hidden gets one vote for solid.
    std::uint64_t minVotesPerVoxel = 0;        ///< CPU only.
    bool useWeightedMean = false;              ///< Stores a mean in place of the histogram. CPU only.
    bool useRebalancingWithReliability = true; ///< Scales a histogram to the number of its observations.
};

/// Total variation, which the fusion refuses as yet.
struct TvOptions {
    float stepSize = 1.0f / 6;
    float relaxation = 0.02f;
    float regularization = 0.16f;
    float binEpsilon = 1e-5f;
};

/// Total generalised variation, minimised by primal-dual steps.
struct TgvOptions {
    float tau = 0.02f; ///< The primal and the dual step of method 0.
    float sigma = 0.02f;
    float theta = 1;              ///< Over-relaxation.
    float regularization = 0.16f; ///< The weight of the data term.
    float alpha1 = 2;             ///< The weight of the first-order term.
    float alpha0 = 0.5f;          ///< The weight of the second-order term.
    float binEpsilon = 1e-5f;     ///< How far one step may pass a bin's centre.
    int stepSizeMethod = 2;       ///< 0 `tau` and `sigma`, 1 the largest safe step, 2 half of that.
    float stepSizeSafety = 0.99f; ///< For method 1. CPU only.
    float tolerance = 1e-6f;      ///< The residual that ends the iterations. CPU only.
};

/// Reduces a mesh to about `targetFaces` and keeps its borders. Only `movableVertices` may move or go; null means all.
/// `done`, which may be empty, is told now and then the share of the work done, from 0 to 1, and what it throws passes
/// through.
using MeshPostProcess =
    std::function<MeshIO::Mesh(const MeshIO::Mesh&, std::size_t targetFaces, const std::vector<int>* movableVertices,
                               const std::function<void(double done)>& done)>;

struct AdaptiveMeshFusionOptions {
    int levelOffset = 0; ///< Each step up doubles the size of the voxels.
    MeshExtractionMethod meshExtractionMethod = MeshExtractionMethod::PrimalContouring;
    bool debugOutput = false; ///< Writes the zero crossings and the mesh of every level.
    int minSamplesPerVoxel = 1;
    int balancingMode = 2; ///< Leaves differ by one level at most across: 0 corners, 1 edges, 2 faces.
    /// A number gives a regular grid of this voxel size in place of an octree that follows the depth maps.
    float denseVoxelSize = std::numeric_limits<float>::quiet_NaN();
    /// The iterations of the finest level are split into this many rounds; into at least four with several treetops.
    int lastLevelRepetitions = 1;
    bool filteredSpawning = true;
    bool filteredVoting = true;
    bool geometricDepthmaps = false;
    bool mipmaps = true;
    std::uint8_t mipmapLevels = 8;
    bool cpuNearestNeighbourSampling = false; ///< Without mipmaps, in place of a Gaussian.
    Eigen::Vector3f sceneMin = Eigen::Vector3f::Zero();
    Eigen::Vector3f sceneMax = Eigen::Vector3f::Zero();
    /// The most leaves of one treetop. The fusion clamps it to 1 .. 2^31 - 1.
    std::int64_t maxVoxelsInMemory = 32'000'000;
    int ctfLevels = 2; ///< Levels computed before a treetop's finest one; -1 for all.
    AbstractProgress* progress = nullptr;
    /// Eight over the cores that the job has: it weighs the parts of the bar that go with the cores against those that
    /// do not. Only the bar depends on it.
    double allCoresShare = 1;
    std::vector<int> devices;      ///< Indices into the device list. The GPU fusion uses the first.
    std::int64_t iterations = 500; ///< For each level.
    IntegrationOptions integration;
    TvOptions tv;
    TgvOptions tgv;
    bool computeReliability = false;
    float simplificationFactor = 1; ///< The number of faces is divided by it, when there is a `meshPostProcess`.
    MeshPostProcess meshPostProcess;
    /// Told the leaves of the balanced octree once its treetops are found, before the optimisation: the surface's
    /// triangles go with them. May be empty; called on the fusion's thread.
    std::function<void(std::uint64_t leaves)> octreeCounted;
};

} // namespace stereo
