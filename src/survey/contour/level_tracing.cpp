#include "survey/contour/level_tracing.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <optional>

namespace {

using Point = Eigen::Vector3f;

constexpr float kJoinTolerance = 0.0001f;
/// So much wider than the tolerance that a search nearly always stays in one cell.
constexpr double kCellSize = 0.00713;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

/// A segment that continues a line, and the point to which it leads.
struct Continuation {
    std::size_t segment;
    Point point;
};

/// The point to which `segment` leads from `end`, if it starts there.
std::optional<Point> matchSegmentEnd(const ContourSegment& segment, const Point& end) {
    const auto matches = [&](const Point& point) {
        return (point - end).head<2>().cwiseAbs().maxCoeff() < kJoinTolerance;
    };
    const bool first = matches(segment[0]), second = matches(segment[1]);
    if (first && second)
        return segment[(segment[1] - end).squaredNorm() > (segment[0] - end).squaredNorm() ? 1 : 0];
    if (first || second)
        return segment[first ? 1 : 0];
    return std::nullopt;
}

/// The segments that no line has taken yet, hashed by the cells of their ends.
class LooseSegments {
public:
    explicit LooseSegments(std::span<const ContourSegment> segments)
        : m_segments(segments),
          m_taken(segments.size()),
          m_firstEnd(std::bit_ceil(2 * segments.size()), kNone),
          m_nextEnd(2 * segments.size()) {
        for (std::size_t end = 0; end < m_nextEnd.size(); ++end) {
            const Point& point = segments[end / 2][end % 2];
            m_nextEnd[end] = std::exchange(m_firstEnd[bucketOf(cellOf(point.x()), cellOf(point.y()))], end);
        }
    }

    bool isTaken(std::size_t segment) const { return m_taken[segment]; }
    void take(std::size_t segment) { m_taken[segment] = true; }

    std::optional<Continuation> continuationOf(const Point& end) const {
        const auto rank = [&](const Continuation& c) { return std::pair((c.point - end).squaredNorm(), c.segment); };
        std::optional<Continuation> best;
        forEachNear(end, [&](std::size_t segment) {
            if (const auto point = matchSegmentEnd(m_segments[segment], end))
                if (const Continuation next{segment, *point}; !best || rank(next) < rank(*best))
                    best = next;
        });
        return best;
    }

private:
    static std::int64_t cellOf(double coordinate) {
        constexpr double kLimit = 1e18;
        return std::llround(std::clamp(coordinate / kCellSize, -kLimit, kLimit));
    }

    std::size_t bucketOf(std::uint64_t column, std::uint64_t row) const {
        return (column * 0x9e3779b97f4a7c15 + row * 0xc2b2ae3d27d4eb4f) >> 32 & (m_firstEnd.size() - 1);
    }

    template <class Visit>
    void forEachNear(const Point& point, Visit visit) const {
        constexpr double kReach = 1.01 * kJoinTolerance;
        for (auto row = cellOf(point.y() - kReach); row <= cellOf(point.y() + kReach); ++row)
            for (auto column = cellOf(point.x() - kReach); column <= cellOf(point.x() + kReach); ++column)
                for (std::size_t end = m_firstEnd[bucketOf(column, row)]; end != kNone; end = m_nextEnd[end])
                    if (!m_taken[end / 2])
                        visit(end / 2);
    }

    std::span<const ContourSegment> m_segments;
    std::vector<bool> m_taken;
    std::vector<std::size_t> m_firstEnd; ///< Of each bucket. End 2i is the start of segment i.
    std::vector<std::size_t> m_nextEnd;  ///< In the same bucket.
};

/// Adds a segment at either end. Returns whether the line may go on.
bool extend(std::deque<Point>& line, LooseSegments& loose) {
    const auto front = loose.continuationOf(line.front());
    auto back = loose.continuationOf(line.back());
    const bool oneSegment = front && back && front->segment == back->segment;
    // Both ends of a line that is still shorter than the tolerance find the same neighbour, which closes nothing.
    const bool closes = oneSegment && front->point != back->point;
    if (oneSegment && (!closes || (line.front() == back->point && line.back() == front->point)))
        back.reset();
    if (front) {
        line.push_front(front->point);
        loose.take(front->segment);
    }
    if (back) {
        line.push_back(back->point);
        loose.take(back->segment);
    }
    return (front || back) && !closes;
}

} // namespace

std::vector<MorvaneContourLines::Polyline> traceLevel(std::span<const ContourSegment> segments,
                                                      const Approximator::Base& progress) {
    std::vector<MorvaneContourLines::Polyline> lines;
    LooseSegments loose(segments);
    std::deque<Point> line;
    for (std::size_t start = 0; start < segments.size(); ++start) {
        if (loose.isTaken(start))
            continue;
        loose.take(start);
        line.assign(segments[start].begin(), segments[start].end());
        while (extend(line, loose))
            progress.checkHalt();
        lines.emplace_back(line.begin(), line.end());
    }
    return lines;
}
