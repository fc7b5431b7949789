/*
 * Matches the chosen pairs of views in two passes over their feature files and returns the pairs
 * that keep verified matches. The first pass averages the descriptors of all views involved. The
 * second takes one batch after another, loads and hashes its views around that average and matches
 * its pairs. Every batch is hashed with the same centre, so the first pass must end before the
 * second begins. Both passes report progress from one work plan, which the threads only read, so
 * the steps they advance add up to the totals announced beforehand.
 */
#include "orientation/features/feature_matching_engine.h"

#include "core/log.h"
#include "core/progress/approximator.h"
#include "image/scene/bundle.h"
#include "orientation/features/pair_matching.h"
#include "orientation/pipeline/orientation_costs.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_for_each.h>

#include <chrono>
#include <cmath>

using namespace multiview;

namespace {

constexpr std::size_t kMaxImagesPerBatch = 200;

/// An entry for every view of `pairs`, to be filled in parallel.
template <class T>
std::map<Index, std::optional<T>> slotsForViews(const auto& pairs) {
    std::map<Index, std::optional<T>> slots;
    // The subscript alone inserts an empty slot, and a view that occurs in several pairs gets just
    // one. As all keys exist before the threads start, each thread writes to its own slot and the
    // map itself no longer changes, so the filling needs no lock.
    for (const Pair& pair : pairs) {
        slots[pair.first];
        slots[pair.second];
    }
    return slots;
}

/// Steps of a stepper that counts foreseen work: a microsecond of it a step, and each piece of work at least one.
std::uint64_t costSteps(double seconds) {
    constexpr double kStepsPerSecond = 1e6;
    // 0.0025 s gives 2500 + 1 = 2501 steps; zero or a negative estimate gives 1.
    return std::uint64_t(std::llround(std::max(seconds, 0.0) * kStepsPerSecond)) + 1;
}

/// What the matching of `pairs` in their `batches` will do, and what each piece of it is foreseen to cost by the
/// features stored of its views.
struct MatchingWork {
    std::vector<std::vector<Pair>> batches;
    // Has an entry for every view of every batch, on which the `at` calls below rely.
    std::map<Index, double> features;

    std::uint64_t readingSteps(Index view) const { return costSteps(featuresReadingSeconds(features.at(view))); }
    std::uint64_t hashingSteps(Index view) const { return costSteps(featuresHashingSeconds(features.at(view))); }
    std::uint64_t pairSteps(const Pair& pair) const {
        return costSteps(matchingSeconds(features.at(pair.first), features.at(pair.second)));
    }

    std::uint64_t meanSteps() const {
        std::uint64_t steps = 0;
        for (const auto& [view, count] : features)
            steps += readingSteps(view);
        return steps;
    }
    // A view counts once within a batch however many pairs it has, but again in each further batch
    // that needs it, because it is loaded and hashed anew there.
    std::uint64_t batchSteps(const std::vector<Pair>& batch) const {
        std::uint64_t steps = 0;
        for (const auto& [view, slot] : slotsForViews<bool>(batch))
            steps += hashingSteps(view);
        for (const Pair& pair : batch)
            steps += pairSteps(pair);
        return steps;
    }
    std::uint64_t matchingSteps() const {
        std::uint64_t steps = 0;
        for (const auto& batch : batches)
            steps += batchSteps(batch);
        return steps;
    }
};

// Takes its own copy of the pairs, since `takeBatch` empties the set. The views must be collected
// before that. The loop ends because each batch removes at least the first remaining pair.
MatchingWork matchingWork(std::set<Pair> remaining, const FeatureStore& store) {
    MatchingWork work;
    for (const auto& [view, slot] : slotsForViews<bool>(remaining))
        work.features[view] = double(store.storedFeatures(view));
    while (!remaining.empty())
        work.batches.push_back(takeBatch(remaining, kMaxImagesPerBatch));
    return work;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Every view with features counts once, whatever their number.
MeanDescriptor zeroMeanDescriptor(const MatchingWork& work, const FeatureStore& store, Approximator::Stepper& stepper) {
    std::map<Index, std::optional<MeanDescriptor>> means;
    for (const auto& [view, features] : work.features)
        means[view];
    tbb::parallel_for_each(means, [&](auto& slot) {
        stepper.checkHalt();
        // A view whose files cannot be read or that has no features keeps its empty slot and is
        // left out of the mean.
        if (const auto regions = store.loadRegions(slot.first); regions && !regions->empty())
            slot.second = meanDescriptor(regions->descriptors);
        // Advanced for a skipped view too, since the total counted it.
        stepper.advance(work.readingSteps(slot.first));
    });
    // Summed on one thread in ascending view order, so the rounding of the float sum does not
    // depend on which thread finished first.
    MeanDescriptor sum = MeanDescriptor::Zero();
    int count = 0;
    for (const auto& [view, mean] : means) {
        if (mean) {
            sum += *mean;
            ++count;
        }
    }
    // Without any features the sum is zero and is divided by 1, which gives a zero centre instead
    // of undefined numbers.
    return sum / float(std::max(count, 1));
}

// Matches the batches of one run. Apart from `centre` it holds only references, so it must not
// outlive the objects it was built from.
struct BatchMatcher {
    const Bundle& bundle;
    const FeatureStore& store;
    const MatchingWork& work;
    MeanDescriptor centre;
    Approximator::Stepper& stepper;
    const FeatureMatchingEngine::PairMatched& matched;

    std::optional<MatchableView> load(Index viewId) const {
        stepper.checkHalt();
        const auto model = bundle.cameraModel(bundle.views.at(viewId).id_intrinsic);
        // A view without a camera model, or whose camera is not a pinhole one, ends with a null
        // pointer here. Its feature files are then not read at all, and it stays empty.
        const auto camera = std::dynamic_pointer_cast<Pinhole_Intrinsic>(model ? model->intrinsic() : nullptr);
        std::optional<Regions> regions = camera ? store.loadRegions(viewId) : std::nullopt;
        std::optional<MatchableView> view;
        if (regions)
            view = MatchableView{camera, HashedRegions(std::move(*regions), centre)};
        stepper.advance(work.hashingSteps(viewId));
        return view;
    }

    void match(const std::vector<Pair>& pairs, PairWiseMatches& result) const {
        const auto start = std::chrono::steady_clock::now();
        // Holds the features of this batch only, and frees them when the method returns, before
        // the next batch loads its own. This keeps the memory bounded.
        auto views = slotsForViews<MatchableView>(pairs);
        tbb::parallel_for_each(views, [&](auto& slot) { slot.second = load(slot.first); });
        logNote() << "Matching: loading" << views.size() << "views took" << secondsSince(start) << "s";

        // One element per pair, so each task writes to its own. The shared `result` is filled only
        // after the parallel loop.
        std::vector<IndexMatches> matches(pairs.size());
        tbb::parallel_for(std::size_t(0), pairs.size(), [&](std::size_t i) {
            stepper.checkHalt();
            const auto& first = views.at(pairs[i].first);
            const auto& second = views.at(pairs[i].second);
            if (first && second)
                matches[i] = matchPair(*first, *second);
            // Also called, with 0, for a pair of which a view did not load, so there is one call
            // for each pair of the batch.
            if (matched)
                matched(matches[i].size());
            stepper.advance(work.pairSteps(pairs[i]));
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
    // The limit is tested again before the second view, as a pair may bring two new ones. With
    // `maxImages` 3 and the pairs (1,2) and (3,4), the views become 1, 2 and 3. Only (1,2) is then
    // taken, and (3,4) waits for the next batch.
    for (auto pair = remaining.begin(); pair != remaining.end() && views.size() < maxImages; ++pair) {
        views.insert(pair->first);
        if (views.size() < maxImages)
            views.insert(pair->second);
    }
    std::vector<Pair> batch;
    for (const Index first : views) {
        for (const Index second : views) {
            // Erasing tells whether the pair was still wanted, so no pair lands in two batches.
            // Pairs are stored with the smaller id first, so the reversed combination finds
            // nothing.
            if (remaining.erase({first, second}))
                batch.emplace_back(first, second);
        }
    }
    return batch;
}

PairWiseMatches FeatureMatchingEngine::run(const ViewPairs& pairs, Approximator::Proxy& progress) const {
    std::set<Pair> remaining;
    // Puts the smaller id first, so that (7,3) and (3,7) become the single pair (3,7) and are
    // matched once.
    for (const auto& [a, b] : pairs)
        remaining.emplace(Index(std::min(a, b)), Index(std::max(a, b)));
    const MatchingWork work = matchingWork(std::move(remaining), m_store);
    const auto parts = progress.toMain(2);
    const std::uint64_t meanSteps = work.meanSteps();
    const std::uint64_t matchingSteps = work.matchingSteps();
    // The totals are 0 only when there are no pairs; the parts then still get a weight of 1.
    parts->setPart(0, double(std::max<std::uint64_t>(meanSteps, 1)));
    parts->setPart(1, double(std::max<std::uint64_t>(matchingSteps, 1)));

    const auto start = std::chrono::steady_clock::now();
    MeanDescriptor centre = zeroMeanDescriptor(work, m_store, *parts->part(0).stepper(meanSteps));
    logNote() << "Matching: the mean descriptor of" << work.features.size() << "views took" << secondsSince(start)
              << "s";

    const auto stepper = parts->part(1).stepper(matchingSteps);
    const BatchMatcher matcher{m_bundle, m_store, work, centre, *stepper, m_pairMatched};
    PairWiseMatches result;
    std::size_t matchedPairs = 0;
    std::size_t allPairs = 0;
    for (const auto& batch : work.batches)
        allPairs += batch.size();
    // Batches follow one another, and the parallel work is inside each.
    for (const auto& batch : work.batches) {
        matcher.match(batch, result);
        matchedPairs += batch.size();
        // Counts the pairs dealt with, whether or not they matched. `allPairs` cannot be 0 here,
        // since the loop runs only where there are batches.
        logOut() << "progress: " << matchedPairs << '/' << allPairs << " (" << float(matchedPairs) / float(allPairs)
                 << ')' << '\n';
    }
    return result;
}
