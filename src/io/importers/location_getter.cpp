/*
 * Picks one family of coordinate columns when constructed, and then turns each record into a
 * checked position. The numbers are first tested as the file has them, then given their signs, and
 * finally converted in place if the getter was made with an operation. A failure at any of these
 * steps gives an empty result.
 */
#include "io/importers/location_getter.h"

#include <cmath>
#include <stdexcept>

// Where neither column of a pair is assigned, `kNoColumn` passes through and the family counts as
// incomplete.
ColumnTriple CoordinateColumns::mapGrid() const {
    return {easting != kNoColumn ? easting : westing, northing != kNoColumn ? northing : southing, elevation};
}

bool CoordinateColumns::hasCompleteFamily() const {
    return allAssigned(cartesian) || allAssigned(geographic) || allAssigned(mapGrid());
}

LocationGetter::LocationGetter(const CoordinateColumns& columns) {
    if (!columns.hasCompleteFamily())
        throw std::runtime_error("No appropriate getter for location");
    if (allAssigned(columns.cartesian)) {
        m_columns = columns.cartesian;
    } else if (allAssigned(columns.geographic)) {
        m_columns = columns.geographic;
        m_isGeographic = true;
    } else {
        m_columns = columns.mapGrid();
        // Westings and southings count the other way: a westing of 500 is read as an easting of
        // -500.
        m_signs.x() = columns.easting != kNoColumn ? 1 : -1;
        m_signs.y() = columns.northing != kNoColumn ? 1 : -1;
    }
}

LocationGetter::LocationGetter(const CoordinateColumns& columns, const MorvaneCRS::Operation& operation,
                               std::shared_ptr<const CsHandler> handler)
    : LocationGetter(columns) {
    // The delegated constructor has already settled the family. Geographic numbers go straight to
    // the operation, without `handler`; input and output are the same variables, as `m_convert`
    // works in place.
    if (m_isGeographic)
        m_convert = [project = CrsUtils::makeOperationConverter(operation)](double& x, double& y, double& z) {
            return project(x, y, z, x, y, z);
        };
    else
        m_convert = CrsUtils::makeOperationConverterWithHandler(operation, std::move(handler));
}

namespace {

/// No coordinate system of the Earth reaches a hundred thousand kilometres from its origin, and clouds keep float
/// offsets from their first point, which lose all beyond that.
constexpr double kLargestMetres = 1e8;
/// The same in a file's own unit, which may be as small as a micrometre.
constexpr double kLargestNumber = 1e15;

// Looks at the largest coordinate, not the distance: 9e7, 9e7, 0 is within 1e8.
bool isWithin(const Eigen::Vector3d& location, double largest) {
    return location.cwiseAbs().maxCoeff() <= largest;
}

} // namespace

std::optional<Eigen::Vector3d> LocationGetter::operator()(const DsvRecord& record) const {
    constexpr double kPole = 90;
    const auto numbers = record.numbers(m_columns);
    if (!numbers || !isWithin(*numbers, kLargestNumber) || (m_isGeographic && std::abs(numbers->y()) > kPole))
        return {};
    Eigen::Vector3d location = numbers->cwiseProduct(m_signs);
    if (m_convert && !m_convert(location.x(), location.y(), location.z()))
        return {};
    // Unconverted numbers are in an unknown unit, so the limit in metres cannot apply to them.
    if (m_convert && !isWithin(location, kLargestMetres))
        return {};
    return location;
}
