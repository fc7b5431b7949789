/// The units in which the 2D views label lengths, heights and areas.
#pragma once

#include "crs/cs_handler.h"
#include "crs/units.h"

/// That of the first axis.
inline UnitSpecification lengthUnitOf(const CsHandler& handler) {
    return {handler.axis(1).unitSymbol, handler.axis(1).unitFactor};
}

inline UnitSpecification heightUnitOf(const CsHandler& handler) {
    return {handler.axis(3).unitSymbol, handler.axis(3).unitFactor};
}

/// Areas are given in square metres or square feet, whichever family the length unit is of.
inline UnitSpecification areaUnitOf(const CsHandler& handler) {
    return convertUnitSymbol(lengthUnitOf(handler), MetricUnit::Metre, ImperialUnit::Foot);
}
