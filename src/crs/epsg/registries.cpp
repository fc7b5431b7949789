/*
 * Keeps the one set of EPSG registries of the process and hands it out read-only. The read
 * functions do not load anything, so `loadEpsgDatabase` has to run before them.
 */
#include "crs/epsg/registries.h"

#include "core/log.h"
#include "crs/epsg/fb_loader.h"

namespace crs {
namespace {

Registries& processRegistries() {
    static Registries instance;
    return instance;
}

bool load() {
    try {
        const FbLoader loader(processRegistries());
        return true;
    } catch (const FbLoader::Exception&) {
        return false;
    } catch (const std::logic_error& error) {
        logErr() << error.what() << '\n';
        return false;
    }
}

} // namespace

bool loadEpsgDatabase() {
    // A failure is remembered too: later calls return false without a second try.
    static const bool loaded = load();
    return loaded;
}

const Registries& registries() {
    return processRegistries();
}

const Registry<Unit>& unitRegistry() {
    return registries().unitRegistry;
}

const Unit* unitByFactor(double factor) {
    for (const auto& [code, unit] : unitRegistry())
        if (unit.factor == factor)
            return &unit;
    return nullptr;
}

} // namespace crs
