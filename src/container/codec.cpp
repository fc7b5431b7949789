/*
 * Writes and reads text, bytes, times and dynamic matrices as Avro values. Times travel through
 * the text codec, and a matrix becomes two ints followed by an array of doubles. Reading a matrix
 * checks the stated size against the values that really arrive.
 */
#include "container/codec.h"

#include <QDateTime>

namespace avro {

void Codec<QString>::encode(Encoder& encoder, const QString& text) {
    encoder.encodeString(text.toStdString());
}

void Codec<QString>::decode(Decoder& decoder, QString& text) {
    text = QString::fromUtf8(decoder.decodeString().c_str());
}

void Codec<QByteArray>::encode(Encoder& encoder, const QByteArray& bytes) {
    encoder.encodeBytes(Bytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void Codec<QDateTime>::encode(Encoder& encoder, const QDateTime& time) {
    avro::encode(encoder, time.toString(Qt::ISODate));
}

void Codec<QDateTime>::decode(Decoder& decoder, QDateTime& time) {
    time = QDateTime::fromString(decoded<QString>(decoder), Qt::ISODate);
}

void Codec<Eigen::MatrixXd>::encode(Encoder& encoder, const Eigen::MatrixXd& matrix) {
    avro::encode(encoder, static_cast<int>(matrix.rows()), static_cast<int>(matrix.cols()));
    encoder.encodeUniformArray(
        matrix.size(), [&](Eigen::Index i) { encoder.encodeDouble(matrix(i / matrix.cols(), i % matrix.cols())); });
}

void Codec<Eigen::MatrixXd>::decode(Decoder& decoder, Eigen::MatrixXd& matrix) {
    // 64 bits keep the product below exact: 100000 rows by 100000 columns give 10^10 values, too
    // many for a 32-bit int.
    const std::int64_t rows = decoder.decodeInt();
    const std::int64_t columns = decoder.decodeInt();
    if (rows < 0 || columns < 0)
        throw Exception("Negative size of dynamic matrix");

    // The stated size allocates nothing until the values have proved it.
    const auto size = static_cast<std::size_t>(rows * columns);
    std::vector<double> values;
    decoder.decodeArray(
        sizeof(double), [&](std::size_t count) { values.reserve(count); },
        [&] {
            if (values.size() == size)
                throw Exception("Too many values for dynamic matrix");
            values.push_back(decoder.decodeDouble());
        });
    if (values.size() < size)
        throw Exception("Too few values for dynamic matrix");
    using RowByRow = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    // The resize alone settles an empty matrix, so 0 by 5 keeps its shape. Other values are taken
    // row by row, as they were written: 1 to 6 in a 2 by 3 matrix give the rows 1 2 3 and 4 5 6.
    matrix.resize(rows, columns);
    if (size > 0)
        matrix = Eigen::Map<const RowByRow>(values.data(), rows, columns);
}

} // namespace avro
