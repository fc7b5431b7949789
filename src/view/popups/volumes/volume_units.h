/// Volumes and areas as the user reads them: in the length unit of the first displayed axis, as cubic yards and
/// square feet on an imperial handler, with the CAD setting's number of decimals.
#pragma once

#include <QString>

class CsHandler;

namespace VolumeUnits {

/// `volume` is in cubic metres; the number is joined to its unit as `numberWithUnit` joins them.
QString volumeText(const CsHandler& handler, double volume);
/// `area` is in square metres.
QString areaText(const CsHandler& handler, double area);

} // namespace VolumeUnits
