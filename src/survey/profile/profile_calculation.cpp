/*
 * Computes a longitudinal profile along a line through a point cloud and, if wanted, transverse
 * profiles at regular stations across it. The empty profiles are made first, with their lines and
 * the cloud's origin. One pass over the cloud then sorts the points into sections by way of
 * Corridors, a tree of strips around all segments of all lines. Each section fills its profile,
 * and finally the profile lines are drawn in parallel. Profile 0 is the longitudinal one
 * throughout, and sections and profiles share their indices.
 */
#include "survey/profile/profile_calculation.h"

#include "core/progress/blocks.h"
#include "geometry/primitives/planar.h"
#include "survey/plan/boundary.h"
#include "survey/plan/box_tree.h"
#include "survey/profile/profile_editing.h"
#include "survey/profile/profile_line.h"
#include "survey/profile/stationed_line.h"

#include <QCoreApplication>

namespace ProfileCalculation {
namespace {

constexpr std::size_t kPointsPerBlock = 65536;
/// More can only come from a mistyped spacing.
constexpr double kMaxTransverseProfiles = 1e6;

void checkOptions(const Options& options) {
    // Zero is a valid length but not a valid spacing; NaN, infinity and negative values are
    // neither.
    const auto isLength = [](double value) { return std::isfinite(value) && value >= 0; };
    const auto isSpacing = [&](double value) { return isLength(value) && value > 0; };
    // An infinite or NaN coordinate leaves the sum not finite, so one test covers both.
    const auto isFinite = [](const QPointF& point) { return std::isfinite(point.x() + point.y()); };
    // Comes first because a StationedLine is built from these points further down.
    if (!std::ranges::all_of(options.definitionLine, isFinite))
        throw std::invalid_argument(QCoreApplication::translate("ProfileCalculation", "invalid_line").toStdString());
    try {
        checkFields(options);
    } catch (const FieldRangeError& error) {
        // Passed on as the type that the other checks throw, so that callers meet one kind of
        // error for bad options.
        throw std::invalid_argument(error.what());
    }

    // The spacing is known to be positive before it is divided by. A line of length 2000 with a
    // spacing of 0.001 would give 2 million profiles and is refused.
    const bool transverseIsSound =
        isSpacing(options.transverseDistance) && isLength(options.transverseLeft) &&
        isLength(options.transverseRight) &&
        StationedLine(options.definitionLine).length() / options.transverseDistance <= kMaxTransverseProfiles;
    // The transverse values count only when transverse profiles are wanted, so unused ones cannot
    // block a run.
    if (!isSpacing(options.pointsDistance) || !isLength(options.segmentLength) ||
        (options.transverse && !transverseIsSound))
        throw std::invalid_argument(QCoreApplication::translate("ProfileCalculation", "invalid_spacing").toStdString());
}

/// What lies near one line.
struct Section {
    std::vector<std::size_t> indices; ///< Ascending.
    QVector<QPointF> points;          ///< Station and height, once for each segment beside which a point lies.
};

/// The strips along the lines of all profiles, in the cloud's frame, so that one pass over the cloud serves them all.
class Corridors {
public:
    struct Hit {
        std::size_t profile;
        std::size_t index;
        std::optional<double> station; ///< None beyond the ends of the segment.
    };

    Corridors(const MorvaneProfile::Vector& profiles, double halfWidth)
        : m_halfWidth(halfWidth),
          m_strips(stripsOf(profiles)),
          m_tree(m_strips.size(), [this](std::size_t i) { return boundsOfStrip(m_strips[i]); }) {}

    // Appends one hit for each strip the point lies in, so a point near a bend or where lines meet
    // can give several, even for one profile.
    void addHits(const PointXYZRGBL& point, std::size_t index, std::vector<Hit>& hits) const {
        const QPointF place(point.x, point.y);
        m_tree.forEachMeeting(Eigen::AlignedBox2d(Eigen::Vector2d(point.x, point.y)), [&](std::size_t strip) {
            const auto& [profile, segment] = m_strips[strip];
            const QLineF& line = segment.line;
            // The signed area is the distance times the segment's length. With a half width of 0.5
            // and a length of 10, a value of 6 means a distance of 0.6 and is dropped. This also
            // removes what the tree reports only because of its rounding.
            if (std::abs(doubleSignedArea(line.p1(), line.p2(), place)) >= m_halfWidth * segment.length)
                return;
            const double along = QPointF::dotProduct(place - line.p1(), line.p2() - line.p1()) / segment.length;
            if (along >= 0 && along <= segment.length)
                hits.push_back({profile, index, segment.start + along});
            else if (pointToSegmentDistance(place, line) < m_halfWidth)
                hits.push_back({profile, index, std::nullopt});
        });
    }

private:
    struct Strip {
        std::size_t profile;
        StationedLine::Segment segment;
    };

    static std::vector<Strip> stripsOf(const MorvaneProfile::Vector& profiles) {
        std::vector<Strip> strips;
        for (std::size_t i = 0; i < profiles.size(); ++i) {
            const MorvaneProfile& profile = *profiles[i];
            // Relies on makeProfiles having set the origin, which brings the line into the
            // coordinates of the cloud's points.
            const StationedLine line(profile.definitionLine.translated(-profile.origin.x(), -profile.origin.y()));
            for (const StationedLine::Segment& segment : line.segments())
                strips.push_back({i, segment});
        }
        return strips;
    }

    // Grown by the half width on all sides, so the box of a strip also encloses its rounded ends.
    Eigen::AlignedBox2d boundsOfStrip(const Strip& strip) const {
        const Eigen::AlignedBox2d box = boundsOf(std::array{strip.segment.line.p1(), strip.segment.line.p2()});
        return {box.min().array() - m_halfWidth, box.max().array() + m_halfWidth};
    }

    // The order of these members matters: building m_tree calls boundsOfStrip, which reads the
    // half width and the strips.
    double m_halfWidth;
    std::vector<Strip> m_strips;
    BoxTree m_tree;
};

std::vector<Section> collectProfilePoints(const MorvanePointCloud& cloud, const MorvaneProfile::Vector& profiles,
                                          const Options& options, Approximator::Proxy& progress) {
    // The points distance is the half width, so a strip reaches that far to either side of its
    // line.
    const Corridors corridors(profiles, options.pointsDistance);
    const auto classes = options.visibleClassesOnly ? PointClassFilter::fromVisibleClasses(cloud) : PointClassFilter();
    const auto hitsOfBlock = [&](std::size_t first, std::size_t last) {
        std::vector<Corridors::Hit> hits;
        for (std::size_t index = first; index < last; ++index)
            if (const PointXYZRGBL& point = cloud.point(index); classes.accepts(point) && std::isfinite(point.z))
                corridors.addHits(point, index, hits);
        return hits;
    };

    std::vector<Section> sections(profiles.size());
    for (const auto& hits : mapBlocks(cloud.size(), kPointsPerBlock, *progress.stepper(cloud.size()), hitsOfBlock)) {
        for (const auto& [profile, index, station] : hits) {
            Section& section = sections[profile];
            // All hits of one point follow each other within a profile, so comparing with the last
            // index is enough. A point beside two segments is entered once here but gives two
            // entries in points, each with its own station.
            if (section.indices.empty() || section.indices.back() != index)
                section.indices.push_back(index);
            if (station)
                section.points.append({*station, cloud.point(index).z});
        }
    }
    return sections;
}

/// Still without points.
MorvaneProfile::Vector makeProfiles(const MorvanePointCloud& cloud, const Options& options) {
    MorvaneProfile::Vector profiles = {std::make_shared<MorvaneProfile>()};
    profiles[0]->definitionLine = options.definitionLine;
    if (options.transverse)
        profiles[0]->transverseDistance = options.transverseDistance;
    // This call also checks the options, before anything is computed from them, and it does so
    // even when no transverse profiles are wanted.
    for (const QLineF& line : transverseLines(options)) {
        const auto profile = std::make_shared<MorvaneTransverseProfile>();
        profile->definitionLine << line.p1() << line.p2();
        profile->transverseDistanceLeft = options.transverseLeft;
        profile->transverseDistanceRight = options.transverseRight;
        // The longitudinal profile is already in the list, hence the 1 taken off: with a distance
        // of 5 the first transverse profile starts at 0 and the third at 10.
        profile->transverseDistanceStart = static_cast<float>(profiles.size() - 1) * options.transverseDistance;
        profiles.push_back(profile);
    }
    // Must be done before the points are collected, since the strips and the profiles' own clouds
    // take their origin from here.
    for (const MorvaneProfile::Ptr& profile : profiles) {
        profile->origin = cloud.origin();
        profile->cloudId = cloud.id();
    }
    return profiles;
}

// The 3D cloud gets each point once, including those without a station, which are absent from the
// 2D points.
void fillPoints(MorvaneProfile& profile, const MorvanePointCloud& cloud, Section section) {
    profile.points3d = std::make_shared<MorvanePointCloud>();
    profile.points3d->setOrigin(profile.origin);
    profile.points3d->append(cloud, true, section.indices);
    profile.points2d = std::move(section.points);
}

void drawLines(const MorvaneProfile::Vector& profiles, const Options& options, Approximator::Proxy& progress) {
    std::uint64_t points = 0;
    for (const MorvaneProfile::Ptr& profile : profiles)
        points += profile->points2d.size();
    const auto stepper = progress.stepper(points);
    // Counts the transverse profiles in the order in which threads take them up, so the number
    // shown need not be the profile's position in the list.
    std::atomic<std::size_t> started = 0;
    tbb::parallel_for(std::size_t{0}, profiles.size(), [&](std::size_t i) {
        MorvaneProfile& profile = *profiles[i];
        if (profile.isTransverse())
            progress.setStatus(
                QStringLiteral("%1 %2/%3")
                    .arg(QCoreApplication::translate("ProfileCalculation", "calculating_transverse_profile"),
                         QString::number(++started), QString::number(profiles.size() - 1)));
        // The points come in the cloud's order but the line is drawn along the station. A stable
        // sort keeps points of equal station in the cloud's order, so the outcome does not depend
        // on the sort.
        std::ranges::stable_sort(profile.points2d, {}, &QPointF::x);
        profile.line2d = profileLineThrough(profile.points2d, options.pointsDistance, options.segmentLength, *stepper);
        computeProfileLine3d(profile);
    });
}

} // namespace

std::vector<QLineF> transverseLines(const Options& options) {
    checkOptions(options);
    std::vector<QLineF> lines;
    const StationedLine axis(options.definitionLine);
    // The end of the axis gets no profile of its own: a length of 10 with a distance of 5 gives
    // stations 0 and 5. Without transverse profiles the loop does not start.
    for (double station = 0; options.transverse && station < axis.length(); station += options.transverseDistance) {
        const StationedLine::Segment& segment = axis.segmentAt(station);
        // The direction turned clockwise by a right angle and brought to length 1: a segment going
        // towards +x has its right at -y.
        const QPointF right = QPointF(segment.line.dy(), -segment.line.dx()) / segment.length;
        const QPointF centre = segment.pointAt(station);
        // Runs from left to right, so the axis is met at station transverseLeft of the new line.
        lines.emplace_back(centre - options.transverseLeft * right, centre + options.transverseRight * right);
    }
    return lines;
}

// The cloud must not be null. The result is empty or begins with the longitudinal profile,
// followed by the transverse ones by ascending station.
MorvaneProfile::Vector run(const MorvanePointCloud::Ptr& cloud, const Options& options, Approximator::Proxy& progress) {
    // Returns before the options are checked, so a line that is not drawn yet is no error,
    // whatever the other values are.
    if (options.definitionLine.size() < 2)
        return {};
    const MorvaneProfile::Vector profiles = makeProfiles(*cloud, options);
    const auto parts = progress.main({0.3, 0.7});
    progress.setStatus(QCoreApplication::translate("ProfileCalculation", "calculating_longitudinal_profile"));
    // The sections must be complete before any profile is filled, and all profiles filled before
    // drawLines, which takes its number of steps from their 2D points.
    std::vector<Section> sections = collectProfilePoints(*cloud, profiles, options, parts->part(0));
    for (std::size_t i = 0; i < profiles.size(); ++i)
        fillPoints(*profiles[i], *cloud, std::move(sections[i]));
    drawLines(profiles, options, parts->part(1));
    return profiles;
}

} // namespace ProfileCalculation
