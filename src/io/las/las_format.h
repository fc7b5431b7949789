#pragma once

#include "io/formats/load_save_format.h"

class MorvanePointCloud;

/// LAS and LAZ. Version 1.2 is written unless `versionMinor` says otherwise, compressed when the name ends in ".laz",
/// with colours scaled to 16 bits and without a coordinate system. Loading takes the units that the file's coordinate
/// system declares, in GeoKeys or WKT, as GeoTIFF does (`io/formats/geo_keys.h`), and the colours of a file as 8-bit
/// ones when every channel of every point fits 8 bits, and as 16-bit ones otherwise; it keeps intensities, GPS times
/// and returns unless every point has 0 or is the only return of one, and says when the points carry what is not kept:
/// flags, scanner channels, scan angles, user data or point source IDs other than 0, near-infrared values or extra
/// bytes. zLAS is a closed format and always gives a file error.
class LASLoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud> {
public:
    /// 3 with GPS times, else 2; but LAS 1.4 in point format 7, or 6 where every point is black, for a cloud of
    /// classes above 31, of more than 7 returns or of more points than the older versions count, unless compressed.
    /// A save that chooses LAS 1.4, that writes points with less than they hold, or that leaves out the cloud's
    /// normals, or the colours or GPS times that the chosen point format lacks, says so.
    static constexpr int kAutomaticPointFormat = -1;

    /// 2, 3 or 4: LAS 1.2, 1.3 or 1.4.
    int versionMinor = 2;
    /// `kAutomaticPointFormat`, or one that `las::isWritable` takes with the version; a format without colours or
    /// GPS times leaves them out. Another pair fails with "version_error".
    int pointFormat = kAutomaticPointFormat;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};
