/// The units in which the processing dialogs show lengths: those of the display handler's first axis, or of its third
/// where the first is no length (degrees), turned into the wanted unit of the same family.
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

/// The least positive value that a spin box with `decimals` can show: a smaller minimum would be rounded to 0.
double leastShownValue(int decimals);
