#include "support/container/container_oracle.h"

#include "support/common/damage.h"
#include "support/common/environment.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <sanitizer/lsan_interface.h>

namespace support {

namespace {

constexpr int kPayload = 8176;
constexpr int kFrame = 8192;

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
    text = avro.io.DatumReader(METADATA).read(decoder)['morvane.schema'].decode()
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
    for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
        byte = stream.at(position++);
        zigzagLength |= (byte & 0x7f) << shift;
    }
    constexpr int kEndOfMap = 1;
    return position + zigzagLength / 2 + kEndOfMap;
}

} // namespace

QString judgeWithAvro(const QString& script, const QStringList& arguments) {
    const ToolResult result = runPython(kPrelude + script, arguments);
    return result.exitCode == 0 ? QString() : "Python failed: " + result.errors.right(4000);
}

QByteArray framed(const QByteArray& stream) {
    QByteArray file;
    for (int start = 0; start <= stream.size(); start += kPayload) {
        const QByteArray payload = stream.mid(start, kPayload);
        file += payload + QCryptographicHash::hash(payload, QCryptographicHash::Md5);
    }
    return file;
}

QByteArray unframed(const QByteArray& file) {
    QByteArray stream;
    for (int start = 0; start < file.size(); start += kFrame)
        stream += file.mid(start, kFrame).chopped(kFrame - kPayload);
    return stream;
}

void forEachMutatedContainer(const QString& path, int count, const std::function<void(const QString&)>& read) {
    const QByteArray stream = unframed(fileBytes(path));
    const auto mutateFrom = [&](int start) {
        const auto seal = [&](const QByteArray& rest) { return framed(stream.left(start) + rest); };
        forEachMutatedFile(QFileInfo(path).fileName(), stream.mid(start), seal, count, read);
    };
    mutateFrom(startOfDatum(stream));
#ifdef __SANITIZE_ADDRESS__
    // Qt 5's JSON parser leaks the value of a repeated key, in frames that no suppression can name.
    const __lsan::ScopedDisabler ignoreLeaks;
#endif
    mutateFrom(0);
}

} // namespace support
