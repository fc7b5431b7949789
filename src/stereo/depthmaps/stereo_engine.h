#pragma once

#include "stereo/depthmaps/problem.h"
#include "stereo/depthmaps/stereo_options.h"
#include "stereo/depthmaps/workspace_interface.h"
#include "stereo/progress.h"

namespace stereo::cuda {

struct Sweep;

/// Computes the depth map and the normal map of one view by patch-match stereo, on one device.
///
/// The maps depend on neither the number of threads nor the run, but their last bits do on the kind of processor. On
/// the host an engine holds 36 + 12 S bytes a pixel for S sources.
class StereoEngine {
public:
    /// Uploads the job. Throws `CudaException`, also for more than 20 sources, and `std::runtime_error` for none.
    StereoEngine(const CudaWorkspaceInterface& workspace, const StereoOptions& options);

    /// Runs all the stages below. Before each sweep it calls the checkpoint of `progress`, which may be null, and it
    /// counts each part of the first scores and of each sweep as a step, from the thread that finished the part.
    void run(AbstractProgress* progress = nullptr);
    /// How many sweeps `run` makes with these options.
    static int sweepCount(const StereoOptions& options);
    /// How many steps `run` counts with these options.
    static int stepCount(const StereoOptions& options);
    /// A sweep takes seconds on a processor: the bar moves with each of its parts.
    static constexpr int kPartsPerSweep = 4;
    /// The first scores take a third to a half of a sweep's time.
    static constexpr int kPartsOfFirstScores = 2;

    void initializeRefView();
    /// `parts` may be null.
    void computeInitialColorSimilarities(AbstractProgress* parts = nullptr);
    std::vector<Sweep> sweepSchedule() const;
    /// `parts` may be null.
    void sweep(const Sweep& sweep, AbstractProgress* parts = nullptr);
    /// Fills the reference view's maps, with zeros where too few sources support a pixel.
    void filter();

    /// On the host device its buffers can be read and written between the stages.
    const Problem& problem() const { return m_problem; }

private:
    void uploadImages();

    CudaWorkspaceInterface m_workspace;
    StereoOptions m_options;
    compute::Device m_device;
    compute::PitchMemory<float> m_refImage;
    compute::TextureArray m_srcTextures;
    compute::PitchMemory<Plane> m_normalDepth;
    compute::PitchMemory<float> m_evidence;
    compute::LinearMemory<ColumnState> m_columns;
    Problem m_problem{};
    compute::LinearMemory<Problem> m_deviceProblem;
};

} // namespace stereo::cuda
