/*
 * Follows usage events from the store, a file in a temporary folder, to a loopback service. The
 * sender shares the store with the test, posts the oldest events in batches at a short interval
 * and takes them out once the service has accepted them. An event is stored only while reporting
 * is allowed and a service address is set, so the fixture grants consent before each test. The
 * tests then compare the stored count with the requests that arrived.
 */
#include "core/settings/application_settings.h"
#include "services/event_sender.h"
#include "services/event_store.h"
#include "services/service_settings.h"
#include "support/common/damage.h"
#include "support/common/environment.h"
#include "support/web/loopback_service.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <thread>

using namespace std::chrono_literals;

namespace {

class UsageEvents : public testing::Test {
protected:
    UsageEvents() { ApplicationSettings::instance().usageReporting = true; }

    // The count stops at 1000, the number of events asked for.
    int storedCount() const { return store->oldestEvents(1000).size(); }
    QJsonArray batch(std::size_t index) const {
        return QJsonDocument::fromJson(service.requests.at(index).body).array();
    }

    QTemporaryDir folder;
    support::LoopbackService service;
    // Declared after the folder and therefore destroyed before it, so the store is let go before
    // its folder is removed.
    std::shared_ptr<EventStore> store = std::make_shared<EventStore>(folder.filePath("data/events.db"));
};

TEST_F(UsageEvents, GoInBatchesAndStayUntilTheServiceHasThem) {
    // The apostrophe and the letter outside ASCII have to pass through the store and the JSON
    // unchanged.
    store->logError("it's an error", {{"text", "Čas"}});
    for (int i = 0; i < EventSender::kBatchSize; ++i)
        store->logEvent("click");
    const EventSender sender(store, 1ms);
    // No answer is set for the path yet, so the second request shows that the sender tries again,
    // and the full count below that it removed nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.requests.size() >= 2; }, 30'000));
    EXPECT_EQ(storedCount(), EventSender::kBatchSize + 1);

    service.answers["/events"] = {};
    service.requests.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return storedCount() == 0; }, 30'000));
    // One event more than a batch holds makes two requests, a full one and one with a single
    // event.
    ASSERT_EQ(service.requests.size(), 2u);
    EXPECT_EQ(batch(0).size(), EventSender::kBatchSize);
    EXPECT_EQ(batch(1).size(), 1);
    const QJsonValue first = batch(0).at(0);
    EXPECT_EQ(first["name"].toString(), "it's an error");
    EXPECT_EQ(first["type"].toInt(), 1);
    EXPECT_EQ(first["data"]["text"].toString(), "Čas");
    EXPECT_EQ(first["client"].toString(), ApplicationSettings::instance().clientId);
}

TEST_F(UsageEvents, NeedBothConsentAndAnAddress) {
    store->logEvent("allowed");
    ApplicationSettings::instance().usageReporting = false;
    store->logEvent("without consent");
    const EventSender sender(store, 1ms);
    // Ten of the sender's turns have passed once a timer of its interval, started after it, has fired ten times.
    QTimer turns;
    int turnsPassed = 0;
    QObject::connect(&turns, &QTimer::timeout, [&] { ++turnsPassed; });
    turns.start(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return turnsPassed >= 10; }, 30'000));
    EXPECT_TRUE(service.requests.empty());

    ApplicationSettings::instance().usageReporting = true;
    ServiceSettings::kAddress.remove();
    store->logEvent("without an address");
    // Only the first event counts: the second was refused for lack of consent and the third for
    // lack of an address, both as they were logged.
    EXPECT_EQ(storedCount(), 1);
}

TEST_F(UsageEvents, ComeFromAnyThreadAndSurviveABrokenFile) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([this] { store->logEvent("job"); });
    // Destroying a jthread joins it, so all four events have been logged before they are counted.
    threads.clear();
    EXPECT_EQ(storedCount(), 4);

    // The file is overwritten while the store is in use. Logging must then lose the event quietly,
    // and reading must find none.
    support::writeBytes(folder.filePath("data/events.db"), QByteArray(4096, 'x'));
    store->logEvent("dropped");
    EXPECT_EQ(storedCount(), 0);
}

TEST_F(UsageEvents, SurviveADamagedFile) {
    for (const char* name : {"job", "export", "ortho"})
        store->logEvent(name, {{"photographs", 18}, {"level", "Medium"}});
    ASSERT_EQ(storedCount(), 3);
    // Each damaged copy is opened, read, written to and cleared. Nothing is expected of the
    // results, only that no step crashes or throws.
    support::forEachMutatedFile(folder.filePath("data/events.db"), 200, [&](const QString& damaged) {
        EventStore copy(damaged);
        const QJsonArray events = copy.oldestEvents(10);
        copy.logEvent("after");
        copy.remove(events);
    });
}

} // namespace
