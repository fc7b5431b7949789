/// The units in which dialogs show lengths: those of the display handler's first axis, or of its third where the first
/// is no length (degrees), turned into the wanted unit of the same family.
#pragma once

#include "crs/units.h"

class CsHandler;

/// `factor` is metres per shown unit.
UnitSpecification displayLengthUnit(const CsHandler& handler, MetricUnit metric = MetricUnit::Metre,
                                    ImperialUnit imperial = ImperialUnit::Foot);

/// Centimetres or inches, for resolutions per pixel.
inline UnitSpecification displayResolutionUnit(const CsHandler& handler) {
    return displayLengthUnit(handler, MetricUnit::Centimetre, ImperialUnit::Inch);
}

/// The same unit for a ground resolution: "cm/px".
inline UnitSpecification perPixel(const UnitSpecification& unit) {
    return {unit.symbol + QStringLiteral("/px"), unit.factor};
}

/// The least positive value that a spin box with `decimals` can show: a smaller minimum would be rounded to 0.
double leastShownValue(int decimals);

/// A length in metres as `unit` shows it, with the unit's symbol: "12.35 m".
QString shownLength(double metres, const UnitSpecification& unit, int decimals);
/// An area in square metres in the square of `unit`: "12.35 m²".
QString shownArea(double squareMetres, const UnitSpecification& unit, int decimals);

/// The units of the lengths of an option form, each with its symbol as it follows a number. Without a display handler,
/// metres and centimetres.
struct DisplayUnits {
    /// Of plan lengths: `displayLengthUnit`.
    UnitSpecification length{QStringLiteral("m"), 1};
    /// Of ground resolutions: `displayResolutionUnit`.
    UnitSpecification resolution{QStringLiteral("cm"), 0.01};
    /// Of heights: the third axis's own unit.
    UnitSpecification height{QStringLiteral("m"), 1};

    static DisplayUnits of(const CsHandler& handler);
};
