/*
 * Runs processInOrder with a callback that makes an item from its index and one that takes the
 * finished items, and checks the order of taking and the cleanup after a failure. Item and Counted
 * raise a shared counter when constructed and lower it when destroyed, so a count of zero after
 * the call means that no item was left behind. The counter is atomic because items may be made on
 * several threads at once, and it must outlive them all.
 */
#include "core/pipeline.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

/// Counts the items that are alive.
struct Item {
    explicit Item(std::size_t index, std::atomic<int>& alive) : index(index), alive(&alive) { ++alive; }
    // Takes the counter over from the source, whose null pointer then makes its destructor count
    // nothing; a move thus leaves the count unchanged.
    Item(Item&& other) noexcept : index(other.index), alive(std::exchange(other.alive, nullptr)) {}
    Item& operator=(Item&&) = delete;
    ~Item() {
        if (alive)
            --*alive;
    }

    std::size_t index;
    std::atomic<int>* alive;
};

TEST(ProcessInOrder, TakesEveryItemInOrderAndLeavesNoneAliveWhenAStageThrows) {
    std::atomic<int> alive = 0;
    std::vector<std::size_t> taken;
    // Slow to make, so that several items are on their way when a stage throws.
    const auto make = [&](std::size_t index) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (index == 70)
            throw std::runtime_error("made");
        return Item(index, alive);
    };
    const auto takeUntil = [&](std::size_t last) {
        return [&, last](const Item& item) {
            taken.push_back(item.index);
            if (item.index == last)
                throw std::runtime_error("taken");
        };
    };
    // Indices end at 49, so the limit of 50 is never met and nothing throws.
    processInOrder(50, 4, make, takeUntil(50));
    ASSERT_EQ(taken.size(), 50);
    for (std::size_t i = 0; i < taken.size(); ++i)
        EXPECT_EQ(taken[i], i);

    taken.clear();
    EXPECT_THROW(processInOrder(1000, 8, make, takeUntil(20)), std::runtime_error);
    EXPECT_EQ(taken.back(), 20) << "nothing is taken after a failure";
    EXPECT_EQ(alive, 0);

    taken.clear();
    EXPECT_THROW(processInOrder(1000, 8, make, takeUntil(1000)), std::runtime_error);
    // Making item 70 throws, so at most items 0 to 69 are taken; fewer if the failure overtakes
    // some on their way.
    EXPECT_LE(taken.size(), 70);
    EXPECT_EQ(alive, 0);
}

/// Counts the copies that are alive.
class Counted {
public:
    explicit Counted(std::atomic<int>& alive) : m_alive(&alive) { ++*m_alive; }
    // Declaring the copy constructor suppresses the implicit move, so moving a pair that holds a
    // Counted copies it and counts the copy too.
    Counted(const Counted& other) : m_alive(other.m_alive) { ++*m_alive; }
    ~Counted() { --*m_alive; }
    Counted& operator=(const Counted&) = delete;

private:
    std::atomic<int>* m_alive;
};

TEST(ProcessInOrder, DestroysWhatWaitsForAnEarlierItemWhenTakingFails) {
    std::atomic<int> alive = 0;
    std::atomic<int> made = 0;
    std::vector<std::size_t> taken;
    // The wait ends after five seconds even if no other thread makes items, so the test cannot
    // hang here.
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
        // Without this reset the count would still be 20, and the first item of the second run
        // would not wait.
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
