/// LAS 1.0 to 1.4 and LAZ files, as blocks of plain points. Coordinates are in the file's own unit.
#pragma once

#include "io/binary/random_access_file.h"
#include "io/las/laz/chunks.h"

#include <Eigen/Core>

#include <functional>
#include <optional>

namespace las {

struct Header {
    /// The minor version written: 2, 3 or 4. Readers give what the file says.
    int versionMinor = 2;
    int pointFormat = 2;
    std::uint64_t pointCount = 0;
    Eigen::Vector3d scale = Eigen::Vector3d::Ones();
    Eigen::Vector3d offset = Eigen::Vector3d::Zero();
    /// GPS times are adjusted standard times; otherwise they are seconds in the week.
    bool standardGpsTime = false;

    const RecordFormat& format() const { return kRecordFormats[pointFormat]; }
    /// Formats 8 and 10 add a near-infrared channel to the colours.
    bool hasInfrared() const { return pointFormat == 8 || pointFormat == 10; }
    /// Formats 4, 5, 9 and 10 end each record in a wave packet.
    bool hasWavePackets() const {
        return pointFormat == 4 || pointFormat == 5 || pointFormat == 9 || pointFormat == 10;
    }

    Eigen::Vector3d coordinatesOf(const Point& point) const {
        return Eigen::Map<const Eigen::Vector3i>(point.position.data()).cast<double>().cwiseProduct(scale) + offset;
    }
};

/// The coordinate system as the file names it, in its records of the user "LASF_Projection": GeoKeys, as in GeoTIFF,
/// or WKT. Each is empty when the file has none.
struct Projection {
    std::vector<std::uint16_t> geoKeys;
    std::vector<double> geoDoubles;
    QString wkt;
};

/// The header counts more points than the file holds.
struct MissingPoints : DamagedFile {
    MissingPoints(std::uint64_t counted, std::uint64_t held)
        : DamagedFile("The file holds fewer points than its header says"), counted(counted), held(held) {}

    std::uint64_t counted;
    /// Whole points, or those of whole chunks.
    std::uint64_t held;
};

/// Compression is recognised by content. Throws `DamagedFile`, among them `MissingPoints`, and `UnsupportedFile`.
class Reader {
public:
    explicit Reader(const QString& path);

    const Header& header() const { return m_header; }
    const Projection& projection() const { return m_projection; }
    /// The least and the greatest x and y of the points as the header gives them, in the file's units: unchecked.
    const Eigen::Array4d& planBounds() const { return m_planBounds; }
    /// The header's count, or fewer where the size of the file makes that doubtful: safe to reserve.
    std::uint64_t plausiblePointCount() const { return std::min(m_header.pointCount, m_file.size()); }
    /// The whole records between the start of the points and what the header places after them, or the header's count
    /// where that is more: more than the count where the header counts fewer points than the file holds, which are not
    /// read. A compressed file gives the header's count.
    std::uint64_t heldPointCount() const { return m_heldPoints; }
    /// What each record holds after the fields of its point format.
    int extraBytes() const { return m_recordLength - m_header.format().length; }

    /// The blocks hold the header's number of points, in order, and none is empty.
    std::size_t blockCount() const { return m_blocks.size(); }
    /// Safe from many threads at once.
    std::vector<Point> readBlock(std::size_t index) const;
    /// Also adds to `unkept` what the block's points carry that `Point` does not hold.
    std::vector<Point> readBlock(std::size_t index, UnkeptFields& unkept) const;

private:
    struct Block {
        std::uint64_t offset;
        std::uint64_t bytes;
        std::uint32_t points;
    };

    /// Those that lie whole before `end`; the first that does not ends the list.
    void readRecords(std::uint64_t first, std::uint32_t count, std::uint64_t end);
    void readExtendedRecords(std::uint16_t headerSize);
    void keepRecord(const std::uint8_t* user, std::uint16_t id, std::uint64_t at, std::uint64_t length);
    /// Where the points end: at the wave packets or the extended records that the header places after them, else
    /// at the end of the file.
    std::uint64_t pointDataEnd(std::uint16_t headerSize, std::uint64_t start) const;
    void listPlainBlocks(std::uint64_t start, std::uint64_t end);
    void listChunks(std::uint64_t start);

    io::RandomAccessFile m_file;
    Header m_header;
    Projection m_projection;
    Eigen::Array4d m_planBounds;
    int m_recordLength = 0;
    std::uint64_t m_heldPoints = 0;
    std::optional<laz::Layout> m_compression;
    std::vector<Block> m_blocks;
};

struct WriteOptions {
    bool compressed = false;
    QString systemIdentifier;
    QString generatingSoftware;
};

/// Fills `points` with the points from the index `first` on. Called from many threads at once.
using PointSource = std::function<void(std::uint64_t first, std::span<Point> points)>;

/// Whether `write` takes this version and point format: 1.2 and 1.3 the formats 0 to 3, 1.4 also 6 to 8; compressed,
/// only 0 to 3. Formats with wave packets are never written.
bool isWritable(int versionMinor, int pointFormat, bool compressed);

/// Writes the header's version and point format into a stream that can seek. False when a write fails, when
/// `isWritable` refuses the pair, or when there are more points than the version can count.
[[nodiscard]] bool write(std::FILE* stream, const Header& header, const WriteOptions& options,
                         const PointSource& source);

} // namespace las
