#include "mesh/texturing/potts_labelling.h"

#include "core/progress/approximator.h"

#include <boost/graph/boykov_kolmogorov_max_flow.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

using Node = std::uint32_t;
using Choice = PottsProblem::Choice;

constexpr double kMinGainPerCycle = 0.01;
constexpr Node kNoNode = std::numeric_limits<Node>::max();

/// How much of the first cycle's time each cycle is foreseen to take, in hundredths: the first gains much from the
/// choices made without seams and moves more of them. The second took 0.66 to 0.81 of the first's time, and every
/// labelling measured ended after it, on `beach` (18 photographs), `ranch` (75) and a rendered flight (168): an end
/// after two cycles then leaps by a twentieth of the cuts' bar, and a later cycle still moves it. Weighed alike, the
/// first cycle's bar went at three quarters of the second's pace, and the end leapt by an eighth.
constexpr std::array<std::uint64_t, mostPottsCycles> kCycleWeights{100, 73, 5, 3, 2};
/// The steps that the cuts of one cycle share, before its weight.
constexpr double kStepsPerCycle = 1e9;

/// Counts each cut as a step within its cycle's share of the bar, weighed by the square of the choices of its label: a
/// cut's flow passes a region that grows with them, and so its augmenting paths grow too. On `beach`, whose photographs
/// are each a choice of 64,000 to 279,000 of its 658,406 triangles, a cut took from 30 to 820 ms, nearly as the square
/// of its choices; the first seven photographs' cuts, those of its edge, took a tenth of the first cycle's time, which
/// the square gives them and the plain count twice over. The steps of the cycles not run are counted at the end.
class CutSteps {
public:
    CutSteps(const PottsProblem& problem, Approximator::Proxy& progress) : m_cutWeights(pottsCutsPerCycle(problem), 0) {
        std::vector<double> squares(m_cutWeights.size(), 0);
        for (const std::vector<Choice>& choices : problem.choices)
            for (const Choice& choice : choices)
                ++squares[choice.label];
        for (double& square : squares)
            square = (square + 1) * (square + 1);
        // In steps of a fixed count a cycle, so that no mesh's squares overflow the steps.
        const double sum = std::accumulate(squares.begin(), squares.end(), 0.0);
        for (std::size_t label = 0; label < squares.size(); ++label)
            m_cutWeights[label] =
                std::max<std::uint64_t>(1, std::uint64_t(std::llround(squares[label] / sum * kStepsPerCycle)));
        const std::uint64_t cycle = std::accumulate(m_cutWeights.begin(), m_cutWeights.end(), std::uint64_t{0});
        m_steps = progress.stepper(std::max<std::uint64_t>(
            cycle * std::accumulate(kCycleWeights.begin(), kCycleWeights.end(), std::uint64_t{0}), 1));
    }

    void afterCut() {
        m_steps->checkHalt();
        const std::size_t labels = m_cutWeights.size();
        m_steps->advance(kCycleWeights.at(m_cuts / labels) * m_cutWeights[m_cuts % labels]);
        ++m_cuts;
    }

    void complete() { m_steps->complete(); }

private:
    std::vector<std::uint64_t> m_cutWeights; ///< By label.
    std::shared_ptr<Approximator::Stepper> m_steps;
    std::uint64_t m_cuts = 0;
};

/// Which nodes should switch, when each has a gain from switching and some pairs have a price for parting ways.
struct BinaryProblem {
    struct Link {
        Node a;
        Node b;
        float price;
    };

    std::vector<float> gains;
    std::vector<Link> links;

    double gainOf(const std::vector<bool>& switched) const {
        double total = 0;
        for (std::size_t node = 0; node < gains.size(); ++node)
            total += switched[node] ? gains[node] : 0;
        for (const Link& link : links)
            total -= switched[link.a] != switched[link.b] ? link.price : 0;
        return total;
    }
};

class FlowNetwork {
public:
    explicit FlowNetwork(const BinaryProblem& problem) : m_source(Node(problem.gains.size())), m_sink(m_source + 1) {
        std::vector<std::uint32_t> nextArc(m_sink + 2);
        forEachArcPair(problem, [&](Node a, Node b, float, float) { ++nextArc[a + 1], ++nextArc[b + 1]; });
        std::partial_sum(nextArc.begin(), nextArc.end(), nextArc.begin());

        std::vector<std::pair<Node, Node>> arcs(nextArc.back());
        m_capacities.resize(arcs.size());
        m_reverse.resize(arcs.size());
        forEachArcPair(problem, [&](Node a, Node b, float forward, float backward) {
            const std::uint32_t there = nextArc[a]++, back = nextArc[b]++;
            arcs[there] = {a, b};
            arcs[back] = {b, a};
            m_capacities[there] = forward;
            m_capacities[back] = backward;
            m_reverse[there] = Arc(b, back);
            m_reverse[back] = Arc(a, there);
        });
        m_graph = Graph(boost::edges_are_sorted, arcs.begin(), arcs.end(), m_sink + 1, std::uint32_t(arcs.size()));
    }

    /// The smallest set of nodes whose switching gains the most.
    std::vector<bool> sourceSide() {
        const auto nodeIndex = get(boost::vertex_index, m_graph);
        const auto byArc = [&](auto& values) {
            return boost::make_iterator_property_map(values.data(), get(boost::edge_index, m_graph));
        };
        std::vector<float> residuals(m_capacities.size());
        std::vector<boost::default_color_type> trees(m_sink + 1);
        boost::boykov_kolmogorov_max_flow(m_graph, byArc(m_capacities), byArc(residuals), byArc(m_reverse),
                                          boost::make_iterator_property_map(trees.data(), nodeIndex), nodeIndex,
                                          m_source, m_sink);
        std::vector<bool> side(m_source);
        for (Node node = 0; node < m_source; ++node)
            side[node] = trees[node] == trees[m_source];
        return side;
    }

private:
    using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
                                                     boost::no_property, Node, std::uint32_t>;
    using Arc = Graph::edge_descriptor;

    template <class Visit>
    void forEachArcPair(const BinaryProblem& problem, Visit visit) const {
        for (const auto& [a, b, price] : problem.links)
            visit(a, b, price, price);
        for (Node node = 0; node < m_source; ++node) {
            if (const float gain = problem.gains[node]; gain > 0)
                visit(m_source, node, gain, 0.0f);
            else if (gain < 0)
                visit(node, m_sink, -gain, 0.0f);
        }
    }

    Node m_source;
    Node m_sink;
    Graph m_graph;
    std::vector<float> m_capacities;
    std::vector<Arc> m_reverse;
};

class Expansion {
public:
    explicit Expansion(const PottsProblem& problem)
        : m_neighbours(problem.choices.size()), m_places(problem.choices.size(), kNoNode) {
        for (Node node = 0; node < problem.choices.size(); ++node) {
            m_chosen.push_back(std::ranges::min(problem.choices[node], {}, &Choice::cost));
            m_energy += m_chosen.back().cost;
            for (const auto& [label, cost] : problem.choices[node]) {
                m_candidates.resize(std::max<std::size_t>(m_candidates.size(), label + 1));
                m_candidates[label].push_back({node, cost});
            }
        }
        for (const auto& [a, b] : problem.edges) {
            m_neighbours[a].push_back(b);
            m_neighbours[b].push_back(a);
            m_energy += m_chosen[a].label != m_chosen[b].label;
        }
    }

    double energy() const { return m_energy; }
    std::size_t labelCount() const { return m_candidates.size(); }

    std::vector<std::uint32_t> labels() const {
        std::vector<std::uint32_t> labels(m_chosen.size());
        std::ranges::transform(m_chosen, labels.begin(), &Choice::label);
        return labels;
    }

    /// Gives the label to the set of nodes for which that lowers the energy most.
    void expand(std::uint32_t label) {
        std::vector<Candidate> movers;
        std::ranges::copy_if(m_candidates[label], std::back_inserter(movers),
                             [&](const Candidate& candidate) { return m_chosen[candidate.node].label != label; });
        const BinaryProblem move = moveProblem(movers, label);
        const std::vector<bool> switched = FlowNetwork(move).sourceSide();
        const double gain = move.gainOf(switched);
        if (gain <= 0)
            return;
        m_energy -= gain;
        for (std::size_t i = 0; i < movers.size(); ++i)
            if (switched[i])
                m_chosen[movers[i].node] = {label, movers[i].cost};
    }

private:
    struct Candidate {
        Node node;
        float cost;
    };

    BinaryProblem moveProblem(const std::vector<Candidate>& movers, std::uint32_t label) {
        for (Node place = 0; place < movers.size(); ++place)
            m_places[movers[place].node] = place;
        BinaryProblem move;
        for (const auto& [node, cost] : movers) {
            float seamGain = 0;
            for (const Node neighbour : m_neighbours[node]) {
                const float seam = m_chosen[neighbour].label != m_chosen[node].label;
                if (m_places[neighbour] == kNoNode) {
                    seamGain += seam - float(m_chosen[neighbour].label != label);
                    continue;
                }
                // A seam between two movers vanishes when both switch, and there is one when only one does.
                seamGain += seam / 2;
                if (node < neighbour)
                    move.links.push_back({m_places[node], m_places[neighbour], 1 - seam / 2});
            }
            move.gains.push_back(m_chosen[node].cost - cost + seamGain);
        }
        for (const Candidate& mover : movers)
            m_places[mover.node] = kNoNode;
        return move;
    }

    std::vector<std::vector<Node>> m_neighbours;
    std::vector<std::vector<Candidate>> m_candidates; ///< By label.
    std::vector<Choice> m_chosen;
    std::vector<Node> m_places; ///< Of each node among the movers of the running expansion.
    double m_energy = 0;
};

} // namespace

std::uint64_t pottsCutsPerCycle(const PottsProblem& problem) {
    std::uint64_t labels = 0;
    for (const std::vector<PottsProblem::Choice>& choices : problem.choices)
        for (const PottsProblem::Choice& choice : choices)
            labels = std::max<std::uint64_t>(labels, std::uint64_t(choice.label) + 1);
    return labels;
}

std::uint64_t mostPottsCuts(const PottsProblem& problem) {
    return pottsCutsPerCycle(problem) * mostPottsCycles;
}

double foreseenPottsCycles() {
    return double(std::accumulate(kCycleWeights.begin(), kCycleWeights.end(), std::uint64_t{0})) / 100;
}

std::vector<std::uint32_t> solvePottsProblem(const PottsProblem& problem, const std::function<void(double)>& afterCut) {
    Approximator::Root unobserved;
    return solvePottsProblem(problem, afterCut, unobserved);
}

std::vector<std::uint32_t> solvePottsProblem(const PottsProblem& problem, const std::function<void(double)>& afterCut,
                                             Approximator::Proxy& progress) {
    CutSteps cuts(problem, progress);
    Expansion expansion(problem);
    for (int cycle = 0; cycle < mostPottsCycles; ++cycle) {
        const double before = expansion.energy();
        for (std::uint32_t label = 0; label < expansion.labelCount(); ++label) {
            expansion.expand(label);
            afterCut(expansion.energy());
            cuts.afterCut();
        }
        if (before - expansion.energy() <= kMinGainPerCycle * before)
            break;
    }
    cuts.complete();
    return expansion.labels();
}
