/// What orthophotos and elevation rasters share of GeoTIFF.
#pragma once

#include "core/files/file_replacement.h"
#include "image/raster/tiff_handler.h"
#include "io/binary/little_endian.h"
#include "io/formats/geo_keys.h"

#include <Eigen/Core>
#include <QSize>
#include <QtGlobal>

#include <optional>
#include <span>

namespace geotiff {

/// Reasons of `FileError`.
constexpr const char* kNotGeoreferenced = QT_TRANSLATE_NOOP("LoadSaveMessages", "raster_not_georeferenced_error");
constexpr const char* kNotNorthUp = QT_TRANSLATE_NOOP("LoadSaveMessages", "raster_rotated_error");

/// In the file's own units.
struct Reference {
    /// The outer top-left corner of the raster, and the height of the tie point.
    Eigen::Vector3d corner;
    /// y is positive when north is up.
    Eigen::Vector3d scale;
};

/// From the tie point and the pixel scale, or else from the transformation matrix; empty without either. Throws
/// `FileError` with `kNotNorthUp` for a matrix that rotates or shears.
std::optional<Reference> readReference(const TIFFHandler& file);

/// A band's samples stand for `sample * scale + offset`.
struct SampleScale {
    double scale = 1;
    double offset = 0;
};

/// Of the first band, from the metadata that GDAL writes.
SampleScale readSampleScale(const TIFFHandler& file);

/// The units that the file's keys declare (`io/formats/geo_keys.h`). Heights of a file that this program wrote before
/// it declared their unit are in the unit of x and y.
io::DeclaredUnits readUnits(const TIFFHandler& file);

/// Reads a raster with interleaved samples of whole bytes from the top, whether it is stored in strips or in tiles.
/// Throws `DamagedFile`, also for a raster of another kind.
class RowReader {
public:
    /// JPEG-coded YCbCr comes as RGB.
    explicit RowReader(const TIFFHandler& file);

    QSize size() const { return m_size; }
    int samplesPerPixel() const { return m_samples; }
    int bitsPerSample() const { return m_bits; }
    std::size_t rowBytes() const { return pixelBytes() * m_size.width(); }

    void readRow(std::uint8_t* row);

private:
    std::size_t pixelBytes() const { return std::size_t(m_samples) * m_bits / 8; }
    void readTilesFrom(int top);

    tiff* m_file;
    QSize m_size;
    std::uint16_t m_samples = 0;
    std::uint16_t m_bits = 0;
    QSize m_tileSize;
    io::Bytes m_band;
    int m_nextRow = 0;
};

/// Writes a raster in a user-defined projected system, in strips, from the top. The file takes the place of `path` only
/// on `commit`. Throws `FileError`.
class Writer {
public:
    Writer(const QString& path, QSize size, int samplesPerPixel, int bitsPerSample, int rowsPerStrip);

    /// For further tags, before the first row.
    tiff* file() const { return m_handler->file(); }

    void writeRow(std::span<const std::uint8_t> row);
    /// `unitFactor` is the metres in a unit of x and y; `heightUnit` the EPSG code of the unit of heights, if any.
    void commit(const Reference& reference, double unitFactor, std::optional<int> heightUnit = {});

private:
    FileReplacement m_replacement;
    std::optional<TIFFHandler> m_handler;
    int m_rowsLeft;
    int m_rowsPerStrip;
    io::Bytes m_strip;
    std::uint32_t m_nextStrip = 0;
};

} // namespace geotiff
