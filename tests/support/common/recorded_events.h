/// Usage events as a test sees them.
#pragma once

#include "core/event_logger.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace support {

/// Records the usage events while it is installed.
class RecordedEvents : public AbstractEventLogger {
public:
    static std::shared_ptr<RecordedEvents> install() {
        auto events = std::make_shared<RecordedEvents>();
        SQLITEEventLogger::instance().install(events);
        return events;
    }
    ~RecordedEvents() override = default;

    void log(Type, const QString& name, const QVariantMap& data) override {
        const std::lock_guard lock(m_mutex);
        events.emplace_back(name, data);
    }

    std::vector<std::pair<QString, QVariantMap>> events;

private:
    std::mutex m_mutex;
};

} // namespace support
