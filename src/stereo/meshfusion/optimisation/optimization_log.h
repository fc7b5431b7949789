/// The energy of an optimisation over its iterations, and charts of it.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace stereo::meshfusion {

struct LogEntry {
    std::uint64_t iteration = 0;
    float energy = 0;

    bool operator==(const LogEntry&) const = default;
};

using OptimizationLog = std::vector<LogEntry>;

/// Adds the energies entry by entry. Throws `std::runtime_error` where the iterations differ.
void mergeLogs(OptimizationLog& target, const OptimizationLog& other);

/// `other` continues after the last iteration of `target`.
void appendLog(OptimizationLog& target, const OptimizationLog& other);

/// A line chart without labels. An empty log gives no file, and a failed write is not reported.
void plotLog(const OptimizationLog& log, const std::string& path);

/// Charts each treetop over all its levels, and the last levels of all treetops, in `folder`/optimization. The charts
/// are drawn on all cores; after each, `done`, when given, is told the share of them drawn, from any thread. What it
/// throws ends the drawing and is thrown on.
void plotObjectiveValues(std::span<const std::vector<OptimizationLog>> logsByTreetop, const std::string& folder,
                         const std::function<void(double)>& done = {});

} // namespace stereo::meshfusion
