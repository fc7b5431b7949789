/// What the property panel's rows and editors share: their texts, the length unit and the number format.
#pragma once

#include "crs/units.h"

#include <QString>

class CsHandler;

namespace property_texts {

/// A text of the model's translation context.
QString text(const char* key);
/// The CAD decimal places of the application settings, read at each call.
int decimals();
/// The unit of lengths: that of the first displayed axis, as metres or feet.
UnitSpecification lengthUnit(const CsHandler& handler);
/// Fixed-point with the CAD decimal places, then the unit.
QString withUnit(double value, const QString& unit);
/// The text of a mixed value, "(Mixed)".
QString mixed();

} // namespace property_texts
