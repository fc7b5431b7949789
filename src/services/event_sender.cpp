/*
 * On each timeout a batch is read from the store and posted, and the same events are removed once
 * the reply shows no failure. Until then they stay stored, so a failed batch is posted again
 * later.
 */
#include "services/event_sender.h"

#include "services/event_store.h"
#include "services/web_request.h"

#include <QJsonDocument>
#include <QNetworkReply>

EventSender::EventSender(std::shared_ptr<EventStore> store, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_store(std::move(store)) {
    connect(&m_timer, &QTimer::timeout, this, &EventSender::sendBatch);
    m_timer.start(interval);
}

void EventSender::sendBatch() {
    if (!isUsageReportingOn())
        return;
    const QJsonArray events = m_store->oldestEvents(kBatchSize);
    if (events.isEmpty())
        return;
    QNetworkReply* reply = postJsonRequest(serviceUrl("events"), QJsonDocument(events).toJson(QJsonDocument::Compact));
    if (!reply)
        return;
    m_timer.stop();
    connect(reply, &QNetworkReply::finished, this, [this, reply, events] {
        if (failureOf(*reply).isEmpty())
            m_store->remove(events);
        // Runs after failures too, and keeps the interval set in the constructor.
        m_timer.start();
    });
}
