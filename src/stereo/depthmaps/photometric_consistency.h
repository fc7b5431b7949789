/// How well a plane explains a pixel: the bilaterally weighted normalised cross-correlation between the pixel's window
/// and its image in a source.
///
/// All intensities are taken relative to that of the window's centre. This keeps the variances exact in floats, and
/// leaves the centre with nothing to add but its weight of 1.
#pragma once

#include "stereo/depthmaps/problem.h"

#include <cfloat>

namespace stereo::cuda {

/// The similarity of a window that is flat or falls outside the source.
inline constexpr float kNoSimilarity = -1;

/// The half of the correlation that depends on neither plane nor source.
struct ReferenceWindow {
    Lanes<float, WindowLayout::kLanes> weight;
    Lanes<float, WindowLayout::kLanes> weightedValue;
    float inverseWeightSum;
    float mean;
    float variance;

    TOLLVIK_HOST_DEVICE void load(const Problem& problem, int x, int y) {
        const float* center = problem.refImage.ptr(x, y);
        Lanes<float, WindowLayout::kLanes> pixels;
        for (int i = 0; i < WindowLayout::kLanes; ++i)
            pixels[i] = center[problem.layout.imageOffset[i]];

        Lanes<float, kBlockLanes> weights{}, values{}, squares{};
        for (int first = 0; first < WindowLayout::kLanes; first += kBlockLanes) {
            forEachLane<kBlockLanes>(kBlockLanes, [&, centerValue = *center](int lane) {
                const int i = first + lane;
                const float value = pixels[i] - centerValue;
                weight[i] = problem.layout.spatialWeight[i] * expOfMinus(problem.colorNormalization * value * value);
                weightedValue[i] = weight[i] * value;
                weights[lane] += weight[i];
                values[lane] += weightedValue[i];
                squares[lane] += weightedValue[i] * value;
            });
        }
        inverseWeightSum = 1 / (1 + sumOf(weights));
        mean = sumOf(values) * inverseWeightSum;
        variance = sumOf(squares) * inverseWeightSum - mean * mean;
    }

    TOLLVIK_HOST_DEVICE bool isFlat() const { return !(variance > FLT_EPSILON); }

private:
    TOLLVIK_HOST_DEVICE static float sumOf(const Lanes<float, kBlockLanes>& lanes) {
        float quarters[4];
        forEachLane<4>(4, [&](int i) { quarters[i] = (lanes[i] + lanes[i + 4]) + (lanes[i + 8] + lanes[i + 12]); });
        return (quarters[0] + quarters[2]) + (quarters[1] + quarters[3]);
    }
};

/// The homographies that one plane induces, around one pixel. The window offset d lands in source s at
/// (x, y) + J d / (1 + g . d), with J = [xx xy; yx yy] and g = (gx, gy).
struct WindowMaps {
    PerSource x, y;
    PerSource xx, xy, yx, yy;
    PerSource gx, gy;
    /// No pixel of a block lands further than this, along either axis of the source, from where J alone takes the
    /// block's middle. Negative when the window's centre lands outside.
    PerSource blockReach;
};

/// A bound for `WindowMaps::blockReach`: what J does to a block, enlarged by what perspective can add.
TOLLVIK_HOST_DEVICE inline float blockReachOf(const WindowMaps& maps, int s) {
    constexpr float kStrongPerspective = 0.1f;
    const auto reach = [](float a, float b) { return fabsf(a) + fabsf(b) + larger(fabsf(a), fabsf(b)); };
    const float alongX = reach(maps.xx[s], maps.xy[s]);
    const float alongY = reach(maps.yx[s], maps.yy[s]);
    const float perspective = kWindowRadius * (fabsf(maps.gx[s]) + fabsf(maps.gy[s]));
    const bool bounded = (perspective < kStrongPerspective) & (alongX + alongY < FLT_MAX);
    return bounded ? larger(alongX, alongY) * (1 + 6 * perspective) : FLT_MAX;
}

/// The homography of a source is A + b m^T, where m . (x, y, 1) is the plane's inverse depth at pixel (x, y).
template <int kLanes>
TOLLVIK_HOST_DEVICE void computeHomographies(const Problem& problem, int x, int y, const Plane& plane,
                                             WindowMaps& maps) {
    const SourceCameras& cameras = problem.cameras;
    const float inverseDepth = 1 / plane.depth;
    const Float3 m =
        (inverseDepth / dot(plane.normal, problem.unproject(x, y))) * transposedTimes(problem.Kinv, plane.normal);
    const auto width = float(problem.srcTextures.width);
    const auto height = float(problem.srcTextures.height);
    forEachLane<kLanes>(problem.sourceCount, [&](int s) {
        const Float3 center =
            float(x) * cameras.A[0][s] + float(y) * cameras.A[1][s] + cameras.A[2][s] + inverseDepth * cameras.b[s];
        const float inverseZ = 1 / center.z;
        const Float3 perColumn = inverseZ * (cameras.A[0][s] + m.x * cameras.b[s]);
        const Float3 perRow = inverseZ * (cameras.A[1][s] + m.y * cameras.b[s]);
        const float u = center.x * inverseZ;
        const float v = center.y * inverseZ;
        maps.x[s] = u;
        maps.y[s] = v;
        maps.xx[s] = perColumn.x - u * perColumn.z;
        maps.xy[s] = perRow.x - u * perRow.z;
        maps.yx[s] = perColumn.y - v * perColumn.z;
        maps.yy[s] = perRow.y - v * perRow.z;
        maps.gx[s] = perColumn.z;
        maps.gy[s] = perRow.z;
        const float reach = blockReachOf(maps, s);
        maps.blockReach[s] = (u >= 0) & (v >= 0) & (u < width) & (v < height) ? reach : -1;
    });
}

/// A plane at one pixel, with its similarities as far as they are known.
struct Trial {
    WindowMaps maps;
    PerSource similarity;
};

/// Windows of one pixel that are scored together. Scoring one is a long chain of dependent steps, so a processor is
/// kept busy only by taking each step for many.
struct WindowBatch {
    static constexpr int kCapacity = 5 * kBlockLanes;

    Trial* trials[kCapacity];
    int sources[kCapacity];
    int count = 0;
    /// The weighted sums over each window's image v in its source, with r the reference.
    Lanes<float, kCapacity> v, vv, rv;

    /// A window that falls outside its source has its similarity at once, and takes no place.
    TOLLVIK_HOST_DEVICE void add(Trial& trial, int source) {
        trial.similarity[source] = kNoSimilarity;
        trials[count] = &trial;
        sources[count] = source;
        count += trial.maps.blockReach[source] >= 0;
    }
};

/// The plain way to fill the sums of a batch: what CUDA devices run, and the oracle for the host's vector code.
struct ScalarWindow {
    static constexpr int kLanes = 1;

    TOLLVIK_HOST_DEVICE static void sum(const Problem& problem, const ReferenceWindow& window, WindowBatch& batch) {
        for (int job = 0; job < batch.count; ++job)
            sumOne(problem, window, batch, job);
    }

private:
    TOLLVIK_HOST_DEVICE static void sumOne(const Problem& problem, const ReferenceWindow& window, WindowBatch& batch,
                                           int job) {
        const WindowMaps& maps = batch.trials[job]->maps;
        const int s = batch.sources[job];
        const float x = maps.x[s] + 0.5f;
        const float y = maps.y[s] + 0.5f;
        const float center = problem.srcTextures.sample(s, x, y);
        Float3 sums;
        for (int i = 0; i < WindowLayout::kLanes; ++i) {
            const float dx = problem.layout.dx[i];
            const float dy = problem.layout.dy[i];
            const float scale = 1 / (1 + maps.gx[s] * dx + maps.gy[s] * dy);
            const float v = problem.srcTextures.sample(s, x + scale * (maps.xx[s] * dx + maps.xy[s] * dy),
                                                       y + scale * (maps.yx[s] * dx + maps.yy[s] * dy)) -
                            center;
            sums = sums + v * Float3{window.weight[i], window.weight[i] * v, window.weightedValue[i]};
        }
        batch.v[job] = sums.x;
        batch.vv[job] = sums.y;
        batch.rv[job] = sums.z;
    }
};

/// Gives the trials of a batch their similarities, from -1 to 1, and empties it. `Window` is `ScalarWindow` or a faster
/// twin of it.
template <class Window>
TOLLVIK_HOST_DEVICE void computeColorSimilarities(const Problem& problem, const ReferenceWindow& window,
                                                  WindowBatch& batch, Window& summer) {
    if (batch.count > 0 && !window.isFlat()) {
        summer.sum(problem, window, batch);
        Lanes<float, WindowBatch::kCapacity> similarity;
        forEachLane<Window::kLanes>(batch.count, [&](int job) {
            const float mean = batch.v[job] * window.inverseWeightSum;
            const float variance = batch.vv[job] * window.inverseWeightSum - mean * mean;
            const float covariance = batch.rv[job] * window.inverseWeightSum - mean * window.mean;
            const float correlation = clamp(covariance / sqrtf(variance * window.variance), -1, 1);
            similarity[job] = variance > FLT_EPSILON ? correlation : kNoSimilarity;
        });
        for (int job = 0; job < batch.count; ++job)
            batch.trials[job]->similarity[batch.sources[job]] = similarity[job];
    }
    batch.count = 0;
}

} // namespace stereo::cuda
