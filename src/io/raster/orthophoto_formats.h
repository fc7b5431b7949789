/// Orthophotos as GeoTIFF, and as JPEG or PNG with a world file.
#pragma once

#include "io/formats/load_save_format.h"
#include "project/orthophoto/world_info.h"

#include <QRgb>

class MorvaneDOF;

/// How an orthophoto is sized and cut for an export. Values that are not positive fail the save.
struct RasterCut {
    static constexpr double kOwnResolution = -1;

    /// The longest side of a part. With several parts, "site.tif" becomes "site-1.tif", "site-2.tif" and so on.
    int maxTileSize;
    bool split = true;
    /// Metres a pixel. One within a millimetre of the orthophoto's own is taken for that.
    double resolution = kOwnResolution;
};

/// What is written beside each part. Settings hold these numbers. A TIFF has its GeoTIFF tags in any case.
enum class CompanionOutput { None = 0, TiffTags = 1, WorldFile = 2, DxfFrame = 3 };

class OrthophotoRasterFormat : public LoadSaveFormat<MorvaneDOF>, public RasterCut {
public:
    CompanionOutput companion;
    /// Where the file to be loaded lies, in its own units. `dofFormatForExtension` fills it.
    WorldInfo worldInfo;

protected:
    OrthophotoRasterFormat(int maxTileSize, CompanionOutput companion) : RasterCut{maxTileSize}, companion(companion) {}
};

template <class T>
class TIFLoadSaveFormat;

/// Writes 8-bit RGBA. Reads RGB of whole numbers of up to 15 bits, those of other sizes than 8 scaled to 8 bits, with
/// the first extra band that the file declares alpha, or its mask, as the alpha; grey of 8 or 16 bits; and palettes of
/// up to 8 bits. Samples may be interleaved or in planes, in strips or tiles, and blocks that the file leaves empty
/// are zeros. Where GDAL's sidecar or the file's GDAL_NODATA tag declares a value for no data, a pixel whose every
/// colour band (or grey band, or palette index) holds it is transparent, as are the empty blocks; 16-bit grey is then
/// stretched over the other samples. It lies in the unit of length that its keys declare (`io/formats/geo_keys.h`),
/// else in the project's.
template <>
class TIFLoadSaveFormat<MorvaneDOF> final : public OrthophotoRasterFormat {
public:
    TIFLoadSaveFormat() : OrthophotoRasterFormat(32000, CompanionOutput::TiffTags) {}

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneDOF>& orthophoto) const override;
};

/// Parts are cut at 65,500 pixels at the most, where JPEG ends. Grey files load as RGB; files of four inks are refused.
class JPGLoadSaveFormat final : public OrthophotoRasterFormat {
public:
    JPGLoadSaveFormat() : OrthophotoRasterFormat(65536, CompanionOutput::WorldFile) {}

    /// Shows wherever the orthophoto is transparent.
    QRgb background = qRgb(255, 255, 255);

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneDOF>& orthophoto) const override;
};

class PNGLoadSaveFormat final : public OrthophotoRasterFormat {
public:
    PNGLoadSaveFormat() : OrthophotoRasterFormat(65536, CompanionOutput::WorldFile) {}

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneDOF>& orthophoto) const override;
};
