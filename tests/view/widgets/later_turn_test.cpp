#include "support/gui/gui.h"
#include "view/widgets/jobs/later_turn.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

using namespace support;

namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Keeps the thread busy for `milliseconds` of its own time, as a paint does, whatever else the machine runs.
void keepBusy(double milliseconds) {
    const double until = threadMilliseconds() + milliseconds;
    while (threadMilliseconds() < until) {
    }
}

/// Counts the turns of the event loop: one each time it is about to wait for events, or to handle those that came.
class TurnCount {
public:
    TurnCount() {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_receiver, [this] { ++m_turns; });
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &m_receiver, [this] { ++m_turns; });
    }
    int operator()() const { return m_turns; }

private:
    QObject m_receiver;
    int m_turns = 0;
};

} // namespace

/// Each step runs after the event loop has handled what came in the turn before it: an event posted and a timer started
/// by the step before come first. Steps come in the order started, each once however often started.
TEST(LaterTurn, RunsEachStepAtATurnOfItsOwn) {
    QStringList order;
    LaterTurn second([&] { order << "second"; });
    LaterTurn first([&] {
        order << "first";
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&] { order << "posted"; }, Qt::QueuedConnection);
        QTimer::singleShot(0, [&] { order << "timer"; });
    });
    first.start();
    second.start();
    first.start();
    EXPECT_TRUE(first.isActive());
    ASSERT_TRUE(waitUntil([&] { return order.size() == 4; }));
    processEvents();
    EXPECT_EQ(order, QStringList({"first", "posted", "timer", "second"}));
    EXPECT_FALSE(first.isActive());
    EXPECT_FALSE(second.isActive());
}

/// A step stopped, or gone, never runs; one started from a step runs after those that waited already.
TEST(LaterTurn, DropsStoppedStepsAndQueuesThoseStartedMeanwhile) {
    QStringList order;
    LaterTurn last([&] { order << "last"; });
    LaterTurn stopped([&] { order << "stopped"; });
    auto gone = std::make_unique<LaterTurn>([&] { order << "gone"; });
    LaterTurn middle([&] { order << "middle"; });
    LaterTurn first([&] {
        order << "first";
        last.start();
    });
    first.start();
    stopped.start();
    gone->start();
    middle.start();
    stopped.stop();
    gone.reset();
    ASSERT_TRUE(waitUntil([&] { return order.size() == 3; }));
    processEvents();
    EXPECT_EQ(order, QStringList({"first", "middle", "last"}));

    // Started again once every step has run.
    stopped.start();
    ASSERT_TRUE(waitUntil([&] { return order.size() == 4; }));
    EXPECT_EQ(order.back(), "stopped");
}

/// A step due in a turn that a timer has kept busy already waits for the next turn.
TEST(LaterTurn, WaitsForATurnThatIsNotBusyAlready) {
    const TurnCount turn;
    int busyTurn = -1;
    int stepTurn = -1;
    LaterTurn step([&] { stepTurn = turn(); });
    QTimer::singleShot(0, [&] {
        keepBusy(5 * LaterTurn::kBusyTurnMilliseconds);
        busyTurn = turn();
    });
    step.start();
    ASSERT_TRUE(waitUntil([&] { return stepTurn >= 0; }));
    EXPECT_GE(busyTurn, 0);
    EXPECT_GT(stepTurn, busyTurn);
}

/// Steps still run, each in a turn of its own, while a timer keeps every turn busy.
TEST(LaterTurn, RunsWhileEveryTurnIsBusy) {
    const TurnCount turn;
    QTimer busy;
    busy.setInterval(0);
    QObject::connect(&busy, &QTimer::timeout, [] { keepBusy(2 * LaterTurn::kBusyTurnMilliseconds); });
    busy.start();
    std::vector<int> turns;
    LaterTurn third([&] { turns.push_back(turn()); });
    LaterTurn second([&] { turns.push_back(turn()); });
    LaterTurn first([&] { turns.push_back(turn()); });
    first.start();
    second.start();
    third.start();
    ASSERT_TRUE(waitUntil([&] { return turns.size() == 3; }));
    EXPECT_LT(turns[0], turns[1]);
    EXPECT_LT(turns[1], turns[2]);
}
