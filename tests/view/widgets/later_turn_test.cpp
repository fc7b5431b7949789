#include "support/gui/gui.h"
#include "view/widgets/jobs/later_turn.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace support;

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
