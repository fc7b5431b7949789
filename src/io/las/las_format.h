#pragma once

#include "io/formats/load_save_format.h"

class MorvanePointCloud;

/// LAS and LAZ. Version 1.2 is written unless `versionMinor` says otherwise, compressed when the name ends in ".laz",
/// with colours scaled to 16 bits and without a coordinate system. Loading takes the units that the file's coordinate
/// system declares, in GeoKeys or WKT, as GeoTIFF does (`io/formats/geo_keys.h`), and the colours of a file as 8-bit
/// ones when every channel of every point fits 8 bits, and as 16-bit ones otherwise. zLAS is a closed format and always
/// gives a file error.
class LASLoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud> {
public:
    /// 3 with GPS times, else 2.
    static constexpr int kAutomaticPointFormat = -1;

    /// 2, 3 or 4: LAS 1.2, 1.3 or 1.4.
    int versionMinor = 2;
    /// `kAutomaticPointFormat`, or one that `las::isWritable` takes with the version; a format without colours or
    /// GPS times leaves them out. Another pair fails with "version_error".
    int pointFormat = kAutomaticPointFormat;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};
