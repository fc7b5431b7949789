/*
 * Joins the energy logs of optimisation runs and draws them as charts. Logs are joined in two
 * ways: appendLog puts one after the other along the iterations, and mergeLogs adds up energies of
 * the same iteration. plotObjectiveValues uses both to gather one chart per treetop and two for
 * the last logs of all treetops, then draws them in parallel through plotLog.
 */
#include "stereo/meshfusion/optimisation/optimization_log.h"

#include "stereo/drawing.h"
#include "stereo/meshfusion/reporting.h"
#include "stereo/workspace/map_files.h"

#include <tbb/parallel_for.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace stereo::meshfusion {
namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 1000;
constexpr int kMargin = 50;
constexpr int kAxisMargin = 25;
// With the margin of 50 below, the curve spans rows 950 for the lowest energy to 100 for the
// highest.
constexpr int kCurveHeight = 850;
constexpr int kAxisThickness = 4;
constexpr int kCurveThickness = 2;
constexpr int kPointRadius = 5;
constexpr unsigned char kPaper = 255;
constexpr unsigned char kAxisGrey = 200;
constexpr unsigned char kInk = 0;

std::vector<Eigen::Vector2i> chartPoints(const OptimizationLog& log) {
    // The log must not be empty, as there is no minimum then; plotLog sees to that.
    const auto [lowest, highest] = std::ranges::minmax(log, {}, &LogEntry::energy);
    const float range = highest.energy - lowest.energy;
    // Equal energies, or a single entry, would divide by 0, so they become a level line at half
    // height.
    if (range == 0)
        return {{kMargin, kHeight / 2}, {kWidth - kMargin, kHeight / 2}};
    const int step = int((kWidth - 2 * kMargin) / (log.size() + 1));
    std::vector<Eigen::Vector2i> points;
    for (const LogEntry& entry : log) {
        const float share = (entry.energy - lowest.energy) / range;
        // An infinite or NaN energy is left out, and since x follows the points kept, it leaves no
        // gap. Rows count downwards, hence the subtraction: a share of 0.5 lands on row 1000 -
        // (425 + 50) = 525.
        if (std::isfinite(share))
            points.emplace_back(kMargin + int(points.size()) * step, int(kHeight - (share * kCurveHeight + kMargin)));
    }
    return points;
}

} // namespace

void mergeLogs(OptimizationLog& target, const OptimizationLog& other) {
    const std::size_t common = std::min(target.size(), other.size());
    for (std::size_t entry = 0; entry < common; ++entry) {
        // The entries before the mismatch have already been added when this throws.
        if (target[entry].iteration != other[entry].iteration)
            throw std::runtime_error("optimization result merging iterations values must match exactly");
        target[entry].energy += other[entry].energy;
    }
    // Where the other log is longer, its tail is taken over as it is; otherwise the range is
    // empty.
    target.insert(target.end(), other.begin() + std::ptrdiff_t(common), other.end());
}

void appendLog(OptimizationLog& target, const OptimizationLog& other) {
    // A target that ends at iteration 99 continues at 100, so entries 0 and 5 become 100 and 105.
    const std::uint64_t offset = target.empty() ? 0 : target.back().iteration + 1;
    for (const LogEntry& entry : other)
        target.push_back({offset + entry.iteration, entry.energy});
}

void plotLog(const OptimizationLog& log, const std::string& path) {
    if (log.empty())
        return logLine("No points to plot");
    Image<unsigned char> chart(kWidth, kHeight, kPaper);
    const int bottom = kHeight - kAxisMargin;
    drawThickLine(kAxisMargin, bottom, kWidth - kAxisMargin, bottom, kAxisGrey, kAxisThickness, chart);
    drawThickLine(kAxisMargin, kAxisMargin, kAxisMargin, bottom, kAxisGrey, kAxisThickness, chart);
    const std::vector<Eigen::Vector2i> points = chartPoints(log);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Eigen::Vector2i& point = points[index];
        fillCircle(point.x(), point.y(), kPointRadius, kInk, chart);
        if (index > 0)
            drawThickLine(points[index - 1].x(), points[index - 1].y(), point.x(), point.y(), kInk, kCurveThickness,
                          chart);
    }
    std::ignore = writeMap(path, chart);
}

void plotObjectiveValues(std::span<const std::vector<OptimizationLog>> logsByTreetop, const std::string& folder,
                         const std::function<void(double)>& done) {
    const std::string chartFolder = folder + "/optimization";
    // Creates one level only, so the given folder must exist and this one must come before its
    // subfolder. Folders that are already there do no harm.
    std::filesystem::create_directory(chartFolder);
    std::filesystem::create_directory(chartFolder + "/parts");
    std::vector<std::pair<OptimizationLog, std::string>> charts;
    OptimizationLog finalChained;
    OptimizationLog finalSummed;
    for (int treetop = 0; const std::vector<OptimizationLog>& logs : logsByTreetop) {
        OptimizationLog chained;
        for (const OptimizationLog& log : logs)
            appendLog(chained, log);
        charts.emplace_back(std::move(chained),
                            chartFolder + "/parts/obj_values_" + std::to_string(treetop++) + ".png");
        // Each treetop needs at least one log, or there is no last one to take.
        appendLog(finalChained, logs.back());
        mergeLogs(finalSummed, logs.back());
    }
    charts.emplace_back(std::move(finalChained), chartFolder + "/obj_values_final_lvl_all_parts.png");
    charts.emplace_back(std::move(finalSummed), chartFolder + "/obj_values_final_lvl_all_summed.png");
    std::atomic<std::size_t> drawn = 0;
    tbb::parallel_for(std::size_t(0), charts.size(), [&](std::size_t chart) {
        plotLog(charts[chart].first, charts[chart].second);
        // Called from several threads at once, and not necessarily in rising order, so the
        // callback must cope with both.
        if (done)
            done(double(++drawn) / double(charts.size()));
    });
}

} // namespace stereo::meshfusion
