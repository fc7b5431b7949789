#pragma once

#include "core/progress/approximator.h"
#include "core/settings/fields.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"

#include <QDir>

#include <functional>
#include <optional>

namespace stereo {
struct Workspace;
}

/// What a user can set. The fields without a comment are those of `stereo::AdaptiveMeshFusionOptions`.
struct SurfaceReconstructionOptions {
    /// Integrates with the kernels of the devices, which without a graphics card run on the host.
    bool useGpu = true;
    /// Indices into the device list. The smallest memory among them bounds the automatic voxel budget.
    std::vector<int> deviceIds;
    bool filteredSpawning = true;
    bool filteredVoting = true;
    /// 0 derives the budget from the memory. More than 2^31 - 1 counts as that.
    std::uint64_t maxVoxelsInMemory = 0;
    int minSamplesPerVoxel = 1;
    int minVotesPerVoxel = 0;
    int balancingMode = 2;
    int iterations = 500;
    float regularization = 0.16f;
    float relaxation = 0.02f;
    float emptySpaceWeight = 0.5f;
    float theta = 1;
    float alpha1 = 2;
    float alpha0 = 0.5f;
    float tolerance = 1e-6f;
    int levelOffset = 0;
    float nearSurfaceWidthFactor = 6;
    float occlusionWidthFactor = 3;
    bool unvotedToFull = true;
    /// False asks for total variation, which is refused.
    bool tgv = true;
    bool mipmaps = true;
    int meshExtractionMethod = 0;
    int ctfLevels = 2;
    /// The number of faces is divided by this. A script's option of the same name is its inverse.
    float simplificationFactor = 10;
    /// Drops unreliable vertices, small parts and whatever lies outside the scene range.
    bool meshCleanup = true;
    bool cpuNearestNeighbourSampling = false;
    bool applyKernelCoverageWeight = true;
    /// For the caller, which colours the finished mesh from the photographs.
    bool colorizeMesh = true;
    /// In project coordinates. Absent for the box around all depth maps.
    std::optional<Eigen::AlignedBox3d> sceneRange;
    /// For the caller's bar: told the leaves of the surface's octree once they are counted, before its optimisation,
    /// on the job's thread. May be empty.
    std::function<void(std::uint64_t leaves)> octreeCounted;
};

/// The fields that scripts set as they are. The voxel budget (in millions there) and the simplification (its inverse)
/// are not among them.
template <class Record, class Visit>
requires IsRecord<Record, SurfaceReconstructionOptions>
void visitFields(Record& record, Visit&& visit) {
    static const SurfaceReconstructionOptions defaults;
    visit("filteredSpawning", record.filteredSpawning, defaults.filteredSpawning, FieldLimits{});
    visit("filteredVoting", record.filteredVoting, defaults.filteredVoting, FieldLimits{});
    visit("iterations", record.iterations, defaults.iterations, FieldLimits{.least = 0, .most = 100000});
    visit("regularization", record.regularization, defaults.regularization, FieldLimits{.least = 0.0001, .most = 10});
    visit("relaxation", record.relaxation, defaults.relaxation, FieldLimits{.least = 0.0001, .most = 10});
    visit("tolerance", record.tolerance, defaults.tolerance, FieldLimits{.least = 0, .most = 1});
    visit("levelOffset", record.levelOffset, defaults.levelOffset, FieldLimits{.least = -32, .most = 32});
    visit("emptySpaceWeight", record.emptySpaceWeight, defaults.emptySpaceWeight,
          FieldLimits{.least = 0.01, .most = 1});
    visit("minSamplesPerVoxel", record.minSamplesPerVoxel, defaults.minSamplesPerVoxel,
          FieldLimits{.least = 0, .most = 1000});
    visit("minVotesPerVoxel", record.minVotesPerVoxel, defaults.minVotesPerVoxel,
          FieldLimits{.least = 0, .most = 1000});
    visit("balancingMode", record.balancingMode, defaults.balancingMode, FieldLimits{});
    visit("meshExtractionMethod", record.meshExtractionMethod, defaults.meshExtractionMethod, FieldLimits{});
    visit("ctfLevels", record.ctfLevels, defaults.ctfLevels, FieldLimits{.least = -1, .most = 32});
    visit("nearSurfaceWidthFactor", record.nearSurfaceWidthFactor, defaults.nearSurfaceWidthFactor,
          FieldLimits{.least = 0.1, .most = 50});
    visit("occlusionWidthFactor", record.occlusionWidthFactor, defaults.occlusionWidthFactor,
          FieldLimits{.least = 0, .most = 50});
    visit("unvotedToFull", record.unvotedToFull, defaults.unvotedToFull, FieldLimits{});
    visit("alpha0", record.alpha0, defaults.alpha0, FieldLimits{.least = 0, .most = 99.99});
    visit("alpha1", record.alpha1, defaults.alpha1, FieldLimits{.least = 0, .most = 99.99});
    visit("tgv", record.tgv, defaults.tgv, FieldLimits{});
    visit("mipmaps", record.mipmaps, defaults.mipmaps, FieldLimits{});
}

/// The weights of a surface's parts on the job's cores, `allCoresShare` (`allCoresShare`): the depth maps' filtering,
/// by the views that it loads and the pixels of depth that it checks, and their fusion into the surface, by their
/// pixels. Reads every 8th row of each depth map.
struct SurfaceParts {
    double filtering = 0;
    double fusion = 0;
};
SurfaceParts surfaceParts(const std::shared_ptr<stereo::Workspace>& workspace, double allCoresShare);

/// Fuses the depth maps of a `DepthmapCalculationAlgorithm` straight into a mesh. Set the options and the workspace,
/// then call `run`. It works in "Qvproject/temp/surface" under the image set's folder.
class SurfaceReconstruction : public SurfaceReconstructionOptions {
public:
    using Ptr = std::shared_ptr<SurfaceReconstruction>;

    explicit SurfaceReconstruction(MorvaneImageSet::Ptr imageSet);

    /// The mesh is in project coordinates, has a name, and belongs to the main thread. `progress` may be null.
    /// Throws `StopError`, or an exception with the text to show; a run that finds no face is such a failure.
    MorvaneMesh::Ptr run(Approximator::Proxy* progress = nullptr);

    /// Leaves the working folder existing and empty.
    void cleanWorkingDirectory() const;

    /// It must stem from the image set's present orientation.
    std::shared_ptr<stereo::Workspace> workspace;

private:
    MorvaneImageSet::Ptr m_imageSet;
    QDir m_workingFolder;
};
