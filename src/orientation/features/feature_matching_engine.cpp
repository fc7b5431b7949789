#include "orientation/features/feature_matching_engine.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "orientation/features/pair_matching.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_for_each.h>

using namespace multiview;

namespace {

constexpr std::size_t kMaxImagesPerBatch = 200;

/// An entry for every view of `pairs`, to be filled in parallel.
template <class T>
std::map<Index, std::optional<T>> slotsForViews(const auto& pairs) {
    std::map<Index, std::optional<T>> slots;
    for (const Pair& pair : pairs) {
        slots[pair.first];
        slots[pair.second];
    }
    return slots;
}

/// Every view with features counts once, whatever their number.
MeanDescriptor zeroMeanDescriptor(const std::set<Pair>& pairs, const FeatureStore& store,
                                  const Approximator::Base& progress) {
    auto means = slotsForViews<MeanDescriptor>(pairs);
    tbb::parallel_for_each(means, [&](auto& slot) {
        progress.checkHalt();
        if (const auto regions = store.loadRegions(slot.first); regions && !regions->empty())
            slot.second = meanDescriptor(regions->descriptors);
    });
    MeanDescriptor sum = MeanDescriptor::Zero();
    int count = 0;
    for (const auto& [view, mean] : means) {
        if (mean) {
            sum += *mean;
            ++count;
        }
    }
    return sum / float(std::max(count, 1));
}

struct BatchMatcher {
    const Bundle& bundle;
    const FeatureStore& store;
    MeanDescriptor centre;
    Approximator::Stepper& stepper;
    const FeatureMatchingEngine::PairMatched& matched;

    std::optional<MatchableView> load(Index viewId) const {
        stepper.checkHalt();
        const auto model = bundle.cameraModel(bundle.views.at(viewId).id_intrinsic);
        const auto camera = std::dynamic_pointer_cast<Pinhole_Intrinsic>(model ? model->intrinsic() : nullptr);
        std::optional<Regions> regions = store.loadRegions(viewId);
        if (!camera || !regions)
            return std::nullopt;
        return MatchableView{camera, HashedRegions(std::move(*regions), centre)};
    }

    void match(const std::vector<Pair>& pairs, PairWiseMatches& result) const {
        auto views = slotsForViews<MatchableView>(pairs);
        tbb::parallel_for_each(views, [&](auto& slot) { slot.second = load(slot.first); });

        std::vector<IndexMatches> matches(pairs.size());
        tbb::parallel_for(std::size_t(0), pairs.size(), [&](std::size_t i) {
            stepper.checkHalt();
            const auto& first = views.at(pairs[i].first);
            const auto& second = views.at(pairs[i].second);
            if (first && second)
                matches[i] = matchPair(*first, *second);
            if (matched)
                matched(matches[i].size());
            stepper.advance();
        });
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!matches[i].empty())
                result.emplace(pairs[i], std::move(matches[i]));
        }
    }
};

} // namespace

std::vector<Pair> takeBatch(std::set<Pair>& remaining, std::size_t maxImages) {
    std::set<Index> views;
    for (auto pair = remaining.begin(); pair != remaining.end() && views.size() < maxImages; ++pair) {
        views.insert(pair->first);
        if (views.size() < maxImages)
            views.insert(pair->second);
    }
    std::vector<Pair> batch;
    for (const Index first : views) {
        for (const Index second : views) {
            if (remaining.erase({first, second}))
                batch.emplace_back(first, second);
        }
    }
    return batch;
}

PairWiseMatches FeatureMatchingEngine::run(const ViewPairs& pairs, Approximator::Proxy& progress) const {
    std::set<Pair> remaining;
    for (const auto& [a, b] : pairs)
        remaining.emplace(Index(std::min(a, b)), Index(std::max(a, b)));
    const auto stepper = progress.toStepper(remaining.size());
    const BatchMatcher matcher{m_bundle, m_store, zeroMeanDescriptor(remaining, m_store, progress), *stepper,
                               m_pairMatched};

    PairWiseMatches result;
    while (!remaining.empty()) {
        matcher.match(takeBatch(remaining, kMaxImagesPerBatch), result);
        logOut() << "progress: " << stepper->current() << '/' << stepper->total() << " ("
                 << float(stepper->current()) / float(stepper->total()) << ')' << '\n';
    }
    return result;
}
