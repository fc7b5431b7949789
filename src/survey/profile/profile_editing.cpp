/*
 * Changes a profile's drawn line in its own plane, where x is the station and y the height, and
 * carries points from there into space. The vertex edits touch only `line2d`, so `line3d` is stale
 * until `computeProfileLine3d` rebuilds it. That rebuild and the annotations both go through
 * `localAxis` and `inSpace`, which keeps them in one frame.
 */
#include "survey/profile/profile_editing.h"

#include "survey/profile/stationed_line.h"

#include <algorithm>

namespace {

StationedLine localAxis(const MorvaneProfile& profile) {
    // The definition line is in world coordinates. Shifting it by the origin makes all that is
    // derived from it relative, with the origin of the profile's own points taking precedence.
    const Eigen::Vector3d& origin = profile.points3d ? profile.points3d->origin() : profile.origin;
    return StationedLine(profile.definitionLine.translated(-origin.x(), -origin.y()));
}

Eigen::Vector3d inSpace(const StationedLine& axis, const QPointF& stationAndHeight) {
    const QPointF place = axis.pointAt(stationAndHeight.x());
    return {place.x(), place.y(), stationAndHeight.y()};
}

std::optional<QPointF> nearestOnVertical(const QPolygonF& line, const QPointF& point) {
    std::optional<QPointF> nearest;
    for (int i = 1; i < line.size(); ++i) {
        const QPointF a = line[i - 1], b = line[i];
        // A segment holds its start but not its end, in either direction. A vertical one holds
        // nothing, so the division below never has a zero divisor.
        if (!(a.x() <= point.x() && point.x() < b.x()) && !(a.x() >= point.x() && point.x() > b.x()))
            continue;
        const double height = std::lerp(a.y(), b.y(), (point.x() - a.x()) / (b.x() - a.x()));
        if (!nearest || std::abs(height - point.y()) < std::abs(nearest->y() - point.y()))
            nearest = QPointF(point.x(), height);
    }
    return nearest;
}

QString freeAnnotationName(const std::vector<MorvaneProfile::Annotation>& annotations) {
    // With "#1" and "#3" left, the count of 2 leads to "#3", which is taken, and then to "#4". It
    // ends because n annotations cannot occupy n + 1 names.
    for (std::size_t number = annotations.size() + 1;; ++number)
        if (const QString name = QStringLiteral("#%1").arg(number);
            std::ranges::count(annotations, name, &MorvaneProfile::Annotation::name) == 0)
            return name;
}

} // namespace

const std::vector<Eigen::Vector3d>& computeProfileLine3d(MorvaneProfile& profile) {
    const StationedLine axis = localAxis(profile);
    profile.line3d.clear();
    // `pointAt` clamps, so vertices past the end would pile up over the last point.
    for (const QPointF& vertex : std::as_const(profile.line2d))
        if (vertex.x() <= axis.length())
            profile.line3d.push_back(inSpace(axis, vertex));
    return profile.line3d;
}

void insertProfileLineVertex(MorvaneProfile& profile, const QPointF& point, int after) {
    if (after >= -1 && after < profile.line2d.size())
        profile.line2d.insert(after + 1, point);
}

void removeProfileLineVerticesBetween(MorvaneProfile& profile, int a, int b) {
    const auto [first, last] = std::minmax(a, b);
    // For 2 and 5 this removes two vertices from index 3. Equal or adjacent indices have nothing
    // between them.
    if (first >= 0 && last < profile.line2d.size() && last - first > 1)
        profile.line2d.remove(first + 1, last - first - 1);
}

void removeProfileLineVertices(MorvaneProfile& profile, std::vector<int> indices) {
    // The indices all refer to the line before the removal, so building a new line avoids shifting
    // them. Duplicates do no harm.
    std::ranges::sort(indices);
    QPolygonF kept;
    for (int i = 0; i < profile.line2d.size(); ++i)
        if (!std::ranges::binary_search(indices, i))
            kept << profile.line2d[i];
    profile.line2d = kept;
}

std::optional<MorvaneProfile::Annotation> annotationAtPoint(const MorvaneProfile& profile, const QPointF& point) {
    const auto position = nearestOnVertical(profile.line2d, point);
    if (!position)
        return std::nullopt;
    return MorvaneProfile::Annotation{freeAnnotationName(profile.annotations), *position,
                                      inSpace(localAxis(profile), *position)};
}
