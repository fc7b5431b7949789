/// The kernels of the depth-map engine. `problem` lies in the memory of the device that runs them.
#pragma once

#include "stereo/depthmaps/sweep.h"

namespace stereo::cuda {

/// For each column of the image: a random plane at every pixel.
struct InitializeRefView {
    const Problem* problem;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t x) const {
        RandStateLCG& random = problem->columns[x].random;
        for (int y = 0; y < problem->height; ++y) {
            Plane& plane = problem->normalDepth.at(x, y);
            plane.normal = randomNormal(-normalized(problem->unproject(int(x), y)), kCosMaxLean, random);
            plane.depth = randomDepth(problem->depthMin, problem->depthMax, random);
        }
    }
};

/// For each pixel from `firstRow` on.
struct ComputeInitialColorSimilarities {
    const Problem* problem;
    int firstRow;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const {
        const int x = int(index % problem->width);
        computeInitialColorSimilarities<ScalarWindow>(*problem, {x, x + 1}, firstRow + int(index / problem->width));
    }
};

/// For each of the sweep's columns inside the frame.
struct SweepColumn {
    const Problem* problem;
    Sweep sweep;
    Range rows;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const {
        const int column = kWindowRadius + int(index);
        sweepBlock<ScalarWindow>(*problem, sweep, {column, column + 1}, rows);
    }
};

/// For each pixel: its plane goes to the two maps if enough sources support it, and zeros otherwise.
struct Filter {
    const Problem* problem;
    int minSources;
    float cosMinAngle;
    float similarity;
    compute::DeviceImage<Float3> normals;
    compute::DeviceImage<float> depths;

    TOLLVIK_HOST_DEVICE void operator()(std::int64_t index) const {
        const int x = int(index % problem->width);
        const int y = int(index / problem->width);
        const bool kept = problem->isInsideFrame(x, y) && supportingSources(x, y) >= minSources;
        const Plane plane = kept ? problem->normalDepth.get(x, y) : Plane();
        normals.at(x, y) = plane.normal;
        depths.at(x, y) = plane.depth;
    }

    /// Those that see the front of the surface, from far enough apart, and probably unhidden. The probability is
    /// compared with a likelihood; the default thresholds are tuned to that.
    TOLLVIK_HOST_DEVICE int supportingSources(int x, int y) const {
        const float minProbability = visibilityProbability(problem->model, similarity);
        const Plane plane = problem->normalDepth.get(x, y);
        const Float3 point = plane.depth * problem->unproject(x, y);
        const Float3 ray = normalized(point);
        int count = 0;
        for (int s = 0; s < problem->sourceCount && count < minSources; ++s) {
            const ViewingAngles angles = viewingAngles(point, ray, plane.normal, problem->cameras.center[s]);
            count += angles.cosTriangulation <= cosMinAngle && angles.cosIncident > 0 &&
                     problem->selectionProbabilities(x, y)[s] >= minProbability;
        }
        return count;
    }
};

} // namespace stereo::cuda
