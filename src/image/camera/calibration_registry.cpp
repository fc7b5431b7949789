/*
 * Keeps one map of calibrations for the process, behind a mutex that both functions hold while
 * they touch it.
 */
#include "image/camera/calibration_registry.h"

#include <map>
#include <mutex>

namespace {

struct Registry {
    std::mutex mutex;
    std::map<QString, std::shared_ptr<const CameraIntrinsicParameters>> byIdentifier;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

void registerBuiltinCalibration(std::shared_ptr<const CameraIntrinsicParameters> record) {
    // Taken before the record is moved from, and outside the lock.
    const QString identifier = record->identifier(false);
    const std::lock_guard lock(registry().mutex);
    registry().byIdentifier[identifier] = std::move(record);
}

std::shared_ptr<const CameraIntrinsicParameters> findBuiltinCalibration(const CameraIntrinsicParameters& camera) {
    const std::lock_guard lock(registry().mutex);
    // Compatibility is not equality of identifiers, so a lookup by key would not do.
    for (const auto& [identifier, record] : registry().byIdentifier)
        if (record->isCompatible(camera))
            return record;
    return nullptr;
}
