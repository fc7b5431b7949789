/*
 * Converts between doubles and the packed stream of one field. The constructor derives the bit
 * width and the scaling from a prototype leaf, and both `unpack` and `pack` step through the
 * stream by that width. Integers are stored as their distance from the minimum, floats as their
 * plain bits.
 */
#include "io/e57/field.h"

#include "io/binary/random_access_file.h"

#include <limits>

namespace e57 {

/// Holds any value of up to 64 bits that starts inside a byte.
using Window = unsigned __int128;
// `unpack` loads a whole window at the byte where a value starts, even the last one, hence the
// slack behind the stream.
static_assert(sizeof(Window) == Field::kSlack);

Field::Field(const Node& leaf) : m_isFloat(leaf.type == "Float") {
    if (m_isFloat) {
        m_bits = leaf.attribute("precision") == "single" ? 32 : 64;
        return;
    }
    m_minimum = leaf.integerAttribute("minimum", std::numeric_limits<qint64>::min());
    const qint64 maximum = leaf.integerAttribute("maximum", std::numeric_limits<qint64>::max());
    if (maximum < m_minimum || (leaf.type != "Integer" && leaf.type != "ScaledInteger"))
        throw DamagedFile("A field of the E57 points is malformed");
    // Unsigned, so that the full 64-bit range does not overflow. From -5 to 10 the distance is at
    // most 15, which takes 4 bits.
    m_bits = std::bit_width(std::uint64_t(maximum) - std::uint64_t(m_minimum));
    m_scale = leaf.realAttribute("scale", 1);
    m_offset = leaf.realAttribute("offset", 0);
}

Node Field::integerLeaf(const QString& name, qint64 minimum, qint64 maximum) {
    Node leaf = Node::ofInteger(name, minimum);
    leaf.attributes = {{"minimum", leaf.text}, {"maximum", QString::number(maximum)}};
    return leaf;
}

Node Field::floatLeaf(const QString& name, double minimum, double maximum) {
    Node leaf = Node::ofFloat(name, minimum);
    leaf.attributes = {{"minimum", leaf.text}, {"maximum", Node::ofFloat(name, maximum).text}};
    return leaf;
}

void Field::unpack(const std::uint8_t* stream, std::uint64_t firstBit, std::span<double> values) const {
    // The wide shift keeps 64-bit fields valid; at 0 bits the mask is 0 and each value becomes the
    // minimum, scaled.
    const std::uint64_t mask = (Window(1) << m_bits) - 1;
    for (std::uint64_t bit = firstBit; double& value : values) {
        const std::uint8_t* at = stream + bit / 8;
        if (m_isFloat)
            value = m_bits == 32 ? io::loadLittle<float>(at) : io::loadLittle<double>(at);
        else
            value =
                qint64((std::uint64_t(io::loadLittle<Window>(at) >> bit % 8) & mask) + m_minimum) * m_scale + m_offset;
        bit += m_bits;
    }
}

io::Bytes Field::pack(std::span<const double> values) const {
    io::Bytes stream;
    stream.reserve(values.size() * m_bits / 8 + sizeof(std::uint64_t));
    Window pending = 0;
    int pendingBits = 0;
    for (const double value : values) {
        // At most 63 bits are pending here, so another 64 still fit. Values must lie within the
        // leaf's limits, or their bits spill into the next ones.
        pending |= Window(m_isFloat ? std::bit_cast<std::uint64_t>(value) : qint64(value) - m_minimum) << pendingBits;
        if ((pendingBits += m_bits) >= 64) {
            io::appendLittle<std::uint64_t>(stream, pending);
            pending >>= 64;
            pendingBits -= 64;
        }
    }
    if (pendingBits > 0)
        io::appendLittle<std::uint64_t>(stream, pending);
    return stream;
}

} // namespace e57
