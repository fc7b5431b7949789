#include "orientation/pipeline/orientation_costs.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Seconds on eight cores, fitted to the walks of the window on three sets: `ranch` (75 photographs of 3 megapixels
// with some 930 features each, all 2,775 pairs, 100,000 verified matches), `beach` (18 of 9 megapixels with 19,157
// features, 108 pairs, 55,000 matches) and the rendered flight (168 of 9.7 megapixels with up to 20,000 features, 3,961
// pairs, 15 million matches). Extraction runs on the cores that it keeps busy, which the job measures, and eight times
// these seconds are its processor's: its scale spaces take a time that grows with the pixels, its descriptors one that
// grows with the features. Fitted to the processor seconds that the job measured on `beach` (124-133 s in four walks)
// and `ranch` (109 s), on 0.8 to 2.4 cores; the flight's extraction took 157-163 s on eight cores, as
// these foresee where it keeps all eight busy.
constexpr double kFeatureSecondsPerMegapixel = 0.054;
constexpr double kFeatureSecondsPerFeature = 2.13e-5;

// Structure from motion runs mostly on one core, and its time hardly changes with the cores or the load (`beach` took
// 11.3-12.9 s on fifteen quiet cores as on seven shared with forty other jobs, where its extraction took nine times as
// long). Its work grows with the pixels of the photographs and the features found in them (the tracks, `beach`'s many
// features against `ranch`'s many pixels), and its adjustments with the observations, which the matches foretell:
// fitted to the three sets' engines up to the adjustment again (the flight 245-255 s, `ranch` 7.7-8.0 s, `beach`
// 7.4 s). Real surveys have some 350 matches a megapixel, where the rendered flight has 9,000: no count of pixels or
// features foretells that, so the matches found weigh it as soon as they are known.
constexpr double kSfmSecondsPerMegapixel = 0.026;
constexpr double kSfmSecondsPerFeature = 7.4e-6;
constexpr double kSfmSecondsPerMatch = 1.2e-5;
constexpr double kUsualMatchesPerMegapixel = 350;

// Matching runs on all cores (0.80-1.15 of the walks' times; the shortest, `beach`'s 1-2 s, the farthest).
constexpr double kSecondsPerFeaturePair = 3.1e-11;
constexpr double kSecondsPerPair = 0.0030;

} // namespace

double onCores(double seconds, double cores) {
    constexpr double kScaling = 1;
    return cores > 0 ? seconds * std::pow(kMeasuredCores / cores, kScaling) : seconds;
}

double featureExtractionSeconds(double megapixels, double features) {
    return kFeatureSecondsPerMegapixel * megapixels + kFeatureSecondsPerFeature * features;
}

double structureFromMotionSeconds(double views, double megapixels, double features, std::optional<double> matches) {
    const double pixels = views * megapixels;
    return kSfmSecondsPerMegapixel * pixels + kSfmSecondsPerFeature * features +
           kSfmSecondsPerMatch * matches.value_or(kUsualMatchesPerMegapixel * pixels);
}

double landmarkColouringSeconds(double megapixels) {
    // Decoding the photographs on one core.
    constexpr double kSecondsPerMegapixel = 0.0025;
    return kSecondsPerMegapixel * megapixels;
}

double workingFilesRemovalSeconds(double features) {
    constexpr double kSecondsPerFeature = 1e-7;
    return kSecondsPerFeature * features;
}

double telemetryAdjustmentSeconds(double megapixels) {
    constexpr double kSecondsPerMegapixel = 0.002;
    return kSecondsPerMegapixel * megapixels;
}

double matchingSeconds(double firstFeatures, double secondFeatures) {
    return kSecondsPerFeaturePair * firstFeatures * secondFeatures + kSecondsPerPair;
}

// Fitted to the rendered flight's 168 photographs of 20,000 features, on 3.5 cores of a loaded machine: the mean took
// 0.053 s, the files fresh from the extraction, and the hashing 1.71 s.
double featuresReadingSeconds(double features) {
    constexpr double kSecondsPerView = 1e-5;
    constexpr double kSecondsPerFeature = 6e-9;
    return kSecondsPerView + kSecondsPerFeature * features;
}

double featuresHashingSeconds(double features) {
    constexpr double kSecondsPerView = 1e-4;
    constexpr double kSecondsPerFeature = 2.2e-7;
    return kSecondsPerView + kSecondsPerFeature * features;
}

void MatchingForecast::setPairs(const ViewPairs& pairs) {
    const std::lock_guard lock(m_mutex);
    m_pairs = pairs;
}

void MatchingForecast::setFeatures(std::uint64_t viewId, std::size_t count) {
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_features.try_emplace(viewId, double(count));
    if (!added) {
        m_featureSum -= entry->second;
        entry->second = double(count);
    }
    m_featureSum += double(count);
}

void MatchesSample::add(double matches) {
    ++m_count;
    m_sum += matches;
    m_squares += matches * matches;
}

std::optional<double> MatchesSample::foreseen(std::size_t pairs) const {
    if (m_count == 0)
        return std::nullopt;
    return m_sum / double(m_count) * double(std::max(pairs, m_count));
}

double MatchesSample::doubt(std::size_t pairs) const {
    if (m_count == 0 || m_count >= pairs)
        return 0;
    const double count = double(m_count);
    const double mean = m_sum / count;
    // A single pair tells nothing of how the others differ from it.
    const double variance = m_count == 1 ? mean * mean : std::max(0.0, m_squares - count * mean * mean) / (count - 1);
    // Drawn from a finite list, the mean is surer as the sample nears the whole.
    const double unsampled = 1 - count / double(pairs);
    return double(pairs) * std::sqrt(variance / count * unsampled);
}

GroupedMatchesSample::GroupedMatchesSample(std::vector<std::size_t> groupSizes)
    : m_sizes(std::move(groupSizes)), m_groups(m_sizes.size()) {}

void GroupedMatchesSample::add(std::size_t group, double matches) {
    m_groups.at(group).add(matches);
    ++m_count;
    m_sum += matches;
}

double GroupedMatchesSample::meanOfAll() const {
    return m_count ? m_sum / double(m_count) : 0;
}

std::optional<double> GroupedMatchesSample::foreseen() const {
    if (m_count == 0)
        return std::nullopt;
    double sum = 0;
    for (std::size_t group = 0; group < m_groups.size(); ++group)
        sum +=
            m_groups[group].size() ? *m_groups[group].foreseen(m_sizes[group]) : meanOfAll() * double(m_sizes[group]);
    return sum;
}

double GroupedMatchesSample::doubt() const {
    if (m_count == 0)
        return 0;
    double squares = 0;
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        const double doubt =
            m_groups[group].size() ? m_groups[group].doubt(m_sizes[group]) : meanOfAll() * double(m_sizes[group]);
        squares += doubt * doubt;
    }
    return std::sqrt(squares);
}

bool holdsWithTheMatchesDoubt(double rest, double doubt) {
    return kSfmSecondsPerMatch * doubt <= kForeseenMatchesTolerance * rest;
}

bool MatchingForecast::addMatched(std::size_t matches) {
    constexpr std::size_t kTellEvery = 16;
    const std::lock_guard lock(m_mutex);
    m_matched.add(double(matches));
    return m_matched.size() % kTellEvery == 0 || (m_pairs && m_matched.size() == m_pairs->size());
}

std::optional<double> MatchingForecast::foreseenMatches() const {
    const std::lock_guard lock(m_mutex);
    if (!m_pairs)
        return std::nullopt;
    return m_matched.foreseen(m_pairs->size());
}

double MatchingForecast::foreseenMatchesDoubt() const {
    const std::lock_guard lock(m_mutex);
    return m_pairs ? m_matched.doubt(m_pairs->size()) : 0;
}

std::optional<std::pair<double, double>> MatchingForecast::foreseenMatchesBeside(double others,
                                                                                 double othersDoubt) const {
    const std::lock_guard lock(m_mutex);
    if (!m_pairs || m_pairs->empty())
        return std::nullopt;
    const double pairs = double(m_pairs->size());
    const double unmatched = std::max(0.0, pairs - double(m_matched.size())) / pairs;
    return std::pair(m_matched.sum() + unmatched * others, unmatched * othersDoubt);
}

double MatchingForecast::featuresOf(std::uint64_t viewId, double unknown) const {
    const auto found = m_features.find(viewId);
    return found == m_features.end() ? unknown : found->second;
}

double MatchingForecast::foreseenFeatures() const {
    const std::lock_guard lock(m_mutex);
    const double unknown = m_features.empty() ? m_usualFeatures : m_featureSum / double(m_features.size());
    return m_featureSum + unknown * double(m_views - std::min(m_views, m_features.size()));
}

double MatchingForecast::seconds() const {
    const std::lock_guard lock(m_mutex);
    const double unknown = m_features.empty() ? m_usualFeatures : m_featureSum / double(m_features.size());
    if (!m_pairs) {
        const double views = double(m_views);
        const double pairs = std::min(kUsualPairsPerView * views, views * (views - 1) / 2);
        return pairs * matchingSeconds(unknown, unknown);
    }
    double sum = 0;
    for (const auto& [first, second] : *m_pairs)
        sum += matchingSeconds(featuresOf(first, unknown), featuresOf(second, unknown));
    return sum;
}
