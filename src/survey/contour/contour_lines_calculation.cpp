/*
 * Turns a mesh into contour lines and, as a separate operation, smooths and thins existing ones.
 * calculate first cuts the triangles in blocks into loose segments, grouped by level number, and
 * then has traceLevel join the segments of each level into lines. A level is an integer whose
 * absolute height is that number times the equidistance, whereas corners and lines stay relative
 * to the mesh origin. Both operations use mapLevels, which handles each level independently of the
 * others.
 */
#include "survey/contour/contour_lines_calculation.h"

#include "core/progress/blocks.h"
#include "geometry/polygon/polyline.h"
#include "survey/contour/level_tracing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVarLengthArray>

namespace {

using Corners = std::array<Eigen::Vector3f, 3>;
using Levels = MorvaneContourLines::Levels;
using Polyline = MorvaneContourLines::Polyline;
using SegmentsByLevel = std::map<int, std::vector<ContourSegment>>;

constexpr std::size_t kTrianglesPerBlock = 65536;

[[noreturn]] void refuseEquidistance() {
    throw std::invalid_argument(
        QCoreApplication::translate("MorContourLinesCalculation", "invalid_equidistance").toStdString());
}

/// Always from the lower end, so that both triangles at an edge arrive at the very same point.
std::optional<Eigen::Vector3f> edgeLevelPoint(const Eigen::Vector3f& a, const Eigen::Vector3f& b, double height,
                                              double originZ) {
    const Eigen::Vector3d low = (a.z() < b.z() ? a : b).cast<double>(), high = (a.z() < b.z() ? b : a).cast<double>();
    const double bottom = low.z() + originZ, top = high.z() + originZ;
    // Both ends count as hit. A horizontal edge gives no point, which also avoids a division by
    // zero; if it lies at the level, the other two edges supply its corners.
    if (height < bottom || height > top || bottom == top)
        return std::nullopt;
    const Eigen::Vector3d point = low + (height - bottom) / (top - bottom) * (high - low);
    // The height is set rather than interpolated, so all points of a level have exactly the same
    // z.
    return Eigen::Vector3d(point.x(), point.y(), height - originZ).cast<float>();
}

std::optional<ContourSegment> segmentOfTriangle(const Corners& corners, double height, double originZ) {
    QVarLengthArray<Eigen::Vector3f, 3> points;
    for (const auto& [from, to] : {std::pair{0, 1}, {1, 2}, {0, 2}})
        if (const auto point = edgeLevelPoint(corners[from], corners[to], height, originZ))
            points.append(*point);
    if (points.size() < 2)
        return std::nullopt;
    if (points.size() == 2)
        return ContourSegment{points[0], points[1]};
    // The level runs through a corner, which two of the edges gave.
    const std::array<ContourSegment, 3> pairs{{{points[0], points[1]}, {points[0], points[2]}, {points[1], points[2]}}};
    // Two of the three points coincide at the corner, and the longest pair avoids joining just
    // those. With corner heights 1, 0 and 2 and the level at 1, it runs from the first corner to
    // the middle of the opposite edge.
    return std::ranges::max(pairs, {}, [](const ContourSegment& pair) { return (pair[1] - pair[0]).squaredNorm(); });
}

/// The first and the last level that may cut a triangle.
std::pair<int, int> levelsOfTriangle(const Corners& corners, double equidistance, double originZ) {
    const auto [low, high] = std::minmax({corners[0].z(), corners[1].z(), corners[2].z()});
    // Rounded outwards first and corrected below with the same product that cutTriangles uses as
    // the height, so rounding in the division cannot lose a level that touches a corner. For
    // heights from 101.2 to 102.3 and an equidistance of 0.5, floor gives 202 and ceil 205; 101.0
    // is too low and 102.5 too high, which leaves 203 and 204.
    double first = std::floor((low + originZ) / equidistance), last = std::ceil((high + originZ) / equidistance);
    // Tested before the casts, as a double beyond the range of int must not be converted. It also
    // leaves room for the loop in cutTriangles to count one past the last level.
    if (std::max(-first, last) >= std::numeric_limits<int>::max())
        refuseEquidistance();
    first += first * equidistance < low + originZ;
    last -= last * equidistance > high + originZ;
    return {static_cast<int>(first), static_cast<int>(last)};
}

/// The segments of each level keep the order of the triangles.
SegmentsByLevel cutTriangles(const MorvaneMesh& mesh, double equidistance, Approximator::Proxy& progress) {
    const double originZ = mesh.origin().z();
    const auto cutBlock = [&](std::size_t first, std::size_t last) {
        SegmentsByLevel segments;
        for (std::size_t index = first; index < last; ++index) {
            const Corners corners = mesh.triangleCorners(index);
            if (!(corners[0] + corners[1] + corners[2]).allFinite())
                continue;
            const auto [lowest, highest] = levelsOfTriangle(corners, equidistance, originZ);
            // The halt is checked for each level, because a tall triangle can span very many of
            // them.
            for (int level = lowest; level <= highest && progress.checkHalt(); ++level)
                if (const auto segment = segmentOfTriangle(corners, level * equidistance, originZ))
                    segments[level].push_back(*segment);
        }
        return segments;
    };
    SegmentsByLevel all;
    const std::size_t count = mesh.triangleCount();
    // The blocks are joined in their own order, which keeps the triangle order. Taking each map
    // out of its slot frees it as soon as it has been copied.
    for (SegmentsByLevel& block : mapBlocks(count, kTrianglesPerBlock, *progress.stepper(count), cutBlock))
        for (const auto& [level, segments] : std::exchange(block, {}))
            all[level].insert(all[level].end(), segments.begin(), segments.end());
    return all;
}

/// The lines that `linesOf` makes of each level's entry, in parallel.
template <class Entry, class LinesOf>
Levels mapLevels(const std::map<int, Entry>& entries, Approximator::Proxy& progress, LinesOf linesOf) {
    Levels levels;
    std::vector<std::pair<const Entry*, std::vector<Polyline>*>> jobs;
    // All entries are created before the jobs start. A std::map keeps its elements in place as it
    // grows, so the pointers stay valid and each job writes to its own vector without locking.
    for (const auto& [level, entry] : entries)
        jobs.emplace_back(&entry, &levels[level]);
    forEachBlock(jobs.size(), 1, *progress.stepper(jobs.size()),
                 [&](std::size_t job, std::size_t) { *jobs[job].second = linesOf(*jobs[job].first); });
    return levels;
}

Polyline simplified(const Polyline& line, std::int64_t iterations, double tolerance,
                    const Approximator::Base& progress) {
    QList<QVector3D> points;
    for (const Eigen::Vector3f& point : line)
        points.append({point.x(), point.y(), point.z()});
    // Smoothing comes before thinning, so the points added by corner cutting can be removed again.
    // With 0 iterations the line is only thinned.
    for (std::int64_t round = 0; round < iterations && progress.checkHalt(); ++round)
        points = smoothPolyline(points);
    Polyline result;
    for (const QVector3D& point : simplifyPolyline(points, tolerance))
        result.emplace_back(point.x(), point.y(), point.z());
    return result;
}

} // namespace

MorvaneContourLines::Ptr MorContourLinesCalculation::calculate(Approximator::Proxy& progress) const {
    if (!m_mesh)
        throw std::logic_error("Contour lines need a mesh");
    if (!std::isfinite(m_equidistance) || m_equidistance < 0)
        refuseEquidistance();

    Levels levels;
    if (m_equidistance > 0) {
        const auto parts = progress.main({0.3, 0.7});
        levels = mapLevels(cutTriangles(*m_mesh, m_equidistance, parts->part(0)), parts->part(1),
                           [&](const auto& segments) { return traceLevel(segments, progress); });
        // A level map without entries passes this test too, so a mesh that lies between two levels
        // is reported as well.
        if (m_mesh->triangleCount() > 0 &&
            std::ranges::all_of(levels, [](const auto& level) { return level.second.empty(); }))
            throw std::runtime_error(QCoreApplication::translate("MorContourLinesCalculation", "no_contour_levels")
                                         .arg(QLocale().toString(m_equidistance, 'g', 6))
                                         .toStdString());
    }
    return std::make_shared<MorvaneContourLines>(std::move(levels), m_equidistance, m_mesh->origin());
}

MorvaneContourLines::Ptr MorContourLinesCalculation::simplify(const SimplifyOptions& options,
                                                              const MorvaneContourLines::Ptr& source,
                                                              Approximator::Proxy& progress) {
    const double tolerance = source->equidistance * options.toleranceFactor;
    // Taken by value, so the lines of `source` stay as they are.
    Levels levels = mapLevels(source->lines, progress, [&](std::vector<Polyline> lines) {
        for (Polyline& line : lines)
            line = simplified(line, options.iterations, tolerance, progress);
        return lines;
    });
    const auto result = std::make_shared<MorvaneContourLines>(std::move(levels), source->equidistance, source->origin);
    result->setName(source->name());
    return result;
}
