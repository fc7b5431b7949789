/*
 * Merges the ranges of the registered providers into one and stores the user's limits by
 * colouring, with `dataChanged` emitted only once the new state is in place, so that listeners can
 * read it at once.
 */
#include "view/widgets/heightmap/heightmap_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

void HeightmapModel::addProvider(AbstractRangeProvider* provider) {
    if (!m_providers.contains(provider)) {
        m_providers.insert(provider);
        connect(provider, &AbstractRangeProvider::rangeChanged, this, &HeightmapModel::recompute);
        // When this arrives the provider is no more than a `QObject`, so it must leave the set
        // before `recompute` calls `range` on the others.
        connect(provider, &QObject::destroyed, this, [this, provider] {
            m_providers.remove(provider);
            recompute();
        });
    }
    recompute();
}

void HeightmapModel::recompute() {
    // Starts inverted, so the first range replaces it: 2 to 5 and 3 to 9 give 2 to 9. Without any
    // range the model stays invalid.
    Range merged;
    for (const AbstractRangeProvider* provider : std::as_const(m_providers))
        if (Range own; provider->range(own.minimum, own.maximum))
            merged = {std::min(merged.minimum, own.minimum), std::max(merged.maximum, own.maximum)};
    if (std::exchange(m_range, merged) != merged)
        Q_EMIT dataChanged();
}

bool HeightmapRenderModel::hasLimits(HeightmapType type) const {
    const auto [lower, upper] = limits(type);
    return std::isfinite(lower) && std::isfinite(upper) && upper > lower;
}

void HeightmapRenderModel::reset(HeightmapType type) {
    m_limits.erase(type);
    Q_EMIT dataChanged();
}

HeightmapRenderModel::Limits HeightmapRenderModel::limits(HeightmapType type) const {
    const auto found = m_limits.find(type);
    return found == m_limits.end() ? Limits{} : found->second;
}

// NaN differs from itself, so storing NaN emits even over an unset limit.
void HeightmapRenderModel::store(double& limit, double value) {
    if (std::exchange(limit, value) != value)
        Q_EMIT dataChanged();
}
