#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace multiview::sfm {

/// Counts values in equal bins of [start, end). With `end` equal to `start` no value falls into a bin.
class Histogram {
public:
    Histogram(double start, double end, std::size_t binCount);

    void add(std::span<const double> values);

    const std::vector<std::uint64_t>& counts() const { return m_counts; }
    std::uint64_t underflow() const { return m_underflow; }
    std::uint64_t overflow() const { return m_overflow; }

    /// Where a chart draws the bins: the first at the start and the last at the end.
    std::vector<double> binPositions() const;

    /// A line for each bin, labelled with its distance from the start, and a last line with the end.
    std::string toString(const std::string& title = {}) const;

private:
    double m_start;
    double m_end;
    std::vector<std::uint64_t> m_counts;
    std::uint64_t m_underflow = 0;
    std::uint64_t m_overflow = 0;
};

} // namespace multiview::sfm
