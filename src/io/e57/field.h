#pragma once

#include "io/binary/little_endian.h"
#include "io/e57/node.h"

#include <span>

namespace e57 {

/// One field of the records of a compressed vector. Its values follow each other, bit by bit, in a stream of its own.
class Field {
public:
    /// From a leaf of a prototype. Throws `DamagedFile` unless it is a number.
    explicit Field(const Node& leaf);

    /// Leaves for a prototype that is to be written.
    static Node integerLeaf(const QString& name, qint64 minimum, qint64 maximum);
    static Node floatLeaf(const QString& name, double minimum, double maximum);

    /// 0 for a constant.
    int bits() const { return m_bits; }

    /// `stream` holds all the values, from the bit `firstBit` on, followed by at least `kSlack` more bytes.
    void unpack(const std::uint8_t* stream, std::uint64_t firstBit, std::span<double> values) const;
    /// For the leaves made above. Padded to whole words.
    io::Bytes pack(std::span<const double> values) const;

    static constexpr std::size_t kSlack = 16;

private:
    bool m_isFloat;
    int m_bits;
    qint64 m_minimum = 0;
    double m_scale = 1;
    double m_offset = 0;
};

} // namespace e57
