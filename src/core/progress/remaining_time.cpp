#include "core/progress/remaining_time.h"

#include <algorithm>
#include <cmath>

void RemainingTime::add(Duration worked, double progress) {
    if (!(progress > 0) || !std::isfinite(progress))
        return;
    progress = std::min(progress, 1.0);
    if (!m_samples.empty() && (progress < m_samples.back().progress || worked < m_samples.back().worked))
        m_samples.clear();
    m_samples.push_back({worked, progress, static_cast<double>(worked.count()) / progress});
    const Duration half = worked / 2;
    while (m_samples.size() > 2 && m_samples[1].worked <= half)
        m_samples.pop_front();
}

std::optional<RemainingTime::Duration> RemainingTime::remaining() const {
    if (!m_samples.empty() && m_samples.back().progress >= 1)
        return Duration(0);
    if (!isSteady())
        return std::nullopt;
    const Sample& last = m_samples.back();
    return Duration(static_cast<Duration::rep>(last.projectedEnd)) - last.worked;
}

bool RemainingTime::isSteady() const {
    if (m_samples.empty())
        return false;
    const Sample& last = m_samples.back();
    if (last.progress < kLeastProgress || last.worked < kLeastTime || m_samples.front().worked > last.worked / 2)
        return false;
    const auto [least, most] = std::ranges::minmax(m_samples, {}, &Sample::projectedEnd);
    return most.projectedEnd <= least.projectedEnd * kSteadiness;
}
