/*
 * Writes and reads whole container files on disk, and has Python judge the format from outside. A
 * file is a run of 8192-byte frames, each ending in a 16-byte MD5 of its payload, and a digest
 * over the content guards what single frames cannot. The fixture keeps one path that saving,
 * loading and the damaging helpers share. The tests go from sound files through cuts, flips, moved
 * frames and crafted bytes to the error that each must give, and end with progress and stopping.
 */
#include "container/data_file.h"
#include "core/progress/approximator.h"
#include "core/tr_exception.h"
#include "support/common/environment.h"
#include "support/common/stopped_job.h"
#include "support/container/container_oracle.h"

#include <QCryptographicHash>
#include <QDir>
#include <gmock/gmock.h>

#include <random>

using namespace testing;
using namespace MorvaneAvro;
using support::fileBytes;
using support::writeBytes;

namespace {

// The `_types` union defines Rgb ahead of its use in `color`. Its value is null in a written file,
// and the tests' own encode calls leave it out because saveDataFile and readDataFile handle it.
const QByteArray kSchema = R"({"type": "record", "name": "Top", "fields": [
    {"name": "_types", "type": ["null", {"type": "fixed", "name": "Rgb", "size": 3}]},
    {"name": "name", "type": "string"}, {"name": "color", "type": ["null", "Rgb"]},
    {"name": "ids", "type": {"type": "array", "items": "long"}},
    {"name": "heights", "type": {"type": "array", "items": "double"}}, {"name": "blob", "type": "bytes"}]})";

// The defaults sit at awkward spots: a text outside ASCII, the smallest long, and a height that a
// float could not hold.
struct Content {
    QString name = "Šiška";
    std::optional<std::array<std::uint8_t, 3>> color = {{1, 2, 255}};
    std::vector<std::int64_t> ids{INT64_MIN, -1, 300};
    std::vector<double> heights{5'000'000.001};
    QByteArray blob;
    bool operator==(const Content&) const = default;
};

auto failsWith(const char* key) {
    return ThrowsMessage<tr_exception>(StrEq(key));
}

class DataFile : public Test {
protected:
    void save(const Content& c, Approximator::Proxy* progress = nullptr) const {
        // The members must be encoded in the order of the schema's fields, as the format carries
        // no names beside the values. The same holds for the decoding below.
        saveDataFile(path, schema, progress,
                     [&](auto& e) { avro::encode(e, c.name, c.color, c.ids, c.heights, c.blob); });
    }

    Content load(Approximator::Proxy* progress = nullptr) const {
        Content c;
        readDataFile(path, schema, progress,
                     [&](auto& d) { avro::decode(d, c.name, c.color, c.ids, c.heights, c.blob); });
        return c;
    }

    // Writes the file at once but loads it only when the result is called. The path is shared, so
    // each result has to be run before the next call replaces the file.
    auto loading(const QByteArray& file) const {
        writeBytes(path, file);
        return [this] { load(); };
    }

    QTemporaryDir folder;
    // Has to stay below `folder`, since members are initialised in the order of their declaration.
    QString path = folder.filePath("file");
    avro::ValidSchema schema{kSchema};
};

} // namespace

TEST_F(DataFile, PythonDecodesWhatWeWrite) {
    // The blob alone needs more than eight frames, so Python has to follow the framing as well as
    // the values.
    Content content{.blob = QByteArray(70'000, 'x')};
    for (int i = 1; i < 3000; ++i)
        content.heights.push_back(i / 7.0);
    save(content);
    EXPECT_EQ(support::judgeWithAvro(R"(
assert read(args[0])[1] == {'_types': None, 'name': '\u0160i\u0161ka', 'color': b'\1\2\xff', 'ids': [-2**63, -1, 300],
                            'heights': [5000000.001] + [i / 7 for i in range(1, 3000)], 'blob': b'x' * 70000}
)",
                                     {path}),
              "");
    EXPECT_EQ(load(), content);
}

TEST_F(DataFile, StreamsThatEndNearAFrameOrBatchBoundarySurvive) {
    // A frame holds 8192 - 16 = 8176 bytes of payload. The sizes lie on both sides of one frame,
    // at two, and at a batch of 1280.
    for (const int size : {0, 8175, 8176, 8177, 16352, 1280 * 8176, 1280 * 8176 + 1}) {
        std::vector<std::uint8_t> written(size);
        std::generate(written.begin(), written.end(), std::minstd_rand());
        FrameOutputStream output(path, 0, nullptr);
        output.write(written);
        output.close();
        // A stream that fills its last frame exactly gets an empty one after it: 8176 bytes make
        // two frames, thus 32 bytes of checksums.
        EXPECT_EQ(QFile(path).size(), size + (size / 8176 + 1) * 16);

        FrameInputStream input(path, nullptr);
        std::vector<std::uint8_t> read;
        for (avro::Bytes chunk = input.next(); !chunk.empty(); chunk = input.next())
            read.insert(read.end(), chunk.begin(), chunk.end());
        // Compared outside the macro, because EXPECT_EQ would try to print the vectors on a
        // mismatch.
        EXPECT_TRUE(read == written) << size;
    }
}

TEST_F(DataFile, AFullLastFrameNeedsNoEmptyOneAfterIt) {
    Content content{.blob = QByteArray(1000, 'x')};
    save(content);
    // The first save measures everything around the blob. Its length prefix takes two bytes at
    // 1000 and still two at the new length, so each added byte makes the file one byte longer.
    content.blob.append(8192 - fileBytes(path).size(), 'x');
    save(content);
    ASSERT_EQ(fileBytes(path).size(), 8192 + 16);
    // Drops the empty frame, leaving a file that ends with a full one.
    writeBytes(path, fileBytes(path).left(8192));
    EXPECT_EQ(load(), content);
}

TEST_F(DataFile, EveryCutAndFlipIsReportedAsCorruption) {
    save({.heights = std::vector(1200, 1.0), .blob = QByteArray(9000, 'x')});
    const QByteArray file = fileBytes(path);
    // Starts after the four magic bytes, since damage to those makes it a file of another kind and
    // gives another error.
    for (int position = 4; position < file.size(); ++position) {
        // Tries each position from 20 before a frame boundary to 19 after it and the last 19 of
        // the file. Elsewhere every 97th has to do, as each trial writes and loads two files.
        const bool nearBoundary = (position + 20) % 8192 < 40 || position > file.size() - 20;
        if (!nearBoundary && position % 97 != 0)
            continue;
        QByteArray flipped = file;
        flipped[position] = static_cast<char>(file[position] ^ 1);
        ASSERT_THAT(loading(flipped), failsWith("file_corrupt")) << position;
        ASSERT_THAT(loading(file.left(position)), failsWith("file_corrupt")) << position;
    }
}

TEST_F(DataFile, FramesInTheWrongPlaceAreCorruption) {
    Content content{.blob = QByteArray(30'000, 'x')};
    // Each height differs from the one before, so exchanging two frames of them changes the
    // content.
    for (int i = 0; i < 12'000; ++i)
        content.heights.push_back(5'000'000 + i / 7.0);
    save(content);
    ASSERT_EQ(fileBytes(path).size() / 8192, 15);
    for (const auto kind :
         {support::FrameMutation::Swap, support::FrameMutation::Double, support::FrameMutation::Drop}) {
        int loaded = 0;
        const int copies = support::forEachFrameMutation(path, kind, 2000, [&](const QString& moved) {
            // load() reads from `path`, so it points at the damaged copy for now and is set back
            // after each kind.
            path = moved;
            try {
                load();
                ++loaded;
            } catch (const tr_exception& error) {
                // A moved frame still carries a valid checksum of its own, so the refusal has to
                // come from the file as a whole.
                EXPECT_STREQ(error.key(), "file_corrupt");
            } catch (const NotAvroFormatException&) {
                // This error is right only where the first frame itself has moved and the magic
                // bytes no longer lead the file.
                EXPECT_FALSE(fileBytes(moved).startsWith("qvs\1"));
            }
        });
        EXPECT_GE(copies, 16);
        EXPECT_EQ(loaded, 0) << static_cast<int>(kind);
        path = folder.filePath("file");
    }
}

TEST_F(DataFile, NothingButTheDatumAndItsDigestPass) {
    ASSERT_EQ(support::judgeWithAvro(R"(
import json
write(args[0], json.loads(args[1]), {'_types': None, 'name': 'old', 'color': None, 'ids': [1], 'heights': [], 'blob': b''}))",
                                     {path, kSchema}),
              "");
    EXPECT_EQ(load().name, "old") << "a file without a content digest";
    const QByteArray written = support::unframed(fileBytes(path));
    // unframed and framed take the checksums off and put fresh ones on, so the added byte reaches
    // the check for data behind the datum.
    EXPECT_THAT(loading(support::framed(written + '\0')), failsWith("file_corrupt"));

    save({});
    EXPECT_THAT(loading(support::framed(support::unframed(fileBytes(path)) + QByteArray(2, 0))),
                failsWith("file_corrupt"));
    QByteArray file = fileBytes(path);
    // The checksum of the first frame ends at 8192, or at the end of a shorter file.
    const int firstPayload = std::min<int>(file.size(), 8192) - 16;
    file[30] = static_cast<char>(file[30] ^ 1); // inside the content digest
    // With the frame's own MD5 renewed, the content digest is the one check left to notice the
    // change.
    file.replace(firstPayload, 16, QCryptographicHash::hash(file.left(firstPayload), QCryptographicHash::Md5));
    EXPECT_THAT(loading(file), failsWith("file_corrupt"));
}

TEST_F(DataFile, CraftedFilesEndInAnErrorOrAValue) {
    save({.blob = "0123456789"});
    int refused = 0;
    support::forEachMutatedContainer(path, 500, [&](const QString& crafted) {
        path = crafted;
        try {
            load();
        } catch (const avro::Exception&) {
            ++refused;
        } catch (const NotAvroFormatException&) {
        } catch (const tr_exception& error) {
            // Corrupt: bytes after the datum, or a changed content digest.
            EXPECT_THAT(error.key(), AnyOf(StrEq("data_metadata_schema_missing"), StrEq("file_corrupt")));
        } catch (const std::exception& error) {
            // Anything else, such as a failed allocation for an absurd length, counts as a
            // failure.
            ADD_FAILURE() << error.what();
        }
    });
    // Guards the test itself: most of the 500 files must get as far as the decoder's checks.
    EXPECT_GT(refused, 300);
}

TEST_F(DataFile, NamesWhatIsWrongWithAFile) {
    EXPECT_THAT([&] { load(); }, failsWith("file_non_existent"));
    EXPECT_THAT([&] { DataFileReader(folder.path(), schema); }, failsWith("file_cannot_read"));
    EXPECT_THAT([&] { DataFileWriter(folder.filePath("no/folder"), schema); }, failsWith("file_cannot_write"));
    // /dev/full opens normally and refuses the bytes, so the error appears when the writer
    // delivers them.
    EXPECT_THAT([&] { DataFileWriter("/dev/full", schema).close(); }, failsWith("file_write_failed"));
    EXPECT_THAT(loading("plain text"), Throws<NotAvroFormatException>());
    // Two bytes that agree with the magic are a file cut short, not a file of another format.
    EXPECT_THAT(loading("qv"), Throws<avro::Exception>());
    EXPECT_THAT(loading(support::framed(QByteArray("qvs\1\0", 5))), failsWith("data_metadata_schema_missing"));

    DataFileWriter writer(path, schema);
    // Index 1 would announce an Rgb value in `_types`, where a reader accepts null alone.
    writer.encoder().encodeUnionIndex(1);
    writer.close();
    EXPECT_THAT([&] { load(); }, ThrowsMessage<avro::Exception>(StrEq("Invalid value for `_types` union id")));
}

/// However quickly a file is read, its progress reports at every MiB that the decoder has taken, in order.
TEST_F(DataFile, AReadReportsAtEveryMegabyteItTakes) {
    save({.blob = QByteArray(5 * 1024 * 1024, 'x')});
    Approximator::Root progress;
    std::vector<double> reports;
    QObject::connect(&progress, &Approximator::Base::progressChanged,
                     [&](double value, auto, auto) { reports.push_back(value); });
    EXPECT_EQ(load(&progress).blob.size(), 5 * 1024 * 1024);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    // Leaves out 0 and 1, so the reports at the start and the end cannot make up the number.
    EXPECT_GE(std::ranges::count_if(reports, [](double value) { return value > 0 && value < 1; }), 5);
    EXPECT_EQ(reports.back(), 1.0);
}

TEST_F(DataFile, AStopLeavesTheOldFileAlone) {
    save({});
    const QByteArray before = fileBytes(path);
    // The larger blob exceeds a batch of 1280 * 8176 = 10'465'280 bytes, so a stop is tried both
    // below and above that size.
    for (const int size : {10, 11'000'000}) {
        support::StoppedJob progress;
        EXPECT_THROW(save({.blob = QByteArray(size, 'x')}, &progress), StopError);
        EXPECT_THROW(load(&progress), StopError);
        EXPECT_EQ(fileBytes(path), before);
        // Hidden files are listed too, as a temporary left beside the file would be one.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}
