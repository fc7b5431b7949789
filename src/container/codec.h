/// How values map to Avro data: `avro::encode(encoder, a, b, c)` and `avro::decode(decoder, a, b, c)` write and read
/// the fields of a record, in schema order. Decoding fills objects that exist, and empties containers first.
///
/// A type joins by specialising `avro::Codec`, with static `encode` and `decode` or, if it is a plain record, with
///
///     template <>
///     struct avro::Codec<Annotation> {
///         static auto fields(auto& value) { return std::tie(value.name, value.position); }
///     };
#pragma once

#include "container/avro/decoder.h"
#include "container/avro/encoder.h"
#include "container/avro/exception.h"

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <QList>
#include <QPolygonF>
#include <QSize>
#include <QString>
#include <QVector>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

class QDateTime;

namespace avro {

template <class T>
struct Codec;

template <class... Values>
void encode(Encoder& encoder, const Values&... values);
template <class... Values>
void decode(Decoder& decoder, Values&... values);

/// The same for the result of `std::tie`, so that one list of fields serves both directions.
void encodeFields(Encoder& encoder, const auto& tied) {
    std::apply([&](const auto&... fields) { encode(encoder, fields...); }, tied);
}

void decodeFields(Decoder& decoder, const auto& tied) {
    std::apply([&](auto&... fields) { decode(decoder, fields...); }, tied);
}

namespace detail {

template <class T>
concept PlainRecord = requires(T& value) {
    Codec<T>::fields(value);
};

template <class T>
void encodeOne(Encoder& encoder, const T& value) {
    if constexpr (PlainRecord<T>)
        encodeFields(encoder, Codec<T>::fields(value));
    else
        Codec<T>::encode(encoder, value);
}

template <class T>
void decodeOne(Decoder& decoder, T& value) {
    if constexpr (PlainRecord<T>)
        decodeFields(decoder, Codec<T>::fields(value));
    else
        Codec<T>::decode(decoder, value);
}

template <class T, auto write, auto read>
struct PrimitiveCodec {
    static void encode(Encoder& encoder, const T& value) { (encoder.*write)(value); }
    static void decode(Decoder& decoder, T& value) { value = static_cast<T>((decoder.*read)()); }
};

} // namespace detail

template <class... Values>
void encode(Encoder& encoder, const Values&... values) {
    (detail::encodeOne(encoder, values), ...);
}

template <class... Values>
void decode(Decoder& decoder, Values&... values) {
    (detail::decodeOne(decoder, values), ...);
}

/// The next value, as a new object.
template <class T>
T decoded(Decoder& decoder) {
    T value{};
    decode(decoder, value);
    return value;
}

/// The index of a union with `branches` branches.
inline std::size_t decodeBranch(Decoder& decoder, std::size_t branches) {
    const std::size_t branch = decoder.decodeUnionIndex();
    if (branch >= branches)
        throwUnionIndexTooBig();
    return branch;
}

/// The index of a union of null and one type. True when the value follows.
inline bool decodePresence(Decoder& decoder) {
    return decodeBranch(decoder, 2) == 1;
}

/// A union of null and one type, from a pointer or an optional.
template <class Nullable>
void encodeOptional(Encoder& encoder, const Nullable& value) {
    encoder.encodeUnionIndex(value ? 1 : 0);
    if (value)
        encode(encoder, *value);
}

/// An array of the elements of `range`, each written by `encodeItem(element)`.
template <class Range, class EncodeItem>
void encodeEach(Encoder& encoder, const Range& range, EncodeItem&& encodeItem) {
    auto element = std::begin(range);
    encoder.encodeArray(std::size(range), [&](std::size_t) { encodeItem(*element++); });
}

template <>
struct Codec<bool> : detail::PrimitiveCodec<bool, &Encoder::encodeBool, &Decoder::decodeBool> {};
template <>
struct Codec<std::int32_t> : detail::PrimitiveCodec<std::int32_t, &Encoder::encodeInt, &Decoder::decodeInt> {};
template <>
struct Codec<std::int64_t> : detail::PrimitiveCodec<std::int64_t, &Encoder::encodeLong, &Decoder::decodeLong> {};
/// An int and a long of the same bits.
template <>
struct Codec<std::uint32_t> : detail::PrimitiveCodec<std::uint32_t, &Encoder::encodeInt, &Decoder::decodeInt> {};
template <>
struct Codec<std::uint64_t> : detail::PrimitiveCodec<std::uint64_t, &Encoder::encodeLong, &Decoder::decodeLong> {};
template <>
struct Codec<float> : detail::PrimitiveCodec<float, &Encoder::encodeFloat, &Decoder::decodeFloat> {};
template <>
struct Codec<double> : detail::PrimitiveCodec<double, &Encoder::encodeDouble, &Decoder::decodeDouble> {};
template <>
struct Codec<std::string> : detail::PrimitiveCodec<std::string, &Encoder::encodeString, &Decoder::decodeString> {};

/// UTF-8, read up to the first zero byte.
template <>
struct Codec<QString> {
    static void encode(Encoder& encoder, const QString& text);
    static void decode(Decoder& decoder, QString& text);
};

template <>
struct Codec<QByteArray> {
    static void encode(Encoder& encoder, const QByteArray& bytes);
    static void decode(Decoder& decoder, QByteArray& bytes) { bytes = decoder.decodeBytes(); }
};

/// ISO 8601 text, to the second. Any other text reads as an invalid date.
template <>
struct Codec<QDateTime> {
    static void encode(Encoder& encoder, const QDateTime& time);
    static void decode(Decoder& decoder, QDateTime& time);
};

template <>
struct Codec<QPoint> {
    static void encode(Encoder& encoder, QPoint point) { avro::encode(encoder, point.x(), point.y()); }
    static void decode(Decoder& decoder, QPoint& point) { avro::decode(decoder, point.rx(), point.ry()); }
};

template <>
struct Codec<QPointF> {
    static void encode(Encoder& encoder, QPointF point) { avro::encode(encoder, point.x(), point.y()); }
    static void decode(Decoder& decoder, QPointF& point) { avro::decode(decoder, point.rx(), point.ry()); }
};

template <>
struct Codec<QSize> {
    static void encode(Encoder& encoder, QSize size) { avro::encode(encoder, size.width(), size.height()); }
    static void decode(Decoder& decoder, QSize& size) { avro::decode(decoder, size.rwidth(), size.rheight()); }
};

/// A fixed.
template <std::size_t Size>
struct Codec<std::array<std::uint8_t, Size>> {
    static void encode(Encoder& encoder, const std::array<std::uint8_t, Size>& bytes) { encoder.encodeFixed(bytes); }
    static void decode(Decoder& decoder, std::array<std::uint8_t, Size>& bytes) { bytes = decoder.decodeFixed<Size>(); }
};

/// Vectors and matrices of fixed size, row by row.
template <class Scalar, int Rows, int Columns, int Options>
requires(Rows > 0 && Columns > 0) struct Codec<Eigen::Matrix<Scalar, Rows, Columns, Options, Rows, Columns>> {
    static void encode(Encoder& encoder, const auto& matrix) {
        for (int i = 0; i < Rows * Columns; ++i)
            avro::encode(encoder, matrix(i / Columns, i % Columns));
    }
    static void decode(Decoder& decoder, auto& matrix) {
        for (int i = 0; i < Rows * Columns; ++i)
            avro::decode(decoder, matrix(i / Columns, i % Columns));
    }
};

/// Rows, columns and the values row by row.
template <>
struct Codec<Eigen::MatrixXd> {
    static void encode(Encoder& encoder, const Eigen::MatrixXd& matrix);
    static void decode(Decoder& decoder, Eigen::MatrixXd& matrix);
};

template <>
struct Codec<Eigen::AngleAxisd> {
    static void encode(Encoder& encoder, const Eigen::AngleAxisd& r) { avro::encode(encoder, r.axis(), r.angle()); }
    static void decode(Decoder& decoder, Eigen::AngleAxisd& r) { avro::decode(decoder, r.axis(), r.angle()); }
};

template <class First, class Second>
struct Codec<std::pair<First, Second>> {
    static auto fields(auto& pair) { return std::tie(pair.first, pair.second); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void encode(Encoder& encoder, const std::optional<T>& value) { encodeOptional(encoder, value); }
    static void decode(Decoder& decoder, std::optional<T>& value) {
        value.reset();
        if (decodePresence(decoder))
            avro::decode(decoder, value.emplace());
    }
};

/// An element of a list of objects, which is never null.
template <class T>
const T& listedObject(const std::shared_ptr<T>& object) {
    if (!object)
        throw Exception("Shared pointer within vector cannot be uninitialized");
    return *object;
}

/// The object itself; it is read into a new one.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void encode(Encoder& encoder, const std::shared_ptr<T>& object) {
        avro::encode(encoder, listedObject(object));
    }
    static void decode(Decoder& decoder, std::shared_ptr<T>& object) {
        object = std::make_shared<T>();
        avro::decode(decoder, *object);
    }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
    static void encode(Encoder& encoder, const std::unique_ptr<T>& object) {
        if (!object)
            throw Exception("Unique pointer within vector cannot be uninitialized");
        avro::encode(encoder, *object);
    }
    static void decode(Decoder& decoder, std::unique_ptr<T>& object) {
        object = std::make_unique<T>();
        avro::decode(decoder, *object);
    }
};

/// An array. The sequence grows with what is really read, never by a stored count.
template <class Sequence>
struct SequenceCodec {
    static void encode(Encoder& encoder, const Sequence& items) {
        encodeEach(encoder, items, [&](const auto& item) { avro::encode(encoder, item); });
    }
    static void decode(Decoder& decoder, Sequence& items) {
        items.clear();
        decoder.decodeArray([&] { items.push_back(decoded<typename Sequence::value_type>(decoder)); });
    }
};

template <class T>
struct Codec<std::vector<T>> : SequenceCodec<std::vector<T>> {};
template <class T>
struct Codec<QVector<T>> : SequenceCodec<QVector<T>> {};
template <class T>
struct Codec<QList<T>> : SequenceCodec<QList<T>> {};
template <>
struct Codec<QPolygonF> : SequenceCodec<QVector<QPointF>> {};

/// A record of one array of keys and values, in key order. A repeated key keeps its last value.
template <class Key, class Value>
struct Codec<std::map<Key, Value>> {
    static void encode(Encoder& encoder, const std::map<Key, Value>& map) {
        encodeEach(encoder, map, [&](const auto& item) { avro::encode(encoder, item.first, item.second); });
    }
    static void decode(Decoder& decoder, std::map<Key, Value>& map) {
        map.clear();
        decoder.decodeArray([&] { avro::decode(decoder, map.try_emplace(map.end(), decoded<Key>(decoder))->second); });
    }
};

} // namespace avro
