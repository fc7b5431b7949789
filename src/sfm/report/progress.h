/// How the engines tell of their progress. The counters may be advanced from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>

/// Counts and shows nothing. A derived class that overrides `tick` is called on every increment.
class C_Progress {
public:
    C_Progress() = default;
    virtual ~C_Progress() = default;

    /// Starts a new piece of work. An `expected` count of 0 is taken as 1.
    virtual void reset(std::uint32_t expected, const std::string& message = {});
    virtual bool isCanceled() const { return false; }

    /// Both return the new count.
    std::uint32_t operator+=(std::uint32_t steps);
    std::uint32_t operator++() { return *this += 1; }

protected:
    static constexpr std::uint32_t kTicks = 50;

    /// Called when the count has reached the next fiftieth.
    virtual void tick();

    std::atomic<std::uint32_t> m_count = 0;
    std::atomic<std::uint32_t> m_expected = 1;
    std::atomic<std::uint32_t> m_nextTickCount = 0;
    std::atomic<std::uint32_t> m_ticks = 0;
};

/// A bar of stars on a stream, which must outlive it.
class C_Progress_display final : public C_Progress {
public:
    C_Progress_display(std::uint32_t expected, std::ostream& stream, const std::string& message);

    /// An empty message repeats the last one.
    void reset(std::uint32_t expected, const std::string& message = {}) override;

private:
    void tick() override;

    std::ostream& m_stream;
    std::string m_message;
    std::mutex m_mutex;
};
