/// The units of a file's coordinate system, as GeoTIFF and LAS files declare them: in GeoKeys, or in WKT.
///
/// One rule serves both formats. The horizontal unit is that of the unit key, else that of the projected system that
/// the file names (through PROJ's database). Heights are in the vertical unit that the file declares (its vertical unit
/// key, or its vertical system), else in the unit of x and y, as surveys in feet write them. A file that names no unit
/// at all is read in the project's units.
/// Everything here may be called from any thread.
#pragma once

#include "io/formats/format_kit.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace io {

/// Reason of `FileError`: the file's x and y are angles, and the project's are lengths.
constexpr const char* kAnglesNotLengths = QT_TRANSLATE_NOOP("LoadSaveMessages", "geographic_coordinates_error");

/// Metres per unit of the file.
struct DeclaredUnits {
    std::optional<double> horizontal;
    std::optional<double> vertical;
    /// Degrees per unit, for a file of a geographic system, whose x and y are longitudes and latitudes.
    std::optional<double> angular;

    /// The units to read the file in: `project`'s where the file declares none. Heights are in the horizontal unit
    /// when the file declares no vertical one, and in metres beside longitudes and latitudes. Throws `FileError` with
    /// `kAnglesNotLengths` for angles in a project of lengths, which would place them as metres.
    FileUnits over(const FileUnits& project) const;
    /// Throws as `over` does.
    void checkPlaceableIn(const FileUnits& project) const;
};

/// A GeoKey directory as stored: the shorts of its directory, and the doubles to which some keys point. A reader
/// trusts neither: a key that points outside them, or a count that overruns the directory, is left out.
class GeoKeys {
public:
    GeoKeys(std::span<const std::uint16_t> directory, std::span<const double> doubles);

    std::optional<std::uint16_t> shortValue(std::uint16_t key) const;
    std::optional<double> doubleValue(std::uint16_t key) const;

    DeclaredUnits units() const;

private:
    /// Degrees in the unit of longitudes and latitudes; degrees where the keys name none, as GeoTIFF has it.
    double angularUnits() const;

    struct Entry {
        std::uint16_t key;
        std::uint16_t location;
        std::uint16_t count;
        std::uint16_t value;
    };
    const Entry* find(std::uint16_t key) const;

    std::vector<std::uint16_t> m_directory;
    std::vector<double> m_doubles;
    std::vector<Entry> m_entries;
};

/// Of a coordinate system given as WKT, PROJJSON or an authority's code; none declared when PROJ cannot read it.
DeclaredUnits unitsOfCrs(const QString& definition);

/// Metres in the EPSG linear unit of this code; none for an unknown or an angular unit.
std::optional<double> linearUnitFactor(int code);
/// The lowest EPSG code of a linear unit of exactly this size, or none.
std::optional<int> linearUnitCode(double metres);

} // namespace io
