/// Byte offsets and sizes in the binary structures of an E57 file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace e57::layout {

constexpr char kSignature[] = {'A', 'S', 'T', 'M', '-', 'E', '5', '7'};
constexpr std::size_t kMajorVersion = 8;
constexpr std::size_t kFileLength = 16;
constexpr std::size_t kXmlOffset = 24;
constexpr std::size_t kXmlLength = 32;
constexpr std::size_t kPageSize = 40;
constexpr std::size_t kFileHeader = 48;

/// A section starts with its kind.
enum SectionKind : std::uint8_t { kBlobSection = 0, kRecordSection = 1 };
constexpr std::size_t kSectionLength = 8;
constexpr std::size_t kBlobHeader = 16;
constexpr std::size_t kFirstPacketOffset = 16;
constexpr std::size_t kRecordSectionHeader = 32;

/// So does a packet. The lengths of a data packet's streams follow its header, and the streams follow those.
enum PacketKind : std::uint8_t { kIndexPacket = 0, kDataPacket = 1, kEmptyPacket = 2 };
constexpr std::size_t kPacketLengthLessOne = 2;
constexpr std::size_t kPacketHeader = 4;
constexpr std::size_t kStreamCount = 4;
constexpr std::size_t kDataPacketHeader = 6;
constexpr std::size_t kLongestPacket = 1 << 16;

} // namespace e57::layout
