#include "view/popups/volumes/volume_units.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "crs/units.h"

#include <cmath>

namespace VolumeUnits {

namespace {

QString text(const CsHandler& handler, double value, ImperialUnit imperial, int exponent, const QString& separator) {
    const UnitSpecification unit =
        convertUnitSymbol({handler.axisUnit(1), handler.axis(1).unitFactor}, MetricUnit::Metre, imperial);
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    const QString symbol = unit.symbol + QvUtils::superscriptNumber(exponent);
    const QString number = plainNumber(value / std::pow(unit.factor, exponent), decimals);
    return separator == " " ? numberWithUnit(number, symbol) : number + separator + symbol;
}

} // namespace

QString volumeText(const CsHandler& handler, double volume, const QString& separator) {
    return text(handler, volume, ImperialUnit::Yard, 3, separator);
}

QString areaText(const CsHandler& handler, double area, const QString& separator) {
    return text(handler, area, ImperialUnit::Foot, 2, separator);
}

} // namespace VolumeUnits
