/// Summaries of residuals and other values. The `print` functions write to standard output, and write nothing when
/// there is no value.
#pragma once

#include "sfm/scene/sfm_data.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace multiview::sfm {

struct ValueSummary {
    double min = 0;
    double max = 0;
    double mean = 0;
    double median = 0; ///< Of an even number of values, the upper of the two in the middle.
};

/// Nothing for no values.
std::optional<ValueSummary> summarizeValues(std::vector<double> values);
void printValueSummary(std::vector<double> values);

/// In pixels; NaN without observations.
struct ReprojectionErrorStats {
    double rms = 0;
    double mean = 0;
};

/// Collects reprojection residuals.
class ReprojectionErrorSum {
public:
    void add(const Vec2& residual);
    bool empty() const { return m_count == 0; }
    ReprojectionErrorStats stats() const;

private:
    std::size_t m_count = 0;
    double m_lengths = 0;
    double m_squares = 0;
};

/// Over the landmark observations of the oriented views, each taken at its shutter time.
ReprojectionErrorSum sumReprojectionErrors(const SfM_Data& scene);
void printReprojectionStatistics(const SfM_Data& scene);

} // namespace multiview::sfm
