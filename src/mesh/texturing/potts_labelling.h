/// Choosing a label for each node of a graph, by alpha-expansion with graph cuts (Boykov, Veksler and Zabih, 2001).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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
std::vector<std::uint32_t> solvePottsProblem(const PottsProblem& problem,
                                             const std::function<void(double energy)>& afterCut);

/// How many times at most `solvePottsProblem` calls its `afterCut`: once for each label in each cycle.
std::uint64_t mostPottsCuts(const PottsProblem& problem);
