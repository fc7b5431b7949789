/*
 * Checks LAS and LAZ reading and writing by comparing decoded points with points known from
 * elsewhere: the uncompressed twin of a sample, the output of an independent decoder, or the
 * points that were handed to the writer. Points reach the disk through writeAll, or as bytes that
 * layeredLaz puts together, and come back through readAll, which also passes on the report about
 * unkept fields. samePoints then judges the two lists. The random input comes from generators with
 * fixed seeds.
 */
#include "io/las/las_file.h"
#include "layered_laz.h"
#include "scan_decoders.h"
#include "support/common/damage.h"

#include <gtest/gtest.h>

#include <random>

using namespace support;

namespace {

// Reads block after block into one list. The same `carried` goes through each readBlock call and
// is copied to the caller only after the last block, so a read that throws leaves `*unkept` as it
// was.
std::vector<las::Point> readAll(const QString& path, las::UnkeptFields* unkept = nullptr) {
    const las::Reader reader(path);
    std::vector<las::Point> points;
    las::UnkeptFields carried;
    for (std::size_t block = 0; block < reader.blockCount(); ++block)
        std::ranges::copy(reader.readBlock(block, carried), std::back_inserter(points));
    if (unkept)
        *unkept = carried;
    return points;
}

// The writer pulls its points: it calls `source` with the index of a first point and a span to
// fill. Success needs the close as well, since a failure to store buffered bytes may show only
// then.
bool writeAll(const QString& path, const std::vector<las::Point>& points, int format, bool compressed) {
    FileHandle file = openFileWide(path, "wb");
    const auto source = [&](std::uint64_t first, std::span<las::Point> block) {
        std::copy_n(&points[first], block.size(), block.begin());
    };
    return las::write(file.get(), {.pointFormat = format, .pointCount = points.size()}, {.compressed = compressed},
                      source) &&
           closeFileHandle(file);
}

// An empty expectation fails even against an empty result, so a comparison in which both sides
// decoded nothing cannot pass.
testing::AssertionResult samePoints(const std::vector<las::Point>& actual, const std::vector<las::Point>& expected) {
    if (!expected.empty() && actual == expected)
        return testing::AssertionSuccess();
    // The mismatch stops at the end of the shorter list: 3 right points where 5 are due give "3
    // points for 5, equal up to 3".
    return testing::AssertionFailure() << actual.size() << " points for " << expected.size() << ", equal up to "
                                       << std::ranges::mismatch(actual, expected).in1 - actual.begin();
}

/// Steps of every width, greys and colours, and times that repeat, run, jump and interleave.
std::vector<las::Point> awkwardPoints(std::size_t count) {
    std::mt19937 random(1);
    // Shifting by 0 to 31 leaves a number of at most 32 down to 1 bits, and the factor -1 wraps
    // modulo 2^32.
    const auto anyWidth = [&] { return std::uint32_t(random() >> random() % 32) * (random() % 2 ? 1 : -1); };
    std::array<double, 6> clocks{1e5, 2e5, 3e5, 4e5, -7, 0};
    std::vector<las::Point> points(count);
    las::Point point;
    for (std::size_t clock = 0; las::Point & next : points) {
        // The sum is unsigned and so wraps where a signed one would overflow. About one step in
        // 500 is 2^31, half of the whole range.
        for (std::int32_t& coordinate : point.position)
            coordinate = coordinate + (random() % 500 ? anyWidth() : 1u << 31);
        point.intensity += random() % 3 ? anyWidth() : 0;
        // Formats 2 and 3, in which these points are written, have three bits for each return
        // field and five for the class, so values stay below 8 and 32 to come back unchanged.
        point.returnNumber = random() % 8;
        point.returnCount = random() % 8;
        point.classification = random() % 4 ? point.classification : random() % 32;
        point.color[random() % 3] += anyWidth();
        if (random() % 9 == 0)
            point.color.fill(point.color[0]);
        // About one point in 40 draws its clock anew. Each clock keeps its own last time, so a
        // return to it goes on from there, by 0 to 900 steps of 1e-5 or backwards.
        clock = random() % 40 ? clock : random() % clocks.size();
        point.gpsTime = clocks[clock] += 1e-5 * std::array{0, 1, 1, 1, 1, 1, 3, 40, 900, -2, -50}[random() % 11];
        next = point;
    }
    return points;
}

} // namespace

// What the plain twin carries, the compressed one says that it holds, or, of a layer that is not decoded, that it may
// hold; and never more.
TEST(LasCodec, CompressedSamplesEqualTheirPlainTwins) {
    SKIP_WITHOUT_TEST_DATA();
    for (const auto& [laz, las] : {std::pair{"simple.laz", "simple.las"},
                                   {"1_4_w_evlr.laz", "1_4_w_evlr.las"},
                                   {"extra.laz", "extrabytes.las"}}) {
        las::UnkeptFields compressed, plain;
        EXPECT_TRUE(
            samePoints(readAll(testDataPath("las/") + laz, &compressed), readAll(testDataPath("las/") + las, &plain)))
            << laz;
        // If the plain file held nothing, the mask checks below would prove little.
        EXPECT_NE(plain.held, 0) << las;
        EXPECT_EQ(plain.unread, 0) << las;
        EXPECT_EQ(compressed.held & ~plain.held, 0) << laz;
        // If the plain file holds A and B, a compressed one that reports A as held and B and C as
        // unread passes: B is accounted for, and C is only a possibility.
        EXPECT_EQ(plain.held & ~(compressed.held | compressed.unread), 0) << laz;
        // Only the extended formats have layers that may be left undecoded; for the others both
        // files must give the same report.
        if (las::Reader(testDataPath("las/") + las).header().format().extended)
            EXPECT_EQ(
                compressed.unread & ~las::kLayeredFlags & ~las::kScanAngle & ~las::kUserData & ~las::kPointSourceId, 0)
                << laz;
        else
            EXPECT_EQ(compressed, plain) << laz;
    }
    EXPECT_THROW(readAll(testDataPath("las/fullwave.laz")), UnsupportedFile);
}

TEST(LasCodec, SamplesEqualTheIndependentDecoder) {
    SKIP_WITHOUT_TEST_DATA();
    SKIP_WITHOUT_DECODERS();
    for (const char* name : {"las/simple.laz", "las/extra.laz", "las/1_4_w_evlr.laz", "las/simple.copc.laz",
                             "las/autzen_trim.laz", "beach/reference.laz"})
        EXPECT_TRUE(samePoints(readAll(testDataPath(name)), decodeLazIndependently(testDataPath(name)))) << name;
}

TEST(LasCodec, WhatWeWriteComesBackAcrossChunkBorders) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("cloud");
    // With chunks of 50,000 points, the customary size in LAZ, these counts are a lone point, one
    // exactly full chunk, and two full chunks with one point more.
    for (const std::size_t count : {1, 50'000, 100'001})
        for (const bool compressed : {false, true}) {
            const auto points = awkwardPoints(count);
            ASSERT_TRUE(writeAll(path, points, 3, compressed));
            EXPECT_TRUE(samePoints(readAll(path), points)) << count;
        }
    // samePoints refuses an empty expectation, so emptiness is checked directly.
    ASSERT_TRUE(writeAll(path, {}, 2, true));
    EXPECT_TRUE(readAll(path).empty());
}

TEST(LasCodec, TheIndependentDecoderReadsOurLaz) {
    SKIP_WITHOUT_DECODERS();
    const QTemporaryDir folder;
    auto points = awkwardPoints(120'000);
    // Format 3 comes first because format 2 has no GPS time: the times are zeroed after the first
    // round to match what the second can give back.
    for (const int format : {3, 2}) {
        ASSERT_TRUE(writeAll(folder.filePath("a.laz"), points, format, true));
        EXPECT_TRUE(samePoints(decodeLazIndependently(folder.filePath("a.laz")), points)) << format;
        for (las::Point& point : points)
            point.gpsTime = 0;
    }
}

// Any bytes are a valid stream, and random ones reach what no sample does: all four scanner channels and every pair
// of return number and count.
TEST(LasCodec, RandomLayersDecodeAsInTheIndependentDecoder) {
    SKIP_WITHOUT_DECODERS();
    constexpr std::uint32_t kPoints = 30'000;
    constexpr std::uint32_t kLayerBytes = 20 * kPoints;
    const QTemporaryDir folder;
    for (const int format : {6, 7, 8}) {
        std::vector<io::Bytes> layers(format + 4);
        std::mt19937 random(format);
        // std::ref lets the layers draw from one generator; a copy for each would fill them with
        // the same bytes.
        for (io::Bytes& layer : layers)
            std::generate_n(std::back_inserter(layer), kLayerBytes, std::ref(random));
        const QString path = folder.filePath("random.laz");
        writeBytes(path, layeredLaz(format, kPoints, io::Bytes(las::kRecordFormats[format].length + 1, 0x21), layers));
        auto ours = readAll(path);
        auto theirs = decodeLazIndependently(path);
        // Random bytes can form NaN times, and a NaN differs even from itself, so equal decodings
        // would compare as unequal.
        for (auto* points : {&ours, &theirs})
            for (las::Point& point : *points)
                point.gpsTime = std::isnan(point.gpsTime) ? 0 : point.gpsTime;
        EXPECT_TRUE(samePoints(ours, theirs)) << format;
    }
}

// A layer that is not decoded and holds nothing leaves the first record's field to every point of the chunk; one that
// holds something may give any point another value.
TEST(LasCodec, TheLayersThatAreNotDecodedSayWhatTheyMayHold) {
    const QTemporaryDir folder;
    const auto record = [](std::initializer_list<std::pair<int, std::uint8_t>> bytes) {
        // The 30 bytes of a format 6 record and the one extra byte.
        io::Bytes first(31);
        for (const auto& [at, value] : bytes)
            first[at] = value;
        return first;
    };
    const io::Bytes some(8, 0x5a);
    const io::Bytes none;
    // Each case gives the first record, the layers and the expected `held` and `unread`. In the
    // third, byte 15 sets the withheld flag, which is thus held for certain and leaves the unread
    // set although the flags layer has bytes.
    const struct {
        io::Bytes first;
        std::vector<io::Bytes> layers;
        las::UnkeptFields unkept;
    } cases[] = {
        {record({}), {}, {}},
        {record({{21, 1}}),
         {none, none, none, some, none, some},
         {las::kPointSourceId, las::kLayeredFlags | las::kScanAngle}},
        {record({{15, 4}}), {none, none, none, some}, {las::kWithheldFlag, las::kLayeredFlags & ~las::kWithheldFlag}},
        {record({{15, 0x10}, {18, 1}}),
         {none, none, none, none, none, none, some, some},
         {las::kScannerChannel | las::kScanAngle, las::kUserData | las::kPointSourceId}},
        {record({{15, 0xc0}, {17, 3}}), {}, {las::kScanDirectionFlag | las::kEdgeOfFlightLineFlag | las::kUserData}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QString path = folder.filePath("one.laz");
        // The chunk's one point is the first record itself, yet a layer that holds bytes must
        // still be reported as unread.
        writeBytes(path, layeredLaz(6, 1, cases[i].first, cases[i].layers));
        las::UnkeptFields unkept;
        EXPECT_EQ(readAll(path, &unkept).size(), 1u) << i;
        EXPECT_EQ(unkept, cases[i].unkept) << i << ": " << unkept.held << " " << unkept.unread;
    }
}

TEST(LasCodec, DamagedFilesFailCleanly) {
    SKIP_WITHOUT_TEST_DATA();
    for (const char* name :
         {"las/1_4_w_evlr.las", "las/extrabytes.las", "las/1_4_w_evlr.laz", "las/extra.laz", "las/simple.copc.laz"}) {
        // The damaged copies carry no expectation about their points; only the file cut in half
        // must be reported as DamagedFile.
        forEachMutatedFile(testDataPath(name), 300, [](const QString& path) { readAll(path); });
        const QTemporaryDir folder;
        const QByteArray whole = fileBytes(testDataPath(name));
        writeBytes(folder.filePath("cut"), whole.left(whole.size() / 2));
        EXPECT_THROW(readAll(folder.filePath("cut")), DamagedFile) << name;
    }
}
