#include "io/importers/generic_point_cloud_importer.h"

#include "core/platform/huge_pages.h"
#include "project/cloud/point_cloud.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

Eigen::Vector3f readNormal(const DsvRecord& record, const ColumnTriple& columns) {
    const auto normal = record.numbers(columns);
    if (!normal || normal->norm() <= std::numeric_limits<float>::epsilon())
        return Eigen::Vector3f::Zero();
    return normal->normalized().cast<float>();
}

/// The index in the upper four bits, the count in the lower.
std::optional<std::uint8_t> readReturns(const DsvRecord& record, const std::array<int, 2>& indexAndCount) {
    const auto index = record.integer(indexAndCount[0], UINT8_MAX);
    const auto count = record.integer(indexAndCount[1], UINT8_MAX);
    if (!index || !count)
        return {};
    return static_cast<std::uint8_t>(*index << 4 | (*count & 0xf));
}

/// The lines of a PTS file that count the points of the scan below them.
class CountLines {
public:
    /// A count, which is then no point, is one whole number where the file starts or the last count's points end.
    bool take(const DsvRecord& record) {
        const auto count = record.size() == 1 && m_sinceCount == m_lastCount
                               ? record.integer(0, std::numeric_limits<std::int64_t>::max())
                               : std::nullopt;
        if (!count) {
            ++m_sinceCount;
            return false;
        }
        m_counted = m_counted.value_or(0) + *count;
        m_lastCount = *count;
        m_sinceCount = 0;
        return true;
    }

    /// The sum of the counts; nothing where the file has none.
    const std::optional<std::int64_t>& counted() const { return m_counted; }

private:
    std::int64_t m_sinceCount = 0;
    std::int64_t m_lastCount = 0;
    std::optional<std::int64_t> m_counted;
};

/// The 12-bit range of the scanners that write signed intensities, and the signed 16-bit one.
constexpr std::int64_t kLowestTwelveBit = -2048;
constexpr std::int64_t kHighestTwelveBit = 2047;
constexpr std::int64_t kLowestSigned = INT16_MIN;

} // namespace

GenericPointCloudImporter::GenericPointCloudImporter(MorvanePointCloud::Ptr* cloud, QObject* parent)
    : GenericImporter(parent), m_cloud(cloud) {}

void GenericPointCloudImporter::setDefaults() {
    splitAtWhiteSpace();
    setColumnTypes({EASTING, NORTHING, ELEVATION, RED, GREEN, BLUE});
}

void GenericPointCloudImporter::setKooDefaults() {
    splitAtWhiteSpace();
    setColumnTypes({NONE, EASTING, NORTHING, ELEVATION});
}

void GenericPointCloudImporter::setPtsDefaults() {
    constexpr int kWithIntensity = 4;
    constexpr int kWithColor = 7;
    splitAtWhiteSpace();
    clearColumnTypes();
    if (numberOfColumns() == 1)
        splitAtCommasWhereTheyPartMore();
    const int columns = numberOfColumns();
    if (columns == kWithIntensity)
        setColumnTypes({EASTING, NORTHING, ELEVATION, INTENSITY});
    else if (columns == kWithColor)
        setColumnTypes({EASTING, NORTHING, ELEVATION, INTENSITY, RED, GREEN, BLUE});
    else
        setColumnTypes({EASTING, NORTHING, ELEVATION, RED, GREEN, BLUE});
}

void GenericPointCloudImporter::splitAtCommasWhereTheyPartMore() {
    setDelimiterString(",");
    setConsecutiveDelimitersAsOne(false);
    if (numberOfColumns() <= 1)
        splitAtWhiteSpace();
}

DsvImporter::Status GenericPointCloudImporter::import(Approximator::Proxy* progress, MorvaneCRS* targetCrs) {
    const auto resolved = beginImport(targetCrs, progress);
    if (!resolved)
        return Error;
    const LocationGetter locationOf = locationGetter(*resolved);
    const ColumnTriple colorColumns = columnsOf(RED, GREEN, BLUE);
    const ColumnTriple normalColumns = columnsOf(NORMAL_X, NORMAL_Y, NORMAL_Z);
    const std::array<int, 2> returnColumns = columnsOf(RETURN_INDEX, RETURN_COUNT);
    const int intensityColumn = columnOf(INTENSITY);
    m_intensityShift.reset();
    m_notes.clear();
    std::int64_t lowestIntensity = 0, highestIntensity = 0;
    CountLines countLines;

    MorvanePointCloud& cloud = **m_cloud;
    cloud.setHasNormals(allAssigned(normalColumns));
    cloud.storedPoints().reserve(estimatedRecordCount());
    preferHugePages(cloud.storedPoints().data(), cloud.storedPoints().capacity());
    const auto addPoint = [&](const DsvRecord& record) {
        if (countLines.take(record))
            return Empty;
        const auto location = locationOf(record);
        if (!location)
            return Error;
        if (!cloud.hasPoints())
            cloud.setOrigin(*location);
        PointXYZRGBL& point = cloud.storedPoints().emplace_back();
        point.setPosition((*location - cloud.origin()).cast<float>());
        point.color = readColor(record, colorColumns).value_or(qRgb(0, 0, 0));
        point.setNormal(readNormal(record, normalColumns));
        // A negative one is kept in two's complement until all are known.
        if (const auto intensity = record.integer(intensityColumn, kLowestSigned, UINT16_MAX)) {
            cloud.intensity().push_back(static_cast<std::uint16_t>(*intensity));
            lowestIntensity = std::min(lowestIntensity, *intensity);
            highestIntensity = std::max(highestIntensity, *intensity);
        }
        if (const auto returns = readReturns(record, returnColumns))
            cloud.returns().push_back(*returns);
        return Success;
    };
    const Status status = forEachRecordWithProgress(addPoint, progress);
    if (lowestIntensity < 0 && cloud.hasIntensity())
        shiftSignedIntensities(lowestIntensity, highestIntensity);
    if (const auto counted = countLines.counted(); counted && *counted != std::int64_t(cloud.pointCount()))
        m_notes << tr("point_count_differs")
                       .arg(QLocale().toString(qlonglong(*counted)), QLocale().toString(qlonglong(cloud.pointCount())));
    return status;
}

void GenericPointCloudImporter::shiftSignedIntensities(std::int64_t lowest, std::int64_t highest) {
    std::vector<std::uint16_t>& intensities = (*m_cloud)->intensity();
    // Signed values and ones beyond the signed range cannot both be right: the attribute goes, as for a bad one.
    if (highest > INT16_MAX) {
        intensities.clear();
        return;
    }
    const int shift = lowest >= kLowestTwelveBit && highest <= kHighestTwelveBit ? -kLowestTwelveBit : -kLowestSigned;
    for (std::uint16_t& intensity : intensities)
        intensity = static_cast<std::uint16_t>(static_cast<std::int16_t>(intensity) + shift);
    m_intensityShift = IntensityShift{lowest, highest, shift};
}

/// Errs on the high side: unused room is never touched, whereas growing an array needs it twice over for a moment.
std::size_t GenericPointCloudImporter::estimatedRecordCount() const {
    constexpr double kMargin = 1.2;
    constexpr double kShortestUsualLine = 20;
    if (lines().isEmpty())
        return 0;
    const double meanLine = static_cast<double>(lines().join('\n').size()) / lines().size();
    return static_cast<std::size_t>(kMargin * QFileInfo(fileName()).size() / std::max(meanLine, kShortestUsualLine));
}
