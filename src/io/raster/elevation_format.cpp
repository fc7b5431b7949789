#include "io/raster/elevation_format.h"

#include "io/formats/format_kit.h"
#include "io/formats/number_text.h"
#include "io/raster/geotiff.h"
#include "project/mesh/mesh_cloud.h"

#include <QFileInfo>
#include <tiffio.h>

namespace {

constexpr const char* kBandsError = QT_TRANSLATE_NOOP("LoadSaveMessages", "elevation_bands_error");
constexpr const char* kNoDataText = "-2.0e38";
constexpr float kNoDataSample = -2.0e38f;
constexpr int kStripBytes = 8192;
/// How far, in cells, unequal pixel sides may move the last row.
constexpr double kLargestDrift = 0.01;

void writeElevations(const LoadSaveContext& context, const MorvaneMeshCloud& dsm) {
    const io::FileUnits units(context);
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
                  units.lengthFactor());
}

/// Turns a row into doubles, with NaN for no data.
using SampleReader = void (*)(const io::Bytes& row, double noData, std::vector<double>& samples);

template <class Sample>
void readElevationRow(const io::Bytes& row, double noData, std::vector<double>& samples) {
    if constexpr (std::is_same_v<Sample, float>)
        noData = float(noData);
    for (std::size_t at = 0; at < row.size(); at += sizeof(Sample)) {
        const double sample = io::loadLittle<Sample>(&row[at]);
        const bool missing = std::abs(sample - noData) * 1e12 <= std::min(std::abs(sample), std::abs(noData));
        samples.push_back(missing ? std::numeric_limits<double>::quiet_NaN() : sample);
    }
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
                  {SAMPLEFORMAT_IEEEFP, 32, readElevationRow<float>},
                  {SAMPLEFORMAT_IEEEFP, 64, readElevationRow<double>}};
    std::uint16_t format = 0;
    TIFFGetFieldDefaulted(file, TIFFTAG_SAMPLEFORMAT, &format);
    for (const auto& kind : kKinds)
        if (kind.format == format && kind.bits == rows.bitsPerSample() && rows.samplesPerPixel() == 1)
            return kind.read;
    throw FileError(kBandsError, "The raster does not hold heights");
}

/// NaN, which no sample equals, when the file names no value: then every sample is a height.
double noDataOf(tiff* file) {
    const char* text = nullptr;
    if (!TIFFGetField(file, TIFFTAG_GDAL_NODATA, &text) || !text)
        return std::numeric_limits<double>::quiet_NaN();
    return io::Words(text).nextNumber<double>();
}

/// Row by row from the north. The memory grows with what the file really holds, not with the size that it claims.
std::vector<double> readElevationRows(tiff* file, geotiff::RowReader& rows, Approximator::Proxy& progress) {
    const SampleReader readRow = sampleReaderFor(file, rows);
    const double noData = noDataOf(file);
    const auto stepper = progress.toStepper(rows.size().height());
    io::Bytes row(rows.rowBytes());
    std::vector<double> samples;
    for (int y = 0; y < rows.size().height(); ++y) {
        stepper->checkHalt();
        rows.readRow(row.data());
        readRow(row, noData, samples);
        stepper->advance();
    }
    return samples;
}

void makeGreyVertices(MorvaneMeshCloud& dsm) {
    const Eigen::MatrixXd& grid = dsm.grid();
    const double highest = grid.maxCoeff();
    const double lowest = grid.array().isFinite().select(grid, highest).minCoeff();
    for (Eigen::Index y = 0; y < grid.rows(); ++y)
        for (Eigen::Index x = 0; x < grid.cols(); ++x) {
            PointXYZRGBL& vertex = dsm.point(y * grid.cols() + x);
            vertex.setPosition({x * dsm.cellSize(), y * dsm.cellSize(), float(grid(y, x))});
            const int grey =
                grid(y, x) > lowest ? std::min(int((grid(y, x) - lowest) / (highest - lowest) * 256), 255) : 0;
            vertex.setRgb(grey, grey, grey);
        }
    dsm.connect(makeIndexTable(grid));
    dsm.resetHistory();
}

MorvaneMeshCloud::Ptr readElevations(LoadSaveContext context) {
    const TIFFHandler file(QFileInfo(context.path).isFile() ? context.path : QString(), true, "rm");
    if (!file.isOpen())
        throw FileError(FileReason::kFile);
    geotiff::RowReader rows(file);
    const auto [columnCount, rowCount] = std::pair(rows.size().width(), rows.size().height());
    if (const auto factor = geotiff::readUnitFactor(file))
        context.csHandler = CsHandler::fromUnit({}, *factor).makeShared();
    const io::FileUnits units(context);

    const auto reference = geotiff::readReference(file);
    if (!reference)
        throw FileError(geotiff::kNotGeoreferenced, "The raster is not georeferenced");
    const Eigen::Vector3d corner = units.fromFile(reference->corner);
    const Eigen::Vector3d cell = units.fromFile(reference->scale);
    if (!(float(cell.x()) > 0 && std::abs(cell.y() - cell.x()) * rowCount < kLargestDrift * cell.x()))
        throw FileError(geotiff::kNotNorthUp, "The raster's pixels are not square");
    const geotiff::SampleScale sampleScale = geotiff::readSampleScale(file);

    const std::vector<double> samples = readElevationRows(file.file(), rows, *context.progress);
    const auto dsm = std::make_shared<MorvaneMeshCloud>(rowCount, columnCount);
    dsm->setCellSize(float(cell.x()));
    dsm->setOrigin(corner + cell.x() * Eigen::Vector3d(0.5, 0.5 - rowCount, 0));
    const double heightUnit = units.fromFile(Eigen::Vector3d::UnitZ()).z();
    const double zScale = reference->scale.z() == 0 ? 1 : reference->scale.z();
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (const double height =
                ((samples[i] * sampleScale.scale + sampleScale.offset) * heightUnit - corner.z()) * zScale;
            std::isfinite(float(height)))
            dsm->grid()(rowCount - 1 - i / columnCount, i % columnCount) = height;
    makeGreyVertices(*dsm);
    return dsm;
}

} // namespace

LoadSaveStatus TIFLoadSaveFormat<MorvaneMesh>::save(const LoadSaveContext& context, const MorvaneMesh& mesh) const {
    const auto* dsm = dynamic_cast<const MorvaneMeshCloud*>(&mesh);
    if (!dsm || dsm->grid().size() == 0)
        return io::failure(io::kSaveMesh, "TIFF", FileReason::kWrite);
    return io::attempt(io::kSaveMesh, "TIFF", [&] { writeElevations(context, *dsm); });
}

LoadSaveStatus TIFLoadSaveFormat<MorvaneMesh>::load(const LoadSaveContext& context, MorvaneMesh::Ptr& mesh) const {
    return io::attempt(io::kLoadMesh, "TIFF", [&] { mesh = readElevations(context); });
}
