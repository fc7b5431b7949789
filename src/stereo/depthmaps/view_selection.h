/// Which sources should judge a pixel.
///
/// Whether a source sees the pixels of a column is a two-state Markov chain, observed through the similarity of each
/// pixel's plane. A message is the probability of "sees". Sources are then drawn in proportion to that probability
/// times three geometric priors.
#pragma once

#include "stereo/depthmaps/photometric_consistency.h"

namespace stereo::cuda {

inline constexpr float kUndecided = 0.5f;
inline constexpr float kKeepState = 0.99999f;
inline constexpr float kChangeState = 1 - kKeepState;
/// For a source that does not see the pixel, all similarities from -1 to 1 are equally likely.
inline constexpr float kHiddenLikelihood = 0.5f;

/// The likelihood of a similarity for a source that sees the pixel.
TOLLVIK_HOST_DEVICE inline float visibilityProbability(const SelectionModel& model, float similarity) {
    return expOfMinus(model.similarityNormalization * squared(1 - similarity)) * model.visibilityNormalization;
}

/// Predicts with the chain, then weighs by the observation.
TOLLVIK_HOST_DEVICE inline float forwardMessage(float likelihood, float message) {
    const float seen = (kKeepState * message + kChangeState * (1 - message)) * likelihood;
    const float hidden = (kChangeState * message + kKeepState * (1 - message)) * kHiddenLikelihood;
    return seen / (seen + hidden);
}

/// Weighs by the observation, then applies the chain. Despite its name it too runs in the sweep's direction; the
/// default thresholds are tuned to that.
TOLLVIK_HOST_DEVICE inline float backwardMessage(float likelihood, float message) {
    const float seen = likelihood * message;
    const float hidden = kHiddenLikelihood * (1 - message);
    return (kKeepState * seen + kChangeState * hidden) / (seen + hidden);
}

/// The posterior of both messages, of which the share `transition` replaces the previous probability.
TOLLVIK_HOST_DEVICE inline float selectionProbability(float forward, float backward, float previous, float transition) {
    const float seen = forward * backward;
    return transition * seen / (seen + (1 - forward) * (1 - backward)) + (1 - transition) * previous;
}

/// The cosines of two angles at a point of the surface.
struct ViewingAngles {
    float cosTriangulation; ///< Between the rays to the reference and to the source.
    float cosIncident;      ///< Between the normal and the ray to the source.
};

TOLLVIK_HOST_DEVICE inline ViewingAngles viewingAngles(Float3 point, Float3 ray, Float3 normal, Float3 sourceCenter) {
    const Float3 toSource = normalized(sourceCenter - point);
    return {clamp(-dot(toSource, ray), -1, 1), clamp(dot(toSource, normal), -1, 1)};
}

/// It rises from 0 for parallel rays to 1 at the least triangulation angle.
TOLLVIK_HOST_DEVICE inline float triangulationPrior(const SelectionModel& model, float angle) {
    return 1 - model.triangulationNormalization *
                   squared(smaller(angle, model.minTriangulationAngle) - model.minTriangulationAngle);
}

TOLLVIK_HOST_DEVICE inline float incidentPrior(const SelectionModel& model, float angle) {
    return expOfMinus(model.incidentNormalization * angle * angle);
}

/// The smaller of the window's two areas over the larger. In the source it is the quadrilateral of the corner pixels,
/// whose area is half the cross product of its diagonals.
TOLLVIK_HOST_DEVICE inline float resolutionPrior(const WindowMaps& maps, int s) {
    constexpr float kWindowArea = (2 * kWindowRadius + 1) * (2 * kWindowRadius + 1);
    constexpr float kCornerArea = 4 * kWindowRadius * kWindowRadius;
    const float falling = 1 - squared(kWindowRadius * (maps.gx[s] + maps.gy[s]));
    const float rising = 1 - squared(kWindowRadius * (maps.gx[s] - maps.gy[s]));
    const float source = kCornerArea * fabsf(maps.xx[s] * maps.yy[s] - maps.xy[s] * maps.yx[s]);
    const float reference = kWindowArea * fabsf(falling * rising);
    return smaller(source, reference) / larger(source, reference);
}

/// All sources in the order in which to score them: first those drawn more than once, which rule a plane out soonest,
/// then those drawn once, then the others.
struct SourceSamples {
    int sources[kMaxSources];
    int count; ///< Of those drawn.
    float draws[kMaxSources];
    float drawsBefore[kMaxSources]; ///< The sum of `draws` up to each.
};

/// Draw i takes the first source whose cumulative share of the weights reaches (i + 2 offset) / (draws + 1), or the
/// last source when none does, as with weights that are all 0.
template <int kLanes>
TOLLVIK_HOST_DEVICE SourceSamples quasiMonteCarloSampling(const PerSource& weights, int sourceCount, int draws,
                                                          float offset) {
    PerSource cumulative{};
    float total = 0;
    for (int s = 0; s < sourceCount; ++s)
        cumulative[s] = total += weights[s];

    Lanes<int, kSourceLanes> drawsUpTo;
    const float drawsPerWeight = float(draws + 1) / total;
    forEachLane<kLanes>(sourceCount, [&](int s) {
        drawsUpTo[s] = int(clamp(cumulative[s] * drawsPerWeight + (1 - 2 * offset), 0, float(draws)));
    });
    drawsUpTo[sourceCount - 1] = draws;

    Lanes<int, kSourceLanes> timesDrawn;
    std::uint32_t several = 0;
    std::uint32_t drawn = 0;
    for (int s = 0, before = 0; s < sourceCount; before = drawsUpTo[s++]) {
        timesDrawn[s] = drawsUpTo[s] - before;
        several |= std::uint32_t(timesDrawn[s] > 1) << s;
        drawn |= std::uint32_t(timesDrawn[s] > 0) << s;
    }

    SourceSamples samples;
    samples.count = std::popcount(drawn);
    // Each of the three groups is a set of bits in one word, so that a single loop lists them all.
    const std::uint64_t others = ~drawn & ((1u << sourceCount) - 1);
    std::uint64_t left = several | std::uint64_t(drawn & ~several) << kMaxSources | others << 2 * kMaxSources;
    for (int i = 0, before = 0; i < sourceCount; ++i, left &= left - 1) {
        const int s = lowestBit(left) % unsigned(kMaxSources);
        samples.sources[i] = s;
        samples.draws[i] = float(timesDrawn[s]);
        samples.drawsBefore[i] = float(before);
        before += timesDrawn[s];
    }
    return samples;
}

} // namespace stereo::cuda
