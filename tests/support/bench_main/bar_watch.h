/// Watches the bar of a job in a benchmark, for its stands.
#pragma once

#include "core/progress/approximator.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace support {

/// The longest time that the bar of a job stood still, and when that began, on a bar of as many steps as the window's.
class BarWatch {
    using Clock = std::chrono::steady_clock;

public:
    static constexpr double kBarSteps = 100'000;

    explicit BarWatch(Approximator::Root& job) {
        QObject::connect(
            &job, &Approximator::Base::progressChanged, &job,
            [this](double value, auto, auto) {
                const Clock::time_point now = Clock::now();
                const auto bar = std::int64_t(value * kBarSteps);
                if (bar > m_bar) {
                    note(now);
                    m_bar = bar;
                    m_last = now;
                    ++m_reports;
                }
            },
            Qt::DirectConnection);
    }

    void finish() { note(Clock::now()); }

    double longestSeconds() const { return m_longest; }
    double longestFromSeconds() const { return m_longestFrom; }
    std::size_t reports() const { return m_reports; }

private:
    void note(Clock::time_point now) {
        constexpr double kLongStand = 2;
        const double gap = std::chrono::duration<double>(now - m_last).count();
        if (gap > kLongStand)
            std::printf("bar still for %.1f s from %.1f s\n", gap,
                        std::chrono::duration<double>(m_last - m_start).count());
        if (gap > m_longest) {
            m_longest = gap;
            m_longestFrom = std::chrono::duration<double>(m_last - m_start).count();
        }
    }

    const Clock::time_point m_start = Clock::now();
    Clock::time_point m_last = m_start;
    std::int64_t m_bar = -1;
    double m_longest = 0;
    double m_longestFrom = 0;
    std::size_t m_reports = 0;
};

} // namespace support
