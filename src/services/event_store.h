/// The usage events that wait to be sent, in an SQLite file that several running programs may share.
#pragma once

#include "core/event_logger.h"

#include <QJsonArray>

/// True while the user allows usage reporting and a service address is set.
bool isUsageReportingOn();

/// Safe from any thread. Nothing throws: an event that cannot be stored is dropped.
class EventStore : public AbstractEventLogger {
public:
    /// "event_log.db" in the application-data folder.
    static QString defaultPath();

    /// The file is made when the first event is recorded.
    explicit EventStore(const QString& path = defaultPath());

    /// Records only while `isUsageReportingOn`.
    void log(Type type, const QString& name, const QVariantMap& data) override;

    /// In the order of their recording, and in the form in which they are sent.
    QJsonArray oldestEvents(int most) const;
    void remove(const QJsonArray& events);

private:
    const QString m_path;
    const QString m_clientId;
    const QString m_sessionId;
};
