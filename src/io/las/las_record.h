/// The point records of LAS files, formats 0 to 10.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace las {

/// The fields that the program uses. What a format lacks is 0.
struct Point {
    /// In steps of the header's scale from its offset.
    std::array<std::int32_t, 3> position{};
    std::array<std::uint16_t, 3> color{};
    std::uint16_t intensity = 0;
    /// The first return is 1.
    std::uint8_t returnNumber = 0;
    std::uint8_t returnCount = 0;
    std::uint8_t classification = 0;
    double gpsTime = 0;

    bool operator==(const Point&) const = default;
};

/// The fields of a point record that `Point` does not hold, one bit each, in the order of the record. The formats 0
/// to 5 have no overlap flag and no scanner channel.
enum UnkeptField : std::uint16_t {
    kSyntheticFlag = 1 << 0,
    kKeyPointFlag = 1 << 1,
    kWithheldFlag = 1 << 2,
    kOverlapFlag = 1 << 3,
    kScannerChannel = 1 << 4,
    kScanDirectionFlag = 1 << 5,
    kEdgeOfFlightLineFlag = 1 << 6,
    kScanAngle = 1 << 7,
    kUserData = 1 << 8,
    kPointSourceId = 1 << 9,
    /// Of the formats 4, 5, 9 and 10, where a point has one.
    kWavePackets = 1 << 10,
};
constexpr int kUnkeptFieldCount = 11;
/// Ends the records of the formats that have one; its first byte, the descriptor's index, is 0 for a point without.
constexpr std::size_t kWavePacketBytes = 29;
/// What the flags layer of the compressed formats from 6 on holds.
constexpr std::uint16_t kLayeredFlags =
    kSyntheticFlag | kKeyPointFlag | kWithheldFlag | kOverlapFlag | kScanDirectionFlag | kEdgeOfFlightLineFlag;

/// Of a number of points, which `UnkeptField`s they carry.
struct UnkeptFields {
    /// Some point holds another value than 0.
    std::uint16_t held = 0;
    /// Kept in compressed layers that are not decoded and not empty, so that some point may hold another value than
    /// 0; never one of `held`.
    std::uint16_t unread = 0;

    UnkeptFields& operator|=(const UnkeptFields& other) {
        held |= other.held;
        unread = (unread | other.unread) & ~held;
        return *this;
    }
    bool operator==(const UnkeptFields&) const = default;
};

/// The bytes that hold the `UnkeptField`s, or-ed over many records of one point format: as each field counts where
/// any of its bits is set, `RecordFormat::unkeptFieldsOf` of `bytes()` gives what any of the records holds.
class UnkeptBytes {
public:
    explicit UnkeptBytes(bool extended) : m_first(extended ? 14 : 12) {}

    void add(const std::uint8_t* record) {
        std::uint64_t bytes;
        std::memcpy(&bytes, record + m_first, sizeof bytes);
        m_bytes |= bytes;
    }
    /// Where the records keep them; the bytes before are 0.
    std::array<std::uint8_t, 22> bytes() const {
        std::array<std::uint8_t, 22> record{};
        std::memcpy(&record[m_first], &m_bytes, sizeof m_bytes);
        return record;
    }

private:
    /// Eight bytes that end with the point source ID, within the shortest record of either kind.
    int m_first;
    std::uint64_t m_bytes = 0;
};

/// Where a point format keeps its fields; an offset of 0 means that it has no such field.
struct RecordFormat {
    /// Without the extra bytes that a file may add.
    std::uint8_t length;
    std::uint8_t gpsTimeOffset;
    std::uint8_t colorOffset;
    /// From format 6 on, returns take four bits and the class a whole byte.
    bool extended;

    Point unpack(const std::uint8_t* record) const;
    /// The `UnkeptField`s that the record holds with another value than 0.
    std::uint16_t unkeptFieldsOf(const std::uint8_t* record) const;
    /// Into zeroed bytes. Up to format 5 returns are capped at 7 and a class above 31 becomes 0; from 6 on returns are
    /// capped at 15 and every class is kept.
    void pack(const Point& point, std::uint8_t* record) const;
};

inline constexpr std::array<RecordFormat, 11> kRecordFormats{{{20, 0, 0, false},
                                                              {28, 20, 0, false},
                                                              {26, 0, 20, false},
                                                              {34, 20, 28, false},
                                                              {57, 20, 0, false},
                                                              {63, 20, 28, false},
                                                              {30, 22, 0, true},
                                                              {36, 22, 30, true},
                                                              {38, 22, 30, true},
                                                              {59, 22, 0, true},
                                                              {67, 22, 30, true}}};

} // namespace las
