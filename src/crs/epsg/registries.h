/// The entities of the built-in EPSG database. They are loaded once, at start-up, and read from any thread after that.
#pragma once

#include "crs/epsg/entities.h"

#include <map>
#include <stdexcept>

namespace crs {

/// By EPSG code.
template <class Kind>
using Registry = std::map<int, Kind>;

/// Cannot be copied, because the entities point at each other.
struct Registries {
    Registries() = default;
    Registries(const Registries&) = delete;
    Registries& operator=(const Registries&) = delete;

    Registry<Unit> unitRegistry;
    Registry<Axis> axisRegistry;
    Registry<Ellipsoid> ellipsoidRegistry;
    Registry<PrimeMeridian> primeMeridianRegistry;
    Registry<Area> areaRegistry;
    Registry<Datum> datumRegistry;
    Registry<CoordinateSystem> coordinateSystemRegistry;
    Registry<GeographicCoordinateSystem> geographicCrsRegistry;
    Registry<SingleTransformOperation> singleOperationRegistry;
    Registry<ConcatTransformOperation> concatenatedOperationRegistry;
    std::vector<std::shared_ptr<const ProjectedCoordinateSystem>> projectedCrsList;
};

/// Fills the process-wide registries on the first call. False when the database is missing or damaged; they then
/// hold what came before the fault, which has been written to standard error.
bool loadEpsgDatabase();

const Registries& registries();
const Registry<Unit>& unitRegistry();

/// The unit of the lowest code that has exactly this factor, or null.
const Unit* unitByFactor(double factor);

/// Throws `std::out_of_range` for a code that is not registered.
template <class Kind>
const Kind& lookUp(const Registry<Kind>& registry, int code) {
    const auto found = registry.find(code);
    if (found == registry.end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

} // namespace crs
