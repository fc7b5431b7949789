/*
 * Points come in through `insert`, which walks each one from the root to a leaf and appends it to
 * that leaf's vector. Before each batch the limits are checked: leaves that are too large are
 * split, then the largest vectors move to files until memory is below its limit. A node's points
 * may thus lie partly in memory and partly in its file, and `size()` counts both. A split node
 * keeps neither, so the walks over `m_nodes` may visit inner nodes without telling them apart.
 * `leafFiles` lists what has been written, so `flushAll` has to come before it for a complete
 * result.
 */
#include "stereo/fusion/out_of_core_octree.h"

#include "stereo/errors.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace stereo {
namespace {

constexpr std::size_t kPointsBetweenChecks = 100'000;
constexpr std::uint64_t kReadBackPoints = OutOfCoreOctree::kLimitBlockPoints;
constexpr std::size_t kWrittenPointsPerBlock = OutOfCoreOctree::kLimitBlockPoints;
constexpr std::size_t kHandedDownPointsPerBlock = OutOfCoreOctree::kLimitBlockPoints;
constexpr std::size_t kGrownPointsPerBlock = OutOfCoreOctree::kLimitBlockPoints;
constexpr int kLastLevel = 21;
// A code is a leading 1 followed by three bits a level, so level 21 starts at 2^63 and fills all
// 64 bits. One more level would overflow.
constexpr std::uint64_t kFirstCodeOfLastLevel = std::uint64_t(1) << (3 * kLastLevel);

std::streamoff recordOffset(std::uint64_t index) {
    return std::streamoff(sizeof(std::uint64_t) + index * sizeof(CompressedPoint));
}

void writeCount(std::ostream& file, std::uint64_t count) {
    file.seekp(0).write(reinterpret_cast<const char*>(&count), sizeof count);
}

// Swapping with an empty vector gives the memory back, where `clear()` would keep the capacity.
void release(std::vector<CompressedPoint>& points) {
    std::vector<CompressedPoint>().swap(points);
}

} // namespace

OutOfCoreOctree::Node* OutOfCoreOctree::Node::childFor(const CompressedPoint& point) const {
    return children[4 * (point.position[0] >= center.x()) + 2 * (point.position[1] >= center.y()) +
                    (point.position[2] >= center.z())];
}

// Adds the points in memory behind the stored ones and then frees them. On failure it returns
// false with `points` and `storedCount` unchanged.
bool OutOfCoreOctree::Node::appendToFile(const std::function<void(std::uint64_t)>& afterBlock) {
    if (points.empty())
        return true;
    // Opening with `in` keeps the records already stored, but needs an existing file; the first
    // write therefore creates or empties it with `trunc`.
    std::fstream file(path, std::ios::binary | std::ios::out | (storedCount > 0 ? std::ios::in : std::ios::trunc));
    writeCount(file, size());
    file.seekp(recordOffset(storedCount));
    for (std::size_t first = 0; first < points.size() && file; first += kWrittenPointsPerBlock) {
        const auto block = std::span(points).subspan(first, std::min(kWrittenPointsPerBlock, points.size() - first));
        file.write(reinterpret_cast<const char*>(block.data()), std::streamsize(block.size_bytes()));
        if (afterBlock)
            afterBlock(block.size());
    }
    // Closing writes out what the stream still buffers, so the check has to come after it to
    // notice a failure there.
    file.close();
    if (!file)
        return false;
    storedCount = size();
    release(points);
    return true;
}

/// Replaces the points in memory by the last `count` of the file, which shrinks by them.
void OutOfCoreOctree::Node::readBack(std::uint64_t count) {
    points.resize(std::min(count, storedCount));
    storedCount -= points.size();
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekg(recordOffset(storedCount));
    file.read(reinterpret_cast<char*>(points.data()), std::streamsize(std::span(points).size_bytes()));
    writeCount(file, storedCount);
    file.close();

    // The file is cut after the stream is closed, so that no buffered write comes later. An
    // emptied file is removed; `storedCount` is then 0, and a later append would create it anew.
    std::error_code error;
    if (file && storedCount > 0)
        std::filesystem::resize_file(path, recordOffset(storedCount), error);
    else if (file)
        std::filesystem::remove(path, error);
    if (!file || error)
        throw DamagedFile("Failed reading file");
}

OutOfCoreOctree::OutOfCoreOctree(const std::string& folder, const Eigen::Vector3f& sceneMin,
                                 const Eigen::Vector3f& sceneMax)
    : m_folder(folder) {
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    // The error of `create_directory` is passed over, because what counts is that the folder
    // exists now.
    if (!std::filesystem::is_directory(folder, error))
        throw FileError(FileReason::kWrite, "Could not create OutOfCoreOctree folder");
    // The sum of the extents serves as half the edge, so the cube encloses the box: a scene of 4 x
    // 2 x 1 gets a half size of 7.
    m_root = createNode(1, (sceneMin + sceneMax) / 2, (sceneMax - sceneMin).cwiseAbs().sum());
}

// The map keeps its nodes in place as it grows, so the returned pointer stays valid. A file left
// under the same name is removed.
OutOfCoreOctree::Node* OutOfCoreOctree::createNode(std::uint64_t code, const Eigen::Vector3f& center, float halfSize) {
    std::ostringstream name;
    name << std::oct << code << ".bin";
    Node& node = m_nodes[code];
    node.code = code;
    node.center = center;
    node.halfSize = halfSize;
    node.path = std::filesystem::path(m_folder) / name.str();
    std::filesystem::remove(node.path);
    return &node;
}

void OutOfCoreOctree::grow(Node& leaf) {
    // A leaf is split at the first check after it passes its limit, so it never needs room for more than the points
    // that come in before that check.
    const std::size_t size = leaf.points.size();
    std::size_t capacity = 2 * size;
    // With the default limit, a full leaf of 8,388,608 points would double to exactly 16,777,216,
    // so it gets room for 16,877,216 instead: the limit and one batch. Leaves on the last level
    // cannot be split and go on doubling.
    if (leaf.code < kFirstCodeOfLastLevel && capacity >= maxLeafPoints)
        capacity = std::max<std::size_t>(maxLeafPoints, size) + kPointsBetweenChecks;
    std::vector<CompressedPoint> grown;
    grown.reserve(capacity);
    for (std::size_t first = 0; first < size; first += kGrownPointsPerBlock) {
        const auto block = std::span(leaf.points).subspan(first, std::min(kGrownPointsPerBlock, size - first));
        grown.insert(grown.end(), block.begin(), block.end());
        if (afterLimitBlock)
            afterLimitBlock();
    }
    leaf.points.swap(grown);
}

void OutOfCoreOctree::insert(std::span<const CompressedPoint> points) {
    // An empty span still checks the limits once. Nothing is checked after the last batch, so they
    // may be exceeded by its points until the next call.
    do {
        flushIfNeeded();
        const auto batch = points.first(std::min(points.size(), kPointsBetweenChecks));
        for (const CompressedPoint& point : batch) {
            Node* node = m_root;
            // A split sets all eight children, so the first one tells whether a node is a leaf.
            while (node->children[0])
                node = node->childFor(point);
            // Below one block the vector's own growth is left to move the points.
            if (node->points.size() == node->points.capacity() && node->points.size() >= kGrownPointsPerBlock)
                grow(*node);
            node->points.push_back(point);
        }
        points = points.subspan(batch.size());
    } while (!points.empty());
}

void OutOfCoreOctree::split(Node& leaf) {
    const float halfSize = leaf.halfSize / 2;
    for (int i = 0; i < 8; ++i) {
        const Eigen::Vector3f side(i & 4 ? 1 : -1, i & 2 ? 1 : -1, i & 1 ? 1 : -1);
        // The bits of `i` match the weights in `childFor`: child 5 lies on the upper side in x and
        // z and the lower side in y.
        leaf.children[i] = createNode(leaf.code * 8 + i, leaf.center + halfSize * side, halfSize);
    }
    // A leaf split in memory holds up to its limit of points, whose handing down takes seconds.
    const auto handDown = [&] {
        for (std::size_t first = 0; first < leaf.points.size(); first += kHandedDownPointsPerBlock) {
            const auto block =
                std::span(leaf.points).subspan(first, std::min(kHandedDownPointsPerBlock, leaf.points.size() - first));
            for (const CompressedPoint& point : block)
                leaf.childFor(point)->points.push_back(point);
            if (afterLimitBlock)
                afterLimitBlock();
        }
        release(leaf.points);
    };
    // The points in memory go first, since `readBack` replaces them. A leaf with 2,500,000 stored
    // points then takes three rounds, of 1,048,576, 1,048,576 and 402,848.
    handDown();
    while (leaf.storedCount > 0) {
        leaf.readBack(kReadBackPoints);
        handDown();
    }
}

bool OutOfCoreOctree::splitLargeLeaves() {
    bool changed = false;
    // Children have greater codes than their parent, so this walk meets the new ones too.
    for (auto& [code, node] : m_nodes) {
        if (node.size() > maxLeafPoints && code < kFirstCodeOfLastLevel) {
            split(node);
            changed = true;
        }
    }
    return changed;
}

// Each round writes the whole vector of one leaf and counts again, so few files are touched for
// the memory gained. Inner nodes hold no points, which makes the root a fitting start for the
// search.
bool OutOfCoreOctree::flushLargestLeaves() {
    for (bool changed = false;; changed = true) {
        std::uint64_t inMemory = 0;
        Node* largest = m_root;
        for (auto& [code, node] : m_nodes) {
            inMemory += node.points.size();
            if (node.points.size() > largest->points.size())
                largest = &node;
        }
        // The test for zero ends the loop when the limit itself is 0.
        if (inMemory < maxPointsInMemory || inMemory == 0)
            return changed;
        if (!largest->appendToFile([this](std::uint64_t) {
                if (afterLimitBlock)
                    afterLimitBlock();
            }))
            throw FileError(FileReason::kWrite, "Error flushing to file")
                .atFile(QString::fromStdString(m_folder), errno);
    }
}

bool OutOfCoreOctree::flushIfNeeded() {
    // Splitting comes first because it brings stored points back into memory, which the flush then
    // has to bound. The separate statement makes both run whatever the other returns.
    const bool anySplit = splitLargeLeaves();
    return flushLargestLeaves() || anySplit;
}

bool OutOfCoreOctree::flushAll(const std::function<void(double)>& afterBlock) {
    // The total is taken before writing, as each leaf written drops its points. Without points in
    // memory no block is reported, so the division does not meet a zero.
    std::uint64_t inMemory = 0;
    for (const auto& [code, node] : m_nodes)
        inMemory += node.points.size();
    std::uint64_t written = 0;
    const auto blockWritten = [&](std::uint64_t points) {
        written += points;
        if (afterBlock)
            afterBlock(double(written) / double(inMemory));
    };
    // The walk stops at the first leaf that fails; the leaves after it keep their points in
    // memory.
    return std::ranges::all_of(m_nodes, [&](auto& entry) { return entry.second.appendToFile(blockWritten); });
}

std::uint64_t OutOfCoreOctree::totalPoints() const {
    std::uint64_t total = 0;
    for (const auto& [code, node] : m_nodes)
        total += node.size();
    return total;
}

std::vector<std::string> OutOfCoreOctree::leafFiles() const {
    std::vector<std::string> files;
    for (const auto& [code, node] : m_nodes)
        if (node.storedCount > 0)
            files.push_back(node.path);
    return files;
}

} // namespace stereo
