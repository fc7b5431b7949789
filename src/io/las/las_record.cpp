/*
 * Converts between the bytes of a LAS point record and a `Point`, for whichever format the
 * `RecordFormat` describes. `unpack` and `pack` are counterparts that share the offsets below, and
 * `extended` picks between the two layouts of returns and class. `unkeptFieldsOf` looks at the
 * same record for what `unpack` drops. Nothing is checked or stored here, so the record must be at
 * least as long as its format demands.
 */
#include "io/las/las_record.h"

#include "io/binary/little_endian.h"

#include <algorithm>

namespace las {
namespace {

// Offsets 15, 16 and 18 occur twice because `extended` decides what lies there: at 15 the class
// with its flags or only flags, at 16 the scan angle or the class, at 18 the source ID or the scan
// angle.
constexpr int kIntensityOffset = 12;
constexpr int kReturnsOffset = 14;
constexpr int kClassOffset = 15;
constexpr int kExtendedClassOffset = 16;
constexpr int kFlagsOffset = 15;
constexpr int kScanAngleOffset = 16;
constexpr int kUserDataOffset = 17;
constexpr int kSourceOffset = 18;
constexpr int kExtendedScanAngleOffset = 18;
constexpr int kExtendedSourceOffset = 20;

/// Each is 0 or 1.
std::uint16_t isSet(std::uint8_t byte) {
    return byte != 0;
}
std::uint16_t isSet(const std::uint8_t* twoBytes) {
    return (twoBytes[0] | twoBytes[1]) != 0;
}

} // namespace

Point RecordFormat::unpack(const std::uint8_t* record) const {
    Point point;
    point.position = io::loadLittle<decltype(point.position)>(record);
    point.intensity = io::loadLittle<std::uint16_t>(record + kIntensityOffset);
    const std::uint8_t returns = record[kReturnsOffset];
    point.returnNumber = extended ? returns & 15 : returns & 7;
    // Shifts bind tighter than `&`. The byte 0x1A is return 2 of 3 in the older layout, but return
    // 10 of 1 in the extended one.
    point.returnCount = extended ? returns >> 4 : returns >> 3 & 7;
    point.classification = extended ? record[kExtendedClassOffset] : record[kClassOffset] & 31;
    if (gpsTimeOffset)
        point.gpsTime = io::loadLittle<double>(record + gpsTimeOffset);
    if (colorOffset)
        point.color = io::loadLittle<decltype(point.color)>(record + colorOffset);
    return point;
}

std::uint16_t RecordFormat::unkeptFieldsOf(const std::uint8_t* record) const {
    if (extended) {
        const std::uint8_t flags = record[kFlagsOffset];
        // Each shift lands on the bit of its `UnkeptField`. The scanner channel has two bits,
        // which `isSet` folds into one.
        return (flags & 15) | isSet(flags & 0x30) << 4 | (flags >> 6) << 5 |
               isSet(record + kExtendedScanAngleOffset) << 7 | isSet(record[kUserDataOffset]) << 8 |
               isSet(record + kExtendedSourceOffset) << 9;
    }
    // The class's byte keeps the synthetic, key-point and withheld flags above the class, and the returns' byte the
    // scan direction and the edge of the flight line above the returns.
    return record[kClassOffset] >> 5 | (record[kReturnsOffset] >> 6) << 5 | isSet(record[kScanAngleOffset]) << 7 |
           isSet(record[kUserDataOffset]) << 8 | isSet(record + kSourceOffset) << 9;
}

void RecordFormat::pack(const Point& point, std::uint8_t* record) const {
    io::storeLittle<decltype(point.position)>(record, point.position);
    io::storeLittle<std::uint16_t>(record + kIntensityOffset, point.intensity);
    if (extended) {
        record[kReturnsOffset] = std::min<int>(point.returnNumber, 15) | std::min<int>(point.returnCount, 15) << 4;
        record[kExtendedClassOffset] = point.classification;
    } else {
        // A number above the cap would spill into the neighbouring bits: return 9 of 12 is stored
        // as 7 of 7.
        record[kReturnsOffset] = std::min<int>(point.returnNumber, 7) | std::min<int>(point.returnCount, 7) << 3;
        record[kClassOffset] = point.classification < 32 ? point.classification : 0;
    }
    if (gpsTimeOffset)
        io::storeLittle<double>(record + gpsTimeOffset, point.gpsTime);
    if (colorOffset)
        io::storeLittle<decltype(point.color)>(record + colorOffset, point.color);
}

} // namespace las
