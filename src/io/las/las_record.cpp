#include "io/las/las_record.h"

#include "io/binary/little_endian.h"

#include <algorithm>

namespace las {
namespace {

constexpr int kIntensityOffset = 12;
constexpr int kReturnsOffset = 14;
constexpr int kClassOffset = 15;
constexpr int kExtendedClassOffset = 16;

} // namespace

Point RecordFormat::unpack(const std::uint8_t* record) const {
    Point point;
    point.position = io::loadLittle<decltype(point.position)>(record);
    point.intensity = io::loadLittle<std::uint16_t>(record + kIntensityOffset);
    const std::uint8_t returns = record[kReturnsOffset];
    point.returnNumber = extended ? returns & 15 : returns & 7;
    point.returnCount = extended ? returns >> 4 : returns >> 3 & 7;
    point.classification = extended ? record[kExtendedClassOffset] : record[kClassOffset] & 31;
    if (gpsTimeOffset)
        point.gpsTime = io::loadLittle<double>(record + gpsTimeOffset);
    if (colorOffset)
        point.color = io::loadLittle<decltype(point.color)>(record + colorOffset);
    return point;
}

void RecordFormat::pack(const Point& point, std::uint8_t* record) const {
    io::storeLittle<decltype(point.position)>(record, point.position);
    io::storeLittle<std::uint16_t>(record + kIntensityOffset, point.intensity);
    if (extended) {
        record[kReturnsOffset] = std::min<int>(point.returnNumber, 15) | std::min<int>(point.returnCount, 15) << 4;
        record[kExtendedClassOffset] = point.classification;
    } else {
        record[kReturnsOffset] = std::min<int>(point.returnNumber, 7) | std::min<int>(point.returnCount, 7) << 3;
        record[kClassOffset] = point.classification < 32 ? point.classification : 0;
    }
    if (gpsTimeOffset)
        io::storeLittle<double>(record + gpsTimeOffset, point.gpsTime);
    if (colorOffset)
        io::storeLittle<decltype(point.color)>(record + colorOffset, point.color);
}

} // namespace las
