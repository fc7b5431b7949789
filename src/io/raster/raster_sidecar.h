/// What GDAL keeps of a raster beside it, in "name.tif.aux.xml", where it writes what it could not write into the file.
#pragma once

#include "io/raster/geotiff.h"

#include <QString>

class CsHandler;

#include <optional>

namespace geotiff {

/// Of the first band, and of the raster.
struct Sidecar {
    std::optional<double> noData;
    std::optional<double> scale;
    std::optional<double> offset;
    /// In the file's units.
    std::optional<Reference> reference;
    /// The coordinate system's definition, as WKT.
    QString crs;
};

/// Empty where there is none. Throws `FileError` naming the sidecar where it is no XML of GDAL's, or where it places
/// the raster rotated.
std::optional<Sidecar> readSidecar(const QString& rasterPath);

/// The value that stands for no data in the first band, as GDAL takes it: the sidecar's before the file's GDAL_NODATA
/// tag. Empty where neither names one; it may be NaN, which no sample equals. Throws `DamagedFile` for a tag that holds
/// no number.
std::optional<double> readNoData(const TIFFHandler& file, const std::optional<Sidecar>& sidecar);

/// Of the sidecar's coordinate system where it names one, as GDAL takes it first, else of the file's keys.
io::DeclaredUnits readUnits(const TIFFHandler& file, const std::optional<Sidecar>& sidecar);

/// The horizontal, projected system of x and y that the file names, as GDAL takes it: the sidecar's where it names
/// one, else the file's keys' (`readSystem` of the file). Of a compound system, its horizontal part. Invalid where it
/// names none, or no projected one.
MorvaneCRS readSystem(const TIFFHandler& file, const std::optional<Sidecar>& sidecar);

/// The load's note where the file names another system than the `project`'s, or one in a project of local coordinates:
/// its coordinates are taken as they stand, not converted. A system of the file's own, without an EPSG code, is the
/// project's where it defines the same; the note names it by its name. Empty where the two agree, where the file names
/// none, and where the project's system has no EPSG code to compare with.
std::optional<QString> otherSystemNote(const TIFFHandler& file, const std::optional<Sidecar>& sidecar,
                                       const CsHandler& project);

} // namespace geotiff
