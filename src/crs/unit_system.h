/// The length unit of the application settings. These functions need the EPSG database to be loaded.
#pragma once

class CsHandler;

namespace MorOptions {
struct Unit;
}

/// Metres per unit, by the unit's EPSG code.
double epsgUnitFactor(int code);

/// Axes X, Y and Z in "m", "ft", "ftUS" or, for any other foot, "ft*".
CsHandler csHandlerForUnit(const MorOptions::Unit& unit);

/// That of the unit with which the program started.
const CsHandler& unitSystemCsHandler();
