/// Usage events. Any library may log them; they go nowhere until the program installs a store.
#pragma once

#include <QString>
#include <QVariantMap>

#include <memory>
#include <mutex>

class AbstractEventLogger {
public:
    enum class Type { Event = 0, Error = 1 };

    virtual ~AbstractEventLogger() = default;

    void logEvent(const QString& name, const QVariantMap& data = {}) { log(Type::Event, name, data); }
    void logError(const QString& name, const QVariantMap& data = {}) { log(Type::Error, name, data); }

    /// Called from any thread.
    virtual void log(Type type, const QString& name, const QVariantMap& data) = 0;
};

/// The process-wide logger, which passes every event to the installed store.
class SQLITEEventLogger final : public AbstractEventLogger {
public:
    static SQLITEEventLogger& instance();

    /// Null removes the store.
    void install(std::shared_ptr<AbstractEventLogger> store);
    void log(Type type, const QString& name, const QVariantMap& data) override;

private:
    SQLITEEventLogger() = default;

    std::mutex m_mutex;
    std::shared_ptr<AbstractEventLogger> m_store;
};
