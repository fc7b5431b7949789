/// What orthophotos and elevation rasters share of GeoTIFF.
#pragma once

#include "core/files/file_replacement.h"
#include "image/raster/tiff_handler.h"
#include "io/binary/little_endian.h"

#include <Eigen/Core>
#include <QSize>

#include <optional>
#include <span>

namespace geotiff {

/// In the file's own units.
struct Reference {
    /// The outer top-left corner of the raster, and the height of the tie point.
    Eigen::Vector3d corner;
    /// y is positive when north is up.
    Eigen::Vector3d scale;
};

/// From the tie point and the pixel scale; empty without either.
std::optional<Reference> readReference(const TIFFHandler& file);

/// The metres in the file's unit of length, when it names one.
std::optional<double> readUnitFactor(const TIFFHandler& file);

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
    void commit(const Reference& reference, double unitFactor);

private:
    FileReplacement m_replacement;
    std::optional<TIFFHandler> m_handler;
    int m_rowsLeft;
    int m_rowsPerStrip;
    io::Bytes m_strip;
    std::uint32_t m_nextStrip = 0;
};

} // namespace geotiff
