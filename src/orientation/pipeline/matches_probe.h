/// Matches a few of a job's chosen pairs while their features are still being found, so that the verified matches of
/// all pairs, which weigh structure from motion, are foreseen long before the matching: they range from some 250 a
/// megapixel on a real survey to 9,000 on a rendered flight, and nothing else known by then tells them.
///
/// The features are found photograph after photograph in the order of their ids, so a pair of photographs far apart in
/// that order is complete only long after the pairs of neighbours, which share many times its matches: on the rendered
/// flight the first pairs complete, along its first strip, foresaw 35 million matches where 15.7 million came. The
/// pairs are therefore probed in groups by how far apart their photographs' ids lie, each group of as many pairs,
/// and each group's probed pairs stand for that group alone (`GroupedMatchesSample`). Within a group they are spread
/// evenly over the order in which its pairs become complete. Each is matched as soon as both of its photographs have
/// their features stored, by the matching that the job uses; their matches are only counted, and matched again later.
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
    /// Pairs probed on a job of `kPairsPerProbe` times as many pairs or more: on the rendered flight's photographs of
    /// 20,000 features 12 to 16 s of one core in all, with the reading of their features, in two walks beside other
    /// work. The pairs of one job differ by tens of times: on that flight 24 pairs spread over the list foresaw 22
    /// million matches from the first 3, and 15.7 million from all, which came.
    static constexpr std::size_t kProbedPairs = 64;
    /// On fewer pairs, one of so many is probed, and at least one of each group: probed one by one, a pair costs about
    /// five times what it does in the matching, where `beach`'s 108 pairs take 0.7 s, and 64 of them took 3.3 s of a
    /// core beside its extraction of 8 s on six, for matches that weigh a second of its structure from motion.
    static constexpr std::size_t kPairsPerProbe = 8;
    /// The groups by the distance of the photographs' ids, each with as many of the probed pairs.
    static constexpr std::size_t kGroups = 8;

    /// `bundle` must outlive the probe.
    MatchesProbe(const Bundle& bundle, QDir featuresFolder, const ViewPairs& pairs);

    /// The features of `viewId` are stored: matches the probed pairs that they complete. True when one was matched.
    /// A pair that fails to match counts as one of no matches; nothing is thrown.
    bool featuresStored(std::uint64_t viewId);
    /// The probed pairs matched so far.
    std::size_t probedSoFar() const;
    /// The verified matches of all pairs, from the mean of the probed pairs matched so far; none before the first.
    std::optional<double> foreseenMatches() const;
    /// How far they may be out (`GroupedMatchesSample::doubt`).
    double foreseenMatchesDoubt() const;

private:
    MatchesProbe(const Bundle& bundle, QDir featuresFolder, const std::vector<ViewPairs>& groups);

    struct ProbedPair {
        ViewPairs::value_type pair;
        std::size_t group;
    };

    const Bundle& m_bundle;
    QDir m_featuresFolder;
    mutable std::mutex m_mutex;
    /// Those not matched yet.
    std::vector<ProbedPair> m_probed;
    std::set<std::uint64_t> m_stored;
    GroupedMatchesSample m_matched;
};
