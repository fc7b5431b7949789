#include "orientation/pipeline/orientation_costs.h"

#include <algorithm>

namespace {

// Seconds on eight cores, from walks of the window. Extraction runs on all cores, fitted to `ranch` (0.2 s a photograph
// of 3 megapixels with 930 features) and `beach` (1 s for 12 megapixels and 20,000 features).
constexpr double kFeatureSecondsPerMegapixel = 0.063;
constexpr double kFeatureSecondsPerFeature = 1.12e-5;

// Structure from motion runs mostly on one core. Its work grows with the pixels of the photographs, and its adjustments
// with the observations, which the matches foretell: fitted to `ranch` (75 photographs of 3 megapixels, 100,000
// matches, 9.1 s) and the rendered flight (168 of 9.7 megapixels, 15 million matches, 297 s), it gives `beach` (18 of
// 12 megapixels, 55,000 matches) 8.1 s for 8.8 s. Real surveys have some 350 matches a megapixel, where the rendered
// flight has 9,000: no count of pixels or features foretells that.
constexpr double kSfmSecondsPerMegapixel = 0.0333;
constexpr double kSfmSecondsPerMatch = 1.6e-5;
constexpr double kUsualMatchesPerMegapixel = 350;

// Matching runs on all cores: measured on `beach` (20,000 features a photograph, pairs that overlap), `ranch` (about
// 900, all pairs) and the rendered flight (20,000, 3,961 pairs).
constexpr double kSecondsPerFeaturePair = 3.5e-11;
constexpr double kSecondsPerPair = 0.0029;

} // namespace

double featureExtractionSeconds(double megapixels, double features) {
    return kFeatureSecondsPerMegapixel * megapixels + kFeatureSecondsPerFeature * features;
}

double structureFromMotionSeconds(double views, double megapixels, std::optional<double> matches) {
    const double pixels = views * megapixels;
    return kSfmSecondsPerMegapixel * pixels +
           kSfmSecondsPerMatch * matches.value_or(kUsualMatchesPerMegapixel * pixels);
}

double matchingSeconds(double firstFeatures, double secondFeatures) {
    return kSecondsPerFeaturePair * firstFeatures * secondFeatures + kSecondsPerPair;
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

bool MatchingForecast::addMatched(std::size_t matches) {
    constexpr std::size_t kTellEvery = 16;
    const std::lock_guard lock(m_mutex);
    m_matches += double(matches);
    ++m_matchedPairs;
    return m_matchedPairs % kTellEvery == 0 || (m_pairs && m_matchedPairs == m_pairs->size());
}

std::optional<double> MatchingForecast::foreseenMatches() const {
    const std::lock_guard lock(m_mutex);
    if (m_matchedPairs == 0 || !m_pairs)
        return std::nullopt;
    return m_matches * double(std::max(m_pairs->size(), m_matchedPairs)) / double(m_matchedPairs);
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
