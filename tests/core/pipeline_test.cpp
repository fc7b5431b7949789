#include "core/pipeline.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

/// Counts the items that are alive.
class Counted {
public:
    explicit Counted(std::atomic<int>& alive) : m_alive(&alive) { ++*m_alive; }
    Counted(const Counted& other) : m_alive(other.m_alive) { ++*m_alive; }
    ~Counted() { --*m_alive; }
    Counted& operator=(const Counted&) = delete;

private:
    std::atomic<int>* m_alive;
};

TEST(Pipeline, HandsOverInOrderAndDestroysWhatWaitsWhenItFails) {
    std::atomic<int> alive = 0;
    std::atomic<int> made = 0;
    std::vector<std::size_t> taken;
    const auto make = [&](std::size_t index) {
        // The first item comes last, so that the others wait for it.
        for (const auto start = std::chrono::steady_clock::now();
             index == 0 && made < 3 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5);)
            std::this_thread::yield();
        ++made;
        return std::pair{index, Counted(alive)};
    };
    tbb::task_arena(4).execute([&] {
        processInOrder(20, 4, make, [&](const std::pair<std::size_t, Counted>& item) { taken.push_back(item.first); });
        made = 0;
        EXPECT_THROW(processInOrder(20, 4, make,
                                    [](const std::pair<std::size_t, Counted>&) { throw std::runtime_error("full"); }),
                     std::runtime_error);
    });
    EXPECT_EQ(taken.size(), 20);
    EXPECT_TRUE(std::ranges::is_sorted(taken));
    EXPECT_EQ(alive, 0);
}

} // namespace
