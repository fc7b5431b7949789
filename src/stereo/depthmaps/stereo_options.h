#pragma once

#include <cfloat>
#include <numbers>
#include <vector>

namespace stereo {

/// How depth maps are computed. Angles are in radians, intensities run from 0 to 1, and a similarity is a normalised
/// cross-correlation from -1 to 1.
struct StereoOptions {
    /// Indices into the device list, or `compute::kHostDeviceIndex`. Each device computes one view at a time.
    std::vector<int> deviceIds;
    int maxSourceViews = 20; ///< At most 20.

    /// The controller sets these three for each view.
    int deviceIndex = 0; ///< Into `deviceIds`.
    float depthMin = 0;
    float depthMax = FLT_MAX;

    int iterations = 5;            ///< Passes of four sweeps.
    float initialPerturbation = 1; ///< The relative reach of the random depths; it halves with each pass.
    int monteCarloSamples = 15;    ///< Draws of a source view for each pixel and sweep.

    float spatialDispersion = 3; ///< The sigmas of the window's bilateral weights, in pixels and in intensity.
    float colorDispersion = 0.3f;

    float incidentAngleSigma = float(std::numbers::pi / 4);
    float minTriangulationAngle = float(5 * std::numbers::pi / 180);
    float colorSimilaritySigma = 0.6f;

    /// A pixel is kept when `filterMinSources` sources see it this well and from this far apart.
    float filterSimilarity = 0.1f;
    float filterMinAngle = float(3 * std::numbers::pi / 180);
    int filterMinSources = 2;

    /// Abandons a hypothesis as soon as it cannot win. The maps are the same without it, only slower to come.
    bool earlyExit = true;
};

} // namespace stereo
