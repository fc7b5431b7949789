#pragma once

#include "core/progress/approximator.h"

#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace support {

/// A job whose every step is reported: it waits out the steppers' interval between reports after each one, and is
/// held paused for one interval at its first halt check, so that the step after it reports too. Counts the bar's
/// moves, however fast the work, for work that calls a halt check before the steps that are to be counted.
class EveryReport : public Approximator::Root {
public:
    /// Over the steppers' 0.2 s between reports.
    static constexpr std::chrono::milliseconds kInterval{210};

    EveryReport() {
        QObject::connect(this, &Approximator::Base::progressChanged, [this](double share) {
            {
                const std::lock_guard lock(m_mutex);
                m_shares.push_back(share);
            }
            std::this_thread::sleep_for(kInterval);
        });
    }

    /// Its steppers may still report their completion as they go.
    ~EveryReport() override { QObject::disconnect(this, &Approximator::Base::progressChanged, nullptr, nullptr); }

    /// Runs `work` on a thread of its own while the job is paused for one interval from its start.
    template <class Work>
    auto run(Work work) {
        keys().halter().pause();
        auto result = std::async(std::launch::async, std::move(work));
        std::this_thread::sleep_for(kInterval);
        keys().halter().resume();
        return result.get();
    }

    std::vector<double> shares() const {
        const std::lock_guard lock(m_mutex);
        return m_shares;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<double> m_shares;
};

} // namespace support
