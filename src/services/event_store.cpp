/*
 * Stores usage events as rows of an SQLite table and hands them out as JSON. Every operation opens
 * a connection of its own, which creates the folder and table if needed, and closes it at the end;
 * the store itself holds just the path and two ids. Events leave the table only through `remove`,
 * by the ids that `oldestEvents` returned.
 */
#include "services/event_store.h"

#include "core/settings/application_settings.h"
#include "services/web_request.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <mutex>

namespace {

// Milliseconds to wait for another connection's lock before a statement fails.
constexpr char kConnectOptions[] = "QSQLITE_BUSY_TIMEOUT=2000";
constexpr char kCreateTable[] = "CREATE TABLE IF NOT EXISTS events (id TEXT PRIMARY KEY, type INTEGER, time TEXT, "
                                "client TEXT, session TEXT, name TEXT, data TEXT)";

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/// Qt sets up its table of drivers without a lock. When two threads both do so, the program never finishes exiting.
QSqlDatabase addConnection() {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    return QSqlDatabase::addDatabase("QSQLITE", newId());
}

/// A connection for one operation, since a connection may not pass between threads.
class Connection {
public:
    explicit Connection(const QString& path) : m_database(addConnection()) {
        // SQLite creates a missing file but not a missing folder.
        QDir().mkpath(QFileInfo(path).absolutePath());
        m_database.setDatabaseName(path);
        m_database.setConnectOptions(kConnectOptions);
        if (m_database.open())
            run(kCreateTable);
    }

    ~Connection() {
        const QString name = m_database.connectionName();
        // The handle must be let go before `removeDatabase`, which expects no use of the
        // connection to remain. Queries must be gone by then as well, so none may outlive its
        // `Connection`.
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    Q_DISABLE_COPY_MOVE(Connection)

    /// A statement that fails has no rows.
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) {
        QSqlQuery query(m_database);
        query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
        return query;
    }

private:
    QSqlDatabase m_database;
};

QJsonObject eventIn(const QSqlRecord& row) {
    QJsonObject event;
    for (int column = 0; column < row.count(); ++column)
        event[row.fieldName(column)] = QJsonValue::fromVariant(row.value(column));
    // The column holds JSON as text. Parsed, it is sent as a nested object and not as a quoted
    // string; text that does not parse gives an empty object.
    event["data"] = QJsonDocument::fromJson(row.value("data").toByteArray()).object();
    return event;
}

} // namespace

bool isUsageReportingOn() {
    return ApplicationSettings::instance().usageReporting && !serviceUrl().isEmpty();
}

QString EventStore::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("event_log.db");
}

// The client id is read once, so a later change of the setting does not reach this store. The
// session id is new for each store.
EventStore::EventStore(const QString& path)
    : m_path(path), m_clientId(ApplicationSettings::instance().clientId), m_sessionId(newId()) {}

void EventStore::log(Type type, const QString& name, const QVariantMap& data) {
    if (!isUsageReportingOn())
        return;
    const QString time = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString json = QJsonDocument(QJsonObject::fromVariantMap(data)).toJson(QJsonDocument::Compact);
    // The values go in by position and must keep the column order of `kCreateTable`.
    Connection(m_path).run("INSERT INTO events VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {newId(), int(type), time, m_clientId, m_sessionId, name, json});
}

QJsonArray EventStore::oldestEvents(int most) const {
    Connection connection(m_path);
    QJsonArray events;
    // `rowid` grows with each insert, whereas the random ids have no order and the times follow a
    // clock that can be set back.
    for (QSqlQuery rows = connection.run("SELECT * FROM events ORDER BY rowid LIMIT ?", {most}); rows.next();)
        events.append(eventIn(rows.record()));
    return events;
}

void EventStore::remove(const QJsonArray& events) {
    Connection connection(m_path);
    // Takes the write lock at the start, and makes the deletions one transaction instead of one
    // per event.
    connection.run("BEGIN IMMEDIATE");
    for (const QJsonValue& event : events)
        connection.run("DELETE FROM events WHERE id = ?", {event["id"].toString()});
    connection.run("COMMIT");
}
