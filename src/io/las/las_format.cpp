#include "io/las/las_format.h"

#include "core/pipeline.h"
#include "core/platform/huge_pages.h"
#include "io/formats/cloud_filling.h"
#include "io/formats/cloud_save_notes.h"
#include "io/formats/format_kit.h"
#include "io/formats/geo_keys.h"
#include "io/las/las_file.h"
#include "project/cloud/point_cloud.h"

#include <QCoreApplication>
#include <QLocale>
#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cerrno>

namespace {

/// The scale of an axis along which all points lie alike.
constexpr double kFlatScale = 0.001;
constexpr const char* kPrecisionWarning = QT_TRANSLATE_NOOP("LoadSaveMessages", "cloud_precision_warning");
constexpr const char* kPointsMissing = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_points_missing_error");
constexpr const char* kPointsNotCounted = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_points_not_counted_note");
constexpr const char* kClosedFormat = QT_TRANSLATE_NOOP("LoadSaveMessages", "zlas_closed_error");
constexpr const char* kExtendedFormatNote = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_extended_format_note");
constexpr const char* kPointsCutNote = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_points_cut_note");
constexpr const char* kInfraredNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_infrared_not_kept_note");
constexpr const char* kExtraBytesNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_extra_bytes_not_kept_note");
constexpr const char* kFieldsNotKept = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_fields_not_kept_note");
constexpr const char* kFieldsNotRead = QT_TRANSLATE_NOOP("LoadSaveMessages", "las_fields_not_read_note");
constexpr const char* kFieldsNotKeptNorRead =
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_fields_not_kept_nor_read_note");
/// In the order of the bits of `las::UnkeptField`.
constexpr const char* kUnkeptFieldNames[las::kUnkeptFieldCount] = {
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_synthetic_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_key_point_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_withheld_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_overlap_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_scanner_channels"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_scan_direction_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_edge_of_flight_line_flags"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_scan_angles"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_user_data"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_point_source_ids"),
    QT_TRANSLATE_NOOP("LoadSaveMessages", "las_wave_packets")};
/// What the point formats 0 to 5 hold at most.
constexpr int kLegacyLargestClass = 31;
constexpr int kLegacyMostReturns = 7;
/// A return byte of a point that is the first return of one.
constexpr std::uint8_t kOnlyReturn = 1;

bool isZlas(const QString& path) {
    return path.endsWith("zlas", Qt::CaseInsensitive);
}

struct Block {
    MorvaneCloud::Points points;
    std::vector<std::uint16_t> intensity;
    std::vector<double> gpsTimes;
    std::vector<std::uint8_t> returns;
    /// Some channel exceeds 8 bits, and all colours were taken as 16-bit ones.
    bool wideColors;
    las::UnkeptFields unkept;
};

Block convert(const std::vector<las::Point>& records, const las::UnkeptFields& unkept, const las::Header& header,
              const io::FileUnits& units, const Eigen::Vector3d& origin) {
    const auto isWide = [](const las::Point& record) {
        return (record.color[0] | record.color[1] | record.color[2]) > 255;
    };
    Block block{.wideColors = std::ranges::any_of(records, isWide), .unkept = unkept};
    const int shift = block.wideColors ? 8 : 0;
    block.points.reserve(records.size());
    for (const las::Point& record : records) {
        PointXYZRGBL& point = block.points.emplace_back();
        point.setPosition((units.fromFile(header.coordinatesOf(record)) - origin).cast<float>());
        point.setRgb(record.color[0] >> shift, record.color[1] >> shift, record.color[2] >> shift);
        point.setClassCode(record.classification);
        block.intensity.push_back(record.intensity);
        if (header.format().gpsTimeOffset)
            block.gpsTimes.push_back(record.gpsTime);
        if (record.returnNumber != 0)
            block.returns.push_back((record.returnNumber - 1) << 4 | record.returnCount);
    }
    return block;
}

/// Joins the blocks, and makes one decision about the depth of the colours for the whole file.
class BlockJoiner {
public:
    explicit BlockJoiner(MorvanePointCloud& cloud) : m_cloud(cloud) {}

    const las::UnkeptFields& unkept() const { return m_unkept; }

    void append(Block block) {
        // As 16-bit colours, those taken for 8-bit ones are darker than the first step.
        if (block.wideColors != m_wideColors)
            for (PointXYZRGBL& point : block.wideColors ? m_cloud.storedPoints() : block.points)
                point.setRgb(0, 0, 0);
        m_wideColors |= block.wideColors;
        m_unkept |= block.unkept;
        extend(m_cloud.storedPoints(), block.points);
        extend(m_cloud.intensity(), block.intensity);
        extend(m_cloud.gpsTimes(), block.gpsTimes);
        extend(m_cloud.returns(), block.returns);
    }

private:
    template <class T>
    void extend(std::vector<T>& all, const std::vector<T>& more) {
        if (all.empty() && !more.empty()) {
            all.reserve(m_cloud.storedPoints().capacity());
            preferHugePages(all.data(), all.capacity());
        }
        all.insert(all.end(), more.begin(), more.end());
    }

    MorvanePointCloud& m_cloud;
    bool m_wideColors = false;
    las::UnkeptFields m_unkept;
};

/// An attribute that is incomplete, or that holds for every point what a cloud without it gives, tells nothing.
template <class T>
void dropUnlessTelling(std::vector<T>& values, std::size_t points, T absent) {
    if (values.size() != points || std::ranges::all_of(values, [&](const T& value) { return value == absent; }))
        values = std::vector<T>();
}

/// The file's WKT where PROJ reads a unit from it, else its GeoKeys.
io::DeclaredUnits declaredUnitsOf(const las::Projection& projection) {
    if (!projection.wkt.isEmpty())
        if (const io::DeclaredUnits units = io::unitsOfCrs(projection.wkt);
            units.horizontal || units.vertical || units.angular)
            return units;
    return io::GeoKeys(projection.geoKeys, projection.geoDoubles).units();
}

/// A file may name a geographic system for coordinates that no longitude and latitude can have, such as a latitude
/// of 100°: its points are then read as though it named none.
io::DeclaredUnits declaredUnitsOf(const las::Reader& reader) {
    constexpr double kGreatestLongitude = 360;
    constexpr double kGreatestLatitude = 90;
    io::DeclaredUnits units = declaredUnitsOf(reader.projection());
    if (units.angular) {
        const Eigen::Array4d degrees = reader.planBounds() * *units.angular;
        const Eigen::Array4d greatest(kGreatestLongitude, kGreatestLatitude, kGreatestLongitude, kGreatestLatitude);
        if (reader.header().pointCount > 0 && (degrees.abs() > greatest).any())
            units.angular.reset();
    }
    return units;
}

QString count(std::uint64_t number) {
    return QLocale().toString(qulonglong(number));
}

QString namesOf(std::uint16_t fields) {
    QStringList names;
    for (int bit = 0; bit < las::kUnkeptFieldCount; ++bit)
        if (fields & 1 << bit)
            names << loadSaveMessage(kUnkeptFieldNames[bit]);
    return QLocale().createSeparatedList(names);
}

/// One note for the fields that some point holds with another value than 0, and those of compressed layers that are
/// not read but hold something; none where there is neither.
QStringList unkeptFieldNotes(const las::UnkeptFields& unkept) {
    if (unkept.held && unkept.unread)
        return {loadSaveMessage(kFieldsNotKeptNorRead, {namesOf(unkept.held), namesOf(unkept.unread)})};
    if (unkept.held)
        return {loadSaveMessage(kFieldsNotKept, {namesOf(unkept.held)})};
    if (unkept.unread)
        return {loadSaveMessage(kFieldsNotRead, {namesOf(unkept.unread)})};
    return {};
}

/// Said where the header counts fewer points than the file holds, as those after its count are not read, and where the
/// points carry what a cloud does not keep: flags, scan angles and other fields, near-infrared values, extra bytes.
QStringList notesOf(const las::Reader& reader, const las::UnkeptFields& unkept) {
    QStringList notes;
    if (reader.heldPointCount() > reader.header().pointCount)
        notes << loadSaveMessage(kPointsNotCounted,
                                 {count(reader.header().pointCount), count(reader.heldPointCount())});
    notes << unkeptFieldNotes(unkept);
    if (reader.header().pointCount > 0 && reader.header().hasInfrared())
        notes << loadSaveMessage(kInfraredNotKept);
    if (reader.header().pointCount > 0 && reader.extraBytes() > 0)
        notes << loadSaveMessage(kExtraBytesNotKept, {QString::number(reader.extraBytes())});
    return notes;
}

/// What the load has to say: that the header counts fewer points than the file holds, what the points carry that the
/// cloud does not keep, that positions are coarser.
QStringList readCloud(const LoadSaveContext& context, MorvanePointCloud& cloud) {
    const las::Reader reader(context.path);
    const las::Header& header = reader.header();
    const io::FileUnits units = declaredUnitsOf(reader).over(io::FileUnits(context));
    const auto stepper = context.progress->toStepper(header.pointCount);
    if (reader.blockCount() > 0)
        cloud.setOrigin(units.fromFile(header.coordinatesOf(reader.readBlock(0).front())));

    io::reservePoints(cloud, reader.plausiblePointCount());
    BlockJoiner joiner(cloud);
    const auto readBlock = [&](std::size_t index) {
        stepper->checkHalt();
        las::UnkeptFields unkept;
        const std::vector<las::Point> records = reader.readBlock(index, unkept);
        return convert(records, unkept, header, units, cloud.origin());
    };
    processInOrder(reader.blockCount(), readBlock, [&](Block block) {
        stepper->advance(block.points.size());
        joiner.append(std::move(block));
    });

    dropUnlessTelling(cloud.intensity(), cloud.pointCount(), std::uint16_t(0));
    dropUnlessTelling(cloud.gpsTimes(), cloud.pointCount(), 0.0);
    dropUnlessTelling(cloud.returns(), cloud.pointCount(), kOnlyReturn);
    cloud.setGpsTimesRelative(!header.standardGpsTime);
    cloud.resetHistory();
    cloud.rebuildPointClasses();
    QStringList notes = notesOf(reader, joiner.unkept());
    if (const auto warning =
            io::precisionWarning(cloud, header.scale.cwiseAbs().cwiseProduct(units.factors()), kPrecisionWarning))
        notes << *warning;
    return notes;
}

/// The points whose class or returns the point formats 0 to 5 cannot hold.
std::uint64_t pointsBeyondLegacyFormats(const MorvanePointCloud& cloud) {
    const auto countIn = [&](const tbb::blocked_range<std::size_t>& range, std::uint64_t count) {
        for (std::size_t i = range.begin(); i < range.end(); ++i) {
            const std::uint8_t returns = cloud.hasReturns() ? cloud.returns()[i] : kOnlyReturn;
            count += cloud.point(i).classCode() > kLegacyLargestClass || (returns >> 4) + 1 > kLegacyMostReturns ||
                     (returns & 15) > kLegacyMostReturns;
        }
        return count;
    };
    return tbb::parallel_reduce(tbb::blocked_range<std::size_t>(0, cloud.size()), std::uint64_t(0), countIn,
                                std::plus<>());
}

bool isBlack(const MorvanePointCloud& cloud) {
    for (std::size_t i = 0; i < cloud.size(); ++i)
        if (cloud.point(i).red() || cloud.point(i).green() || cloud.point(i).blue())
            return false;
    return true;
}

/// The version and point format that hold what the cloud holds, where the point format is automatic: 2, or 3 with GPS
/// times; LAS 1.4 in point format 7, or 6 where every point is black, for classes above 31, more than 7 returns or more
/// points than the older versions count. Compressed files hold only the formats 0 to 3.
std::pair<int, int> versionAndFormatOf(const MorvanePointCloud& cloud, int versionMinor, int pointFormat,
                                       bool compressed, std::uint64_t beyondLegacy) {
    if (pointFormat != LASLoadSaveFormat::kAutomaticPointFormat)
        return {versionMinor, pointFormat};
    const bool counted = cloud.size() <= std::numeric_limits<std::uint32_t>::max();
    if (!compressed && (beyondLegacy > 0 || !counted))
        return {4, isBlack(cloud) ? 6 : 7};
    return {versionMinor, cloud.hasPoints() && cloud.hasGpsTimes() ? 3 : 2};
}

las::Header headerOf(const MorvanePointCloud& cloud, const io::FileUnits& units, int versionMinor, int pointFormat) {
    const Eigen::AlignedBox3d box = cloud.boundingBox();
    const Eigen::Array3d scale = units.toFile(box.sizes()) / std::numeric_limits<std::int32_t>::max();
    const bool timed = cloud.hasPoints() && cloud.hasGpsTimes();
    return {.versionMinor = versionMinor,
            .pointFormat = pointFormat,
            .pointCount = cloud.size(),
            .scale = (scale > 0).select(scale, kFlatScale),
            .offset = units.toFile(cloud.origin() + box.center()),
            .standardGpsTime = timed && las::kRecordFormats[pointFormat].gpsTimeOffset && !cloud.gpsTimesRelative()};
}

las::Point recordOf(const MorvanePointCloud& cloud, std::size_t index, const las::Header& header,
                    const io::FileUnits& units) {
    const PointXYZRGBL& point = cloud.point(index);
    const Eigen::Vector3d steps =
        (units.toFile(cloud.worldPosition(index)) - header.offset).cwiseQuotient(header.scale);
    if (!steps.allFinite())
        throw FileError(FileReason::kWrite);
    const auto rounded = [](double value) { return std::int32_t(value + (value < 0 ? -0.5 : 0.5)); };
    const std::uint8_t returns = cloud.hasReturns() ? cloud.returns()[index] : kOnlyReturn;
    // The LAS standard scales colours to 16 bits: 255 becomes 65535, and the reader's shift gives 255 back.
    const auto wide = [](int channel) { return std::uint16_t(channel * 257); };
    return {.position = {rounded(steps.x()), rounded(steps.y()), rounded(steps.z())},
            .color = {wide(point.red()), wide(point.green()), wide(point.blue())},
            .intensity = cloud.hasIntensity() ? cloud.intensity()[index] : std::uint16_t(0),
            .returnNumber = std::uint8_t((returns >> 4) + 1),
            .returnCount = std::uint8_t(returns & 15),
            .classification = point.classCode(),
            .gpsTime = cloud.hasGpsTimes() ? cloud.gpsTimes()[index] : 0};
}

/// What the save has to say of classes and returns: that it chose LAS 1.4, or that points lost some.
QStringList classAndReturnNotes(const las::Header& header, const LASLoadSaveFormat& format,
                                std::uint64_t beyondLegacy) {
    if (header.format().extended && header.versionMinor != format.versionMinor)
        return {loadSaveMessage(kExtendedFormatNote,
                                {QString("1.%1").arg(format.versionMinor), QString::number(header.pointFormat)})};
    if (!header.format().extended && beyondLegacy > 0)
        return {loadSaveMessage(kPointsCutNote, {QString::number(header.pointFormat), count(beyondLegacy)})};
    return {};
}

/// A point format without colours or GPS times is one that the options chose.
io::CloudFileContents contentsOf(const las::Header& header) {
    using enum io::CloudPart;
    const las::RecordFormat& record = header.format();
    return {.colors = record.colorOffset ? Kept : NotChosen,
            .classes = Kept,
            .intensities = Kept,
            .returns = Kept,
            .gpsTimes = record.gpsTimeOffset ? Kept : NotChosen};
}

/// What the save has to say: that it chose LAS 1.4, that points lost their classes or returns, and which attributes
/// the point format left out.
QStringList writeCloud(const LoadSaveContext& context, const MorvanePointCloud& cloud, const LASLoadSaveFormat& format,
                       bool compressed) {
    const io::FileUnits units(context);
    const std::uint64_t beyondLegacy = pointsBeyondLegacyFormats(cloud);
    const auto [versionMinor, pointFormat] =
        versionAndFormatOf(cloud, format.versionMinor, format.pointFormat, compressed, beyondLegacy);
    if (!las::isWritable(versionMinor, pointFormat, compressed))
        throw FileError(FileReason::kVersion, "LAS version or point format not writable");
    const las::Header header = headerOf(cloud, units, versionMinor, pointFormat);
    const auto stepper = context.progress->toStepper(cloud.size());
    const auto source = [&](std::uint64_t index, std::span<las::Point> records) {
        stepper->checkHalt();
        for (las::Point& record : records)
            record = recordOf(cloud, index++, header, units);
        stepper->advance(records.size());
    };
    io::OutputFile file(context.path);
    errno = 0;
    if (!las::write(file.stream(), header, {compressed, QCoreApplication::applicationName(), io::softwareName()},
                    source))
        throw FileError(FileReason::kWrite).atFile(context.path, errno);
    file.commit();
    return classAndReturnNotes(header, format, beyondLegacy) +
           io::cloudLeftOutNotes(cloud, compressed ? "LAZ" : "LAS", contentsOf(header));
}

} // namespace

LoadSaveStatus LASLoadSaveFormat::save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const {
    if (isZlas(context.path))
        return io::failure(io::kSavePointCloud, "ZLAS", kClosedFormat);
    const bool compressed = context.path.endsWith(".laz", Qt::CaseInsensitive);
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kSavePointCloud, compressed ? "LAZ" : "LAS",
                                        [&] { notes = writeCloud(context, cloud, *this, compressed); });
    if (!status.failed())
        status.messages << notes;
    return status;
}

LoadSaveStatus LASLoadSaveFormat::load(const LoadSaveContext& context, MorvanePointCloud::Ptr& cloud) const {
    if (isZlas(context.path))
        return io::failure(io::kLoadPointCloud, "ZLAS", kClosedFormat);
    QStringList notes;
    LoadSaveStatus status = io::attempt(io::kLoadPointCloud, "LAS/LAZ", [&] {
        try {
            notes = readCloud(context, *cloud);
        } catch (const las::MissingPoints& error) {
            throw FileError(kPointsMissing, {count(error.held), count(error.counted)}, error.detail());
        }
    });
    if (!status.failed())
        status.messages << notes;
    return status;
}
