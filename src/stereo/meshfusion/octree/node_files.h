/// Files of octree nodes in code order, without a header, and their merging. Failures throw `FileError`.
#pragma once

#include "stereo/binary_file.h"
#include "stereo/meshfusion/octree/morton_code.h"
#include "stereo/meshfusion/reporting.h"

#include <span>
#include <vector>

namespace stereo::meshfusion {

/// The depth samples that fell into a node.
struct ScaleData {
    float meanScale = 0; ///< Their mean half footprint, in the world.
    std::uint32_t count = 0;

    void combine(const ScaleData& other);
};

struct NodeRecord {
    MortonCode code;
    ScaleData data;
};

inline constexpr auto byCode = [](const NodeRecord& a, const NodeRecord& b) { return a.code < b.code; };

/// A record is the code, the mean scale and, in the first format, the count. The value is its size.
enum class NodeFormat { WithCount = 21, ScaleOnly = 17 };

/// A node file and the number of records written to it. A file that was cut at a record boundary looks whole, so a
/// reader that knows what was written checks against that.
struct NodeFile {
    std::string path;
    std::uint64_t records = 0;
};

MortonCode readCode(BinaryReader& file);

class NodeRecordReader : public BinaryReader {
public:
    NodeRecordReader(const std::string& path, NodeFormat format) : BinaryReader(path, int(format)), m_format(format) {}
    /// Throws `FileError` unless the file holds exactly the records that were written.
    NodeRecordReader(const NodeFile& file, NodeFormat format);

    NodeRecord next();

private:
    NodeFormat m_format;
};

/// Keeps only leaves: records of one node that follow each other are combined, and a record that is followed by one of
/// its descendants is dropped.
class NodeRecordWriter {
public:
    NodeRecordWriter(const std::string& path, NodeFormat format, std::string failure = "Could not write nodes to file");

    void put(const NodeRecord& record);
    /// The file is whole only after this, and holds what it returns.
    NodeFile close();

private:
    void writePending();

    std::string m_path;
    BinaryWriter m_file;
    NodeFormat m_format;
    std::optional<NodeRecord> m_pending;
    std::uint64_t m_written = 0;
};

/// Writes the leaves among `nodes`, which are in code order, with their counts.
NodeFile writeNodeFile(const std::string& path, std::span<const NodeRecord> nodes, std::string failure);

/// Writes the leaves of the union of `files`, which hold counts, and deletes those once the output is whole. An input
/// that does not hold what was written to it is an `FileError`. Without any file it does nothing and returns no path.
NodeFile mergeFiles(std::vector<NodeFile> files, const std::string& output, NodeFormat format, Checkpoint checkpoint,
                    std::size_t maxFilesPerMerge = 400);

/// For temporary files, whose survival does no harm.
void removeIgnoringErrors(const std::string& path);

/// The same for several, each first shrunk from its end a step at a time: a file of gigabytes takes a second or more to
/// unlink at once. Each step tells `checkpoint` the share of all their bytes gone.
void removeIgnoringErrors(std::span<const std::string> paths, const Checkpoint& checkpoint);

} // namespace stereo::meshfusion
