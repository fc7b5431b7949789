#include "orientation/pipeline/matches_probe.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_matching_engine.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <utility>

MatchesProbe::MatchesProbe(const Bundle& bundle, QDir featuresFolder, const ViewPairs& pairs)
    : m_bundle(bundle), m_featuresFolder(std::move(featuresFolder)), m_pairCount(pairs.size()) {
    // The features are found in the order of the photographs' ids: a pair is complete once its later one has them.
    ViewPairs byCompletion = pairs;
    std::ranges::stable_sort(byCompletion, {}, [](const auto& pair) {
        return std::pair(std::max(pair.first, pair.second), std::min(pair.first, pair.second));
    });
    const std::size_t probed = std::min(kProbedPairs, pairs.size());
    for (std::size_t index = 0; index < probed; ++index)
        m_probed.push_back(byCompletion[index * pairs.size() / probed]);
}

std::size_t MatchesProbe::probedSoFar() const {
    const std::lock_guard lock(m_mutex);
    return m_matched.size();
}

bool MatchesProbe::featuresStored(std::uint64_t viewId) {
    ViewPairs complete;
    {
        const std::lock_guard lock(m_mutex);
        m_stored.insert(viewId);
        const auto isComplete = [&](const auto& pair) {
            return m_stored.contains(pair.first) && m_stored.contains(pair.second);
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
        found = FeatureMatchingEngine(m_bundle, m_featuresFolder).run(complete, progress);
    } catch (const std::exception& error) {
        logWarning() << "Could not match the probed pairs:" << error.what();
        found.clear();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::lock_guard lock(m_mutex);
    for (const auto& pair : complete) {
        const auto matched = found.find({multiview::Index(pair.first), multiview::Index(pair.second)});
        m_matched.add(matched == found.end() ? 0 : double(matched->second.size()));
        logNote() << "Probed pair" << pair.first << pair.second << "after" << m_stored.size()
                  << "photographs:" << (matched == found.end() ? 0 : matched->second.size())
                  << "verified matches; all pairs foreseen at" << m_matched.foreseen(m_pairCount).value_or(0) << "+-"
                  << m_matched.doubt(m_pairCount) << "; matched in" << seconds / double(complete.size()) << "s";
    }
    return true;
}

std::optional<double> MatchesProbe::foreseenMatches() const {
    const std::lock_guard lock(m_mutex);
    return m_matched.foreseen(m_pairCount);
}

double MatchesProbe::foreseenMatchesDoubt() const {
    const std::lock_guard lock(m_mutex);
    return m_matched.doubt(m_pairCount);
}
