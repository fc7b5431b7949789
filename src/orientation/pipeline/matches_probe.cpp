/*
 * Divides a job's pairs into groups by how far apart their photographs' ids lie, picks a few of
 * each to probe, and matches each of these once both its photographs have features stored. A
 * picked pair moves from the waiting list to the calling thread, and its count of matches then
 * goes to its group's sample, from which the forecast for all pairs is drawn. One mutex guards the
 * waiting list, the stored ids and the sample, but is not held while pairs are matched.
 */
#include "orientation/pipeline/matches_probe.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_matching_engine.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <utility>

namespace {

using Pair = ViewPairs::value_type;

std::uint64_t distanceOf(const Pair& pair) {
    // The ids are unsigned, so the smaller is taken from the larger: the other way round would
    // wrap to a huge distance.
    return std::max(pair.first, pair.second) - std::min(pair.first, pair.second);
}

/// A pair is complete once the later of its photographs has its features.
std::pair<std::uint64_t, std::uint64_t> completionOf(const Pair& pair) {
    return {std::max(pair.first, pair.second), std::min(pair.first, pair.second)};
}

/// The pairs in groups of as many, by the distance of their photographs' ids; fewer where there are fewer pairs.
std::vector<ViewPairs> groupsOf(const ViewPairs& pairs) {
    ViewPairs byDistance = pairs;
    std::ranges::stable_sort(byDistance, {}, [](const Pair& pair) { return std::pair(distanceOf(pair), pair); });
    const std::size_t count = std::min(MatchesProbe::kGroups, pairs.size());
    std::vector<ViewPairs> groups(count);
    for (std::size_t group = 0; group < count; ++group) {
        // Multiplying before dividing spreads the remainder over the groups: 20 pairs in 8 groups
        // are cut at 0, 2, 5, 7, 10, 12, 15, 17 and 20, so sizes differ by one at most and no pair
        // is lost.
        groups[group].assign(byDistance.begin() + std::ptrdiff_t(group * pairs.size() / count),
                             byDistance.begin() + std::ptrdiff_t((group + 1) * pairs.size() / count));
        // The constructor picks by even steps of the index, which spreads the probes over time
        // only if the members stand in this order.
        std::ranges::sort(groups[group], {}, completionOf);
    }
    return groups;
}

std::vector<std::size_t> sizesOf(const std::vector<ViewPairs>& groups) {
    std::vector<std::size_t> sizes;
    for (const ViewPairs& group : groups)
        sizes.push_back(group.size());
    return sizes;
}

} // namespace

MatchesProbe::MatchesProbe(const Bundle& bundle, QDir featuresFolder, const ViewPairs& pairs)
    : MatchesProbe(bundle, std::move(featuresFolder), groupsOf(pairs)) {}

MatchesProbe::MatchesProbe(const Bundle& bundle, QDir featuresFolder, const std::vector<ViewPairs>& groups)
    : m_bundle(bundle), m_featuresFolder(std::move(featuresFolder)), m_matched(sizesOf(groups)) {
    std::size_t pairs = 0;
    for (const ViewPairs& members : groups)
        pairs += members.size();
    const std::size_t wanted = std::min(kProbedPairs, pairs / kPairsPerProbe);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        const ViewPairs& members = groups[group];
        // With 108 pairs, 13 are wanted, and 13 / 8 groups gives one each, so 8 are probed.
        const std::size_t probed = std::min(std::max<std::size_t>(wanted / groups.size(), 1), members.size());
        // Of 100 members with 8 probed, those at 0, 12, 25, 37, 50, 62, 75 and 87 are taken; the
        // first is always among them.
        for (std::size_t index = 0; index < probed; ++index)
            m_probed.push_back({members[index * members.size() / probed], group});
    }
}

std::size_t MatchesProbe::probedSoFar() const {
    const std::lock_guard lock(m_mutex);
    return m_matched.size();
}

bool MatchesProbe::featuresStored(std::uint64_t viewId) {
    std::vector<ProbedPair> complete;
    {
        // Storing the id and taking out the completed pairs under one lock gives each pair to
        // exactly one thread, even when both its photographs finish together.
        const std::lock_guard lock(m_mutex);
        m_stored.insert(viewId);
        const auto isComplete = [&](const ProbedPair& probed) {
            return m_stored.contains(probed.pair.first) && m_stored.contains(probed.pair.second);
        };
        std::ranges::copy_if(m_probed, std::back_inserter(complete), isComplete);
        std::erase_if(m_probed, isComplete);
    }
    if (complete.empty())
        return false;
    multiview::PairWiseMatches found;
    const auto start = std::chrono::steady_clock::now();
    try {
        // Its own progress, which no stop reaches: the job's bar counts the extraction alone meanwhile, and a pair is
        // matched in a fraction of a second.
        Approximator::Root progress;
        ViewPairs pairs;
        for (const ProbedPair& probed : complete)
            pairs.push_back(probed.pair);
        found = FeatureMatchingEngine(m_bundle, m_featuresFolder).run(pairs, progress);
    } catch (const std::exception& error) {
        logWarning() << "Could not match the probed pairs:" << error.what();
        found.clear();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Other threads may have stored photographs or added matches meanwhile, so the logged totals
    // can include theirs.
    const std::lock_guard lock(m_mutex);
    for (const auto& [pair, group] : complete) {
        const auto matched = found.find({multiview::Index(pair.first), multiview::Index(pair.second)});
        const std::size_t matches = matched == found.end() ? 0 : matched->second.size();
        m_matched.add(group, double(matches));
        logNote() << "Probed pair" << pair.first << pair.second << "of group" << group << "after" << m_stored.size()
                  << "photographs:" << matches << "verified matches; all pairs foreseen at"
                  << m_matched.foreseen().value_or(0) << "+-" << m_matched.doubt() << "; matched in"
                  << seconds / double(complete.size()) << "s";
    }
    return true;
}

std::optional<double> MatchesProbe::foreseenMatches() const {
    const std::lock_guard lock(m_mutex);
    return m_matched.foreseen();
}

double MatchesProbe::foreseenMatchesDoubt() const {
    const std::lock_guard lock(m_mutex);
    // Zero also before the first pair is matched, so it means certainty only where
    // `foreseenMatches` has a value.
    return m_matched.doubt();
}
