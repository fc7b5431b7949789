#pragma once

#include "multiview/matching/matches.h"
#include "orientation/features/feature_store.h"
#include "orientation/pairs/pair_selector.h"

#include <functional>

class Bundle;

/// Matches the features of chosen pairs of photographs and verifies the matches, on all cores. It works in batches, so
/// that only the features of 200 photographs are in memory at once.
class FeatureMatchingEngine {
public:
    /// `bundle` must outlive the engine.
    FeatureMatchingEngine(const Bundle& bundle, const QDir& featuresFolder)
        : m_bundle(bundle), m_store(featuresFolder) {}

    /// The pairs that passed, each with its smaller id first. A view without feature files or without a camera is in
    /// none. Throws `StopError`, and `std::out_of_range` for a view that the bundle lacks.
    multiview::PairWiseMatches run(const ViewPairs& pairs, Approximator::Proxy& progress) const;

    /// Called with the count of the verified matches of each pair once it is matched, 0 where they failed, from the
    /// threads that match them, which may call it together. A pair whose views have no features is not matched.
    using PairMatched = std::function<void(std::size_t matches)>;
    void setPairMatched(PairMatched matched) { m_pairMatched = std::move(matched); }

private:
    const Bundle& m_bundle;
    FeatureStore m_store;
    PairMatched m_pairMatched;
};

/// Takes the first of the `remaining` pairs, up to `maxImages` (2 or more) views, and all other pairs among those
/// views.
std::vector<multiview::Pair> takeBatch(std::set<multiview::Pair>& remaining, std::size_t maxImages);
