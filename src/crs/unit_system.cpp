/*
 * Builds coordinate system handlers for a length unit, whose symbol is derived from its system and
 * its factor.
 */
#include "crs/unit_system.h"

#include "core/settings/application_settings.h"
#include "crs/cs_handler.h"
#include "crs/epsg/registries.h"

namespace {

QString symbolOf(const MorOptions::Unit& unit) {
    if (unit.system == MorOptions::Unit::METRIC)
        return "m";
    // The comparison is exact: a factor that differs from the registry's in the last bit is not
    // recognized as this foot.
    if (unit.factor == epsgUnitFactor(crs::Unit::kFoot))
        return "ft";
    return unit.factor == epsgUnitFactor(crs::Unit::kUsSurveyFoot) ? "ftUS" : "ft*";
}

} // namespace

double epsgUnitFactor(int code) {
    return crs::lookUp(crs::unitRegistry(), code).factor;
}

CsHandler csHandlerForUnit(const MorOptions::Unit& unit) {
    return CsHandler::fromUnit(symbolOf(unit), unit.factor);
}

const CsHandler& unitSystemCsHandler() {
    // Settings are read on the first call only; later calls return the same handler.
    static const CsHandler handler = csHandlerForUnit(MorOptions::Unit::instance());
    return handler;
}
