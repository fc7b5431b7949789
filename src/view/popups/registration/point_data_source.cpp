/*
 * Keeps the two point lists aligned by name and the registration job in step with them. The public
 * edits change one list, then `normalize` restores the placeholders and the order and calls
 * `recomputeErrors`, which feeds the job and emits `errorChanged`. `pointsChanged` comes last, so
 * its listeners find the lists, the job and the errors up to date. Sorting can move points, so an
 * index taken before an edit may not fit after it.
 */
#include "view/popups/registration/point_data_source.h"

#include "pointcloud/registration/manual_pairwise_registration.h"

#include <algorithm>
#include <set>

namespace {

using Point = PointDataSource::Point;

Point placeholder(const QString& name) {
    return {name, 0, 0, 0, false};
}

// Plain text order, not numeric: P10 comes before P2.
bool byName(const Point& a, const Point& b) {
    return a.name < b.name;
}

// The result points into the vector and is void once the list changes.
const Point* firstNamed(const std::vector<Point>& points, const QString& name) {
    const auto found = std::ranges::find(points, name, &Point::name);
    return found == points.end() ? nullptr : &*found;
}

bool validIn(const std::vector<Point>& points, const QString& name) {
    const Point* point = firstNamed(points, name);
    return point && point->valid;
}

Eigen::Matrix3Xd columnsOf(const std::vector<Point>& points) {
    Eigen::Matrix3Xd columns(3, static_cast<Eigen::Index>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        columns.col(static_cast<Eigen::Index>(i)) = points[i].position();
    return columns;
}

} // namespace

std::vector<MorvaneGeometryData::Point> cadPointsOf(const std::vector<Point>& points, const Eigen::Vector3d& origin) {
    std::vector<MorvaneGeometryData::Point> cadPoints;
    for (const Point& point : points) {
        if (!point.valid)
            continue;
        MorvaneGeometryData::Point cad;
        cad.uid = -1;
        cad.layerId = 0;
        cad.name = point.name;
        // Subtracted in double before the cast: near 500000 a float has steps of about 0.03, so
        // 500000.12 would lose its centimetres, while 0.12 about an origin of 500000 keeps them.
        cad.location = (point.position() - origin).cast<float>();
        cadPoints.push_back(std::move(cad));
    }
    return cadPoints;
}

PointDataSource::PointDataSource(ManualPairwiseRegistration* job, QObject* parent) : QObject(parent), m_job(job) {
    recomputeErrors();
}

bool PointDataSource::hasValidPoint(int side, const QString& name) const {
    return std::ranges::any_of(points(side), [&](const Point& point) { return point.valid && point.name == name; });
}

void PointDataSource::addPoints(int side, const std::vector<Point>& points) {
    for (const Point& point : points)
        addPoint(side, point);
    normalize();
    Q_EMIT pointsChanged();
}

void PointDataSource::addPoint(int side, Point point) {
    // Only valid points block a name, so a new point may take that of a placeholder. Both then
    // stand in the list until `normalize` drops the placeholder.
    point.name = m_names.generate([&](const QString& name) { return !hasValidPoint(side, name); }, point.name);
    list(side).push_back(std::move(point));
}

void PointDataSource::removePoint(int side, std::size_t index) {
    auto& points = list(side);
    if (index >= points.size())
        return;
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    normalize();
    Q_EMIT pointsChanged();
}

void PointDataSource::replacePoint(int side, std::size_t index, const Point& point) {
    auto& points = list(side);
    if (index >= points.size())
        return;
    // Erased first, so that the point's own name is free again; otherwise moving P1 would rename
    // it "P1 (1)". `point` must not refer into this list, as the erase would shift it.
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(index));
    addPoint(side, point);
    normalize();
    Q_EMIT pointsChanged();
}

void PointDataSource::setPointsFromGeometry(int side, const std::vector<PlacedPoint>& placed) {
    bool changed = false;
    auto& points = list(side);
    for (const PlacedPoint& cad : placed) {
        const auto same = std::ranges::find(points, cad.name, &Point::name);
        // Must be tested before the erase below, which invalidates `same`.
        if (same == points.end() || !same->valid)
            changed = true;
        if (same != points.end())
            points.erase(same);
        addPoint(side, Point::at(cad.name, cad.position));
    }
    normalize();
    if (changed)
        Q_EMIT pointsChanged();
}

// With P1 and P2 on one side and P2 and P3 on the other, both lists end as P1, P2, P3, with P3 and
// P1 as the respective placeholders. Old placeholders go first, so a name with no valid point left
// disappears from both sides.
void PointDataSource::normalize() {
    std::set<QString> names;
    for (auto& points : m_points) {
        std::erase_if(points, [](const Point& point) { return !point.valid; });
        for (const Point& point : points)
            names.insert(point.name);
    }
    for (const QString& name : names)
        for (auto& points : m_points)
            if (!firstNamed(points, name))
                points.push_back(placeholder(name));
    for (auto& points : m_points)
        std::ranges::stable_sort(points, byName);
    recomputeErrors();
}

void PointDataSource::recomputeErrors() {
    std::vector<Point> sources, targets, unmatched;
    for (const Point& point : m_points[0]) {
        if (&point != firstNamed(m_points[0], point.name))
            continue;
        if (point.valid && validIn(m_points[1], point.name))
            sources.push_back(point);
        else
            unmatched.push_back(placeholder(point.name));
    }
    // Both lists are sorted and the same names pass both loops, so column k of the targets belongs
    // to column k of the sources.
    for (const Point& point : m_points[1])
        if (&point == firstNamed(m_points[1], point.name) && point.valid && validIn(m_points[0], point.name))
            targets.push_back(point);

    m_job->setSourcePoints(columnsOf(sources));
    m_job->setTargetPoints(columnsOf(targets));
    const Eigen::Matrix3Xd residuals = m_job->residuals();

    m_errors.clear();
    for (std::size_t k = 0; k < sources.size(); ++k) {
        // Relies on the job returning a residual column for every pair, even when there are too
        // few pairs to register.
        const auto column = residuals.col(static_cast<Eigen::Index>(k));
        m_errors.push_back({sources[k].name, column.x(), column.y(), column.z(), true});
    }
    m_errors.insert(m_errors.end(), unmatched.begin(), unmatched.end());
    std::ranges::stable_sort(m_errors, byName);
    Q_EMIT errorChanged();
}
