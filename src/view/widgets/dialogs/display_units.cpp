/*
 * Chooses the unit in which lengths are shown from the axes of the display handler, and formats
 * metres by dividing them by that unit's factor.
 */
#include "view/widgets/dialogs/display_units.h"

#include "core/text.h"
#include "crs/cs_handler.h"

#include <cmath>

namespace {

bool convert(const CsHandler::Axis& axis, MetricUnit metric, ImperialUnit imperial, UnitSpecification& result) {
    // NaN marks a failed conversion: only a factor that was set counts as a length.
    double targetFactor = std::nan("");
    result = convertUnitSymbol({axis.unitSymbol, axis.unitFactor}, metric, imperial, &targetFactor);
    return !std::isnan(targetFactor);
}

} // namespace

UnitSpecification displayLengthUnit(const CsHandler& handler, MetricUnit metric, ImperialUnit imperial) {
    UnitSpecification unit;
    // The third axis is tried only when the first fails, and then overwrites `unit`.
    if (convert(handler.axis(1), metric, imperial, unit) || convert(handler.axis(3), metric, imperial, unit))
        return unit;
    return {QStringLiteral("m"), 1};
}

double leastShownValue(int decimals) {
    return std::pow(10.0, -decimals);
}

DisplayUnits DisplayUnits::of(const CsHandler& handler) {
    return {
        displayLengthUnit(handler), displayResolutionUnit(handler), {handler.axisUnit(3), handler.axis(3).unitFactor}};
}

QString shownLength(double metres, const UnitSpecification& unit, int decimals) {
    return numberWithUnit(metres / unit.factor, decimals, unit.symbol);
}

QString shownArea(double squareMetres, const UnitSpecification& unit, int decimals) {
    // The factor counts twice: at 0.01, 2 m² become 2 / 0.0001 = 20000.
    return numberWithUnit(squareMetres / (unit.factor * unit.factor), decimals,
                          unit.symbol + QvUtils::superscriptNumber(2));
}
