/*
 * Sorts values into equal bins by scaling their distance from the start, and gives the counts as
 * chart positions or text.
 */
#include "sfm/report/histogram.h"

#include <sstream>

namespace multiview::sfm {

Histogram::Histogram(double start, double end, std::size_t binCount) : m_start(start), m_end(end), m_counts(binCount) {}

void Histogram::add(std::span<const double> values) {
    const auto binCount = double(m_counts.size());
    const double scale = binCount / (m_end - m_start);
    for (const double value : values) {
        // For 5 bins over [0, 10), 9.9 gives 4.95 and bin 4, while 10 gives 5 and overflows.
        // Testing `bin` rather than the value keeps the index in range despite rounding; NaN fails
        // both tests and overflows too.
        const double bin = (value - m_start) * scale;
        if (value < m_start)
            ++m_underflow;
        else if (bin >= 0 && bin < binCount)
            ++m_counts[std::size_t(bin)];
        else
            ++m_overflow;
    }
}

std::vector<double> Histogram::binPositions() const {
    std::vector<double> positions(m_counts.size(), m_start);
    // Five bins over 0 to 10 are drawn at 0, 2.5, 5, 7.5 and 10. Starting at 1 avoids dividing by
    // zero for a single bin.
    for (std::size_t i = 1; i < positions.size(); ++i)
        positions[i] += double(i) * (m_end - m_start) / double(positions.size() - 1);
    return positions;
}

std::string Histogram::toString(const std::string& title) const {
    std::ostringstream text;
    text.precision(3);
    if (!title.empty())
        text << '\n' << title << '\n';
    for (std::size_t i = 0; i < m_counts.size(); ++i)
        text << float(m_end - m_start) / float(m_counts.size()) * float(i) << "\t|\t" << m_counts[i] << '\n';
    text << m_end << '\n';
    return text.str();
}

} // namespace multiview::sfm
