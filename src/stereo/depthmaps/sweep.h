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
    int quarterTurns;           ///< 0 to 3: down, leftwards, up, rightwards.
    float perturbation;         ///< The relative reach of a random depth.
    float cosNormalReach;       ///< The cosine of the reach of a random normal.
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

/// Scores a pixel's first plane against every source.
template <class Window>
TOLLVIK_HOST_DEVICE void computeInitialColorSimilarities(const Problem& problem, int x, int y) {
    if (!problem.isInsideFrame(x, y))
        return;
    const ReferenceWindow window(problem, x, y);
    WindowMaps maps;
    computeHomographies<Window::kLanes>(problem, x, y, problem.normalDepth.get(x, y), maps);
    for (int s = 0; s < problem.sourceCount; ++s) {
        problem.colorSimilarities(x, y)[s] = computeColorSimilarity<Window>(problem, window, maps, s);
        problem.selectionProbabilities(x, y)[s] = kUndecided;
    }
}

/// One sweep's work on one pixel.
template <class Window>
class PixelUpdate {
public:
    TOLLVIK_HOST_DEVICE PixelUpdate(const Problem& problem, const Sweep& sweep, ColumnState& column, Pixel pixel)
        : m_problem(problem), m_sweep(sweep), m_column(column), m_x(pixel.x), m_y(pixel.y),
          m_direction(problem.unproject(m_x, m_y)), m_ray(normalized(m_direction)), m_window(problem, m_x, m_y) {}

    TOLLVIK_HOST_DEVICE void run(Pixel previous) {
        const Plane current = m_problem.normalDepth.get(m_x, m_y);
        const Plane perturbed = perturb(current);
        const float samplingOffset = m_column.random.uniform();
        const Plane candidates[] = {propagate(previous),
                                    perturbed,
                                    {perturbed.normal, current.depth},
                                    {current.normal, perturbed.depth}};

        loadEvidence();
        const SourceSamples samples = quasiMonteCarloSampling<kLanes>(
            advanceAndWeighSources(current), m_problem.sourceCount, m_problem.monteCarloSamples, samplingOffset);
        if (const Plane* best = bestHypothesis(candidates, samples)) {
            m_problem.normalDepth.at(m_x, m_y) = *best;
            scoreOtherSources(samples);
        }
        updateProbabilities();
        storeEvidence();
    }

private:
    static constexpr int kLanes = Window::kLanes;
    static constexpr int kCandidates = 4;

    /// A plane with its similarities, as far as they are known.
    struct Trial {
        WindowMaps maps;
        PerSource similarity{};
    };

    TOLLVIK_HOST_DEVICE Trial& best() { return m_trials[m_best]; }

    TOLLVIK_HOST_DEVICE void loadEvidence() {
        const std::size_t bytes = m_problem.sourceCount * sizeof(float);
        memcpy(best().similarity.values, m_problem.colorSimilarities(m_x, m_y), bytes);
        memcpy(m_probability.values, m_problem.selectionProbabilities(m_x, m_y), bytes);
    }

    TOLLVIK_HOST_DEVICE void storeEvidence() {
        const std::size_t bytes = m_problem.sourceCount * sizeof(float);
        memcpy(m_problem.colorSimilarities(m_x, m_y), best().similarity.values, bytes);
        memcpy(m_problem.selectionProbabilities(m_x, m_y), m_probability.values, bytes);
    }

    TOLLVIK_HOST_DEVICE float limitDepth(float depth) const {
        return clamp(depth, m_problem.depthMin, m_problem.depthMax);
    }

    TOLLVIK_HOST_DEVICE Plane perturb(const Plane& plane) {
        const Float3 normal = perturbNormal(plane.normal, m_ray, m_sweep.cosNormalReach, m_column.random);
        const float depth = randomDepth(plane.depth * (1 - m_sweep.perturbation),
                                        plane.depth * (1 + m_sweep.perturbation), m_column.random);
        return {normal, limitDepth(depth)};
    }

    /// The plane of another pixel, at the depth where this pixel's ray meets it.
    TOLLVIK_HOST_DEVICE Plane propagate(Pixel from) const {
        const Plane plane = m_problem.normalDepth.get(from.x, from.y);
        const float distance = plane.depth * dot(m_problem.unproject(from.x, from.y), plane.normal);
        return {plane.normal, limitDepth(distance / dot(m_direction, plane.normal))};
    }

    /// Advances both messages by the current plane's similarities, and gives each source's weight in the draw.
    TOLLVIK_HOST_DEVICE PerSource advanceAndWeighSources(const Plane& plane) {
        Trial& trial = best();
        computeHomographies<kLanes>(m_problem, m_x, m_y, plane, trial.maps);
        const SelectionModel model = m_problem.model;
        const Float3 point = plane.depth * m_direction;
        PerSource weights;
        forEachLane<kLanes>(m_problem.sourceCount, [&](int s) {
            const float likelihood = visibilityProbability(model, trial.similarity[s]);
            m_column.backwardMessage[s] = backwardMessage(likelihood, m_column.backwardMessage[s]);
            const float probability = advanceForward(likelihood, s);
            const ViewingAngles angles = viewingAngles(point, m_ray, plane.normal, m_problem.cameras.center[s]);
            weights[s] = probability * triangulationPrior(model, angleOf(angles.cosTriangulation)) *
                         incidentPrior(model, angleOf(angles.cosIncident)) * resolutionPrior(trial.maps, s);
        });
        return weights;
    }

    /// Gives the selection probability that follows.
    TOLLVIK_HOST_DEVICE float advanceForward(float likelihood, int s) {
        m_column.forwardMessage[s] = forwardMessage(likelihood, m_column.forwardMessage[s]);
        return selectionProbability(m_column.forwardMessage[s], m_column.backwardMessage[s], m_probability[s],
                                    m_sweep.transitionProbability);
    }

    /// The candidate with the highest sum of similarities over the draws, or null when none beats the current plane.
    TOLLVIK_HOST_DEVICE const Plane* bestHypothesis(const Plane (&candidates)[kCandidates],
                                                    const SourceSamples& samples) {
        float leastLoss = 0;
        for (int i = 0; i < samples.count; ++i)
            leastLoss += lossOf(best(), samples, i);

        const Plane* winner = nullptr;
        for (const Plane& candidate : candidates) {
            Trial& trial = m_trials[1 - m_best];
            computeHomographies<kLanes>(m_problem, m_x, m_y, candidate, trial.maps);
            const float loss = tryOut(trial, samples, m_problem.earlyExit ? leastLoss : FLT_MAX);
            if (loss < leastLoss) {
                leastLoss = loss;
                winner = &candidate;
                m_best = 1 - m_best;
            }
        }
        return winner;
    }

    /// How far the draws of one source fall short of a perfect similarity.
    TOLLVIK_HOST_DEVICE static float lossOf(const Trial& trial, const SourceSamples& samples, int index) {
        const int s = samples.sources[index];
        return float(samples.timesDrawn[s]) * (1 - trial.similarity[s]);
    }

    /// The loss over all draws. It can only grow, so the sources left are skipped once it has reached `limit`.
    TOLLVIK_HOST_DEVICE float tryOut(Trial& trial, const SourceSamples& samples, float limit) {
        float loss = 0;
        for (int i = 0; i < samples.count && loss < limit; ++i) {
            score(trial, samples.sources[i]);
            loss += lossOf(trial, samples, i);
        }
        return loss;
    }

    TOLLVIK_HOST_DEVICE void score(Trial& trial, int source) {
        trial.similarity[source] = computeColorSimilarity<Window>(m_problem, m_window, trial.maps, source);
    }

    TOLLVIK_HOST_DEVICE void scoreOtherSources(const SourceSamples& samples) {
        int others[kMaxSources];
        int count = 0;
        for (int s = 0; s < m_problem.sourceCount; ++s) {
            others[count] = s;
            count += samples.timesDrawn[s] < 1;
        }
        for (int i = 0; i < count; ++i)
            score(best(), others[i]);
    }

    /// The forward message advances a second time, now by the similarities of the chosen plane.
    TOLLVIK_HOST_DEVICE void updateProbabilities() {
        const SelectionModel model = m_problem.model;
        const PerSource& similarity = best().similarity;
        forEachLane<kLanes>(m_problem.sourceCount, [&](int s) {
            m_probability[s] = advanceForward(visibilityProbability(model, similarity[s]), s);
        });
    }

    const Problem& m_problem;
    const Sweep m_sweep;
    ColumnState& m_column;
    int m_x;
    int m_y;
    Float3 m_direction; ///< The pixel's point of depth 1.
    Float3 m_ray;
    ReferenceWindow m_window;
    PerSource m_probability{};
    Trial m_trials[2];
    int m_best = 0;
};

/// Columns or rows from `first` up to `end`.
struct Range {
    int first;
    int end;
};

/// Sweeps a block inside the frame, row by row. The rows above it must have been swept.
template <class Window>
TOLLVIK_HOST_DEVICE void sweepBlock(const Problem& problem, const Sweep& sweep, Range columns, Range rows) {
    for (int row = rows.first; row < rows.end; ++row) {
        for (int column = columns.first; column < columns.end; ++column) {
            ColumnState& state = problem.columns[column];
            if (row == kWindowRadius)
                resetMessages(problem, state);
            PixelUpdate<Window> update(problem, sweep, state, sweep.pixel(problem, column, row));
            update.run(sweep.pixel(problem, column, row - 1));
        }
    }
}

} // namespace stereo::cuda
