/// Choosing a label for each node of a graph, by alpha-expansion with graph cuts (Boykov, Veksler and Zabih, 2001).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Approximator {
class Proxy;
}

/// The energy is the sum of the costs of the chosen labels, plus 1 for each edge whose ends have different labels.
struct PottsProblem {
    struct Choice {
        std::uint32_t label; ///< Labels are small numbers.
        float cost;
    };

    /// For each node at least one, each with another label.
    std::vector<std::vector<Choice>> choices;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;
};

/// The label of each node, the same in every run. It ends after five cycles through the labels, or one that gains less
/// than 1 %. `afterCut` receives the energy, which never rises, and may throw.
///
/// Each cut is a step of `progress`, weighed by the square of its label's choices, within the share of its cycle: each
/// cycle takes about as long, and the share of each is how often it is foreseen to run. The cycles that an early end
/// leaves are counted at once. Throws `StopError` when the job is stopped.
std::vector<std::uint32_t> solvePottsProblem(const PottsProblem& problem,
                                             const std::function<void(double energy)>& afterCut,
                                             Approximator::Proxy& progress);
std::vector<std::uint32_t> solvePottsProblem(const PottsProblem& problem,
                                             const std::function<void(double energy)>& afterCut);

/// How many cycles' time `solvePottsProblem` is foreseen to take.
double foreseenPottsCycles();

/// The most cycles through the labels that `solvePottsProblem` takes.
constexpr int mostPottsCycles = 5;

/// How many cuts each cycle of `solvePottsProblem` makes, one for each label in turn from 0: `afterCut`'s calls count
/// them, and a cycle whose gain is small is the last.
std::uint64_t pottsCutsPerCycle(const PottsProblem& problem);

/// How many times at most `solvePottsProblem` calls its `afterCut`: once for each label in each cycle.
std::uint64_t mostPottsCuts(const PottsProblem& problem);
