#include "orientation/pipeline/matches_probe.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "orientation/features/feature_matching_engine.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

MatchesProbe::MatchesProbe(const Bundle& bundle, QDir featuresFolder, const ViewPairs& pairs)
    : m_bundle(bundle), m_featuresFolder(std::move(featuresFolder)), m_pairCount(pairs.size()) {
    const std::size_t probed = std::min(kProbedPairs, pairs.size());
    for (std::size_t index = 0; index < probed; ++index)
        m_probed.push_back(pairs[index * pairs.size() / probed]);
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
    try {
        // Its own progress, which no stop reaches: the job's bar counts the extraction alone meanwhile, and a pair is
        // matched in a fraction of a second.
        Approximator::Root progress;
        found = FeatureMatchingEngine(m_bundle, m_featuresFolder).run(complete, progress);
    } catch (const std::exception& error) {
        logWarning() << "Could not match the probed pairs:" << error.what();
        found.clear();
    }
    const std::lock_guard lock(m_mutex);
    for (const auto& pair : complete) {
        const auto matched = found.find({multiview::Index(pair.first), multiview::Index(pair.second)});
        m_matched.add(matched == found.end() ? 0 : double(matched->second.size()));
        logNote() << "Probed pair" << pair.first << pair.second << "after" << m_stored.size()
                  << "photographs:" << (matched == found.end() ? 0 : matched->second.size())
                  << "verified matches; all pairs foreseen at" << m_matched.foreseen(m_pairCount).value_or(0) << "+-"
                  << m_matched.doubt(m_pairCount);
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
