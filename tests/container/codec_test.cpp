/*
 * Pins the binary form of values by encoding them to memory and comparing bytes, then decodes good
 * and malformed bytes back. Most tests build their input with the encoder itself, writing the raw
 * numbers of a layout one after another. The last two tests cover an encoder that only counts and
 * the references between objects.
 */
#include "container/data_file.h"
#include "support/common/qt_printers.h"

#include <QDateTime>
#include <gmock/gmock.h>

using namespace testing;
using ByteVector = std::vector<std::uint8_t>;

namespace {

ByteVector encoded(const auto&... values) {
    avro::MemoryOutputStream stream;
    avro::Encoder encoder(stream);
    avro::encode(encoder, values...);
    // Without the flush, bytes still held by the encoder would be absent from the stream.
    encoder.flush();
    return stream.bytes();
}

template <class T>
T decodedFrom(const ByteVector& bytes) {
    avro::MemoryInputStream stream(bytes);
    avro::Decoder decoder(stream);
    return avro::decoded<T>(decoder);
}

template <class T>
void expectRefusal(const ByteVector& bytes, const char* text) {
    EXPECT_THAT([&] { decodedFrom<T>(bytes); }, ThrowsMessage<avro::Exception>(HasSubstr(text)));
}

} // namespace

TEST(Codec, WritesTheBytesOfTheAvroStandard) {
    // Zigzag turns -64 into 127, which fits one byte, and 64 into 128, which needs two: 0x80, 1.
    EXPECT_EQ(encoded(0, -1, 1, -64, 64), (ByteVector{0, 1, 2, 0x7f, 0x80, 1}));
    EXPECT_EQ(encoded(QString("foo"), true, 1.0f), (ByteVector{6, 'f', 'o', 'o', 1, 0, 0, 0x80, 0x3f}));
    // An array is a block count, its items and a closing 0, so {3, 27} gives 4 (two items), 6,
    // 0x36, 0.
    EXPECT_EQ(encoded(std::vector<int>{}, std::vector{3, 27}), (ByteVector{0, 4, 6, 0x36, 0}));
    EXPECT_EQ(encoded(std::optional<int>(), std::optional(2)), (ByteVector{0, 2, 4}));
    // The map is written as an array of pairs in key order, so 3 comes before 7.
    EXPECT_EQ(encoded(std::map<int, bool>{{7, true}, {3, false}}), (ByteVector{4, 6, 0, 14, 1, 0}));
}

TEST(Codec, ExtremesTextsAndDatesSurvive) {
    const std::vector<std::int64_t> longs{INT64_MIN, INT64_MAX, INT32_MIN};
    EXPECT_EQ(decodedFrom<std::vector<std::int64_t>>(encoded(longs)), longs);
    EXPECT_EQ(decodedFrom<std::uint64_t>(encoded(UINT64_MAX)), UINT64_MAX);
    EXPECT_EQ(decodedFrom<QString>(encoded(QString("Šiška 測"))), "Šiška 測");
    // A text ends at its first null character when it is read as a QString.
    EXPECT_EQ(decodedFrom<QString>(encoded(std::string("ab\0c", 4))), "ab");
    const QDateTime time({2021, 3, 4}, {5, 6, 7});
    // Dates keep whole seconds, so the 400 ms are gone.
    EXPECT_EQ(decodedFrom<QDateTime>(encoded(time.addMSecs(400))), time);
    EXPECT_FALSE(decodedFrom<QDateTime>(encoded(QString("yesterday"))).isValid());
}

TEST(Codec, ReadsSplitBlocksAndBlocksWithASize) {
    // A negative count is followed by the block's size in bytes: -2 announces two items, and 20
    // and 30 take one byte each, hence the 2.
    EXPECT_THAT(decodedFrom<std::vector<int>>(encoded(1, 10, -2, 2, 20, 30, 0)), ElementsAre(10, 20, 30));
}

TEST(Codec, RefusesMalformedValues) {
    expectRefusal<std::optional<int>>(encoded(2, 5), "Union index too big");
    // A 64-bit varint has at most ten bytes, and here the eleventh still asks for more.
    expectRefusal<std::int64_t>(ByteVector(11, 0x80), "varint");
    expectRefusal<int>(encoded(std::int64_t(1) << 31), "out of range");
    expectRefusal<bool>({2}, "bool");
    expectRefusal<double>({1, 2, 3}, "EOF");
    expectRefusal<QString>(encoded(-3), "negative");
    expectRefusal<QByteArray>(encoded(INT64_MAX, 1), "exceeds");
    // INT64_MIN has no positive counterpart, so negating it as a block count would overflow.
    expectRefusal<std::vector<int>>(encoded(INT64_MIN, 1, 1), "exceeds");
}

TEST(Codec, RefusesEmptyPointersInLists) {
    EXPECT_THAT([] { encoded(std::vector<std::shared_ptr<int>>(1)); },
                ThrowsMessage<avro::Exception>(StartsWith("Shared pointer within vector")));
    EXPECT_THAT([] { encoded(std::vector<std::unique_ptr<int>>(1)); },
                ThrowsMessage<avro::Exception>(StartsWith("Unique pointer within vector")));
}

TEST(Codec, MatricesRunRowByRowAndMustFillTheirSize) {
    const Eigen::MatrixXd matrix{{1, 2, 3}, {4, 5, 6}};
    const std::vector<double> values{1, 2, 3, 4, 5, 6};
    // A dynamic matrix puts its rows and columns before the values, while a fixed one, below,
    // writes neither sizes nor a count.
    EXPECT_EQ(encoded(matrix), encoded(2, 3, values));
    EXPECT_EQ(encoded(Eigen::Matrix2d{{1, 2}, {3, 4}}), encoded(1.0, 2.0, 3.0, 4.0));
    EXPECT_EQ(decodedFrom<Eigen::MatrixXd>(encoded(matrix)), matrix);
    EXPECT_EQ(decodedFrom<Eigen::MatrixXd>(encoded(0, 0, 0)).size(), 0);
    expectRefusal<Eigen::MatrixXd>(encoded(1, 5, values), "Too many values for dynamic matrix");
    expectRefusal<Eigen::MatrixXd>(encoded(INT32_MAX, INT32_MAX, values), "Too few values for dynamic matrix");
    // -2 times -3 is 6, the number of values given, so comparing the product alone would let this
    // pass.
    expectRefusal<Eigen::MatrixXd>(encoded(-2, -3, values), "Negative");
}

TEST(Codec, CountingAUniformArrayLooksAtOneItem) {
    avro::Encoder counter;
    int calls = 0;
    counter.encodeUniformArray(1'000'000, [&](std::size_t) { avro::encode(counter, 1.0f, ++calls); });
    EXPECT_EQ(calls, 1);
    // The count is an estimate above the real size: a float and the int 1 take five bytes when
    // written, but are counted here as about seven.
    EXPECT_EQ(counter.countedBytes(), 7'000'016u);
}

TEST(Codec, ReferencesResolveByTypeAndIndex) {
    int listed = 0, unlisted = 0, reloaded = 0;
    avro::MemoryOutputStream output;
    MorvaneAvro::CachingEncoder encoder(output);
    encoder.registerObject(&listed, 2);
    for (const int* target : {&listed, &unlisted, &listed})
        encoder.encodeReference(target);
    encoder.flush();
    // A registered target is written as 1 and its index, an unregistered one as a single 0.
    EXPECT_EQ(output.bytes(), encoded(1, 2, 0, 1, 2));

    avro::MemoryInputStream input(output.bytes());
    MorvaneAvro::CachingDecoder decoder(input);
    decoder.registerObject(2, &reloaded);
    EXPECT_EQ(decoder.decodeReference<int>(), &reloaded);
    EXPECT_EQ(decoder.decodeReference<int>(), nullptr);
    // Index 2 was registered for an int, so the same index read as a float finds nothing.
    EXPECT_EQ(decoder.decodeReference<float>(), nullptr);

    avro::Encoder plain;
    EXPECT_THROW(MorvaneAvro::CachingEncoder::from(plain), std::logic_error);
}
