/*
 * Forwards events to a replaceable store.
 */
#include "core/event_logger.h"

SQLITEEventLogger& SQLITEEventLogger::instance() {
    static SQLITEEventLogger logger;
    return logger;
}

// The old store moves into the parameter, which outlives the lock, so it is released unlocked.
void SQLITEEventLogger::install(std::shared_ptr<AbstractEventLogger> store) {
    const std::lock_guard lock(m_mutex);
    m_store.swap(store);
}

void SQLITEEventLogger::log(Type type, const QString& name, const QVariantMap& data) {
    std::unique_lock lock(m_mutex);
    // The copy keeps the store alive through the unlocked call, even if it is replaced meanwhile.
    const auto store = m_store;
    lock.unlock();
    if (store)
        store->log(type, name, data);
}
