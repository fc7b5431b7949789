/// Matches a few of a job's chosen pairs while their features are still being found, so that the verified matches of
/// all pairs, which weigh structure from motion, are foreseen long before the matching: they range from some 250 a
/// megapixel on a real survey to 9,000 on a rendered flight, and nothing else known by then tells them.
///
/// The pairs probed are spread evenly over the list in the order in which the pairs become complete as the features are
/// found, photograph after photograph in the order of their ids, so that at any moment those matched are an even sample
/// of the pairs complete then. Each is matched as soon as both of its photographs have their features stored, by the
/// matching that the job uses; their matches are only counted, and matched again later.
/// Thread-safe: the extraction tells of its photographs from its threads together.
#pragma once

#include "orientation/pairs/pair_selector.h"
#include "orientation/pipeline/orientation_costs.h"

#include <QDir>

#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

class Bundle;

class MatchesProbe {
public:
    /// Pairs probed on a job of that many pairs or more: some 13 s of one core on the rendered flight's photographs of
    /// 20,000 features, about 0.2 s a pair with the reading of its features. The pairs of one job differ by tens of
    /// times: on that flight 24 probed pairs foresaw 22 million matches from the first 3, and 15.7 million from all,
    /// which came.
    static constexpr std::size_t kProbedPairs = 64;

    /// `bundle` must outlive the probe.
    MatchesProbe(const Bundle& bundle, QDir featuresFolder, const ViewPairs& pairs);

    /// The features of `viewId` are stored: matches the probed pairs that they complete. True when one was matched.
    /// A pair that fails to match counts as one of no matches; nothing is thrown.
    bool featuresStored(std::uint64_t viewId);
    /// The probed pairs matched so far.
    std::size_t probedSoFar() const;
    /// The verified matches of all pairs, from the mean of the probed pairs matched so far; none before the first.
    std::optional<double> foreseenMatches() const;
    /// How far they may be out (`MatchesSample::doubt`): the pairs whose photographs come first are often neighbours,
    /// with many times the matches of most.
    double foreseenMatchesDoubt() const;

private:
    const Bundle& m_bundle;
    QDir m_featuresFolder;
    std::size_t m_pairCount;
    mutable std::mutex m_mutex;
    /// Those not matched yet.
    std::vector<ViewPairs::value_type> m_probed;
    std::set<std::uint64_t> m_stored;
    MatchesSample m_matched;
};
