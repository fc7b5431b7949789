/// Byte offsets and sizes in the public header of a LAS file and in the header of a variable-length record.
#pragma once

#include <cstddef>

namespace las::field {

constexpr char kSignature[] = {'L', 'A', 'S', 'F'};
constexpr std::size_t kGlobalEncoding = 6;
constexpr std::size_t kVersionMajor = 24;
constexpr std::size_t kVersionMinor = 25;
constexpr std::size_t kSystemIdentifier = 26;
constexpr std::size_t kGeneratingSoftware = 58;
constexpr std::size_t kCreationDay = 90;
constexpr std::size_t kCreationYear = 92;
constexpr std::size_t kHeaderSize = 94;
constexpr std::size_t kPointDataOffset = 96;
constexpr std::size_t kRecordCount = 100;
constexpr std::size_t kPointFormat = 104;
constexpr std::size_t kPointLength = 105;
constexpr std::size_t kPointCount = 107;
constexpr std::size_t kCountsByReturn = 111;
constexpr std::size_t kScale = 131;
constexpr std::size_t kOffset = 155;
constexpr std::size_t kBounds = 179;
constexpr std::size_t kShortestHeader = 227;
/// Version 1.3 adds the start of the wave packets.
constexpr std::size_t kWaveformStart = 227;
constexpr std::size_t kHeader13 = 235;
/// Version 1.4 adds the extended records and 64-bit counts.
constexpr std::size_t kExtendedRecordStart = 235;
constexpr std::size_t kLongPointCount = 247;
constexpr std::size_t kLongCountsByReturn = 255;
constexpr std::size_t kLongHeader = 375;
constexpr std::size_t kTextLength = 32;

constexpr std::size_t kRecordUser = 2;
constexpr std::size_t kRecordId = 18;
constexpr std::size_t kRecordLength = 20;
constexpr std::size_t kRecordHeader = 54;
constexpr std::size_t kExtendedRecordHeader = 60;

} // namespace las::field
