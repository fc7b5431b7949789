/*
 * Merges sorted node files into one that holds just the leaves of their union. `mergeFiles` works
 * in passes over groups of files, and `kWayMerge` feeds each group through a heap into a
 * `NodeRecordWriter`, whose one pending record is enough to combine duplicates and drop ancestors.
 * That works only while records arrive in code order, which the heap preserves across inputs that
 * are themselves sorted. Record counts travel with the paths, so that each merge can check its
 * inputs against what was written.
 */
#include "stereo/meshfusion/octree/node_files.h"

#include "stereo/errors.h"

#include <filesystem>
#include <queue>

namespace stereo::meshfusion {
namespace {

/// The next record of one input.
struct MergeHead {
    NodeRecord record;
    std::size_t input;

    // Turns the priority queue into one that gives the smallest code first. Equal codes leave in
    // the order of their inputs, so the rounding of combined means is the same on every run.
    bool operator>(const MergeHead& other) const {
        return std::tie(record.code, input) > std::tie(other.record.code, other.input);
    }
};

std::vector<NodeRecordReader> openInputs(std::span<const NodeFile> files) {
    logLine("files: ", files.size());
    std::vector<NodeRecordReader> inputs;
    for (const NodeFile& file : files) {
        logLine("\t - ", file.path);
        try {
            inputs.emplace_back(file, NodeFormat::WithCount);
        } catch (const FileError& error) {
            // The failed file was not added to `inputs`, hence the + 1 for its number.
            throw FileError(error.reason(), "While merging, failed to open file nr. " +
                                                std::to_string(inputs.size() + 1) + '/' + std::to_string(files.size()) +
                                                ". " + error.what());
        }
    }
    return inputs;
}

void mergeSortedStreams(std::vector<NodeRecordReader> inputs, NodeRecordWriter& writer, Checkpoint checkpoint) {
    // Has to be summed before the heap is filled, since reading lowers `recordsLeft`.
    std::uint64_t total = 0;
    for (const NodeRecordReader& input : inputs)
        total += input.recordsLeft();
    // Holds at most one record per input. As each input is sorted, the least of these is the least
    // of all that remain.
    std::priority_queue<MergeHead, std::vector<MergeHead>, std::greater<>> heads;
    const auto advance = [&](std::size_t input) {
        if (!inputs[input].atEnd())
            heads.push({inputs[input].next(), input});
    };
    for (std::size_t input = 0; input < inputs.size(); ++input)
        advance(input);
    for (std::uint64_t taken = 0; !heads.empty(); ++taken) {
        checkpoint.atRecord(taken, total);
        // Copied, because `pop` destroys the top. Only the input it came from needs a new head.
        const MergeHead head = heads.top();
        heads.pop();
        writer.put(head.record);
        advance(head.input);
    }
}

NodeFile kWayMerge(std::span<const NodeFile> files, const std::string& output, NodeFormat format,
                   Checkpoint checkpoint) {
    std::vector<NodeRecordReader> inputs = openInputs(files);
    logLine("k-way merging of partial octrees (", output, ")");
    NodeRecordWriter writer(output, format, "Could not write merged octree to file");
    // The readers are moved in and so are gone before their files are deleted below. The deletion
    // also waits for `close`, so a merge that throws leaves its inputs in place.
    mergeSortedStreams(std::move(inputs), writer, checkpoint);
    const NodeFile merged = writer.close();
    for (const NodeFile& file : files)
        removeIgnoringErrors(file.path);
    return merged;
}

/// The merges that one record goes through.
std::size_t mergePasses(std::size_t files, std::size_t maxFilesPerMerge) {
    // 1000 files at 400 per merge become 3 after one pass, so there are 2 passes. The limit must
    // be at least 2, or the number of files would never shrink.
    std::size_t passes = 1;
    for (; files > maxFilesPerMerge; ++passes)
        files = (files + maxFilesPerMerge - 1) / maxFilesPerMerge;
    return passes;
}

} // namespace

void ScaleData::combine(const ScaleData& other) {
    // Keeps a count of 0 out of the division below. Otherwise the means are weighted by their
    // counts: 2 from one sample and 4 from three give (2 + 12) / 4 = 3.5.
    if (count == 0) {
        *this = other.count == 0 ? ScaleData() : other;
    } else if (other.count != 0) {
        meanScale = (float(count) * meanScale + float(other.count) * other.meanScale) / float(count + other.count);
        count += other.count;
    }
}

MortonCode readCode(BinaryReader& file) {
    const std::optional<MortonCode> code = MortonCode::fromBytes(file.get<MortonCode::Bytes>());
    if (!code)
        file.fail();
    return *code;
}

NodeRecordReader::NodeRecordReader(const NodeFile& file, NodeFormat format) : NodeRecordReader(file.path, format) {
    if (recordsLeft() != file.records)
        fail();
}

NodeRecord NodeRecordReader::next() {
    const MortonCode code = readCode(*this);
    // Without a stored count it stays 0, which `combine` treats as no samples. Files that are
    // still to be merged therefore need the format with counts.
    return {code, m_format == NodeFormat::WithCount ? get<ScaleData>() : ScaleData{get<float>()}};
}

NodeRecordWriter::NodeRecordWriter(const std::string& path, NodeFormat format, std::string failure)
    : m_path(path), m_file(path, std::move(failure)), m_format(format) {}

// Records must come in code order, where a node's descendants follow it directly. For A, A, a
// child of A and then B, the two A are combined, the child replaces A unwritten along with A's
// samples, and B causes the child to be written.
void NodeRecordWriter::put(const NodeRecord& record) {
    if (m_pending && m_pending->code == record.code)
        return m_pending->data.combine(record.data);
    if (m_pending && !m_pending->code.isAncestorOf(record.code))
        writePending();
    m_pending = record;
}

NodeFile NodeRecordWriter::close() {
    // Nothing can follow the last record any more, so it is a leaf. It stays pending after it is
    // written, so `close` may be called only once.
    if (m_pending)
        writePending();
    m_file.close();
    return {m_path, m_written};
}

void NodeRecordWriter::writePending() {
    if (m_format == NodeFormat::WithCount)
        m_file.put(m_pending->code.toBytes(), m_pending->data);
    else
        m_file.put(m_pending->code.toBytes(), m_pending->data.meanScale);
    ++m_written;
}

NodeFile writeNodeFile(const std::string& path, std::span<const NodeRecord> nodes, std::string failure) {
    NodeRecordWriter writer(path, NodeFormat::WithCount, std::move(failure));
    for (const NodeRecord& node : nodes)
        writer.put(node);
    return writer.close();
}

NodeFile mergeFiles(std::vector<NodeFile> files, const std::string& output, NodeFormat format, Checkpoint checkpoint,
                    std::size_t maxFilesPerMerge) {
    // Every pass reads all records, and each merge of a pass has its share of them.
    const std::size_t passes = mergePasses(files.size(), maxFilesPerMerge);
    for (std::size_t pass = 0; files.size() > maxFilesPerMerge; ++pass) {
        // Counted anew in each pass, because the one before may have combined or dropped records.
        std::uint64_t total = 0, done = 0;
        for (const NodeFile& file : files)
            total += file.records;
        std::vector<NodeFile> merged;
        for (std::size_t first = 0; first < files.size(); first += maxFilesPerMerge) {
            // The pass number keeps the outputs of a pass from overwriting its inputs, which are
            // still being read.
            const std::string path = output + '_' + std::to_string(pass) + '_' + std::to_string(merged.size());
            const auto group = std::span(files).subspan(first, std::min(maxFilesPerMerge, files.size() - first));
            std::uint64_t records = 0;
            for (const NodeFile& file : group)
                records += file.records;
            // Maps records done in this pass to progress over all passes: half the records in the
            // first of 2 passes is (0 + 0.5) / 2 = 0.25.
            const auto share = [&](std::uint64_t records) {
                return (double(pass) + (total > 0 ? double(records) / double(total) : 1)) / double(passes);
            };
            merged.push_back(
                kWayMerge(group, path, NodeFormat::WithCount, checkpoint.part(share(done), share(done + records))));
            // Intermediate files keep their counts whatever `format` says, since later passes
            // weight by them.
            done += records;
        }
        files = std::move(merged);
    }
    // A single file also takes this way, which filters it and brings it into `format`.
    return files.empty() ? NodeFile()
                         : kWayMerge(files, output, format, checkpoint.part(double(passes - 1) / double(passes), 1));
}

void removeIgnoringErrors(std::span<const std::string> paths, const Checkpoint& checkpoint) {
    constexpr std::uint64_t kBytesPerStep = std::uint64_t(256) << 20;
    std::vector<std::uint64_t> sizes;
    std::uint64_t total = 0;
    for (const std::string& path : paths) {
        std::error_code error;
        const std::uint64_t size = std::filesystem::file_size(path, error);
        // A file whose size can't be read counts as empty: it is not shrunk, but its removal is
        // still tried.
        total += sizes.emplace_back(error ? 0 : size);
    }
    std::uint64_t gone = 0;
    const auto tell = [&] { checkpoint.done(total > 0 ? double(gone) / double(total) : 1); };
    for (std::size_t file = 0; file < paths.size(); ++file) {
        const std::uint64_t end = gone + sizes[file];
        std::error_code error;
        // A file of 600 MiB shrinks to 344, 88 and 0 MiB before it is unlinked. A failed step ends
        // the shrinking but not the removal.
        for (std::uint64_t size = sizes[file]; size > 0 && !error; tell()) {
            const std::uint64_t step = std::min(size, kBytesPerStep);
            std::filesystem::resize_file(paths[file], size -= step, error);
            gone += step;
        }
        removeIgnoringErrors(paths[file]);
        // Sets the sum right after shrinking that stopped early, so that the progress still ends
        // at 1.
        gone = end;
        tell();
    }
}

void removeIgnoringErrors(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace stereo::meshfusion
