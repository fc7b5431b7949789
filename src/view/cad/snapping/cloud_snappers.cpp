/*
 * Turns mouse moves and clicks over point clouds into snap events, either on a drawn point or on a
 * plane fitted to the points around the pointer. A pixel window becomes six half-spaces in eye
 * coordinates, which are moved into each provider's frame and handed to that provider's
 * calculator; the candidates that come back are projected and tested against the exact pixel
 * radius. From these the point snapper keeps the nearest one, while `pickPoint` keeps one per
 * pixel, fits a plane and intersects it with the pointer's ray. The picker has no search of its
 * own and borrows `pickPoint`, which works whether or not the point snapper is switched on. In
 * both snappers a click needs an earlier hover and then searches again.
 */
#include "view/cad/snapping/cloud_snappers.h"

#include "geometry/fitting/plane_fit.h"
#include "project/cloud/point.h"
#include "view/camera/camera_rig.h"
#include "view/camera/conversions.h"

#include <QMouseEvent>

using RenderUtility::SimplePoint;

namespace {

/// Where the drawn surface is searched from: a little in front of the nearest drawn depth.
constexpr double kInFrontOfDrawn = 0.9;

RgbColor colorOf(const PointXYZRGBL& point) {
    return RgbColor{static_cast<std::uint8_t>(qRed(point.color)), static_cast<std::uint8_t>(qGreen(point.color)),
                    static_cast<std::uint8_t>(qBlue(point.color))};
}

/// The pyramid of the window square of half size `halfSize` around `pixel` between two view-space depths, in eye
/// coordinates.
SearchRegion eyePyramid(const QvRenderAreaCamera& camera, const QPointF& pixel, double halfSize, double startDepth,
                        double endDepth) {
    // The corners go round the square, so that corner k and corner (k + 1) % 4 share an edge and
    // each side plane rests on one edge.
    const std::array<QPointF, 4> corners{pixel + QPointF(-halfSize, -halfSize), pixel + QPointF(halfSize, -halfSize),
                                         pixel + QPointF(halfSize, halfSize), pixel + QPointF(-halfSize, halfSize)};
    // A point on the pointer's own line of sight, which tells the inner side of each plane.
    const Eigen::Vector3d inside = camera.unprojectToEye(pixel, 0.25);
    SearchRegion region;
    for (int k = 0; k < 4; ++k) {
        // Two neighbouring corners at one depth and the first of them at another span the side
        // plane. No common apex is assumed, so the sides may also be parallel.
        const Eigen::Vector3d a = camera.unprojectToEye(corners[k], 0);
        const Eigen::Vector3d b = camera.unprojectToEye(corners[(k + 1) % 4], 0);
        const Eigen::Vector3d c = camera.unprojectToEye(corners[k], 0.5);
        Eigen::Vector3d normal = (b - a).cross(c - a).normalized();
        double offset = -normal.dot(a);
        // The cross product may point either way, depending on the handedness of the projection.
        // Flipping normal and offset together keeps the same plane and makes n · x + d >= 0 hold
        // inside.
        if (normal.dot(inside) + offset < 0) {
            normal = -normal;
            offset = -offset;
        }
        region[std::size_t(k)] << normal, offset;
    }
    // Eye z is negative in front, so these two planes say z <= startDepth and z >= endDepth. With
    // -1 and -100, a point at z = -5 gives 4 and 95 and is inside; one at z = -0.5 gives -0.5 for
    // the first and is outside.
    region[4] << 0, 0, -1, startDepth;
    region[5] << 0, 0, 1, -endDepth;
    return region;
}

/// The same half-spaces for coordinates that `modelView` takes to the eye.
SearchRegion inFrame(const SearchRegion& eye, const Eigen::Matrix4d& modelView) {
    SearchRegion region;
    // With x_eye = M x, the plane value p · x_eye equals (pᵀ M) · x, so the planes go back into
    // the source frame without inverting the matrix.
    for (std::size_t k = 0; k < eye.size(); ++k)
        region[k] = (eye[k].transpose() * modelView).transpose();
    return region;
}

/// The robust plane through the cell positions, refined by least squares over its inliers, which the robust fit of
/// a sampled triple alone leaves tilted by the noise of those three points.
std::optional<Plane3d> fitSurface(std::span<const Eigen::Vector3d> positions, const Eigen::Vector3d& hint) {
    // Residuals within this many robust standard deviations count as inliers.
    constexpr double kInlierSpread = 2.5;
    constexpr double kMedianToDeviation = 1.4826;
    // Three points always have a plane through them and leave no residual to judge outliers by, so
    // the robust fit starts at four.
    const auto robust = positions.size() >= 4 ? fitPlaneRobust(positions) : std::nullopt;
    if (!robust)
        return fitPlane(positions, hint, true);
    // The factor 1.4826 turns a median absolute residual into a standard deviation for normally
    // distributed noise. A median of 0.01 gives a limit of about 0.037. For a median of 0 the
    // limit is 0, and the `<=` below still keeps points exactly in the plane.
    const double limit = kInlierSpread * kMedianToDeviation * robust->medianResidual;
    std::vector<Eigen::Vector3d> inliers;
    for (const Eigen::Vector3d& position : positions)
        if (robust->plane.absDistance(position) <= limit)
            inliers.push_back(position);
    // The refinement may yield no plane; the robust one then stands.
    const auto refined = fitPlaneLeastSquares(inliers);
    return refined ? refined : std::optional(robust->plane);
}

} // namespace

std::pair<double, double> RigCloudSnapView::nearFar() const {
    return m_rig.nearFar();
}

std::optional<float> RigCloudSnapView::nearestDepth(const QPoint& pixel, float radius) const {
    return m_rig.nearestDepth(pixel, radius);
}

// Point snapper

CloudPointSnapper::CloudPointSnapper(const QvRenderAreaCamera& camera, const CloudSnapView& view)
    : SnapperCommon(camera), m_view(view) {}

CloudPointSnapper::~CloudPointSnapper() = default;

bool CloudPointSnapper::addProvider(AbstractPointProvider* provider) {
    connect(
        provider, &QObject::destroyed, this,
        [this, provider] {
            m_calculators.erase(provider);
            forgetHovered();
        },
        Qt::UniqueConnection);
    if (m_calculators.contains(provider))
        return false;
    auto& calculator = m_calculators[provider];
    calculator = std::make_unique<CloudIntersectionCalculator>(provider);
    calculator->setWanted(true);
    return true;
}

bool CloudPointSnapper::removeProvider(AbstractPointProvider* provider) {
    // The connected lambda cannot be named here, so the null slot drops whatever connects this
    // signal to this snapper.
    disconnect(provider, &QObject::destroyed, this, nullptr);
    const bool erased = m_calculators.erase(provider) > 0;
    // The hovered point does not record its provider, so it is forgotten whichever provider
    // leaves.
    if (erased)
        forgetHovered();
    return erased;
}

bool CloudPointSnapper::isBuilding() const {
    return std::ranges::any_of(m_calculators, [](const auto& entry) { return entry.second->isBuilding(); });
}

// Not the opposite of `isBuilding`: an enabled provider with no trees and none pending makes both
// false. Without providers this is true.
bool CloudPointSnapper::isReady() const {
    // A disabled provider builds nothing, and takes no part in snapping until it is enabled again.
    return std::ranges::all_of(m_calculators,
                               [](const auto& entry) { return !entry.second->isEnabled() || entry.second->isReady(); });
}

// Switching off emits `pointReset` even if nothing was hovered, unlike `forgetHovered`. Switching
// on finds nothing by itself; the next move does.
void CloudPointSnapper::setEnabled(bool on) {
    m_enabled = on;
    if (!on) {
        m_hovered.reset();
        Q_EMIT pointReset();
    }
}

// Emits only when there was a hovered point, so the repeated calls from moves during a build
// signal once.
void CloudPointSnapper::forgetHovered() {
    if (m_hovered) {
        m_hovered.reset();
        Q_EMIT pointReset();
    }
}

void CloudPointSnapper::visitSeen(const QPoint& pixel, int radius, double startDepth, double endDepth,
                                  const std::function<void(const AbstractPointProvider&, std::size_t, const QVector3D&,
                                                           const QVector3D&)>& visit) const {
    // Depths are negative in front, so a proper range has endDepth below startDepth, such as -100
    // and -1. The negated comparison also turns away NaN.
    if (!(endDepth < startDepth))
        return;
    // A pixel of slack, so that rounding never loses a point that the exact test below keeps.
    const SearchRegion eye = eyePyramid(camera(), QPointF(pixel), radius + 1.0, startDepth, endDepth);
    const double squaredReach = double(radius) * radius;
    for (const auto& [provider, calculator] : m_calculators) {
        if (!provider->isEnabled())
            continue;
        const Origin providerOrigin = provider->origin();
        // The origins are subtracted in double and only the difference becomes float. Near 500000
        // a float has steps of about 0.03, which would show if each origin were converted first.
        const Eigen::Vector3f shift = (providerOrigin - origin()).cast<float>();
        // The search runs in the provider's frame, the projection below in the view's frame, hence
        // both the converted planes and the shift.
        calculator->visitRegion(inFrame(eye, camera().modelView(providerOrigin)),
                                [&](std::size_t index, const Eigen::Vector3f& position) {
                                    const QVector3D local = offsetToQVector(position + shift);
                                    const auto placed = camera().projectWithDepth(local);
                                    // The trees may deliver points slightly outside the region, so
                                    // a candidate counts only if it projects and passes the circle
                                    // test.
                                    if (!placed)
                                        return;
                                    const double dx = placed->x() - pixel.x();
                                    const double dy = placed->y() - pixel.y();
                                    if (dx * dx + dy * dy <= squaredReach)
                                        visit(*provider, index, local, *placed);
                                });
    }
}

std::optional<CloudPointSnapper::Hit> CloudPointSnapper::nearestPoint(const QMouseEvent& event) const {
    const QPoint pixel = event.pos();
    const auto [nearDistance, farDistance] = m_view.nearFar();
    const auto drawn = m_view.nearestDepth(pixel, float(kReach));
    if (!drawn)
        return std::nullopt;
    // Both depths are negative, so the minimum is the farther one. With near 0.1 and a drawn depth
    // of -10, the search starts at -9 and skips the empty stretch before the surface; with a drawn
    // depth of -0.1 it starts at -0.1, not at -0.09.
    const double start = std::min(-nearDistance, kInFrontOfDrawn * *drawn);
    std::optional<Hit> best;
    std::pair<const AbstractPointProvider*, std::size_t> bestKey{};
    const QPointF pointer = event.localPos();
    // The search is centred on the whole pixel, the test below on the fractional pointer position.
    // Rounding moves the centre by up to 0.71 pixels, so a reach of 5 needs 5.71, which the radius
    // of 6 covers.
    visitSeen(
        pixel, int(std::ceil(kReach)) + 1, start, -farDistance,
        [&](const AbstractPointProvider& provider, std::size_t index, const QVector3D& local, const QVector3D& placed) {
            const double dx = placed.x() - pointer.x();
            const double dy = placed.y() - pointer.y();
            if (dx * dx + dy * dy > kReach * kReach)
                return;
            const std::pair<const AbstractPointProvider*, std::size_t> key{&provider, index};
            // The smallest projected depth wins. At equal depth the lower key wins, so the result
            // does not depend on the order in which the trees deliver points.
            if (best && (placed.z() > best->depth || (placed.z() == best->depth && key > bestKey)))
                return;
            best = Hit{{{local.x(), local.y(), local.z()}, colorOf(*provider.point(index))}, placed.z()};
            bestKey = key;
        });
    return best;
}

QList<QEvent*> CloudPointSnapper::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled || m_calculators.empty())
        return {};
    // During a build the hover is dropped through the signal alone; no leave event is returned.
    if (isBuilding()) {
        forgetHovered();
        return {};
    }
    const cad::SnapperTypes& types = cad::eventTypes().cloudPoint;
    const int modifiers = int(event->modifiers());
    if (const auto best = nearestPoint(*event); best && camera().projectLocal(RenderUtility::toQVector(best->point))) {
        m_hovered = best->point;
        Q_EMIT pointHovered(best->point, origin());
        return {new cad::CloudPointEvent(types.hover, best->point, origin(), depthOf(best->point), modifiers)};
    }
    // Each move without a hit signals a reset and returns a leave event, also when nothing was
    // hovered before.
    m_hovered.reset();
    Q_EMIT pointReset();
    return {new cad::CloudPointEvent(types.leave, {}, Origin::Zero(), noDepth(), modifiers)};
}

QList<QEvent*> CloudPointSnapper::mouseClickEvent(QMouseEvent* event) {
    if (!m_enabled || event->button() != Qt::LeftButton || !m_hovered)
        return {};
    // The view may have been resized or moved since the last move, without a move of the pointer: the click takes
    // what lies under the pointer now, and nothing while the new frame is not drawn yet.
    const auto best = isBuilding() ? std::nullopt : nearestPoint(*event);
    // A click that finds nothing clears the hover, so further clicks are ignored until a move
    // hovers a point again.
    if (!best || !camera().projectLocal(RenderUtility::toQVector(best->point))) {
        forgetHovered();
        return {};
    }
    m_hovered = best->point;
    Q_EMIT pointClicked(*m_hovered, origin());
    return {new cad::CloudPointEvent(cad::eventTypes().cloudPoint.click, *m_hovered, origin(), depthOf(*m_hovered),
                                     int(event->modifiers()))};
}

std::optional<Eigen::Vector3d> CloudPointSnapper::pickPoint(const QPoint& pixel, int radius) const {
    if (m_calculators.empty() || isBuilding())
        return std::nullopt;
    const auto [nearDistance, farDistance] = m_view.nearFar();
    // One cell per pixel of the window: radius 5 gives 11 by 11, or 121 cells. A cell whose depth
    // stays infinite has seen no point.
    const int side = 2 * radius + 1;
    struct Cell {
        Eigen::Vector3d position = Eigen::Vector3d::Zero();
        float depth = std::numeric_limits<float>::infinity();
    };
    std::vector<Cell> cells(std::size_t(side) * std::size_t(side));
    // The whole range from near to far is searched; the depth comparison per cell keeps farther
    // layers out where a nearer point falls on the same pixel.
    visitSeen(pixel, radius, -nearDistance, -farDistance,
              [&](const AbstractPointProvider& provider, std::size_t index, const QVector3D&, const QVector3D& placed) {
                  // For pixel (100, 50), radius 5 and a point at (102.4, 48.7), the offset rounds
                  // to (2, -1), which gives row 4, column 7 and cell 4 * 11 + 7 = 51.
                  const QPoint offset = (placed.toPointF() - QPointF(pixel)).toPoint();
                  const int row = offset.y() + radius;
                  const int column = offset.x() + radius;
                  if (row < 0 || row >= side || column < 0 || column >= side)
                      return;
                  Cell& cell = cells[std::size_t(row) * std::size_t(side) + std::size_t(column)];
                  if (placed.z() < cell.depth) {
                      const PointXYZRGBL& point = *provider.point(index);
                      cell.depth = placed.z();
                      // Taken from the stored point in double rather than from the float position
                      // that `visitSeen` passes, and relative to the view origin, as the ray is.
                      cell.position = Eigen::Vector3d(point.x, point.y, point.z) + (provider.origin() - origin());
                  }
              });
    // Each pixel contributes at most one position, so densely scanned spots weigh no more in the
    // fit than sparse ones.
    std::vector<Eigen::Vector3d> positions;
    for (const Cell& cell : cells)
        if (std::isfinite(cell.depth))
            positions.push_back(cell.position);
    const QvRenderAreaCamera::Ray ray = camera().ray(QPointF(pixel));
    const Eigen::Vector3d rayOrigin = toEigen(ray.origin);
    const Eigen::Vector3d direction = toEigen(ray.direction);
    const auto plane = fitSurface(positions, direction);
    if (!plane)
        return std::nullopt;
    // A plane seen edge-on meets the ray at infinity, or far beyond anything seen: no position.
    const double t = -(plane->offset() + plane->normal().dot(rayOrigin)) / plane->normal().dot(direction);
    // `t` solves n · (o + t d) + offset = 0. For the plane z = -10 (normal (0, 0, 1), offset 10),
    // a ray from zero along (0, 0, -1) gives t = 10.
    const Eigen::Vector3d hit = rayOrigin + t * direction;
    // The comparisons are negated so that NaN fails them too. A hit behind the ray's origin has a
    // negative product and is refused.
    if (!hit.allFinite() || !(direction.dot(hit - rayOrigin) > 0) || !(t <= farDistance))
        return std::nullopt;
    return hit + origin();
}

// Picker

CloudPickerSnapper::CloudPickerSnapper(const QvRenderAreaCamera& camera, CloudPointSnapper& pointSnapper)
    : SnapperCommon(camera), m_pointSnapper(pointSnapper) {}

void CloudPickerSnapper::setEnabled(bool on) {
    m_enabled = on;
    if (!on)
        m_picked.reset();
}

// The signal carries the clamped value and is emitted even if nothing changed: asking for 2
// announces 5.
void CloudPickerSnapper::setRadius(int radius) {
    m_radius = std::max(radius, kLeastRadius);
    Q_EMIT radiusChanged(m_radius);
}

// Without a pick the position reads as zero, so `hasPicked` must be checked before it is used.
CloudPickerSnapper::State CloudPickerSnapper::state() const {
    return {m_enabled, m_picked.has_value(), m_radius, m_picked.value_or(Eigen::Vector3f::Zero())};
}

// Needs `m_picked` to be set; the handlers assign it just before they call this.
QEvent* CloudPickerSnapper::makeEvent(int type, int modifiers) const {
    const SimplePoint point = RenderUtility::simplePoint(*m_picked);
    return new cad::CloudPickerEvent(type, point, origin(), depthOf(point), modifiers);
}

QList<QEvent*> CloudPickerSnapper::mouseMoveEvent(QMouseEvent* event) {
    if (!m_enabled || !camera().viewportContains(event->pos()))
        return {};
    const cad::SnapperTypes& types = cad::eventTypes().cloudPicker;
    QList<QEvent*> events;
    // The leave event is prepared while the old pick is still known, and goes out only if the new
    // search fails. Without an earlier pick, a failed move returns nothing.
    if (m_picked)
        events.append(new cad::CloudPickerEvent(types.leave, {}, Origin::Zero(), noDepth(), int(event->modifiers())));
    const auto picked = m_pointSnapper.pickPoint(event->pos(), std::max(m_radius, kLeastRadius));
    if (!picked) {
        m_picked.reset();
        return events;
    }
    // A hover takes the place of the leave event, which is not handed out and so must be deleted
    // here.
    qDeleteAll(events);
    m_picked = (*picked - origin()).cast<float>();
    return {makeEvent(types.hover, int(event->modifiers()))};
}

QList<QEvent*> CloudPickerSnapper::mouseClickEvent(QMouseEvent* event) {
    if (!m_enabled || event->button() != Qt::LeftButton || !m_picked)
        return {};
    // As for the point snapper: the surface under the pointer now, not where it was before a resize or a move.
    const auto picked = m_pointSnapper.pickPoint(event->pos(), std::max(m_radius, kLeastRadius));
    // A failed click returns no leave event, and since the pick is gone, the next failed move
    // returns none either.
    if (!picked) {
        m_picked.reset();
        return {};
    }
    m_picked = (*picked - origin()).cast<float>();
    return {makeEvent(cad::eventTypes().cloudPicker.click, int(event->modifiers()))};
}
