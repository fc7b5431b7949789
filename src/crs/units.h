/// Length units as the user sees them, and conversions of angles.
#pragma once

#include <QString>

#include <cstdint>

struct UnitSpecification {
    QString symbol;
    double factor = 1; ///< Metres per unit.
};

enum class MetricUnit : std::uint8_t { Kilometre, Metre, Centimetre, Millimetre };
enum class ImperialUnit : std::uint8_t { Mile, Yard, Foot, Inch, Chain, Link, Rod, Fathom, NauticalMile };

/// The sibling of `unit` in its own family: "m" becomes the `metric` unit, "ftUS" the US form of the `imperial` one.
/// A unit of neither family is returned as it is. `targetFactor` receives the size of the chosen unit in metres or
/// feet. Throws `std::out_of_range` for a value outside its enumeration.
UnitSpecification convertUnitSymbol(const UnitSpecification& unit, MetricUnit metric, ImperialUnit imperial,
                                    double* targetFactor = nullptr);

constexpr double degreesToRadians(double degrees) {
    return degrees * 0.017453292519943295;
}

constexpr double radiansToDegrees(double radians) {
    return radians * 57.29577951308232;
}

/// Only the degrees carry a sign, so that of an angle between -1 and 0 must be taken from the angle itself.
struct DegreesMinutesSeconds {
    double seconds = 0;
    int minutes = 0;
    int degrees = 0;
};

DegreesMinutesSeconds toDegreesMinutesSeconds(double decimalDegrees);
