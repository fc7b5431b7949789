#include "io/raster/geotiff.h"

#include "io/formats/format_kit.h"
#include "io/formats/geo_keys.h"

#include <geotiff.h>
#include <geovalues.h>
#include <xtiffio.h>

#include <QXmlStreamReader>

#include <algorithm>

namespace geotiff {
namespace {

constexpr std::uint32_t kLongestSide = 1'000'000;
constexpr std::uint64_t kLargestBandBytes = 1 << 30;

std::span<const double> doublesOf(tiff* file, std::uint32_t tag) {
    std::uint16_t count = 0;
    double* values = nullptr;
    return TIFFGetField(file, tag, &count, &values) && values ? std::span(values, count) : std::span<double>();
}

QSize sizeOf(tiff* file, std::uint32_t widthTag, std::uint32_t heightTag) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(file, widthTag, &width);
    TIFFGetField(file, heightTag, &height);
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide)
        throw DamagedFile("The raster has no usable size");
    return QSize(width, height);
}

void askForRgbFromJpeg(tiff* file) {
    std::uint16_t compression = 0;
    std::uint16_t photometric = 0;
    TIFFGetField(file, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    if (photometric == PHOTOMETRIC_YCBCR &&
        (compression != COMPRESSION_JPEG || !TIFFSetField(file, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB)))
        throw DamagedFile("The raster's colours are subsampled");
}

void setUnitKeys(GTIF* keys, double factor) {
    const std::optional<int> code = io::linearUnitCode(factor);
    GTIFKeySet(keys, ProjLinearUnitsGeoKey, TYPE_SHORT, 1, code.value_or(KvUserDefined));
    if (!code)
        GTIFKeySet(keys, ProjLinearUnitSizeGeoKey, TYPE_DOUBLE, 1, factor);
}

} // namespace

std::optional<Reference> readReference(const TIFFHandler& file) {
    unsigned short rasterType = RasterPixelIsArea;
    GTIFKeyGetSHORT(file.geoKeys(), GTRasterTypeGeoKey, &rasterType, 0, 1);
    const double inset = rasterType == RasterPixelIsArea ? 0 : 0.5;
    const auto tie = doublesOf(file.file(), TIFFTAG_GEOTIEPOINTS);
    const auto scale = doublesOf(file.file(), TIFFTAG_GEOPIXELSCALE);
    if (tie.size() >= 6 && scale.size() >= 2)
        return Reference{.corner = {tie[3] - (tie[0] + inset) * scale[0], tie[4] + (tie[1] + inset) * scale[1], tie[5]},
                         .scale = {scale[0], scale[1], scale.size() > 2 ? scale[2] : 0}};

    // Row by row, the four by four matrix from pixel, line and height to the model's x, y and z.
    constexpr std::size_t kMatrixTerms = 16;
    const auto matrix = doublesOf(file.file(), TIFFTAG_GEOTRANSMATRIX);
    if (matrix.size() < kMatrixTerms)
        return {};
    if (matrix[1] != 0 || matrix[4] != 0)
        throw FileError(kNotNorthUp, "The raster is rotated");
    return Reference{.corner = {matrix[3] - inset * matrix[0], matrix[7] - inset * matrix[5], matrix[11]},
                     .scale = {matrix[0], -matrix[5], matrix[10]}};
}

SampleScale readSampleScale(const TIFFHandler& file) {
    const char* text = nullptr;
    SampleScale sampleScale;
    if (!TIFFGetField(file.file(), TIFFTAG_GDAL_METADATA, &text) || !text)
        return sampleScale;
    QXmlStreamReader xml{QByteArray(text)};
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Item"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView role = attributes.value("role");
        const bool firstBand = attributes.value("sample").isEmpty() || attributes.value("sample") == QLatin1String("0");
        bool isNumber = false;
        const double value = xml.readElementText().trimmed().toDouble(&isNumber);
        if (!firstBand || !isNumber || !std::isfinite(value))
            continue;
        if (role == QLatin1String("scale"))
            sampleScale.scale = value;
        else if (role == QLatin1String("offset"))
            sampleScale.offset = value;
    }
    return sampleScale;
}

io::DeclaredUnits readUnits(const TIFFHandler& file) {
    std::uint16_t count = 0;
    std::uint16_t* directory = nullptr;
    if (!TIFFGetField(file.file(), TIFFTAG_GEOKEYDIRECTORY, &count, &directory) || !directory)
        return {};
    const io::GeoKeys keys(std::span(directory, count), doublesOf(file.file(), TIFFTAG_GEODOUBLEPARAMS));
    io::DeclaredUnits units = keys.units();
    // Before heights had a key of their own, this program wrote them in the unit of x and y, in a file whose model
    // type is user-defined, which other writers leave alone.
    if (!units.vertical && keys.shortValue(GTModelTypeGeoKey) == KvUserDefined)
        units.vertical = units.horizontal;
    return units;
}

RowReader::RowReader(const TIFFHandler& file)
    : m_file(file.file()), m_size(sizeOf(m_file, TIFFTAG_IMAGEWIDTH, TIFFTAG_IMAGELENGTH)) {
    TIFFGetFieldDefaulted(m_file, TIFFTAG_SAMPLESPERPIXEL, &m_samples);
    TIFFGetFieldDefaulted(m_file, TIFFTAG_BITSPERSAMPLE, &m_bits);
    askForRgbFromJpeg(m_file);

    // Separate planes and odd depths fail these comparisons.
    bool sound = m_bits % 8 == 0 && pixelBytes() > 0;
    if (TIFFIsTiled(m_file)) {
        m_tileSize = sizeOf(m_file, TIFFTAG_TILEWIDTH, TIFFTAG_TILELENGTH);
        const std::uint64_t columnBytes = pixelBytes() * m_tileSize.height();
        sound = sound && TIFFTileSize64(m_file) == columnBytes * m_tileSize.width() &&
                columnBytes * std::max(m_size.width(), m_tileSize.width()) <= kLargestBandBytes;
    } else {
        sound = sound && TIFFScanlineSize64(m_file) == rowBytes();
    }
    if (!sound)
        throw DamagedFile("The raster's samples are not interleaved whole bytes");
}

void RowReader::readRow(std::uint8_t* row) {
    const int y = m_nextRow++;
    if (m_tileSize.isValid()) {
        if (y % m_tileSize.height() == 0)
            readTilesFrom(y);
        std::memcpy(row, &m_band[y % m_tileSize.height() * rowBytes()], rowBytes());
    } else if (TIFFReadScanline(m_file, row, y) < 0) {
        throw DamagedFile("A row of the raster is damaged");
    }
}

void RowReader::readTilesFrom(int top) {
    const std::size_t tileRowBytes = pixelBytes() * m_tileSize.width();
    io::Bytes tile(tileRowBytes * m_tileSize.height());
    m_band.resize(rowBytes() * m_tileSize.height());
    for (int left = 0; left < m_size.width(); left += m_tileSize.width()) {
        if (TIFFReadTile(m_file, tile.data(), left, top, 0, 0) < 0)
            throw DamagedFile("A tile of the raster is damaged");
        const std::size_t bytes = pixelBytes() * std::min(m_tileSize.width(), m_size.width() - left);
        for (int y = 0; y < m_tileSize.height(); ++y)
            std::memcpy(&m_band[y * rowBytes() + left * pixelBytes()], &tile[y * tileRowBytes], bytes);
    }
}

Writer::Writer(const QString& path, QSize size, int samplesPerPixel, int bitsPerSample, int rowsPerStrip)
    : m_replacement(path), m_rowsLeft(size.height()), m_rowsPerStrip(rowsPerStrip) {
    constexpr std::uint64_t kRoomForTags = 500;
    const std::uint64_t bytes = std::uint64_t(size.width()) * size.height() * samplesPerPixel * bitsPerSample / 8;
    const bool big = bytes + kRoomForTags > std::numeric_limits<std::uint32_t>::max();
    if (!m_handler.emplace(m_replacement.temporaryPath(), true, big ? "w8" : "w").isOpen())
        throw FileError(FileReason::kFile);
    TIFFSetField(file(), TIFFTAG_IMAGEWIDTH, size.width());
    TIFFSetField(file(), TIFFTAG_IMAGELENGTH, size.height());
    TIFFSetField(file(), TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
    TIFFSetField(file(), TIFFTAG_BITSPERSAMPLE, bitsPerSample);
    TIFFSetField(file(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(file(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(file(), TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
}

// Whole strips let libtiff use its faster Deflate.
void Writer::writeRow(std::span<const std::uint8_t> row) {
    m_strip.insert(m_strip.end(), row.begin(), row.end());
    if (--m_rowsLeft > 0 && m_strip.size() < m_rowsPerStrip * row.size())
        return;
    if (TIFFWriteEncodedStrip(file(), m_nextStrip++, m_strip.data(), m_strip.size()) < 0)
        throw FileError(FileReason::kWrite);
    m_strip.clear();
}

void Writer::commit(const Reference& reference, double unitFactor, std::optional<int> heightUnit) {
    const double tie[] = {0, 0, 0, reference.corner.x(), reference.corner.y(), reference.corner.z()};
    TIFFSetField(file(), TIFFTAG_GEOPIXELSCALE, 3, reference.scale.data());
    TIFFSetField(file(), TIFFTAG_GEOTIEPOINTS, 6, tie);
    GTIF* keys = m_handler->geoKeys();
    // GDAL takes a projected system without a projection to be in metres, whatever its unit key says.
    GTIFKeySet(keys, GTModelTypeGeoKey, TYPE_SHORT, 1, unitFactor == 1 ? ModelTypeProjected : KvUserDefined);
    GTIFKeySet(keys, GTRasterTypeGeoKey, TYPE_SHORT, 1, RasterPixelIsArea);
    GTIFKeySet(keys, ProjectedCSTypeGeoKey, TYPE_SHORT, 1, KvUserDefined);
    setUnitKeys(keys, unitFactor);
    if (heightUnit)
        GTIFKeySet(keys, VerticalUnitsGeoKey, TYPE_SHORT, 1, *heightUnit);

    const bool written = GTIFWriteKeys(keys) && TIFFFlush(file());
    m_handler.reset();
    if (!written || !m_replacement.commit())
        throw FileError(FileReason::kWrite);
}

} // namespace geotiff
