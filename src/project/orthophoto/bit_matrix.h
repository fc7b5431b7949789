/// A grid of flags, one bit each.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// The bits lie row by row. Neighbours share a word, so only one thread may write at a time.
class BitMatrix {
public:
    BitMatrix() = default;
    BitMatrix(std::uint32_t rows, std::uint32_t columns) { resize(rows, columns); }

    std::uint32_t rows() const { return m_rows; }
    std::uint32_t columns() const { return m_columns; }

    /// The bits keep their place in the sequence; new ones are clear.
    void resize(std::uint32_t rows, std::uint32_t columns) {
        m_rows = rows;
        m_columns = columns;
        m_bits.resize(std::size_t{rows} * columns);
    }

    bool test(std::size_t row, std::size_t column) const { return m_bits[row * m_columns + column]; }
    void set(std::size_t row, std::size_t column, bool value = true) { m_bits[row * m_columns + column] = value; }
    void reset(std::size_t row, std::size_t column) { set(row, column, false); }
    /// Clears every bit and keeps the size.
    void clear() { std::fill(m_bits.begin(), m_bits.end(), false); }

private:
    std::uint32_t m_rows = 0;
    std::uint32_t m_columns = 0;
    std::vector<bool> m_bits;
};
