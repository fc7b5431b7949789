/// Where a raster file lies: its world file, or its GeoTIFF tags. All numbers are in the file's own units.
#pragma once

#include "project/orthophoto/world_info.h"

#include <QString>

#include <optional>

/// "site.tiff" gives "site.tfw".
QString worldFilePath(const QString& rasterPath);

/// Throws `FileError`.
void writeWorldFile(const WorldInfo& place, const QString& path);

/// The six numbers of the first world file beside the raster, found as GDAL finds it: "site.tif" has "site.tfw",
/// else "site.tifw", else "site.wld", each in any case. Empty when there is none, or it does not hold six numbers.
std::optional<WorldInfo> readWorldFile(const QString& rasterPath);

/// From the tags of a GeoTIFF, else from the world file, whose name may be in any case. Throws `FileError` with the
/// reason `geotiff::kNotGeoreferenced` when neither gives a place, `geotiff::kNotNorthUp` when the raster is rotated,
/// and `FileReason::kFile` when a TIFF that has to give its place does not open.
WorldInfo readWorldInfo(const QString& rasterPath);
