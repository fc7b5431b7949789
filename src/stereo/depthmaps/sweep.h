/// The patch-match sweep. It walks down each column, tries at every pixel the plane of the pixel before and three
/// random changes of the pixel's own, keeps the best, and updates which sources see the pixel.
///
/// "Column" and "row" are those of the image after the sweep's quarter turns; the buffers themselves are never turned.
/// `Window` is `ScalarWindow` or a faster twin of it.
#pragma once

#include "stereo/depthmaps/random_hypotheses.h"
#include "stereo/depthmaps/view_selection.h"

#include <cstring>

namespace stereo::cuda {

struct Pixel {
    int x;
    int y;
};

struct Sweep {
    int quarterTurns;            ///< 0 to 3: down, leftwards, up, rightwards.
    float perturbation;          ///< The relative reach of a random depth.
    float cosNormalReach;        ///< The cosine of the reach of a random normal.
    float transitionProbability; ///< The share of the selection probabilities that this sweep replaces.

    TOLLVIK_HOST_DEVICE int columns(const Problem& problem) const {
        return quarterTurns % 2 ? problem.height : problem.width;
    }
    TOLLVIK_HOST_DEVICE int rows(const Problem& problem) const {
        return quarterTurns % 2 ? problem.width : problem.height;
    }
    TOLLVIK_HOST_DEVICE Pixel pixel(const Problem& problem, int column, int row) const {
        switch (quarterTurns) {
        case 0:
            return {column, row};
        case 1:
            return {problem.width - 1 - row, column};
        case 2:
            return {problem.width - 1 - column, problem.height - 1 - row};
        default:
            return {row, problem.height - 1 - column};
        }
    }
};

/// Starts a column's messages. The backward one also crosses the frame, whose similarities count as 0.
TOLLVIK_HOST_DEVICE inline void resetMessages(const Problem& problem, ColumnState& column) {
    float backward = kUndecided;
    for (int row = 0; row < kWindowRadius; ++row)
        backward = backwardMessage(visibilityProbability(problem.model, 0), backward);
    for (int s = 0; s < kSourceLanes; ++s) {
        column.forwardMessage[s] = kUndecided;
        column.backwardMessage[s] = backward;
    }
}

/// Copies a pixel's values of `count` sources. It runs for every pixel of every sweep, where a call of `memcpy` for a
/// size known only at run time costs more than the copy; fixed sizes are moved inline.
TOLLVIK_HOST_DEVICE inline void copySources(float* to, const float* from, int count) {
    constexpr int kChunk = 4;
    int s = 0;
    for (; s + kChunk <= count; s += kChunk)
        memcpy(to + s, from + s, kChunk * sizeof(float));
    for (; s < count; ++s)
        to[s] = from[s];
}

/// Does the work of a sweep on one pixel after another, and holds the scratch for it.
template <class Window>
class PixelSolver {
public:
    TOLLVIK_HOST_DEVICE explicit PixelSolver(const Problem& problem) : m_problem(problem) {}

    /// Scores a pixel's first plane against every source.
    TOLLVIK_HOST_DEVICE void initialize(Pixel pixel) {
        moveTo(pixel);
        Candidate& current = m_candidates[kCurrent];
        propose(current, m_problem.normalDepth.get(pixel.x, pixel.y));
        for (int s = 0; s < m_problem.sourceCount; ++s) {
            m_batch.add(current.trial, s);
            m_probability[s] = kUndecided;
        }
        scoreBatch();
        storeEvidence(current);
    }

    TOLLVIK_HOST_DEVICE void update(const Sweep& sweep, ColumnState& column, Pixel pixel, Pixel previous) {
        moveTo(pixel);
        loadEvidence(m_candidates[kCurrent]);
        proposeCandidates(sweep, column.random, previous);
        const SourceSamples samples =
            quasiMonteCarloSampling<kLanes>(advanceAndWeighSources(sweep, column), m_problem.sourceCount,
                                            m_problem.monteCarloSamples, column.random.uniform());
        Candidate& best = bestHypothesis(samples);
        if (&best != &m_candidates[kCurrent]) {
            m_problem.normalDepth.at(pixel.x, pixel.y) = best.plane;
            scoreOtherSources(best, samples);
        }
        updateProbabilities(sweep, column, best);
        storeEvidence(best);
    }

private:
    static constexpr int kLanes = Window::kLanes;
    static constexpr int kCandidates = 5;
    static constexpr int kCurrent = 0;
    /// Scoring a window too many is cheaper than another batch.
    static constexpr float kSpareDraws = 0.5f;
    static_assert((kCandidates - 1) * kMaxSources <= WindowBatch::kCapacity);

    /// The best plane has the least loss: the sum, over the draws, of how far the similarity falls short of 1.
    struct Candidate {
        Trial trial;
        Plane plane;
        float loss;
        int counted; ///< The sampled sources that the loss covers so far,
        int ordered; ///< and those that it will cover after the next batch.
    };

    TOLLVIK_HOST_DEVICE void moveTo(Pixel pixel) {
        m_pixel = pixel;
        m_direction = m_problem.unproject(pixel.x, pixel.y);
        m_ray = normalized(m_direction);
        m_window.load(m_problem, pixel.x, pixel.y);
    }

    TOLLVIK_HOST_DEVICE void loadEvidence(Candidate& current) {
        const int count = m_problem.sourceCount;
        copySources(current.trial.similarity.values, m_problem.colorSimilarities(m_pixel.x, m_pixel.y), count);
        copySources(m_probability.values, m_problem.selectionProbabilities(m_pixel.x, m_pixel.y), count);
    }

    TOLLVIK_HOST_DEVICE void storeEvidence(const Candidate& chosen) {
        const int count = m_problem.sourceCount;
        copySources(m_problem.colorSimilarities(m_pixel.x, m_pixel.y), chosen.trial.similarity.values, count);
        copySources(m_problem.selectionProbabilities(m_pixel.x, m_pixel.y), m_probability.values, count);
    }

    TOLLVIK_HOST_DEVICE void propose(Candidate& candidate, const Plane& plane) {
        candidate.plane = plane;
        candidate.loss = 0;
        candidate.counted = candidate.ordered = 0;
        computeHomographies<kLanes>(m_problem, m_pixel.x, m_pixel.y, plane, candidate.trial.maps);
    }

    TOLLVIK_HOST_DEVICE void proposeCandidates(const Sweep& sweep, RandStateLCG& random, Pixel previous) {
        const Plane current = m_problem.normalDepth.get(m_pixel.x, m_pixel.y);
        const Float3 normal = perturbNormal(current.normal, m_ray, sweep.cosNormalReach, random);
        const float depth = limitDepth(
            randomDepth(current.depth * (1 - sweep.perturbation), current.depth * (1 + sweep.perturbation), random));
        const Plane planes[kCandidates] = {
            current, propagate(previous), {normal, depth}, {normal, current.depth}, {current.normal, depth}};
        for (int i = 0; i < kCandidates; ++i)
            propose(m_candidates[i], planes[i]);
    }

    TOLLVIK_HOST_DEVICE float limitDepth(float depth) const {
        return clamp(depth, m_problem.depthMin, m_problem.depthMax);
    }

    /// The plane of another pixel, at the depth where this pixel's ray meets it.
    TOLLVIK_HOST_DEVICE Plane propagate(Pixel from) const {
        const Plane plane = m_problem.normalDepth.get(from.x, from.y);
        const float distance = plane.depth * dot(m_problem.unproject(from.x, from.y), plane.normal);
        return {plane.normal, limitDepth(distance / dot(m_direction, plane.normal))};
    }

    /// Advances both messages by the current plane's similarities, and gives each source's weight in the draw.
    TOLLVIK_HOST_DEVICE PerSource advanceAndWeighSources(const Sweep& sweep, ColumnState& column) {
        const Candidate& current = m_candidates[kCurrent];
        const SelectionModel& model = m_problem.model;
        const Float3 point = current.plane.depth * m_direction;
        PerSource weights;
        forEachLane<kLanes>(m_problem.sourceCount, [&](int s) {
            const float likelihood = visibilityProbability(model, current.trial.similarity[s]);
            column.backwardMessage[s] = backwardMessage(likelihood, column.backwardMessage[s]);
            const float probability = advanceForward(sweep, column, likelihood, s);
            const ViewingAngles angles = viewingAngles(point, m_ray, current.plane.normal, m_problem.cameras.center[s]);
            weights[s] = probability * triangulationPrior(model, angleOf(angles.cosTriangulation)) *
                         incidentPrior(model, angleOf(angles.cosIncident)) * resolutionPrior(current.trial.maps, s);
        });
        return weights;
    }

    /// Gives the selection probability that follows.
    TOLLVIK_HOST_DEVICE float advanceForward(const Sweep& sweep, ColumnState& column, float likelihood, int s) const {
        column.forwardMessage[s] = forwardMessage(likelihood, column.forwardMessage[s]);
        return selectionProbability(column.forwardMessage[s], column.backwardMessage[s], m_probability[s],
                                    sweep.transitionProbability);
    }

    /// Among equals the first wins, so a pixel changes only for the better. A loss can only grow, so a candidate is
    /// scored no further once its loss has passed one that is complete.
    TOLLVIK_HOST_DEVICE Candidate& bestHypothesis(const SourceSamples& samples) {
        m_candidates[kCurrent].ordered = samples.count;
        float lossToBeat = countLosses(samples);
        while (orderWindows(samples, m_problem.earlyExit ? lossToBeat : FLT_MAX)) {
            scoreBatch();
            lossToBeat = countLosses(samples);
        }
        Candidate* best = m_candidates;
        for (Candidate& candidate : m_candidates)
            best = candidate.loss < best->loss ? &candidate : best;
        return *best;
    }

    /// Adds the windows just scored to the losses, and gives the least of those that are complete.
    TOLLVIK_HOST_DEVICE float countLosses(const SourceSamples& samples) {
        float least = FLT_MAX;
        for (Candidate& candidate : m_candidates) {
            float loss = candidate.loss;
            for (int i = candidate.counted; i < candidate.ordered; ++i)
                loss += samples.draws[i] * (1 - candidate.trial.similarity[samples.sources[i]]);
            candidate.loss = loss;
            candidate.counted = candidate.ordered;
            least = smaller(least, candidate.counted == samples.count ? loss : FLT_MAX);
        }
        return least;
    }

    /// Puts into the batch, for each candidate still in the race, as many sources as are likely to rule it out, going
    /// by its loss for each draw so far. That guess decides only the speed. False when all is settled.
    TOLLVIK_HOST_DEVICE bool orderWindows(const SourceSamples& samples, float lossToBeat) {
        bool any = false;
        for (Candidate& candidate : m_candidates) {
            int next = candidate.counted;
            if (next == samples.count || candidate.loss > lossToBeat)
                continue;
            const float drawsForEachLoss = next == 0 ? 1 : samples.drawsBefore[next] / candidate.loss;
            const float drawsNeeded = lossToBeat * drawsForEachLoss + kSpareDraws;
            do {
                m_batch.add(candidate.trial, samples.sources[next]);
            } while (++next < samples.count && samples.drawsBefore[next] < drawsNeeded);
            candidate.ordered = next;
            any = true;
        }
        return any;
    }

    TOLLVIK_HOST_DEVICE void scoreBatch() { computeColorSimilarities<Window>(m_problem, m_window, m_batch, m_summer); }

    TOLLVIK_HOST_DEVICE void scoreOtherSources(Candidate& candidate, const SourceSamples& samples) {
        for (int i = samples.count; i < m_problem.sourceCount; ++i)
            m_batch.add(candidate.trial, samples.sources[i]);
        scoreBatch();
    }

    /// The forward message advances a second time, now by the similarities of the chosen plane.
    TOLLVIK_HOST_DEVICE void updateProbabilities(const Sweep& sweep, ColumnState& column, const Candidate& chosen) {
        forEachLane<kLanes>(m_problem.sourceCount, [&](int s) {
            const float likelihood = visibilityProbability(m_problem.model, chosen.trial.similarity[s]);
            m_probability[s] = advanceForward(sweep, column, likelihood, s);
        });
    }

    const Problem& m_problem;
    Pixel m_pixel{};
    Float3 m_direction; ///< The pixel's point of depth 1.
    Float3 m_ray;
    ReferenceWindow m_window{};
    PerSource m_probability{};
    Candidate m_candidates[kCandidates]{};
    WindowBatch m_batch{};
    Window m_summer{};
};

/// Columns or rows from `first` up to `end`.
struct Range {
    int first;
    int end;
};

/// Scores the first planes of some pixels of a row of the image, leaving out the frame.
template <class Window>
TOLLVIK_HOST_DEVICE void computeInitialColorSimilarities(const Problem& problem, Range columns, int y) {
    PixelSolver<Window> solver(problem);
    for (int x = columns.first; x < columns.end; ++x)
        if (problem.isInsideFrame(x, y))
            solver.initialize({x, y});
}

/// The host cannot foresee a walk down a column, and would wait for the memory at every pixel.
TOLLVIK_HOST_DEVICE inline void prefetch([[maybe_unused]] const Problem& problem, [[maybe_unused]] Pixel pixel) {
#ifndef __CUDACC__
    __builtin_prefetch(problem.normalDepth.ptr(pixel.x, pixel.y));
    for (int i = 0; i <= 2 * kMaxSources; i += kMaxSources / 2)
        __builtin_prefetch(problem.colorSimilarities(pixel.x, pixel.y) + i);
#endif
}

/// Sweeps a block inside the frame, row by row. The rows above it must have been swept.
template <class Window>
TOLLVIK_HOST_DEVICE void sweepBlock(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    PixelSolver<Window> solver(problem);
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            ColumnState& state = problem.columns[column];
            if (row == kWindowRadius)
                resetMessages(problem, state);
            prefetch(problem, sweep.pixel(problem, column, row + 1));
            solver.update(sweep, state, sweep.pixel(problem, column, row), sweep.pixel(problem, column, row - 1));
        }
    }
}

} // namespace stereo::cuda
