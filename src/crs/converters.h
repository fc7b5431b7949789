/// What importers, exporters and maps call once per point, so that they need not know PROJ.
///
/// Points are easting or longitude, northing or latitude, and height, whatever order and directions the CRS has.
/// Results are in metres and degrees, as the project stores them. A converter returns false when a result is not
/// finite. Making one never throws; where no conversion is possible it throws when called, or returns false, and never
/// passes a point on unconverted. A converter and its copies run on one thread at a time: make one for each thread.
#pragma once

#include "crs/transformer.h"

#include <functional>
#include <memory>

class CsHandler;

namespace CrsUtils {

using PointConverter = std::function<bool(double x, double y, double z, double& outX, double& outY, double& outZ)>;
using InPlaceConverter = std::function<bool(double& x, double& y, double& z)>;

/// From stored coordinates in `crs` to WGS 84 longitude, latitude and ellipsoidal height. Gives NaN when it cannot.
PointConverter makeGeographicConverter(const MorvaneCRS& crs);

/// From degrees and metres in a geographic CRS to a projected one. Any other operation gives a converter that calls
/// `throwNoProjection`, and one that cannot run a converter that calls `throwConverterError`.
PointConverter makeOperationConverter(const MorvaneCRS::Operation& operation);

/// From a file's numbers, which are in the source CRS's own units, between two projected CRSs. With any other
/// operation the numbers are taken as the displayed axes of `csHandler`.
InPlaceConverter makeOperationConverterWithHandler(const MorvaneCRS::Operation& operation,
                                                   std::shared_ptr<const CsHandler> csHandler);

/// Returns whether all three results are finite.
bool transformInPlace(const MorvaneCRS::Transformer& transformer, double& x, double& y, double& z);

/// Throws `std::runtime_error`.
[[noreturn]] void throwConverterError();
/// Throws `std::logic_error`.
[[noreturn]] void throwNoProjection();

} // namespace CrsUtils
