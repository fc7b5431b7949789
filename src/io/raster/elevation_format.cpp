#include "io/raster/elevation_format.h"

#include "core/platform/system.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/format_kit.h"
#include "io/raster/geotiff.h"
#include "io/raster/raster_sidecar.h"
#include "io/raster/world_file.h"
#include "project/mesh/mesh_cloud.h"

#include <QFileInfo>
#include <QLocale>
#include <tiffio.h>

namespace {

constexpr const char* kBandsError = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_bands_error");
constexpr const char* kCellsError = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_cells_error");
constexpr const char* kMemoryError = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_memory_error");
constexpr const char* kCellsLeftOut = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_cells_left_out_note");
constexpr const char* kPrecisionWarning = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_precision_warning");
constexpr const char* kNoDataText = "-2.0e38";
constexpr float kNoDataSample = -2.0e38f;
constexpr int kStripBytes = 8192;
/// In metres: how far taking the cells' width for their height may move the last row.
constexpr double kLargestDrift = 0.001;

/// Heights go in the handler's unit where GeoTIFF has a code for it, and in metres otherwise; the file says which.
struct WrittenUnits {
    io::FileUnits units;
    int heightCode;
};

WrittenUnits unitsToWrite(const LoadSaveContext& context) {
    const io::FileUnits handler(context);
    const std::optional<int> code = io::linearUnitCode(handler.factors().z());
    const Eigen::Vector3d factors(handler.factors().x(), handler.factors().y(), code ? handler.factors().z() : 1);
    return {io::FileUnits(factors), code.value_or(*io::linearUnitCode(1))};
}

void writeElevations(const LoadSaveContext& context, const MorvaneMeshCloud& dsm) {
    const auto [units, heightCode] = unitsToWrite(context);
    const Eigen::MatrixXd& grid = dsm.grid();
    std::vector<float> samples(grid.cols());
    const std::span row(reinterpret_cast<const std::uint8_t*>(samples.data()), samples.size() * sizeof(float));

    geotiff::Writer writer(context.path, QSize(grid.cols(), grid.rows()), 1, 32,
                           std::max<int>(kStripBytes / row.size(), 1));
    TIFFSetField(writer.file(), TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    TIFFSetField(writer.file(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(writer.file(), TIFFTAG_GDAL_NODATA, kNoDataText);
    const auto stepper = context.progress->toStepper(grid.rows());
    for (Eigen::Index y = grid.rows() - 1; y >= 0; --y) {
        stepper->checkHalt();
        for (Eigen::Index x = 0; x < grid.cols(); ++x)
            samples[x] =
                std::isfinite(grid(y, x)) ? units.toFile({0, 0, grid(y, x) + dsm.origin().z()}).z() : kNoDataSample;
        writer.writeRow(row);
        stepper->advance();
    }

    // The origin is the centre of the south-west cell.
    const double cell = dsm.cellSize();
    const double side = cell / units.lengthFactor();
    writer.commit({.corner = units.toFile(dsm.origin() + cell * Eigen::Vector3d(-0.5, grid.rows() - 0.5, 0)),
                   .scale = {side, side, 1}},
                  units.lengthFactor(), heightCode, context.csHandler->projectedEpsgCode());
}

/// Turns a row into doubles, with NaN for no data.
using SampleReader = void (*)(const io::Bytes& row, double noData, std::vector<double>& samples);

/// Of an IEEE half-precision float, as GDAL writes them for a Float32 band of NBITS=16.
struct Float16 {
    std::uint16_t bits;

    explicit operator double() const {
        constexpr int kMantissaBits = 10;
        constexpr int kExponentBias = 15;
        const int exponent = bits >> kMantissaBits & 0x1f;
        const int mantissa = bits & 0x3ff;
        const double sign = bits & 0x8000 ? -1 : 1;
        if (exponent == 0x1f)
            return mantissa ? std::numeric_limits<double>::quiet_NaN() : sign * std::numeric_limits<double>::infinity();
        if (exponent == 0)
            return sign * std::ldexp(mantissa, 1 - kExponentBias - kMantissaBits);
        return sign * std::ldexp(mantissa | 1 << kMantissaBits, exponent - kExponentBias - kMantissaBits);
    }
};

template <class Sample>
double sampleAt(const std::uint8_t* at) {
    if constexpr (std::is_same_v<Sample, Float16>)
        return double(Float16{io::loadLittle<std::uint16_t>(at)});
    else
        return io::loadLittle<Sample>(at);
}

template <class Sample>
void readElevationRow(const io::Bytes& row, double noData, std::vector<double>& samples) {
    // GDAL compares samples of a real type in single precision, to which it widens half precision.
    if constexpr (std::is_same_v<Sample, float> || std::is_same_v<Sample, Float16>)
        noData = float(noData);
    for (std::size_t at = 0; at < row.size(); at += sizeof(Sample)) {
        const double sample = sampleAt<Sample>(&row[at]);
        const bool missing = std::abs(sample - noData) * 1e12 <= std::min(std::abs(sample), std::abs(noData));
        samples.push_back(missing ? std::numeric_limits<double>::quiet_NaN() : sample);
    }
}

/// Whole numbers of fewer than 16 bits that are not of whole bytes, which GDAL writes for an unsigned band of NBITS.
bool isPacked(tiff* file, const geotiff::RowReader& rows) {
    std::uint16_t format = 0;
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &format);
    return format == SAMPLEFORMAT_UINT && rows.bitsPerSample() < 16 && rows.bitsPerSample() % 8 != 0 &&
           rows.samplesPerPixel() == 1;
}

void readPackedRow(geotiff::RowReader& rows, double noData, std::vector<std::uint16_t>& packed,
                   std::vector<double>& samples) {
    rows.readSamples(packed.data());
    for (const std::uint16_t sample : packed)
        samples.push_back(sample == noData ? std::numeric_limits<double>::quiet_NaN() : sample);
}

SampleReader sampleReaderFor(tiff* file, const geotiff::RowReader& rows) {
    constexpr struct {
        int format;
        int bits;
        SampleReader read;
    } kKinds[] = {{SAMPLEFORMAT_UINT, 8, readElevationRow<std::uint8_t>},
                  {SAMPLEFORMAT_INT, 8, readElevationRow<std::int8_t>},
                  {SAMPLEFORMAT_UINT, 16, readElevationRow<std::uint16_t>},
                  {SAMPLEFORMAT_INT, 16, readElevationRow<std::int16_t>},
                  {SAMPLEFORMAT_UINT, 32, readElevationRow<std::uint32_t>},
                  {SAMPLEFORMAT_INT, 32, readElevationRow<std::int32_t>},
                  {SAMPLEFORMAT_IEEEFP, 16, readElevationRow<Float16>},
                  {SAMPLEFORMAT_IEEEFP, 32, readElevationRow<float>},
                  {SAMPLEFORMAT_IEEEFP, 64, readElevationRow<double>}};
    std::uint16_t format = 0;
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &format);
    for (const auto& kind : kKinds)
        if (kind.format == format && kind.bits == rows.bitsPerSample() && rows.samplesPerPixel() == 1)
            return kind.read;
    throw FileError(kBandsError, "The raster does not hold heights");
}

/// What GDAL reads of the band: a sidecar's value that means no data before the file's, and the file's scale and offset
/// before the sidecar's.
struct BandValues {
    /// NaN, which no sample equals, when neither names one: then every sample is a height.
    double noData = std::numeric_limits<double>::quiet_NaN();
    /// Whether either names one, NaN too; GDAL reads the blocks that the file leaves empty as this value.
    bool declaresNoData = false;
    geotiff::SampleScale sampleScale;
};

BandValues bandValuesOf(const TIFFHandler& file, const std::optional<geotiff::Sidecar>& sidecar) {
    BandValues values;
    const std::optional<double> noData = geotiff::readNoData(file, sidecar);
    values.noData = noData.value_or(values.noData);
    values.declaresNoData = noData.has_value();
    if (const auto inFile = geotiff::readSampleScale(file))
        values.sampleScale = *inFile;
    else if (sidecar)
        values.sampleScale = {.scale = sidecar->scale.value_or(1), .offset = sidecar->offset.value_or(0)};
    return values;
}

/// Row by row from the top, with NaN where `mask`, if any, marks a cell as not valid, and where a block that the file
/// leaves empty stands for no data. The memory grows with what the file really holds, not with the size that it claims.
std::vector<double> readElevationRows(tiff* file, geotiff::RowReader& rows, const BandValues& band,
                                      geotiff::InternalMask* mask, Approximator::Proxy& progress) {
    const bool packed = isPacked(file, rows);
    const SampleReader readRow = packed ? nullptr : sampleReaderFor(file, rows);
    const auto stepper = progress.toStepper(rows.size().height());
    io::Bytes row(packed ? 0 : rows.rowBytes());
    std::vector<std::uint16_t> packedRow(packed ? rows.size().width() : 0);
    io::Bytes valid(rows.size().width(), 1);
    std::vector<double> samples;
    for (int y = 0; y < rows.size().height(); ++y) {
        stepper->checkHalt();
        if (packed) {
            readPackedRow(rows, band.noData, packedRow, samples);
        } else {
            rows.readRow(row.data());
            readRow(row, band.noData, samples);
        }
        if (mask)
            mask->readRow(valid.data());
        for (std::size_t x = 0; x < valid.size(); ++x)
            if (!valid[x] || (band.declaresNoData && rows.emptyPixels()[x]))
                samples[samples.size() - valid.size() + x] = std::numeric_limits<double>::quiet_NaN();
        stepper->advance();
    }
    return samples;
}

/// From GDAL's sidecar, else from the GeoTIFF's tags, else from its world file, as GDAL takes it.
geotiff::Reference placeOf(const TIFFHandler& file, const std::optional<geotiff::Sidecar>& sidecar,
                           const QString& path) {
    if (sidecar && sidecar->reference)
        return *sidecar->reference;
    if (const auto tags = geotiff::readReference(file))
        return *tags;
    const std::optional<WorldInfo> place = readWorldFile(path);
    if (!place)
        throw FileError(geotiff::kNotGeoreferenced, "The raster is not georeferenced");
    if (place->skewX != 0 || place->skewY != 0)
        throw FileError(geotiff::kNotNorthUp, "The raster is rotated");
    return {.corner = {place->positionX - place->scaleX / 2, place->positionY - place->scaleY / 2, 0},
            .scale = {place->scaleX, -place->scaleY, 0}};
}

/// The one size of the cells, in metres. Throws `FileError` for cells whose two sizes differ so much that one size
/// would misplace the far edge.
double squareCellOf(const Eigen::Vector3d& cell, QSize size) {
    if (!(cell.x() > 0 && cell.y() > 0 && std::isfinite(cell.x() + cell.y())))
        throw FileError(geotiff::kNotNorthUp, "The raster is flipped or has no size");
    if (std::abs(cell.y() - cell.x()) * size.height() > kLargestDrift) {
        const QLocale locale;
        throw FileError(kCellsError, {locale.toString(cell.x(), 'g', 9), locale.toString(cell.y(), 'g', 9)},
                        "The raster's cells are not square");
    }
    return cell.x();
}

/// The load holds the samples, the grid, the vertices, their table and two triangles for each cell at once.
void checkRoomFor(QSize size) {
    constexpr std::uint64_t kBytesPerCell = 2 * sizeof(double) + sizeof(PointXYZRGBL) +
                                            sizeof(MorvaneMeshCloud::IndexTable::Scalar) +
                                            2 * sizeof(MorvaneMesh::Triangle);
    constexpr double kGigabyte = 1 << 30;
    const std::uint64_t cells = std::uint64_t(size.width()) * size.height();
    const std::uint64_t needed = cells * kBytesPerCell;
    const std::uint64_t available = availableMemoryBytes();
    if (needed > available || cells > std::uint64_t(std::numeric_limits<int>::max())) {
        const QLocale locale;
        throw FileError(kMemoryError,
                        {locale.toString(size.width()), locale.toString(size.height()),
                         locale.toString(needed / kGigabyte, 'f', 1), locale.toString(available / kGigabyte, 'f', 1)},
                        "The raster is too large for the memory");
    }
}

/// Nodes without data get no vertex; every node with data gets one, also where it can form no triangle.
void makeGreyVertices(MorvaneMeshCloud& dsm) {
    const Eigen::MatrixXd& grid = dsm.grid();
    const double highest = grid.maxCoeff();
    const double lowest = grid.array().isFinite().select(grid, highest).minCoeff();
    MorvaneMeshCloud::IndexTable indices(grid.rows(), grid.cols());
    MorvaneCloud::Points& vertices = dsm.storedPoints();
    vertices.clear();
    for (Eigen::Index y = 0; y < grid.rows(); ++y)
        for (Eigen::Index x = 0; x < grid.cols(); ++x) {
            if (grid(y, x) == MorvaneMeshCloud::kNoData)
                continue;
            indices(y, x) = int(vertices.size());
            PointXYZRGBL& vertex = vertices.emplace_back();
            vertex.setPosition(Eigen::Vector3d(x * dsm.cellSize(), y * dsm.cellSize(), grid(y, x)).cast<float>());
            const int grey =
                grid(y, x) > lowest ? std::min(int((grid(y, x) - lowest) / (highest - lowest) * 256), 255) : 0;
            vertex.setRgb(grey, grey, grey);
        }
    connectGrid(grid, dsm.triangles(), indices);
    dsm.resetHistory();
}

struct LoadedElevations {
    MorvaneMeshCloud::Ptr dsm;
    QStringList notes;
};

LoadedElevations readElevations(const LoadSaveContext& context) {
    const TIFFHandler file(QFileInfo(context.path).isFile() ? context.path : QString(), true, "rm");
    if (!file.isOpen())
        throw FileError(FileReason::kFile);
    geotiff::RowReader rows(file);
    const auto [columnCount, rowCount] = std::pair(rows.size().width(), rows.size().height());
    const std::optional<geotiff::Sidecar> sidecar = geotiff::readSidecar(context.path);
    const io::FileUnits units = geotiff::readUnits(file, sidecar).over(io::FileUnits(context));
    const std::optional<QString> systemNote = geotiff::otherSystemNote(file, sidecar, *context.csHandler);

    const geotiff::Reference place = placeOf(file, sidecar, context.path);
    const auto reference = place.isSouthUp() ? place.upsideDown(rowCount) : place;
    const Eigen::Vector3d corner = units.fromFile(reference.corner);
    const double cell = squareCellOf(units.fromFile(reference.scale), rows.size());
    checkRoomFor(rows.size());
    const BandValues band = bandValuesOf(file, sidecar);

    const auto mask = geotiff::InternalMask::find(context.path, rows.size());
    const std::vector<double> samples = readElevationRows(file.file(), rows, band, mask.get(), *context.progress);
    const auto dsm = std::make_shared<MorvaneMeshCloud>(rowCount, columnCount);
    dsm->setCellSize(cell);
    dsm->setOrigin(corner + cell * Eigen::Vector3d(0.5, 0.5 - rowCount, 0));
    const double heightUnit = units.factors().z();
    const double zScale = reference.scale.z() == 0 ? 1 : reference.scale.z();
    const auto [scale, offset] = band.sampleScale;
    std::uint64_t leftOut = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double height = ((samples[i] * scale + offset) * heightUnit - corner.z()) * zScale;
        const std::size_t fileRow = i / columnCount;
        if (std::isfinite(float(height)))
            dsm->grid()(place.isSouthUp() ? fileRow : rowCount - 1 - fileRow, i % columnCount) = height;
        else
            leftOut += !std::isnan(samples[i]);
    }
    makeGreyVertices(*dsm);

    LoadedElevations loaded{.dsm = dsm};
    if (systemNote)
        loaded.notes << *systemNote;
    if (leftOut > 0)
        loaded.notes << loadSaveMessage(kCellsLeftOut).arg(QLocale().toString(qulonglong(leftOut)));
    if (const auto warning = io::precisionWarning(*dsm, Eigen::Vector3d::Zero(), kPrecisionWarning))
        loaded.notes << *warning;
    return loaded;
}

} // namespace

LoadSaveStatus TIFLoadSaveFormat<MorvaneMesh>::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    const auto* dsm = dynamic_cast<const MorvaneMeshCloud*>(&mesh);
    if (!dsm || dsm->grid().size() == 0)
        return io::failure(io::kSaveMesh, "TIFF", FileReason::kWrite);
    return io::attempt(io::kSaveMesh, "TIFF", [&] { writeElevations(context, *dsm); });
}

LoadSaveStatus TIFLoadSaveFormat<MorvaneMesh>::load(const LoadSaveContext& context, MorvaneMesh::Ptr& mesh) const {
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadMesh, "TIFF", [&] {
        LoadedElevations loaded = readElevations(context);
        mesh = loaded.dsm;
        notes = loaded.notes;
    });
    status.messages << notes;
    return status;
}
