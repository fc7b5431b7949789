/// The drawing units of DXF, which the header declares as "$INSUNITS" (a number) and "$MEASUREMENT" (metric or not).
#pragma once

#include "io/formats/format_kit.h"

namespace Dxf {

struct DrawingUnit {
    int code;
    const char* symbol;
    double metres;
    bool metric;
};

/// The unit of a "$INSUNITS" value; null for 0, which declares none, and for numbers that name no unit.
const DrawingUnit* drawingUnit(int code);
/// The unit that coordinates in `units` are in; null where it is angular, where the axes differ or where no DXF unit
/// is that unit.
const DrawingUnit* drawingUnitOf(const io::FileUnits& units);

} // namespace Dxf
