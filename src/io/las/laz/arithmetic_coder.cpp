/*
 * Holds the slower parts of the arithmetic coder: the periodic recomputing of the models'
 * probabilities, and the start and end of a stream. `count` in the header calls `update` whenever
 * a cycle runs out. Encoder and decoder must see the same values in the same order, since their
 * models stay equal only that way.
 */
#include "io/las/laz/arithmetic_coder.h"

#include <algorithm>

namespace laz {
namespace {

constexpr std::uint32_t kUnitProbability = 1u << 31;

/// Models adapt quickly at first, and ever more seldom up to a limit.
std::uint32_t longerCycle(std::uint32_t cycle, std::uint32_t limit) {
    return std::min(5 * cycle / 4, limit);
}

} // namespace

void BitModel::update() {
    m_total += m_cycle;
    if (m_total > 1u << kPrecision) {
        m_total = (m_total + 1) / 2;
        m_zeros = (m_zeros + 1) / 2;
        // Ones must keep a share: 8193 zeros of 8194 both halve to 4097, so the total becomes
        // 4098.
        m_total += m_zeros == m_total;
    }
    m_zeroProbability = m_zeros * (kUnitProbability / m_total) >> (31 - kPrecision);
    m_untilUpdate = m_cycle = longerCycle(m_cycle, 64);
}

SymbolModel::SymbolModel(std::uint32_t symbols)
    : m_counts(symbols, 1),
      m_starts(symbols + 1, 1 << kPrecision),
      m_shortcuts(std::bit_ceil(symbols)),
      m_shortcutShift(kPrecision - std::countr_zero(m_shortcuts.size())),
      m_cycle(symbols) {
    // With the total at 0 and the cycle at `symbols`, this first update brings the total to the
    // sum of the initial counts of 1.
    update();
    m_untilUpdate = m_cycle = (symbols + 6) / 2;
}

void SymbolModel::update() {
    m_total += m_cycle;
    if (m_total > 1u << kPrecision) {
        m_total = 0;
        for (std::uint32_t& count : m_counts)
            m_total += count = (count + 1) / 2;
    }

    const std::uint32_t scale = kUnitProbability / m_total;
    std::uint32_t before = 0;
    // The extra last entry keeps the whole range from the constructor, which ends the search below
    // and the one in `symbolAt`.
    for (std::size_t symbol = 0; symbol < m_counts.size(); before += m_counts[symbol++])
        m_starts[symbol] = scale * before >> (31 - kPrecision);

    std::uint16_t symbol = 0;
    for (std::size_t slice = 0; slice < m_shortcuts.size(); ++slice) {
        while (m_starts[symbol + 1] <= slice << m_shortcutShift)
            ++symbol;
        m_shortcuts[slice] = symbol;
    }
    m_untilUpdate = m_cycle = longerCycle(m_cycle, 8 * (m_counts.size() + 6));
}

void Encoder::finish() {
    // One or two bytes pin the interval down. Zeros fill up the four bytes that a decoder reads ahead.
    const bool oneByteIsEnough = m_length > 2 * kShortestInterval;
    if (oneByteIsEnough)
        narrow(kShortestInterval, kShortestInterval >> 1);
    else
        narrow(kShortestInterval >> 1, kShortestInterval >> 9);
    m_output.insert(m_output.end(), oneByteIsEnough ? 3 : 2, 0);
}

Decoder::Decoder(std::span<const std::uint8_t> input) : m_input(input) {
    for (std::size_t i = 0; i < sizeof m_value; ++i)
        shiftByteIn();
}

} // namespace laz
