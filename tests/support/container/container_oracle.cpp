/*
 * Checks container files with Python's Avro library and makes damaged ones for the reader under
 * test. A file is one stream cut into payloads of 8176 bytes, each followed by its MD5; the header
 * may also hold a digest over the digests of the later frames. `forEachFrameMutation` moves whole
 * frames, whose own digests stay right. `forEachMutatedContainer` instead damages the bare stream
 * from `unframed` and seals it again with `framed`, so that the damage gets past the frame
 * digests.
 */
#include "support/container/container_oracle.h"

#include "support/common/damage.h"
#include "support/common/environment.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace support {

namespace {

constexpr int kPayload = 8176;
constexpr int kFrame = 8192;
constexpr int kDigest = kFrame - kPayload;

/// Where our writer puts the content digest: after the magic number, the map's count and the key with its length.
const QByteArray kContentDigestEntry = QByteArray("\4\x26morvane.content_md5\x20");
// The 22 are one byte of count, one of key length, 19 of key and one of value length; the 4 are
// the magic number.
constexpr int kContentDigestOffset = 4 + 22;

// Gives each script `args`, `read` and `write`. `write` leaves out the content digest, and `read`
// accepts that, since its lookup falls back to the value it has just computed.
constexpr const char* kPrelude = R"(
import avro.io, avro.schema, hashlib, io, json, sys
args = sys.argv[1:]
MAGIC = b'qvs\x01'
METADATA = avro.schema.parse('{"type": "map", "values": "bytes"}')

def read(path):
    file = open(path, 'rb').read()
    frames = [file[i:i + 8192] for i in range(0, len(file), 8192)]
    assert all(hashlib.md5(frame[:-16]).digest() == frame[-16:] for frame in frames)
    stream = io.BytesIO(b''.join(frame[:-16] for frame in frames))
    assert stream.read(4) == MAGIC
    decoder = avro.io.BinaryDecoder(stream)
    metadata = avro.io.DatumReader(METADATA).read(decoder)
    content = hashlib.md5(b''.join(frame[-16:] for frame in frames[1:] if len(frame) > 16)).digest()
    assert metadata.get('morvane.content_md5', content) == content, 'the content digest differs'
    text = metadata['morvane.schema'].decode()
    datum = avro.io.DatumReader(avro.schema.parse(text)).read(decoder)
    assert stream.read() == b''
    return json.loads(text), datum

def write(path, schema, datum):
    stream = io.BytesIO()
    stream.write(MAGIC)
    encoder = avro.io.BinaryEncoder(stream)
    text = json.dumps(schema)
    avro.io.DatumWriter(METADATA).write({'morvane.schema': text.encode(), 'unknown': b'ignored'}, encoder)
    avro.io.DatumWriter(avro.schema.parse(text)).write(datum, encoder)
    data = stream.getvalue()
    payloads = [data[i:i + 8176] for i in range(0, len(data), 8176)]
    with open(path, 'wb') as file:
        file.write(b''.join(payload + hashlib.md5(payload).digest() for payload in payloads))
)";

/// The datum follows the magic number and a map whose one entry is the schema.
int startOfDatum(const QByteArray& stream) {
    const QByteArray key = "morvane.schema";
    int position = stream.indexOf(key) + key.size();
    int zigzagLength = 0;
    // Avro writes the length in zigzag form, seven bits to a byte, lowest first, with the high bit
    // set on all but the last. A schema of 300 bytes is stored as 600, in the bytes D8 04: 0x58 +
    // (4 << 7) = 600, and half of that is 300. The schema must be the map's last entry for the sum
    // below to hold.
    for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
        byte = stream.at(position++);
        zigzagLength |= (byte & 0x7f) << shift;
    }
    constexpr int kEndOfMap = 1;
    return position + zigzagLength / 2 + kEndOfMap;
}

using Frames = std::vector<QByteArray>;

Frames framesOf(const QByteArray& file) {
    Frames frames;
    for (int start = 0; start < file.size(); start += kFrame)
        frames.push_back(file.mid(start, kFrame));
    return frames;
}

/// Each changes a list of n frames by two numbers; `pairs` lists those that make distinct files.
struct FrameChange {
    std::function<std::vector<std::pair<int, int>>(int n)> pairs;
    std::function<void(Frames&, int, int)> apply;
};

// Three frames give 3 pairs for Swap, 9 for Double and 3 for Drop, which ignores its second
// number.
FrameChange frameChange(FrameMutation kind) {
    switch (kind) {
    case FrameMutation::Swap:
        return {[](int n) {
                    std::vector<std::pair<int, int>> pairs;
                    for (int i = 0; i < n; ++i)
                        for (int j = i + 1; j < n; ++j)
                            pairs.emplace_back(i, j);
                    return pairs;
                },
                [](Frames& frames, int i, int j) { std::swap(frames[i], frames[j]); }};
    case FrameMutation::Double:
        // A copy of frame i before frame j; before i + 1 it would be the same file as before i.
        return {[](int n) {
                    std::vector<std::pair<int, int>> pairs;
                    for (int i = 0; i < n; ++i)
                        for (int j = 0; j <= n; ++j)
                            if (j != i + 1)
                                pairs.emplace_back(i, j);
                    return pairs;
                },
                [](Frames& frames, int i, int j) { frames.insert(frames.begin() + j, QByteArray(frames[i])); }};
    case FrameMutation::Drop:
        return {[](int n) {
                    std::vector<std::pair<int, int>> pairs;
                    for (int i = 0; i < n; ++i)
                        pairs.emplace_back(i, 0);
                    return pairs;
                },
                [](Frames& frames, int i, int) { frames.erase(frames.begin() + i); }};
    }
    throw std::logic_error("Unknown frame mutation");
}

} // namespace

QString judgeWithAvro(const QString& script, const QStringList& arguments) {
    const ToolResult result = runPython(kPrelude + script, arguments);
    // Python puts the exception at the end of its traceback, so the end is what is kept.
    return result.exitCode == 0 ? QString() : "Python failed: " + result.errors.right(4000);
}

QByteArray md5(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
}

QByteArray framed(const QByteArray& stream) {
    QByteArray first = stream.left(kPayload);
    QCryptographicHash content(QCryptographicHash::Md5);
    QByteArray rest;
    // With `<=`, a stream of exactly 8176 bytes, or a multiple, ends in an empty frame that is
    // only a digest of 16 bytes. The content digest leaves that frame out, as `read` in the
    // prelude does.
    for (int start = kPayload; start <= stream.size(); start += kPayload) {
        const QByteArray payload = stream.mid(start, kPayload);
        rest += payload + md5(payload);
        if (!payload.isEmpty())
            content.addData(md5(payload));
    }
    // The content digest lies in the first frame and covers only the later ones, so it has to be
    // filled in before the first frame's own digest is taken. Where damage has changed the entry's
    // key or lengths, the bytes stay as they are.
    if (first.mid(4, kContentDigestEntry.size()) == kContentDigestEntry &&
        first.size() >= kContentDigestOffset + kDigest)
        first.replace(kContentDigestOffset, kDigest, content.result());
    return first + md5(first) + rest;
}

QByteArray unframed(const QByteArray& file) {
    QByteArray stream;
    for (int start = 0; start < file.size(); start += kFrame)
        stream += file.mid(start, kFrame).chopped(kFrame - kPayload);
    return stream;
}

// Returns how many copies were read, which is fewer than `count` when the pairs run out: a file of
// one frame has nothing to swap.
int forEachFrameMutation(const QString& path, FrameMutation kind, int count,
                         const std::function<void(const QString&)>& read) {
    if (const int wanted = qEnvironmentVariableIntValue("TOLLVIK_MUTATIONS"); wanted > 0)
        count = wanted;
    const Frames sound = framesOf(fileBytes(path));
    const FrameChange change = frameChange(kind);
    auto pairs = change.pairs(static_cast<int>(sound.size()));
    // The seed depends on the kind alone, so a small `count` takes a mixed choice of pairs.
    std::ranges::shuffle(pairs, std::mt19937(static_cast<unsigned>(kind)));

    const QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(path).fileName());
    int made = 0;
    for (auto pair = pairs.begin(); pair != pairs.end() && made < count; ++pair) {
        Frames frames = sound;
        change.apply(frames, pair->first, pair->second);
        // Two equal frames, swapped, are no change.
        if (frames == sound)
            continue;
        // Removing the old copy makes the next one a new file, instead of cutting short one that
        // an earlier `read` may still hold open.
        QFile::remove(copy);
        writeBytes(copy, std::accumulate(frames.begin(), frames.end(), QByteArray()));
        read(copy);
        ++made;
    }
    return made;
}

void forEachMutatedContainer(const QString& path, int count, const std::function<void(const QString&)>& read) {
    const QByteArray stream = unframed(fileBytes(path));
    const auto mutateFrom = [&](int start) {
        const auto seal = [&](const QByteArray& rest) { return framed(stream.left(start) + rest); };
        forEachMutatedFile(QFileInfo(path).fileName(), stream.mid(start), seal, count, read);
    };
    // The first pass spares the magic number and the schema, so that the damage reaches the
    // decoding of the datum; the second may hit anything. Each pass has the full `count`.
    mutateFrom(startOfDatum(stream));
    mutateFrom(0);
}

} // namespace support
