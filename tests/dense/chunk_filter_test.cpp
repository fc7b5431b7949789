/*
 * Checks the filtering of fused points, from the octree's search and its collapse and smoothing up
 * to whole files. Chunk files of compressed points go through the filter into one cloud file,
 * which is then read back or removed block by block. Writing the cloud deletes its chunks, so
 * tests that need them again write them anew. Progress is checked throughout: the steps announced
 * must equal the steps told, including for small or missing files.
 */
#include "dense/cloud/fused_points.h"
#include "dense/cloud/point_octree.h"
#include "stereo/errors.h"
#include "support/common/damage.h"
#include "support/common/environment.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using dense::Point;
using Eigen::Vector3f;

Point upward(const Vector3f& position, float footprint, std::uint8_t red = 0) {
    return {position, Vector3f::UnitZ(), footprint, 0, {red, 20, 30}};
}

// A chunk is a 64-bit count followed directly by the compressed records, with nothing between
// them.
std::string writeChunk(const QString& path, const std::vector<Point>& points) {
    const std::int64_t count = std::ssize(points);
    QByteArray bytes(reinterpret_cast<const char*>(&count), sizeof count);
    for (const Point& point : points) {
        const stereo::CompressedPoint record = stereo::toCompressed(point);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    support::writeBytes(path, bytes);
    return path.toStdString();
}

TEST(PointOctree, CylindersHoldWhatASearchOfAllPointsFinds) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> coordinate(-1, 1);
    std::vector<Point> points(4000);
    // The view holds the point's index and serves as its identity when results are compared.
    // Footprints go from zero to 5, wider than the whole cloud, whose sides are 2, so that very
    // different sizes share one tree.
    for (std::uint32_t i = 0; i < points.size(); ++i)
        points[i] = {.position = {coordinate(random), coordinate(random), coordinate(random)},
                     .footprint = std::array{0.0f, 0.01f, 0.2f, 5.0f}[i % 4],
                     .view = i};
    const dense::PointOctree tree(points, 0.75f);

    // The tangents of this normal have the length sqrt(0.77), which widens the cylinder.
    const Vector3f normal(0.36f, 0.48f, 0.8f);
    const float scale = 0.05f;
    std::vector<const Point*> found;
    for (const Point& query : std::span(points).first(100)) {
        std::set<std::uint32_t> expected, actual;
        for (const Point& point : points) {
            const Vector3f offset = point.position - query.position;
            // For a unit normal the length of the cross product is the distance from the axis.
            // Scaled by 0.877 it must stay below 1.4 * 0.05 = 0.07, a radius of about 0.08, and
            // the distance along the axis must stay below 15 * 0.05 = 0.75.
            if (offset.cross(normal).norm() * std::hypot(0.36f, 0.8f) < 1.4f * scale &&
                std::abs(offset.dot(normal)) < 15 * scale)
                expected.insert(point.view);
        }
        // The vector is reused without being emptied here, so the query must replace its contents;
        // leftovers of the previous query would end up in the set.
        tree.queryCylinder(query.position, normal, scale, found);
        for (const Point* point : found)
            actual.insert(point->view);
        EXPECT_EQ(actual, expected);
    }
}

TEST(PointOctree, CollapsesCellsToUpperMediansAndDropsCoarserPoints) {
    // The first two points share a cell, and the upper of two values is taken as the median: 0.1
    // from 0 and 0.1, and red 200 from 10 and 200. The last two share a position, but the one with
    // footprint 4 is dropped before it can count, so red stays 7 and not 99.
    const std::vector<Point> points = {upward({0, 0, 0}, 1, 10), upward({0.1f, 0.1f, 0}, 1, 200),
                                       upward({8, 8, 8}, 1, 7), upward({8, 8, 8}, 4, 99)};
    const std::vector<Point> result = dense::PointOctree(points, 0.75f).collapseLeaves();
    ASSERT_EQ(result.size(), 2);
    EXPECT_EQ(result[0].position, Vector3f(0.1f, 0.1f, 0));
    EXPECT_EQ(result[0].color.r, 200);
    EXPECT_EQ(result[1].color.r, 7);
}

TEST(PointOctree, PullsAPointOntoTheNeighboursThatFaceItsWay) {
    std::vector<Point> points;
    for (const float x : {-1, 0, 1})
        for (const float y : {-1, 1})
            points.push_back(upward({x / 2, y / 2, 0}, 1));
    points.push_back(upward({0, 0, 3}, 1));
    // This normal leans towards x, so the point is no neighbour of the flat ones and keeps its
    // height, while the upright point at height 3 is pulled down to 0.
    points.push_back({{0, 0, 5}, Vector3f(0.6f, 0, 0.8f), 1});
    for (const Point& point : dense::PointOctree(points, 0.75f).smoothAlongNormals())
        EXPECT_EQ(point.position.z(), point.normal.x() > 0 ? 5 : 0);
}

/// Points on a wavy ground, each of a few footprints, so that every pass of the filter has work.
std::vector<Point> groundPoints(std::size_t count) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(0, 100);
    std::vector<Point> points(count);
    for (Point& point : points) {
        const float x = coordinate(random), y = coordinate(random);
        // The red value follows x, which stays within 0 to 100 and so fits into a byte.
        point = upward({x, y, std::sin(x / 10)}, 0.2f, std::uint8_t(x));
    }
    return points;
}

TEST(FusedPoints, EachPassOfALargeChunkMovesTheBarAsItsPointsAreDone) {
    const QTemporaryDir folder;
    // Two steps' worth of points and one more: three steps a pass.
    const std::vector<Point> points = groundPoints(2 * dense::kFusedPointsPerStep + 1);
    const std::string chunk = writeChunk(folder.filePath("1.bin"), points);
    ASSERT_EQ(dense::fusedChunkStepsPerPass(dense::leafPointCount(chunk)), 3);

    int told = 0;
    const std::vector<Point> filtered = dense::filterFusedChunk(chunk, [&] { ++told; });
    EXPECT_EQ(told, 3 * dense::kFusedChunkPasses);
    stereo::AbstractProgress progress;
    dense::writeFusedPoints({chunk}, folder.filePath("fused.bin").toStdString(), &progress);
    EXPECT_EQ(progress.totalSteps(), 3 * (dense::kFusedChunkPasses + 1)) << "the writing counts as a pass too";
    EXPECT_EQ(progress.currentStep(), progress.totalSteps());
    writeChunk(folder.filePath("1.bin"), points); // The writing removed it.

    // Each pass tells all its steps by the work it has done, before anything pads them at its end.
    const auto steps = [&told] {
        // Each pass gets a fresh set of five steps, and the shared counter restarts with it, so
        // the counts below belong to one pass each.
        told = 0;
        return std::make_unique<dense::PassSteps>(5, [&told] { ++told; });
    };
    auto passSteps = steps();
    const dense::PointOctree octree(points, 0.75f, passSteps.get());
    EXPECT_EQ(told, 5) << "the octree";
    passSteps = steps();
    const std::vector<Point> collapsed = octree.collapseLeaves(passSteps.get());
    EXPECT_EQ(told, 5) << "the collapse";
    const auto positions = [](const std::vector<Point>& cloud) {
        std::vector<Vector3f> all;
        std::ranges::transform(cloud, std::back_inserter(all), &Point::position);
        return all;
    };
    EXPECT_EQ(positions(collapsed), positions(dense::PointOctree(points, 0.75f).collapseLeaves()))
        << "the same points, told or not";
    passSteps = steps();
    octree.smoothAlongNormals(passSteps.get());
    EXPECT_EQ(told, 5) << "the smoothing";
    passSteps = steps();
    dense::readCompressedPoints(chunk, passSteps.get());
    EXPECT_EQ(told, 5) << "the reading";
    // Finishing pads steps that are still missing. All five have been told by now, so it must add
    // none.
    passSteps->finish();
    EXPECT_EQ(told, 5);
}

/// Counts, at each step, the files of a list that are still there.
class FilesAtEachStep : public stereo::AbstractProgress {
public:
    explicit FilesAtEachStep(const std::vector<std::string>& files) : m_files(files) {}
    // The base class advances first, so the files are counted as they stand once the step is
    // recorded.
    void increment(int steps) override {
        AbstractProgress::increment(steps);
        counts.push_back(
            std::ranges::count_if(m_files, [](const std::string& file) { return QFile::exists(file.c_str()); }));
    }
    std::vector<std::int64_t> counts;

private:
    std::vector<std::string> m_files;
};

TEST(FusedPoints, TheCloudsFileShrinksAtEachStepOfItsRemoval) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("fused.bin");
    // Sparse, and two and a half of the removal's blocks long.
    QFile file(path);
    // Five times 2^27 bytes is 640 MiB, and one block of the removal is 2^28 bytes. Resizing
    // creates the length without writing that much data.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(5) << 27));
    file.close();
    struct SizeAtEachStep : stereo::AbstractProgress {
        QString path;
        std::vector<qint64> sizes;
        void increment(int steps) override {
            AbstractProgress::increment(steps);
            // The -1 separates a file that is gone from one that has merely been cut to length 0.
            sizes.push_back(QFileInfo::exists(path) ? QFileInfo(path).size() : -1);
        }
    } removal;
    removal.path = path;
    dense::removeFusedPoints(path.toStdString(), &removal);
    EXPECT_EQ(removal.totalSteps(), 4) << "three blocks and the removal";
    EXPECT_EQ(removal.currentStep(), 4);
    // Two units of 2^27 bytes go at each step: 5 to 3, 3 to 1, then the remaining 1 to 0, and at
    // last the file itself.
    EXPECT_THAT(removal.sizes, testing::ElementsAre(qint64(3) << 27, qint64(1) << 27, 0, -1));
    EXPECT_FALSE(QFile::exists(path));

    stereo::AbstractProgress missing;
    dense::removeFusedPoints(folder.filePath("none.bin").toStdString(), &missing);
    EXPECT_EQ(missing.currentStep(), missing.totalSteps()) << "a missing file's removal ends too";
}

TEST(FusedPoints, CollectsTheChunksRemovingEachAsItGoesAndChecksItsFiles) {
    const QTemporaryDir folder;
    const Point point = upward({1, 2, 3}, 0.375f, 10);
    const auto writeChunks = [&] {
        return std::vector{writeChunk(folder.filePath("1.bin"), {point}),
                           writeChunk(folder.filePath("2.bin"), {point, point, point})};
    };
    const std::vector<std::string> chunks = writeChunks();
    const std::string path = folder.filePath("fused.bin").toStdString();
    FilesAtEachStep progress(chunks);
    dense::writeFusedPoints(chunks, path, &progress);
    EXPECT_EQ(progress.currentStep(), progress.totalSteps());
    // A chunk this small takes one step per pass, so each of the two has 8 steps: 2 * 8 = 16.
    EXPECT_EQ(progress.totalSteps(), 16) << "each chunk's reading, its three octrees and passes, and its writing";
    // Gigabytes of leaves take seconds to remove: each goes once it is filtered, none is left for the end.
    ASSERT_FALSE(progress.counts.empty());
    EXPECT_EQ(progress.counts.front(), 2);
    EXPECT_EQ(progress.counts.back(), 0);
    // Files may vanish between steps but must not come back, so the counts never rise.
    EXPECT_TRUE(std::ranges::is_sorted(progress.counts, std::greater()));
    const PointXYZRGBL expected = {1, 2, 3, 1, qRgb(10, 20, 30), 0, 0, 0, 1, 1, 1};
    // Four copies of the same point, spread over two chunks, come out as a single point.
    EXPECT_THAT(dense::readFusedPoints(path), testing::ElementsAre(expected));
    {
        // The cloud is read in blocks that each move the bar.
        const std::int64_t many = 3 * (1 << 16) + 1;
        // The cloud file starts with the same 64-bit count as a chunk, but its records are the
        // points as they lie in memory, not compressed ones. Three blocks of 65536 points and one
        // more point give four steps.
        QByteArray bytes(reinterpret_cast<const char*>(&many), sizeof many);
        for (std::int64_t i = 0; i < many; ++i)
            bytes.append(reinterpret_cast<const char*>(&point), sizeof point);
        const QString manyPath = folder.filePath("many.bin");
        support::writeBytes(manyPath, bytes);
        stereo::AbstractProgress reading;
        EXPECT_EQ(dense::readFusedPoints(manyPath.toStdString(), &reading).size(), many);
        EXPECT_EQ(reading.totalSteps(), 4);
        EXPECT_EQ(reading.currentStep(), 4);
    }

    support::forEachMutatedFile(path.c_str(), 100,
                                [](const QString& file) { dense::readFusedPoints(file.toStdString()); });
    // The writing above removed the chunks, so they are made again before one of them is altered.
    writeChunks();
    support::forEachMutatedFile(chunks[1].c_str(), 200,
                                [](const QString& file) { dense::filterFusedChunk(file.toStdString()); });
    // At this length the count still promises a point whose bytes are no longer all there, which
    // must be reported as an error and not read past the end.
    QFile::resize(path.c_str(), 43);
    EXPECT_THROW(dense::readFusedPoints(path), FileError);
    EXPECT_THROW(dense::readFusedPoints(path + "x"), FileError);
    EXPECT_THROW(dense::writeFusedPoints({path + "x"}, path, nullptr), FileError);
    // The chunks have to be complete before the disk counts as full, so that the error comes from
    // writing the cloud and not from preparing its input.
    writeChunks();
    const support::FullDisk disk(20);
    EXPECT_THROW(dense::writeFusedPoints(chunks, path, nullptr), FileError);
}

} // namespace
