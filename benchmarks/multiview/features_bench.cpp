// Features, matching and verification of two neighbouring 9 megapixel photographs, on one core.
#include "multiview/features/feature_extractor.h"
#include "multiview/image/image_io.h"
#include "multiview/matching/descriptor_matching.h"
#include "multiview/solvers/relative_pose.h"
#include "support/bench_main/peak_memory.h"
#include "support/common/environment.h"

#include <benchmark/benchmark.h>

#include <numeric>

namespace multiview {
namespace {

// Times three stages separately: extraction, matching of hashed descriptors, and the relative pose
// estimate that checks the matches. Each benchmark first asks hasData and returns if the test data
// is not configured. Matching and verification share one pair of hashed photographs, built on
// first use and before the timed loop, so their times leave extraction out.
constexpr std::size_t kFeatures = kDefaultMaxFeatures;
constexpr float kRatio = 0.75f;

bool hasData(benchmark::State& state) {
    if (support::testDataPath().isEmpty())
        state.SkipWithError("TOLLVIK_TEST_DATA is not set");
    // SkipWithError only marks the run as failed and does not leave the benchmark, so the caller
    // must return when this is false.
    return !state.error_occurred();
}

/// The coarsest features come last.
struct CoarsestFeatures final : AbstractFeatureFilter {
    std::vector<Index> select(std::span<const PointFeature> features) const override {
        // Keeps a run of consecutive indices ending at the last feature: with 10 features and a
        // limit of 4 it would be 6, 7, 8, 9. With fewer features than the limit the run starts at
        // 0 and keeps them all.
        std::vector<Index> kept(std::min(features.size(), kFeatures));
        std::iota(kept.begin(), kept.end(), Index(features.size() - kept.size()));
        return kept;
    }
};

// Loads the photograph on each call, so the time of extractFeatures includes reading and decoding
// the file.
Regions extract(int number) {
    const QString path = support::testDataPath(QString("beach/photos/DJI_00%1.JPG").arg(number));
    const CoarsestFeatures filter;
    return FeatureExtractorCPU(FeaturesLevel::Normal, &filter).extract(loadImage<std::uint8_t>(path).value());
}

const std::array<HashedRegions, 2>& neighbours() {
    static const auto pair = [] {
        const Regions first = extract(19);
        const MeanDescriptor centre = meanDescriptor(first.descriptors);
        // Both photographs are hashed about the mean descriptor of the first, so that their hashes
        // share one centre.
        return std::array{HashedRegions(first, centre), HashedRegions(extract(20), centre)};
    }();
    return pair;
}

void extractFeatures(benchmark::State& state) {
    if (!hasData(state))
        return;
    for (auto _ : state)
        state.counters["features"] = double(extract(19).size());
    reportPeakMemory(state);
}

void matchPair(benchmark::State& state) {
    if (!hasData(state))
        return;
    const auto& [first, second] = neighbours();
    for (auto _ : state)
        state.counters["matches"] = double(matchHashed(first, second, kRatio).size());
    state.counters["features"] = double(first.regions().size());
}

void verifyPair(benchmark::State& state) {
    if (!hasData(state))
        return;
    const auto& [first, second] = neighbours();
    // Filled in step: the same index in both lists belongs to one match.
    std::vector<Vec2> inFirst, inSecond;
    for (const auto& [a, b] : matchHashed(first, second, kRatio)) {
        inFirst.push_back(first.regions().features[a].position());
        inSecond.push_back(second.regions().features[b].position());
    }
    // The centre is (4000 - 1) / 2 = 1999.5 and (2250 - 1) / 2 = 1124.5, the middle when whole
    // coordinates are pixel centres.
    const Pinhole_Intrinsic camera(4000, 2250, 2286, 1999.5, 1124.5);
    for (auto _ : state)
        state.counters["verified"] =
            double(estimateRelativePose(camera, camera, inFirst, inSecond, {4}).value().inliers.size());
}

BENCHMARK(extractFeatures)->Unit(benchmark::kMillisecond);
BENCHMARK(matchPair)->Unit(benchmark::kMillisecond);
BENCHMARK(verifyPair)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace multiview
