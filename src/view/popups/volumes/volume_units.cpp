/*
 * Turns metric volumes and areas into text through one shared helper, which differs only in the
 * imperial unit and the exponent.
 */
#include "view/popups/volumes/volume_units.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "crs/units.h"

#include <cmath>

namespace VolumeUnits {

namespace {

QString text(const CsHandler& handler, double value, ImperialUnit imperial, int exponent) {
    const UnitSpecification unit =
        convertUnitSymbol({handler.axisUnit(1), handler.axis(1).unitFactor}, MetricUnit::Metre, imperial);
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    // The factor is that of a length, so it is raised to the exponent: with 0.9144 for a yard, 10
    // cubic metres are 10 / 0.7646, about 13.08 cubic yards.
    return numberWithUnit(value / std::pow(unit.factor, exponent), decimals,
                          unit.symbol + QvUtils::superscriptNumber(exponent));
}

} // namespace

QString volumeText(const CsHandler& handler, double volume) {
    return text(handler, volume, ImperialUnit::Yard, 3);
}

QString areaText(const CsHandler& handler, double area) {
    return text(handler, area, ImperialUnit::Foot, 2);
}

} // namespace VolumeUnits
