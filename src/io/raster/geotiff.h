/// What orthophotos and elevation rasters share of GeoTIFF.
#pragma once

#include "core/files/file_replacement.h"
#include "crs/crs.h"
#include "image/raster/tiff_handler.h"
#include "io/binary/little_endian.h"
#include "io/formats/geo_keys.h"

#include <Eigen/Core>
#include <QSize>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <span>
#include <vector>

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

    /// Whether the first row is the southern one.
    bool isSouthUp() const { return scale.y() < 0; }
    /// The same place, for the raster's `rows` in the other order.
    Reference upsideDown(int rows) const {
        return {.corner = corner - Eigen::Vector3d(0, rows * scale.y(), 0),
                .scale = scale.cwiseProduct(Eigen::Vector3d(1, -1, 1))};
    }
};

/// From the tie point and the pixel scale, or else from the transformation matrix; empty without either. Throws
/// `FileError` with `kNotNorthUp` for a matrix that rotates or shears.
std::optional<Reference> readReference(const TIFFHandler& file);

/// A band's samples stand for `sample * scale + offset`.
struct SampleScale {
    double scale = 1;
    double offset = 0;
};

/// Of the first band, from the metadata that GDAL writes; empty where it names neither a scale nor an offset.
std::optional<SampleScale> readSampleScale(const TIFFHandler& file);

/// The units that the file's keys declare (`io/formats/geo_keys.h`). Heights of a file that this program wrote before
/// it declared their unit are in the unit of x and y.
io::DeclaredUnits readUnits(const TIFFHandler& file);

/// The EPSG code of the projected system that the file's keys name; none where they name none, or one of their own.
std::optional<int> readSystemCode(const TIFFHandler& file);

/// The projected system that the file's keys name: by its EPSG code; else, for one of its own, by the WKT that GIS
/// programs keep in a citation, else by the keys' projection parameters. Invalid where the keys name none, or none
/// that PROJ reads.
MorvaneCRS readSystem(const TIFFHandler& file);

/// Reads a raster of samples of whole bytes, or of up to 16 bits packed, from the top, whether it is stored in strips
/// or in tiles, with its samples interleaved or in planes. Rows come interleaved; bits are packed from the highest. A
/// block that the file leaves empty (GDAL writes them so where asked for a sparse file) reads as zeros. Throws
/// `DamagedFile`, also for a raster of another kind.
class RowReader {
public:
    /// Of the file's present directory. JPEG-coded YCbCr comes as RGB.
    explicit RowReader(const TIFFHandler& file);

    QSize size() const { return m_size; }
    int samplesPerPixel() const { return m_samples; }
    int bitsPerSample() const { return m_bits; }
    std::size_t rowBytes() const { return bytesFor(m_size.width(), m_samples); }

    /// The samples as the file packs them. Samples in planes of their own must be of whole bytes, or the raster must
    /// have one band.
    void readRow(std::uint8_t* row);
    /// Each sample of up to 16 bits in an integer of its own: `size().width() * samplesPerPixel()` of them.
    void readSamples(std::uint16_t* samples);
    /// For each pixel of the row read last, 1 where it lies in a block that the file leaves empty, else 0.
    const io::Bytes& emptyPixels() const { return m_emptyPixels; }

private:
    std::size_t bytesFor(std::size_t pixels, int samples) const { return (pixels * samples * m_bits + 7) / 8; }
    int planeSamples() const { return m_planes > 1 ? 1 : m_samples; }
    std::size_t planeRowBytes() const { return bytesFor(m_size.width(), planeSamples()); }
    /// The row to read next, with its blocks at hand.
    int startRow();
    void readPlaneRow(int plane, int y, std::uint8_t* row);
    void readBlocksFrom(int top);
    bool isEmpty(std::uint32_t block) const;

    tiff* m_file;
    QSize m_size;
    std::uint16_t m_samples = 0;
    std::uint16_t m_bits = 0;
    int m_planes = 1;
    /// Of a tile, or of a strip whose planes are read a block at a time; invalid where rows are read one by one.
    QSize m_blockSize;
    bool m_tiled = false;
    /// The rows of the present blocks, one band for each plane.
    std::vector<io::Bytes> m_bands;
    /// For each plane, of each block of the present ones from the left, whether the file leaves it empty.
    std::vector<std::vector<bool>> m_emptyBlocks;
    io::Bytes m_emptyPixels;
    io::Bytes m_planeRow;
    int m_nextRow = 0;
};

/// The internal mask that GDAL writes beside a raster: whether each pixel is valid, row by row from the top. It reads
/// the file through a handle of its own, so that the raster's stays at its directory.
class InternalMask {
public:
    /// Null where the file has no mask of the raster's size. Throws `DamagedFile`.
    static std::unique_ptr<InternalMask> find(const QString& path, QSize size);

    /// One byte a pixel: 0 where it is not valid, 1 where it is.
    void readRow(std::uint8_t* valid);

private:
    explicit InternalMask(std::unique_ptr<TIFFHandler> file);

    std::unique_ptr<TIFFHandler> m_file;
    RowReader m_rows;
    io::Bytes m_row;
};

/// Writes a raster, in strips, from the top, in the projected system of an EPSG code or else in a user-defined one. The
/// file takes the place of `path` only on `commit`. Throws `FileError`.
class Writer {
public:
    Writer(const QString& path, QSize size, int samplesPerPixel, int bitsPerSample, int rowsPerStrip);

    /// For further tags, before the first row.
    tiff* file() const { return m_handler->file(); }

    /// Deflates the strips at `level`, 1 to 12, a band of them at a time on all cores: the same bytes as libtiff's own
    /// coder makes of each whole strip. Before the first row.
    void deflateStrips(int level);

    void writeRow(std::span<const std::uint8_t> row);
    /// `unitFactor` is the metres in a unit of x and y; `heightUnit` the EPSG code of the unit of heights, if any;
    /// `system` the EPSG code of the projected system of x and y, in its own unit, if it has one.
    void commit(const Reference& reference, double unitFactor, std::optional<int> heightUnit = {},
                std::optional<int> system = {});

private:
    /// Codes and writes the strips of the band in hand.
    void writeBand();

    FileReplacement m_replacement;
    std::optional<TIFFHandler> m_handler;
    int m_rowsLeft;
    int m_rowsPerStrip;
    /// The strips of the band in hand, or of the one strip where libtiff codes them.
    io::Bytes m_strip;
    std::size_t m_stripBytes = 0;
    std::uint32_t m_nextStrip = 0;
    /// Where the strips are deflated here: the level, and a band's worth of strips.
    int m_level = 0;
    std::size_t m_bandStrips = 1;
};

} // namespace geotiff
