/*
 * Supplies the reference points and constrained positions that snapping needs while a line or
 * measurement is drawn or edited. The vertex lookups read the controller's current item, or the
 * project's copy of a stored element, and return offsets from the caller's `origin`.
 * `constrainPoint` puts a position and such a reference through the session's input rules, while
 * `guideCrossing` is pure geometry on four points in one frame.
 */
#include "view/cad/snapping/ucs_guide.h"

#include "geometry/primitives/plane.h"
#include "view/cad/tools/element_lists.h"

namespace snapping {

namespace {

using Item = RenderUtility::GeometryDataCurrentItem;

template <class VertexItem>
std::optional<Eigen::Vector3f> previousOf(const VertexItem* item, const Origin& origin) {
    // Only the entry before the vertex is read, so a number equal to the count passes: with 3
    // vertices, number 3 yields vertex 2 and number 4 yields none.
    if (!item || item->vertex < 1 || item->vertex > item->element.vertices.size())
        return std::nullopt;
    const Eigen::Vector3d position = item->element.vertices[item->vertex - 1].position.template cast<double>();
    // The origins are subtracted in double before narrowing, so large world coordinates cost no
    // float precision here.
    return Eigen::Vector3f((position + (item->origin - origin)).template cast<float>());
}

template <class Polyline, class VertexItem>
std::optional<Eigen::Vector3f> storedVertexOf(const cad::Controller& controller, const VertexItem* item,
                                              const Origin& origin) {
    if (!item || !item->stored)
        return std::nullopt;
    const MorvaneGeometryData& data = controller.geometryData();
    const Polyline* stored = cad::storedElement<Polyline>(data, item->index);
    if (!stored || !stored->vertices.hasIndex(item->vertex))
        return std::nullopt;
    const Eigen::Vector3f shift = (data.origin() - origin).cast<float>();
    return Eigen::Vector3f(stored->vertices[item->vertex].position + shift);
}

} // namespace

std::optional<Eigen::Vector3f> previousItemVertex(const cad::Controller& controller, const Origin& origin) {
    const auto& item = controller.currentItem();
    if (auto vertex = previousOf(item.itemAs<Item::LineVertexItem>(), origin))
        return vertex;
    return previousOf(item.itemAs<Item::MeasurementVertexItem>(), origin);
}

std::optional<Eigen::Vector3f> perpendicularReference(const cad::Controller& controller, const Origin& origin) {
    const auto& item = controller.currentItem();
    // A stored item whose stored vertex is not found gives none; it does not fall back to the
    // vertex before.
    if (const auto* line = item.itemAs<Item::LineVertexItem>())
        return line->stored ? storedVertexOf<drawing::Line>(controller, line, origin) : previousOf(line, origin);
    if (const auto* measurement = item.itemAs<Item::MeasurementVertexItem>())
        return measurement->stored ? storedVertexOf<drawing::Measurement>(controller, measurement, origin)
                                   : previousOf(measurement, origin);
    return std::nullopt;
}

Eigen::Vector3f constrainPoint(const cad::Controller& controller, const Eigen::Vector3f& position, const Origin& origin,
                               const std::optional<Eigen::Vector3f>& reference) {
    RenderUtility::SimplePoint point;
    point.position = position;
    const std::optional<Eigen::Vector3d> absoluteReference =
        reference ? std::optional(Eigen::Vector3d(reference->cast<double>() + origin)) : std::nullopt;
    const Eigen::Vector3f resolved = controller.session().resolveInputPoint(point, origin, absoluteReference);
    // That is relative to the current item's origin, when there is an item.
    const auto& item = controller.currentItem();
    // With an item origin at x = 1000 and `origin` at x = 990, a resolved x of 2 becomes 12.
    const Origin& base = item.isEmpty() ? origin : item.item->origin;
    return (resolved.cast<double>() + (base - origin)).cast<float>();
}

std::optional<Eigen::Vector3f> guideCrossing(const Eigen::Vector3f& a, const Eigen::Vector3f& b,
                                             const Eigen::Vector3f& from, const Eigen::Vector3f& through) {
    constexpr double kCoplanar = 1e-5;
    constexpr double kParallel = 1e-5;
    // Float positions carry their own rounding: a few steps of the largest coordinate.
    constexpr double kFloatSteps = 4 * std::numeric_limits<float>::epsilon();
    const Eigen::Vector3d p = a.cast<double>();
    const Eigen::Vector3d q = b.cast<double>();
    const Eigen::Vector3d r = from.cast<double>();
    const Eigen::Vector3d g = through.cast<double>();
    const double scale =
        std::max({p.cwiseAbs().maxCoeff(), q.cwiseAbs().maxCoeff(), r.cwiseAbs().maxCoeff(), g.cwiseAbs().maxCoeff()});
    const Plane3d plane = planeThrough(r, q, p);
    // At a largest coordinate of 1000 the tolerance is about 0.00049. The negated test also turns
    // away NaN.
    if (!(std::abs(plane.signedDistance(g)) < kCoplanar + kFloatSteps * scale))
        return std::nullopt;
    const Eigen::Vector3d dA = (q - p).normalized();
    const Eigen::Vector3d dB =
        (g - r).squaredNorm() > 0 ? Eigen::Vector3d((g - r).normalized()) : Eigen::Vector3d::Zero();
    const Eigen::Vector3d w = p - r;
    Eigen::Matrix2d system;
    system << dA.dot(dA), -dA.dot(dB), dA.dot(dB), -dB.dot(dB);
    // For unit directions the determinant is minus the squared sine of their angle, so lines
    // within about 0.18 degrees count as parallel. A zero guide direction gives 0 and ends here
    // too.
    if (!(std::abs(system.determinant()) >= kParallel))
        return std::nullopt;
    // Finds the distances along both lines where they come closest; the mean of the two points
    // evens out a small gap. For (0,0,0) to (4,0,0) and a guide from (1,-2,0) through (1,1,0), the
    // distances are 1 and 2 and both points are (1,0,0).
    const Eigen::Vector2d su = system.inverse() * Eigen::Vector2d(-dA.dot(w), -dB.dot(w));
    return Eigen::Vector3f(((p + su.x() * dA + r + su.y() * dB) / 2).cast<float>());
}

} // namespace snapping
