/// Reads the position of a record from whichever family of coordinate columns is assigned.
#pragma once

#include "crs/converters.h"
#include "io/dsv/dsv_record.h"

#include <algorithm>
#include <span>

inline constexpr int kNoColumn = -1;

inline bool allAssigned(std::span<const int> columns) {
    return std::ranges::count(columns, kNoColumn) == 0;
}

inline bool noneAssigned(std::span<const int> columns) {
    return std::ranges::count(columns, kNoColumn) == std::ssize(columns);
}

inline bool allOrNoneAssigned(std::span<const int> columns) {
    return allAssigned(columns) || noneAssigned(columns);
}

struct CoordinateColumns {
    ColumnTriple geographic; ///< Longitude, latitude, altitude.
    ColumnTriple cartesian;
    int easting = kNoColumn;
    int northing = kNoColumn;
    int southing = kNoColumn;
    int westing = kNoColumn;
    int elevation = kNoColumn;

    /// Easting before westing, northing before southing.
    ColumnTriple mapGrid() const;
    bool hasCompleteFamily() const;
};

/// Takes the cartesian family, else the geographic one, else the map grid. Runs on one thread at a time.
class LocationGetter {
public:
    /// Gives the file's own numbers, east or longitude first. Throws `std::runtime_error` without a complete family.
    explicit LocationGetter(const CoordinateColumns& columns);
    /// Gives stored coordinates: metres in the target of `operation`. Numbers that `operation` does not apply to are in
    /// the units of `handler`.
    LocationGetter(const CoordinateColumns& columns, const MorvaneCRS::Operation& operation,
                   std::shared_ptr<const CsHandler> handler);

    /// Nothing for a record without three numbers, with a number beyond any coordinate system (1e15 in the file, 1e8
    /// metres once converted, NaN included), with a latitude beyond a pole, or for a point that cannot be converted.
    /// Throws what the converters of crs/converters.h throw.
    std::optional<Eigen::Vector3d> operator()(const DsvRecord& record) const;

private:
    ColumnTriple m_columns;
    Eigen::Vector3d m_signs = Eigen::Vector3d::Ones();
    bool m_isGeographic = false;
    CrsUtils::InPlaceConverter m_convert;
};
