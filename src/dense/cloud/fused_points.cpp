#include "dense/cloud/fused_points.h"

#include "core/pipeline.h"
#include "dense/cloud/point_octree.h"
#include "stereo/errors.h"

#include <filesystem>
#include <fstream>
#include <numeric>

namespace dense {
namespace {

using Count = std::uint64_t;

/// A full chunk takes over a gigabyte while it is filtered, and keeps all cores busy by itself.
constexpr std::size_t kChunksInFlight = 3;
constexpr std::size_t kPointsPerRead = 1 << 16;
/// A file shrinks by this much in a step of its removal, which takes about a fifth of a second.
constexpr std::uint64_t kBytesPerRemovalStep = std::uint64_t(256) << 20;
/// From the footprint of a fused point to the size at which a cloud point is drawn.
constexpr float kScalePerFootprint = 2 / 0.75f;

void writeOrThrow(std::ofstream& file, const void* bytes, std::size_t size) {
    if (!file.write(static_cast<const char*>(bytes), std::streamsize(size)).flush())
        throw FileError(FileReason::kWrite, "Could not write to file");
}

void readOrThrow(std::ifstream& file, void* bytes, std::size_t size) {
    if (!file.read(static_cast<char*>(bytes), std::streamsize(size)))
        throw DamagedFile("Failed reading file");
}

PointXYZRGBL toCloudPoint(const Point& record) {
    PointXYZRGBL point{.confidence = 1, .scale = record.footprint * kScalePerFootprint};
    point.setPosition(record.position);
    point.setNormal(record.normal);
    point.setRgb(record.color.r, record.color.g, record.color.b);
    return point;
}

} // namespace

void writeFusedPoints(const std::vector<std::string>& chunkFiles, const std::string& path,
                      stereo::AbstractProgress* progress) {
    std::ofstream file(path, std::ios::binary);
    Count count = 0;
    writeOrThrow(file, &count, sizeof count);
    // A chunk takes seconds: each pass of its filter counts by the points it holds, and so does its writing.
    std::vector<int> stepsPerPass(chunkFiles.size());
    std::ranges::transform(chunkFiles, stepsPerPass.begin(),
                           [](const std::string& chunk) { return fusedChunkStepsPerPass(leafPointCount(chunk)); });
    if (progress)
        progress->setTotalSteps((kFusedChunkPasses + 1) * std::reduce(stepsPerPass.begin(), stepsPerPass.end()));

    // Each leaf goes as soon as it is filtered: removing gigabytes of them at the end would stand for seconds.
    const auto filter = [&](std::size_t chunk) {
        std::vector<Point> points = filterFusedChunk(chunkFiles[chunk], [&] {
            if (progress)
                progress->increment(1);
        });
        std::error_code ignored;
        std::filesystem::remove(chunkFiles[chunk], ignored);
        return std::pair(std::move(points), stepsPerPass[chunk]);
    };
    const auto append = [&](const std::pair<std::vector<Point>, int>& filtered) {
        const auto& [points, steps] = filtered;
        for (int step = 0; step < steps; ++step) {
            const stereo::ProgressIncrementor told(progress);
            const std::size_t first = points.size() * step / steps;
            const std::size_t end = points.size() * (step + 1) / steps;
            writeOrThrow(file, points.data() + first, (end - first) * sizeof(Point));
        }
        count += points.size();
    };
    processInOrder(chunkFiles.size(), kChunksInFlight, filter, append);
    file.seekp(0);
    writeOrThrow(file, &count, sizeof count);
}

MorvaneCloud::Points readFusedPoints(const std::string& path, stereo::AbstractProgress* progress) {
    std::ifstream file(path, std::ios::binary);
    Count count = 0;
    readOrThrow(file, &count, sizeof count);
    const std::uint64_t recordBytes = std::filesystem::file_size(path) - sizeof count;
    if (recordBytes % sizeof(Point) != 0 || recordBytes / sizeof(Point) != count)
        throw DamagedFile("Failed reading file");

    if (progress)
        progress->setTotalSteps(int((count + kPointsPerRead - 1) / kPointsPerRead));
    MorvaneCloud::Points points;
    points.reserve(count);
    std::vector<Point> records;
    while (points.size() < count) {
        const stereo::ProgressIncrementor step(progress);
        records.resize(std::min<std::size_t>(kPointsPerRead, count - points.size()));
        readOrThrow(file, records.data(), records.size() * sizeof(Point));
        std::ranges::transform(records, std::back_inserter(points), toCloudPoint);
    }
    return points;
}

void removeFusedPoints(const std::string& path, stereo::AbstractProgress* progress) {
    std::error_code error;
    std::uint64_t size = std::filesystem::file_size(path, error);
    if (error)
        size = 0;
    if (progress)
        progress->setTotalSteps(int((size + kBytesPerRemovalStep - 1) / kBytesPerRemovalStep) + 1);
    while (size > 0 && !error) {
        const stereo::ProgressIncrementor step(progress);
        size -= std::min(size, kBytesPerRemovalStep);
        std::filesystem::resize_file(path, size, error);
    }
    const stereo::ProgressIncrementor step(progress);
    std::filesystem::remove(path, error);
}

} // namespace dense
