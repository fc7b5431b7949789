/*
 * Joins pairwise matches into tracks and answers queries about them. Nodes gives each feature a
 * number, joinNodes merges matched numbers into sets, and consistentLengths measures the sets and
 * rejects those that see a view twice. The constructor then lays the surviving sets out in one
 * array, indexed by `m_starts`. Everything leans on nodes being visited in ascending order of
 * view, which is what leaves observations and track lists sorted for the searches and
 * intersections below.
 */
#include "multiview/matching/tracks.h"

#include "core/disjoint_sets.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace multiview {

namespace {

/// Numbers the features of all views in one sequence, view after view.
struct Nodes {
    struct Range {
        std::size_t start = 0;
        std::size_t count = 0;
    };
    std::map<Index, Range> ofView;
    std::size_t count = 0;

    explicit Nodes(const PairWiseMatches& matches) {
        for (const auto& [pair, list] : matches) {
            Range& first = ofView[pair.first];
            Range& second = ofView[pair.second];
            for (const IndexMatch& match : list) {
                // The count is only the highest matched index plus one, as the real number of
                // features is not known here. Unmatched features below it get nodes too, and end
                // up as sets of one.
                first.count = std::max(first.count, std::size_t(match.first) + 1);
                second.count = std::max(second.count, std::size_t(match.second) + 1);
            }
        }
        // The map runs in ascending view id, so node numbers do too. If view 3 has 5 features and
        // view 7 has 2, they get nodes 0 to 4 and 5 to 6.
        for (auto& [view, range] : ofView) {
            range.start = count;
            count += range.count;
        }
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [view, range] : ofView) {
            for (Index feature = 0; feature < range.count; ++feature)
                visit(range.start + feature, TrackObservation{view, feature});
        }
    }
};

/// For each node, the smallest node that matches join it to.
std::vector<std::size_t> joinNodes(const PairWiseMatches& matches, const Nodes& nodes) {
    DisjointSets sets(nodes.count);
    for (const auto& [pair, list] : matches) {
        const std::size_t first = nodes.ofView.at(pair.first).start;
        const std::size_t second = nodes.ofView.at(pair.second).start;
        for (const IndexMatch& match : list)
            sets.join(first + match.first, second + match.second);
    }
    return std::move(sets).representatives();
}

/// For each root, the number of its views; 0 for other nodes and where a view occurs twice.
std::vector<Index> consistentLengths(const Nodes& nodes, const std::vector<std::size_t>& roots) {
    std::vector<Index> lengths(nodes.count);
    std::vector<Index> lastView(nodes.count);
    nodes.forEach([&](std::size_t node, TrackObservation observation) {
        // The root is the smallest node of its set, so it is visited first and starts the count.
        // Nodes of one view follow each other, so the last view is enough to detect a repeat. A
        // set seen in views 1, 2, 2, 5 goes through 1, 2, 0, 0, since a zero is never raised
        // again.
        const std::size_t root = roots[node];
        if (root == node)
            lengths[root] = 1;
        else if (lengths[root] > 0)
            lengths[root] = lastView[root] == observation.view ? 0 : lengths[root] + 1;
        lastView[root] = observation.view;
    });
    return lengths;
}

} // namespace

Tracks::Tracks(const PairWiseMatches& matches, std::size_t minLength) {
    const Nodes nodes(matches);
    const std::vector<std::size_t> roots = joinNodes(matches, nodes);
    const std::vector<Index> lengths = consistentLengths(nodes, roots);

    std::vector<Index> trackOfRoot(nodes.count, kUndefinedIndex);
    for (std::size_t root = 0; root < nodes.count; ++root) {
        // At least two views are required even for a smaller `minLength`, which also excludes the
        // zero lengths of rejected sets and other nodes.
        if (lengths[root] >= std::max<std::size_t>(minLength, 2)) {
            // Must come before the push, which raises `size()`. Lengths 3 and 2 give ids 0 and 1
            // and starts 0, 3, 5.
            trackOfRoot[root] = Index(size());
            m_starts.push_back(m_starts.back() + lengths[root]);
        }
    }

    m_observations.resize(m_starts.back());
    std::vector<std::size_t> next = m_starts;
    // Filling in node order leaves each track sorted by view, as the binary search in featureIn
    // needs.
    nodes.forEach([&](std::size_t node, TrackObservation observation) {
        if (const Index track = trackOfRoot[roots[node]]; track != kUndefinedIndex)
            m_observations[next[track]++] = observation;
    });

    // Ascending track ids keep each view's list sorted, which commonTracks needs for its
    // intersections.
    for (Index track = 0; track < size(); ++track) {
        for (const TrackObservation& observation : (*this)[track])
            m_tracksOfView[observation.view].push_back(track);
    }
}

std::optional<Index> Tracks::featureIn(Index track, Index view) const {
    const auto observations = (*this)[track];
    const auto found = std::ranges::lower_bound(observations, view, {}, &TrackObservation::view);
    if (found == observations.end() || found->view != view)
        return std::nullopt;
    return found->feature;
}

std::vector<Index> Tracks::views() const {
    std::vector<Index> ids;
    for (const auto& [view, tracks] : m_tracksOfView)
        ids.push_back(view);
    return ids;
}

// The span points into this object and must not outlive it.
std::span<const Index> Tracks::tracksOfView(Index view) const {
    const auto found = m_tracksOfView.find(view);
    return found == m_tracksOfView.end() ? std::span<const Index>() : found->second;
}

// No views give no tracks, rather than all. Lists 0, 2, 5 and 2, 3, 5 narrow to 2, 5, and one
// unknown view empties the result.
std::vector<Index> Tracks::commonTracks(std::span<const Index> views) const {
    if (views.empty())
        return {};
    const auto first = tracksOfView(views.front());
    std::vector<Index> common(first.begin(), first.end());
    for (const Index view : views.subspan(1)) {
        std::vector<Index> narrowed;
        std::ranges::set_intersection(common, tracksOfView(view), std::back_inserter(narrowed));
        common = std::move(narrowed);
    }
    return common;
}

} // namespace multiview
