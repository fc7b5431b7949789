/*
 * Reads the georeference, units, coordinate system and samples of a GeoTIFF through libtiff and
 * libgeotiff, and writes such rasters. The functions that read metadata are independent of each
 * other and query the tags of the handle's present directory, while `RowReader` holds a position
 * and hands out rows strictly from the top. `InternalMask` runs a `RowReader` on a second handle.
 * `Writer` collects rows into strips in a temporary file: extra tags and `deflateStrips` come
 * before the first row, then every row, then `commit`, which adds the georeference and puts the
 * file in place.
 */
#include "io/raster/geotiff.h"

#include "io/formats/format_kit.h"
#include "io/formats/geo_keys.h"

#include <geo_normalize.h>
#include <geotiff.h>
#include <geovalues.h>
#include <xtiffio.h>

#include <QScopeGuard>
#include <QXmlStreamReader>
#include <libdeflate.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace geotiff {
namespace {

// Also keeps both sides within the `int` of `QSize`.
constexpr std::uint32_t kLongestSide = 1'000'000;
// One GiB, for the decoded blocks that `RowReader` holds at a time, over all planes.
constexpr std::uint64_t kLargestBandBytes = 1 << 30;
/// How GIS programs that write ESRI's WKT start the citation in which they keep a system that has no EPSG code.
constexpr std::string_view kEsriPeString = "ESRI PE String = ";

// The span points into memory that libtiff owns, so it must not outlive the handle or a change of
// directory. A missing tag gives an empty span, which callers tell by its size.
std::span<const double> doublesOf(tiff* file, std::uint32_t tag) {
    std::uint16_t count = 0;
    double* values = nullptr;
    return TIFFGetField(file, tag, &count, &values) && values ? std::span(values, count) : std::span<double>();
}

// A tag that is missing leaves its zero and so is refused like a size of zero. Serves for the
// raster and for its tiles.
QSize sizeOf(tiff* file, std::uint32_t widthTag, std::uint32_t heightTag) {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(file, widthTag, &width);
    TIFFGetField(file, heightTag, &height);
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide)
        throw DamagedFile("The raster has no usable size");
    return QSize(width, height);
}

// Must run before sizes are asked of libtiff, as the RGB mode changes the size that it reports for
// a row or tile. YCbCr under another compression is refused, because libtiff would hand out its
// samples as they are stored.
void askForRgbFromJpeg(tiff* file) {
    std::uint16_t compression = 0;
    std::uint16_t photometric = 0;
    TIFFGetField(file, TIFFTAG_COMPRESSION, &compression);
    TIFFGetField(file, TIFFTAG_PHOTOMETRIC, &photometric);
    if (photometric == PHOTOMETRIC_YCBCR &&
        (compression != COMPRESSION_JPEG || !TIFFSetField(file, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB)))
        throw DamagedFile("The raster's colours are subsampled");
}

// A unit without a code is declared user-defined, and its size in metres follows in a key of its
// own.
void setUnitKeys(GTIF* keys, double factor) {
    const std::optional<int> code = io::linearUnitCode(factor);
    GTIFKeySet(keys, ProjLinearUnitsGeoKey, TYPE_SHORT, 1, code.value_or(KvUserDefined));
    if (!code)
        GTIFKeySet(keys, ProjLinearUnitSizeGeoKey, TYPE_DOUBLE, 1, factor);
}

/// Before heights had a key of their own, this program wrote them in the unit of x and y, in a file whose model type is
/// user-defined and that names no system. Other writers that leave the model type so name their system: the ESRI
/// flavour of GeoKeys names the projected system, or at least its geographic one.
bool isOwnUndeclaredHeight(const io::GeoKeys& keys) {
    // A system key that holds the user-defined value counts as no name. One geographic key, even
    // for the angular unit alone, is enough to show another writer.
    const auto system = keys.shortValue(ProjectedCSTypeGeoKey);
    return keys.shortValue(GTModelTypeGeoKey) == KvUserDefined && (!system || *system == KvUserDefined) &&
           !keys.shortValue(GeographicTypeGeoKey) && !keys.shortValue(GeogAngularUnitsGeoKey);
}

// Works on the raw tags, without libgeotiff's own reading of them. Empty where the file has no key
// directory; missing double parameters just give an empty span.
std::optional<io::GeoKeys> geoKeysOf(const TIFFHandler& file) {
    std::uint16_t count = 0;
    std::uint16_t* directory = nullptr;
    if (!TIFFGetField(file.file(), TIFFTAG_GEOKEYDIRECTORY, &count, &directory) || !directory)
        return {};
    return io::GeoKeys(std::span(directory, count), doublesOf(file.file(), TIFFTAG_GEODOUBLEPARAMS));
}

} // namespace

std::optional<Reference> readReference(const TIFFHandler& file) {
    // Stays at this value when the key is absent, so such a file counts as one whose pixels are
    // areas.
    unsigned short rasterType = RasterPixelIsArea;
    GTIFKeyGetSHORT(file.geoKeys(), GTRasterTypeGeoKey, &rasterType, 0, 1);
    // Where pixels are points, the tie names a pixel's centre, and the outer corner lies half a
    // pixel further out. A tie of pixel (0, 0) to x 100 and y 200 at a scale of 2 gives the corner
    // 99, 201.
    const double inset = rasterType == RasterPixelIsArea ? 0 : 0.5;
    const auto tie = doublesOf(file.file(), TIFFTAG_GEOTIEPOINTS);
    const auto scale = doublesOf(file.file(), TIFFTAG_GEOPIXELSCALE);
    // Six numbers make one tie point: pixel, line and height, then x, y and z. Further tie points
    // are not looked at. The scale of heights may be missing and is then 0.
    if (tie.size() >= 6 && scale.size() >= 2)
        return Reference{.corner = {tie[3] - (tie[0] + inset) * scale[0], tie[4] + (tie[1] + inset) * scale[1], tie[5]},
                         .scale = {scale[0], scale[1], scale.size() > 2 ? scale[2] : 0}};

    // Row by row, the four by four matrix from pixel, line and height to the model's x, y and z.
    constexpr std::size_t kMatrixTerms = 16;
    const auto matrix = doublesOf(file.file(), TIFFTAG_GEOTRANSMATRIX);
    if (matrix.size() < kMatrixTerms)
        return {};
    // These two terms mix lines into x and pixels into y. `Reference` has only one scale for each
    // axis and cannot express them.
    if (matrix[1] != 0 || matrix[4] != 0)
        throw FileError(kNotNorthUp, "The raster is rotated");
    // Lines count downwards, so the matrix of a raster with north up has a negative y term. Its
    // sign is turned here, to give the positive scale that the other branch reads from the tag.
    return Reference{.corner = {matrix[3] - inset * matrix[0], matrix[7] - inset * matrix[5], matrix[11]},
                     .scale = {matrix[0], -matrix[5], matrix[10]}};
}

std::optional<SampleScale> readSampleScale(const TIFFHandler& file) {
    const char* text = nullptr;
    std::optional<SampleScale> sampleScale;
    if (!TIFFGetField(file.file(), TIFFTAG_GDAL_METADATA, &text) || !text)
        return sampleScale;
    QXmlStreamReader xml{QByteArray(text)};
    // Malformed XML also ends the loop, as the reader is at its end after an error. What was read
    // before that is kept.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Item"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QStringView role = attributes.value("role");
        // An item without a sample number is taken to hold for the first band.
        const bool firstBand = attributes.value("sample").isEmpty() || attributes.value("sample") == QLatin1String("0");
        bool isNumber = false;
        // Moves the reader to the end of the element, so the attributes are fetched before it.
        const double value = xml.readElementText().trimmed().toDouble(&isNumber);
        const bool isScale = role == QLatin1String("scale");
        if (!firstBand || !isNumber || !std::isfinite(value) || (!isScale && role != QLatin1String("offset")))
            continue;
        // Created by the first item that counts, so that the other value keeps its default: a file
        // with only an offset of -10 gives scale 1 and offset -10. A repeated item replaces the
        // earlier one.
        SampleScale& kept = sampleScale ? *sampleScale : sampleScale.emplace();
        (isScale ? kept.scale : kept.offset) = value;
    }
    return sampleScale;
}

io::DeclaredUnits readUnits(const TIFFHandler& file) {
    const std::optional<io::GeoKeys> keys = geoKeysOf(file);
    if (!keys)
        return {};
    io::DeclaredUnits units = keys->units();
    // A vertical unit that the file declares takes precedence.
    if (!units.vertical && isOwnUndeclaredHeight(*keys))
        units.vertical = units.horizontal;
    return units;
}

std::optional<int> readSystemCode(const TIFFHandler& file) {
    const std::optional<io::GeoKeys> keys = geoKeysOf(file);
    const auto code = keys ? keys->shortValue(ProjectedCSTypeGeoKey) : std::nullopt;
    // Zero and the user-defined value are both ways to say that there is no code.
    if (!code || *code == 0 || *code == KvUserDefined)
        return {};
    return *code;
}

namespace {

/// Frees libgeotiff's reading of the keys with it.
struct KeyReading {
    // `GTIFNew` may give null, which the user of the reading must check.
    explicit KeyReading(tiff* file) : keys(GTIFNew(file)) {}
    ~KeyReading() {
        if (keys)
            GTIFFree(keys);
    }
    // A copy would free the same keys a second time.
    KeyReading(const KeyReading&) = delete;
    KeyReading& operator=(const KeyReading&) = delete;

    GTIF* keys;
};

std::string citationOf(GTIF* keys, geokey_t key) {
    int size = 0;
    tagtype_t type = TYPE_UNKNOWN;
    const int count = GTIFKeyInfo(keys, key, &size, &type);
    if (count <= 0 || type != TYPE_ASCII)
        return {};
    // One zero byte more than the key's length, so that the search for the end stops inside the
    // buffer even if the stored text has no terminator.
    std::string text(std::size_t(count) + 1, '\0');
    GTIFKeyGet(keys, key, text.data(), 0, count);
    text.resize(std::strlen(text.c_str()));
    return text;
}

MorvaneCRS fromEsriCitation(GTIF* keys) {
    // The projected system's citation goes before the general one. The first that contains the
    // marker decides, even if its text then gives no valid system.
    for (const geokey_t key : {PCSCitationGeoKey, GTCitationGeoKey}) {
        const std::string citation = citationOf(keys, key);
        if (const std::size_t start = citation.find(kEsriPeString); start != std::string::npos)
            return MorvaneCRS::fromUserInput(QString::fromStdString(citation.substr(start + kEsriPeString.size())));
    }
    return {};
}

/// Of the projection's parameters that the keys give, named after the keys' citation.
MorvaneCRS fromProjectionKeys(GTIF* keys) {
    GTIFDefn* definition = GTIFAllocDefn();
    if (!definition)
        return {};
    const auto freed = qScopeGuard([&] { GTIFFreeDefn(definition); });
    if (!GTIFGetDefn(keys, definition) || definition->Model != ModelTypeProjected)
        return {};
    char* proj4 = GTIFGetProj4Defn(definition);
    if (!proj4)
        return {};
    // Copied, because the text of libgeotiff is freed on the next line.
    const QString text = QString::fromLatin1(proj4);
    GTIFFreeMemory(proj4);
    // Without this PROJ takes such a string for an operation and not for a coordinate system.
    return MorvaneCRS::fromUserInput(text + QStringLiteral(" +type=crs"));
}

} // namespace

MorvaneCRS readSystem(const TIFFHandler& file) {
    // A code is final: the citation and the parameters are not tried, even if the code gives no
    // valid system.
    if (const std::optional<int> code = readSystemCode(file))
        return MorvaneCRS::fromAuthorityCode(QStringLiteral("EPSG"), QString::number(*code));
    const std::optional<io::GeoKeys> keys = geoKeysOf(file);
    // Such programs leave the model type user-defined where they give the system in a citation.
    const auto model = keys ? keys->shortValue(GTModelTypeGeoKey) : std::nullopt;
    // Also returns where the model key is missing, since an empty optional differs from both
    // values. Geographic systems end here too.
    if (model != ModelTypeProjected && model != KvUserDefined)
        return {};
    const KeyReading reading(file.file());
    if (!reading.keys)
        return {};
    if (const MorvaneCRS esri = fromEsriCitation(reading.keys); esri.isValid())
        return esri;
    return model == ModelTypeProjected ? fromProjectionKeys(reading.keys) : MorvaneCRS();
}

RowReader::RowReader(const TIFFHandler& file)
    : m_file(file.file()), m_size(sizeOf(m_file, TIFFTAG_IMAGEWIDTH, TIFFTAG_IMAGELENGTH)) {
    // The defaulted getter gives the value of the TIFF standard, 1, where this tag or the next is
    // missing.
    TIFFGetFieldDefaulted(m_file, TIFFTAG_SAMPLESPERPIXEL, &m_samples);
    TIFFGetFieldDefaulted(m_file, TIFFTAG_BITSPERSAMPLE, &m_bits);
    std::uint16_t planarConfig = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(m_file, TIFFTAG_PLANARCONFIG, &planarConfig);
    if (planarConfig == PLANARCONFIG_SEPARATE)
        m_planes = m_samples;
    else
        askForRgbFromJpeg(m_file);

    constexpr int kLongestPackedSample = 16;
    // Either whole bytes or 1 to 15 bits. `readSamples` relies on the upper limit when it gathers
    // a packed sample from three bytes.
    bool sound = m_samples > 0 && m_bits > 0 && (m_bits % 8 == 0 || m_bits < kLongestPackedSample);
    m_tiled = TIFFIsTiled(m_file);
    if (m_tiled) {
        // libtiff's size of a tile must equal the one computed here. The copies in
        // `readBlocksFrom` use the computed size, so a layout that differs, such as one with
        // subsampling, has to be refused.
        m_blockSize = sizeOf(m_file, TIFFTAG_TILEWIDTH, TIFFTAG_TILELENGTH);
        // Each tile starts at a whole byte of a row.
        sound = sound && std::uint64_t(m_blockSize.width()) * planeSamples() * m_bits % 8 == 0 &&
                TIFFTileSize64(m_file) == bytesFor(m_blockSize.width(), planeSamples()) * m_blockSize.height();
    } else {
        sound = sound && TIFFScanlineSize64(m_file) == planeRowBytes();
        // Planes that lie in strips of their own are read a strip at a time, so that libtiff need not start each strip
        // anew for each row.
        std::uint32_t rowsPerStrip = 0;
        TIFFGetFieldDefaulted(m_file, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
        // A file without the tag has the largest 32-bit number here, meaning one strip for all
        // rows. Clamping turns that into the raster's height: 500 rows give one block of 500.
        if (m_planes > 1)
            m_blockSize = QSize(m_size.width(), int(std::clamp<std::uint32_t>(rowsPerStrip, 1, m_size.height())));
        sound = sound && (m_planes == 1 || TIFFStripSize64(m_file) == planeRowBytes() * m_blockSize.height());
    }
    // A tile can be wider than the raster, so the wider of the two counts. Rows read one by one
    // need no band and count as 0.
    const std::uint64_t bandBytes =
        m_blockSize.isValid()
            ? bytesFor(std::max(m_size.width(), m_blockSize.width()), planeSamples()) * m_blockSize.height() * m_planes
            : 0;
    if (!sound || bandBytes > kLargestBandBytes)
        throw DamagedFile("The raster's samples are not whole bytes");
    m_emptyPixels.resize(m_size.width());
}

int RowReader::startRow() {
    // Rows only move forward. Both `readRow` and `readSamples` take their row here, so a call to
    // either uses one up.
    const int y = m_nextRow++;
    if (m_blockSize.isValid() && y % m_blockSize.height() == 0)
        readBlocksFrom(y);
    // Clears the marks of the row before; the loop below and `readPlaneRow` only ever set them.
    std::ranges::fill(m_emptyPixels, 0);
    if (m_blockSize.isValid())
        for (int plane = 0; plane < m_planes; ++plane)
            for (std::size_t column = 0; column < m_emptyBlocks[plane].size(); ++column)
                if (m_emptyBlocks[plane][column]) {
                    // One empty block in one plane is enough to mark a pixel. The last column is
                    // cut at the raster's edge: with a width of 600 and tiles of 256 it starts at
                    // 512 and marks 88 pixels.
                    const int left = int(column) * m_blockSize.width();
                    std::fill_n(&m_emptyPixels[left], std::min(m_blockSize.width(), m_size.width() - left), 1);
                }
    return y;
}

void RowReader::readRow(std::uint8_t* row) {
    const int y = startRow();
    // Interleaved samples already lie as the caller wants them and go straight to `row`, which
    // must hold `rowBytes()`.
    if (m_planes == 1)
        return readPlaneRow(0, y, row);
    if (m_bits % 8 != 0)
        throw std::logic_error("Packed samples in planes come only one by one");
    const std::size_t sampleBytes = m_bits / 8;
    m_planeRow.resize(planeRowBytes());
    for (int plane = 0; plane < m_planes; ++plane) {
        readPlaneRow(plane, y, m_planeRow.data());
        // Spreads the plane over the interleaved row. With three planes of 8 bits, plane 2 of
        // pixel 4 lands in byte 4 * 3 + 2 = 14.
        for (int x = 0; x < m_size.width(); ++x)
            std::memcpy(row + (std::size_t(x) * m_samples + plane) * sampleBytes, &m_planeRow[x * sampleBytes],
                        sampleBytes);
    }
}

void RowReader::readSamples(std::uint16_t* samples) {
    if (m_bits > 16)
        throw std::logic_error("Samples of more than 16 bits do not fit");
    const int y = startRow();
    // For one plane this counts the samples of all bands; for separate planes, one for each pixel.
    const std::size_t count = std::size_t(m_size.width()) * planeSamples();
    m_planeRow.resize(planeRowBytes());
    for (int plane = 0; plane < m_planes; ++plane) {
        readPlaneRow(plane, y, m_planeRow.data());
        // Across the bytes from the highest bit; libtiff gives samples of 16 bits in the machine's order.
        for (std::size_t i = 0; i < count; ++i) {
            std::uint16_t sample = 0;
            if (m_bits == 8) {
                sample = m_planeRow[i];
            } else if (m_bits == 16) {
                std::memcpy(&sample, &m_planeRow[2 * i], 2);
            } else {
                // The three bytes that hold the sample, whichever its first bit.
                const std::size_t first = i * m_bits;
                // Three bytes suffice, as at most 7 bits precede a sample of at most 15. Bytes
                // past the row's end count as 0.
                std::uint32_t window = 0;
                for (std::size_t byte = first / 8; byte < first / 8 + 3; ++byte)
                    window = window << 8 | (byte < m_planeRow.size() ? m_planeRow[byte] : 0);
                // Drops the bits after the sample, then masks those before it. For the second
                // sample of 12 bits, `first` is 12: the window holds bytes 1 to 3, the shift is 24
                // - 4 - 12 = 8, and the mask is 0xFFF.
                sample = std::uint16_t(window >> (24 - first % 8 - m_bits) & ((1u << m_bits) - 1));
            }
            samples[m_planes == 1 ? i : i * m_samples + plane] = sample;
        }
    }
}

void RowReader::readPlaneRow(int plane, int y, std::uint8_t* row) {
    if (m_blockSize.isValid()) {
        // The band starts at a multiple of the block's height, so the remainder is the row within
        // it.
        std::memcpy(row, &m_bands[plane][y % m_blockSize.height() * planeRowBytes()], planeRowBytes());
    } else if (isEmpty(TIFFComputeStrip(m_file, y, plane))) {
        std::fill_n(row, planeRowBytes(), 0);
        // A strip spans the whole width, so the whole row is empty. Rows come this way only with a
        // single plane.
        std::ranges::fill(m_emptyPixels, 1);
    } else if (TIFFReadScanline(m_file, row, y, plane) < 0) {
        throw DamagedFile("A row of the raster is damaged");
    }
}

bool RowReader::isEmpty(std::uint32_t block) const {
    int unreadable = 0;
    // A count of 0 that stems from a failed lookup is not an empty block. It goes on to the read,
    // which then reports the damage.
    return TIFFGetStrileByteCountWithErr(m_file, block, &unreadable) == 0 && !unreadable;
}

void RowReader::readBlocksFrom(int top) {
    const std::size_t blockRowBytes = bytesFor(m_blockSize.width(), planeSamples());
    io::Bytes block(blockRowBytes * m_blockSize.height());
    m_bands.resize(m_planes);
    m_emptyBlocks.assign(m_planes, {});
    for (int plane = 0; plane < m_planes; ++plane) {
        m_bands[plane].resize(planeRowBytes() * m_blockSize.height());
        // Runs once for strips, whose block is as wide as the raster.
        for (int left = 0; left < m_size.width(); left += m_blockSize.width()) {
            const std::uint32_t index =
                m_tiled ? TIFFComputeTile(m_file, left, top, 0, plane) : TIFFComputeStrip(m_file, top, plane);
            // Tested first, because libtiff treats a block without data as an error.
            const bool empty = isEmpty(index);
            m_emptyBlocks[plane].push_back(empty);
            const tmsize_t read = empty     ? 0
                                  : m_tiled ? TIFFReadEncodedTile(m_file, index, block.data(), block.size())
                                            : TIFFReadEncodedStrip(m_file, index, block.data(), block.size());
            if (empty)
                std::ranges::fill(block, 0);
            else if (read < 0)
                throw DamagedFile("A block of the raster is damaged");
            // Tiles are stored whole, also where they reach over the right or lower edge. A raster
            // of 600 by 400 in tiles of 256 takes 88 columns from the last tile of a row, and 144
            // rows from the second row of tiles.
            const std::size_t bytes = bytesFor(std::min(m_blockSize.width(), m_size.width() - left), planeSamples());
            const int rows = std::min(m_blockSize.height(), m_size.height() - top);
            for (int y = 0; y < rows; ++y)
                std::memcpy(&m_bands[plane][y * planeRowBytes() + bytesFor(left, planeSamples())],
                            &block[y * blockRowBytes], bytes);
        }
    }
}

std::unique_ptr<InternalMask> InternalMask::find(const QString& path, QSize size) {
    // The mode opens for reading without mapping the file into memory.
    auto file = std::make_unique<TIFFHandler>(path, false, "rm");
    if (!file->isOpen())
        return nullptr;
    // Moves on before the first test, so the file's first directory, already current after
    // opening, is not considered.
    while (TIFFReadDirectory(file->file())) {
        std::uint32_t kind = 0;
        std::uint16_t photometric = 0;
        TIFFGetField(file->file(), TIFFTAG_SUBFILETYPE, &kind);
        TIFFGetField(file->file(), TIFFTAG_PHOTOMETRIC, &photometric);
        // Reduced masks belong to the overviews.
        if (kind != FILETYPE_MASK || photometric != PHOTOMETRIC_MASK)
            continue;
        std::unique_ptr<InternalMask> mask(new InternalMask(std::move(file)));
        const RowReader& rows = mask->m_rows;
        // The first full mask decides: if its size or samples do not fit, the result is null and
        // later directories are not searched. The limits on samples are those that `readRow` can
        // decode.
        const bool sound = rows.size() == size && rows.samplesPerPixel() == 1 &&
                           (rows.bitsPerSample() == 1 || rows.bitsPerSample() == 8);
        return sound ? std::move(mask) : nullptr;
    }
    return nullptr;
}

// `m_rows` reads through the handle in `m_file`, so `m_file` has to stay declared before it. The
// handle must also remain at the mask's directory.
InternalMask::InternalMask(std::unique_ptr<TIFFHandler> file)
    : m_file(std::move(file)), m_rows(*m_file), m_row(m_rows.rowBytes()) {}

void InternalMask::readRow(std::uint8_t* valid) {
    m_rows.readRow(m_row.data());
    // With 8 bits, every value but 0 is valid. Packed bits run from the highest: pixel 10 is in
    // byte 1, shifted down by 7 - 2 = 5.
    for (int x = 0; x < m_rows.size().width(); ++x)
        valid[x] = m_rows.bitsPerSample() == 8 ? m_row[x] != 0 : m_row[x / 8] >> (7 - x % 8) & 1;
}

Writer::Writer(const QString& path, QSize size, int samplesPerPixel, int bitsPerSample, int rowsPerStrip)
    : m_replacement(path), m_rowsLeft(size.height()), m_rowsPerStrip(rowsPerStrip) {
    constexpr std::uint64_t kRoomForTags = 500;
    // Counted before compression, so a deflated file may be a BigTIFF though it ends up small. The
    // classic format has 32-bit offsets: 40,000 by 40,000 pixels of three bytes make 4.8 billion
    // bytes and need the 64-bit one.
    const std::uint64_t bytes = std::uint64_t(size.width()) * size.height() * samplesPerPixel * bitsPerSample / 8;
    const bool big = bytes + kRoomForTags > std::numeric_limits<std::uint32_t>::max();
    if (!m_handler.emplace(m_replacement.temporaryPath(), true, big ? "w8" : "w").isOpen())
        throw FileError(FileReason::kFile).atFile({}, m_handler->errorNumber());
    TIFFSetField(file(), TIFFTAG_IMAGEWIDTH, size.width());
    TIFFSetField(file(), TIFFTAG_IMAGELENGTH, size.height());
    TIFFSetField(file(), TIFFTAG_SAMPLESPERPIXEL, samplesPerPixel);
    TIFFSetField(file(), TIFFTAG_BITSPERSAMPLE, bitsPerSample);
    TIFFSetField(file(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(file(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(file(), TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
}

void Writer::deflateStrips(int level) {
    constexpr std::size_t kBandBytes = 16 << 20;
    TIFFSetField(file(), TIFFTAG_COMPRESSION, COMPRESSION_DEFLATE);
    TIFFSetField(file(), TIFFTAG_ZIPQUALITY, level);
    m_level = level;
    // Strips of 1 MiB give bands of 16, and a strip larger than the band still gives 1. The inner
    // limit prevents a division by zero. The strip's size follows from the tags set in the
    // constructor.
    m_bandStrips = std::max<std::size_t>(kBandBytes / std::max<tmsize_t>(TIFFStripSize(file()), 1), 1);
}

// Whole strips let libtiff use its faster Deflate.
void Writer::writeRow(std::span<const std::uint8_t> row) {
    m_strip.insert(m_strip.end(), row.begin(), row.end());
    // Taken from the row at hand, so all rows must have the same length.
    m_stripBytes = m_rowsPerStrip * row.size();
    // The count must go down on each call and so stands first in the condition. The last row
    // writes whatever is in hand: 100 rows in strips of 16, without deflating here, give six full
    // strips and one of 4 rows.
    if (--m_rowsLeft > 0 && m_strip.size() < m_bandStrips * m_stripBytes)
        return;
    writeBand();
}

void Writer::writeBand() {
    if (m_level == 0) {
        // At level 0 the band is a single strip, which libtiff codes by the compression tag, if
        // one was set.
        if (TIFFWriteEncodedStrip(file(), m_nextStrip++, m_strip.data(), m_strip.size()) < 0)
            throw io::writeFailure(m_handler->errorNumber());
        m_strip.clear();
        return;
    }
    // As libtiff codes a whole strip that it is given at once.
    const std::size_t strips = (m_strip.size() + m_stripBytes - 1) / m_stripBytes;
    std::vector<io::Bytes> coded(strips);
    // A libdeflate compressor must not be used by two threads at once, so each thread gets its own
    // on first use.
    tbb::enumerable_thread_specific<std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)>> coders(
        [&] {
            return std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)>(
                libdeflate_alloc_compressor(m_level), libdeflate_free_compressor);
        });
    // Each task writes only its own element of `coded`, so the strips keep their order whichever
    // finishes first. TBB passes an exception from a task on to the caller.
    tbb::parallel_for(std::size_t(0), strips, [&](std::size_t i) {
        libdeflate_compressor* coder = coders.local().get();
        if (!coder)
            throw std::bad_alloc();
        const std::size_t begin = i * m_stripBytes;
        // The raster's last strip may be shorter.
        const std::size_t bytes = std::min(m_stripBytes, m_strip.size() - begin);
        // Room for the worst case first, then cut to the length that the coder returns. It returns
        // 0 where the output does not fit, which leaves the buffer empty.
        coded[i].resize(libdeflate_zlib_compress_bound(coder, bytes));
        coded[i].resize(libdeflate_zlib_compress(coder, &m_strip[begin], bytes, coded[i].data(), coded[i].size()));
        if (coded[i].empty())
            throw std::logic_error("A strip does not fit its bound");
    });
    // In order and on one thread, as the libtiff handle is shared and strip numbers must follow
    // the rows. The bytes are already coded, so they go in raw.
    for (io::Bytes& strip : coded)
        if (TIFFWriteRawStrip(file(), m_nextStrip++, strip.data(), tmsize_t(strip.size())) < 0)
            throw io::writeFailure(m_handler->errorNumber());
    m_strip.clear();
}

void Writer::commit(const Reference& reference, double unitFactor, std::optional<int> heightUnit,
                    std::optional<int> system) {
    // Ties pixel (0, 0) to the outer corner, which fits the area raster type set below.
    // `readReference` thus gets the same corner back.
    const double tie[] = {0, 0, 0, reference.corner.x(), reference.corner.y(), reference.corner.z()};
    TIFFSetField(file(), TIFFTAG_GEOPIXELSCALE, 3, reference.scale.data());
    TIFFSetField(file(), TIFFTAG_GEOTIEPOINTS, 6, tie);
    GTIF* keys = m_handler->geoKeys();
    // GDAL takes a projected system without a projection to be in metres, whatever its unit key says; a named system
    // brings its own unit.
    const bool projected = system || unitFactor == 1;
    // A unit other than the metre without a system leaves the model user-defined: a factor of
    // 0.3048 does so. If `heightUnit` is then missing too, `readUnits` takes the heights to be in
    // the unit of x and y.
    GTIFKeySet(keys, GTModelTypeGeoKey, TYPE_SHORT, 1, projected ? ModelTypeProjected : KvUserDefined);
    GTIFKeySet(keys, GTRasterTypeGeoKey, TYPE_SHORT, 1, RasterPixelIsArea);
    GTIFKeySet(keys, ProjectedCSTypeGeoKey, TYPE_SHORT, 1, system.value_or(KvUserDefined));
    setUnitKeys(keys, unitFactor);
    if (heightUnit)
        GTIFKeySet(keys, VerticalUnitsGeoKey, TYPE_SHORT, 1, *heightUnit);

    // The keys become tags of the directory first, and the flush then writes that directory.
    const bool written = GTIFWriteKeys(keys) && TIFFFlush(file());
    // Closes the file even when writing has failed, and before the replacement takes it over. An
    // error that shows only on closing also keeps the file from replacing the one at the path.
    if (const int closing = m_handler->close(); !written || closing != 0)
        throw io::writeFailure(closing);
    if (!m_replacement.commit())
        throw io::writeFailure(m_replacement.errorNumber());
}

} // namespace geotiff
