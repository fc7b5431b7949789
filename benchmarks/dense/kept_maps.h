/// Depth maps computed once by `DepthMapsToKeep` and kept, for the benchmarks that work on them.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "project/project.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace stereo {
struct Workspace;
}

struct KeptMaps {
    MorvaneProject::Ptr project;
    DenseReconstructionOptionsStereo::Ptr options;
};

/// The project that TOLLVIK_BENCH_PROJECT names, with its photographs linked into TOLLVIK_BENCH_MAPS/photos, which then
/// holds the maps too, at the level that TOLLVIK_BENCH_LEVEL names (Low by default). Null, with the state skipped, when
/// either is not set or the project cannot be read.
KeptMaps openKeptMaps(benchmark::State& state);

/// As the depth maps' step makes it from the scene before it computes them, without writing any image again.
std::shared_ptr<stereo::Workspace> keptWorkspace(const MorvaneImageSet& images,
                                                 const DenseReconstructionOptionsStereo& options);
