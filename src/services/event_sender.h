#pragma once

#include <QTimer>

#include <memory>

class EventStore;

/// Posts the oldest stored usage events at intervals, while `isUsageReportingOn`, and removes those that the service
/// has taken. Main thread only.
class EventSender : public QObject {
public:
    static constexpr int kBatchSize = 200;

    explicit EventSender(std::shared_ptr<EventStore> store,
                         std::chrono::milliseconds interval = std::chrono::minutes(10), QObject* parent = nullptr);

private:
    void sendBatch();

    std::shared_ptr<EventStore> m_store;
    /// It stands still during a request, so that no event is in two of them.
    QTimer m_timer;
};
