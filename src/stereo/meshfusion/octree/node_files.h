/// Files of octree nodes in code order, without a header, and their merging. Failures throw `IOError`.
#pragma once

#include "stereo/binary_file.h"
#include "stereo/meshfusion/octree/morton_code.h"
#include "stereo/meshfusion/reporting.h"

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

MortonCode readCode(BinaryReader& file);

class NodeRecordReader : public BinaryReader {
public:
    NodeRecordReader(const std::string& path, NodeFormat format) : BinaryReader(path, int(format)), m_format(format) {}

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
    void close();

private:
    void writePending();

    BinaryWriter m_file;
    NodeFormat m_format;
    std::optional<NodeRecord> m_pending;
};

/// Writes the leaves among `nodes`, which are in code order, with their counts.
void writeNodeFile(const std::string& path, std::span<const NodeRecord> nodes, std::string failure);

/// Writes the leaves of the union of `files`, which hold counts, and deletes those once the output is whole. Without
/// any file it does nothing.
void mergeFiles(std::vector<std::string> files, const std::string& output, NodeFormat format, Checkpoint checkpoint,
                std::size_t maxFilesPerMerge = 400);

/// For temporary files, whose survival does no harm.
void removeIgnoringErrors(const std::string& path);

} // namespace stereo::meshfusion
