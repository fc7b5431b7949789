#include "container/avro/decoder.h"

#include "container/avro/exception.h"

#include <limits>

namespace avro {

namespace {
// A QByteArray keeps its header within the same 2 GB.
constexpr std::size_t kLargestByteArray = std::numeric_limits<int>::max() - 64;
} // namespace

void Decoder::resolve(const ValidSchema& writer, const ValidSchema& reader) {
    m_resolver = std::make_unique<Resolver>(writer, reader, m_data);
    if (m_resolver->isIdentity())
        m_resolver.reset();
}

std::string Decoder::decodeString() {
    BinaryReader& data = next(Type::String);
    std::string text(data.readLength(), '\0');
    data.read(text.data(), text.size());
    return text;
}

QByteArray Decoder::decodeBytes() {
    BinaryReader& data = next(Type::Bytes);
    const std::size_t size = data.readLength();
    if (size > kLargestByteArray)
        throw Exception("Byte array too long");
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    data.read(bytes.data(), size);
    return bytes;
}

} // namespace avro
