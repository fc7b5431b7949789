/*
 * Picks point pairs by moving the pointer over two 3D views and relying on what each view reports
 * as hovered. `pickPair` projects an aim into the source view, tries the pixels about it until a
 * cloud point is offered, finds that point's index and looks for the same index in the target
 * view. The clicks come last, each after one more check of the offer. The views should have passed
 * `waitUntilReadyToPick` before.
 */
#include "support/registration/point_picking.h"

#include "support/gui/gui.h"
#include "view/cad/overlay/cad_layer.h"
#include "view/cad/tools/controller.h"
#include "view/popups/registration/point_picker_area.h"
#include "view/render/render_area.h"

#include <QPainter>

#include <limits>

namespace support {

namespace {

using Hovered = cad::Controller::HoveredItem;
using CloudHover = Hovered::Item<unsigned long long, Hovered::PointcloudPointParams>;

/// Of two places of one point, the farthest apart that still count as one.
constexpr double kSamePoint = 1e-3;

// Hovers once more before the click, because the search has moved the pointer since, and refuses
// if another point is offered now. It succeeds when the area holds exactly one point more than
// before.
bool clickHovering(PointPickerWidgetArea& area, const QPointF& at, const Eigen::Vector3d& point) {
    const auto hovered = hoverAt(area, at);
    if (!hovered || (*hovered - point).norm() > kSamePoint)
        return false;
    const int before = int(area.geometryData()->points().size());
    click(*area.renderArea(), at);
    return waitUntil([&] { return int(area.geometryData()->points().size()) == before + 1; });
}

// A hover gives a position, not an index, so the index is found by comparing all points. Ties go
// to the lower index, and an empty cloud gives 0, so the cloud must hold a point.
std::size_t nearestIndex(const MorvaneCloud& cloud, const Eigen::Vector3d& world) {
    std::size_t best = 0;
    double nearest = std::numeric_limits<double>::max();
    for (std::size_t index = 0; index < cloud.size(); ++index)
        if (const double distance = (cloud.worldPosition(index) - world).squaredNorm(); distance < nearest) {
            nearest = distance;
            best = index;
        }
    return best;
}

} // namespace

// Walks square rings of growing radius, keeping only the offsets whose larger part equals the
// radius, so no place comes twice. A reach of 1 gives the centre and its 8 neighbours, a reach of
// 4 gives 81 places.
std::vector<QPointF> around(const QPointF& centre, int reach) {
    std::vector<QPointF> places;
    for (int radius = 0; radius <= reach; ++radius)
        for (int dx = -radius; dx <= radius; ++dx)
            for (int dy = -radius; dy <= radius; ++dy)
                if (std::max(std::abs(dx), std::abs(dy)) == radius)
                    places.push_back(centre + QPointF(dx, dy));
    return places;
}

std::optional<Eigen::Vector3d> hoverAt(PointPickerWidgetArea& area, const QPointF& at,
                                       std::chrono::milliseconds patience) {
    moveMouse(*area.renderArea(), at);
    processEvents();
    // Null both when nothing is hovered and when the hovered item is something other than a cloud
    // point.
    const auto hovered = [&] { return dynamic_cast<const CloudHover*>(area.controller()->hoveredItem().get()); };
    if (!hovered() && (patience.count() == 0 || !waitUntil(
                                                    [&] {
                                                        // Moves the pointer again on each check, so that the
                                                        // view gets a new event to answer once it is able
                                                        // to.
                                                        moveMouse(*area.renderArea(), at);
                                                        return hovered() != nullptr;
                                                    },
                                                    patience)))
        return std::nullopt;
    return hovered()->snappedPoint.absolute();
}

bool pickPair(PointPickerWidgetArea& sourceArea, const MorvaneCloud& source, PointPickerWidgetArea& targetArea,
              const MorvaneCloud& target, const Eigen::Vector3d& aim) {
    const auto aimed = sourceArea.renderArea()->camera().project(aim);
    if (!aimed)
        return false;
    // The first hovers may wait for the search trees of the clouds.
    hoverAt(sourceArea, *aimed, std::chrono::seconds(60));
    hoverAt(targetArea, *aimed, std::chrono::seconds(60));
    for (const QPointF& at : around(*aimed, 4)) {
        const auto offered = hoverAt(sourceArea, at);
        if (!offered)
            continue;
        const std::size_t index = nearestIndex(source, *offered);
        const Eigen::Vector3d same = target.worldPosition(index);
        const auto shown = targetArea.renderArea()->camera().project(same);
        if (!shown)
            continue;
        // The target view has its own camera, so the search runs about the point's projection
        // there and not about the source pixel.
        for (const QPointF& place : around(*shown, 3)) {
            const auto there = hoverAt(targetArea, place);
            if (!there || (*there - same).norm() > kSamePoint)
                continue;
            // The first pair offered in both views settles the result. A failed click is not
            // followed by another attempt, since the source may already hold its new point.
            return clickHovering(sourceArea, at, *offered) && clickHovering(targetArea, place, same);
        }
    }
    return false;
}

bool waitUntilReadyToPick(PointPickerWidgetArea& area) {
    return waitUntil(
        [&] {
            // The view must be at rest because a moving camera would carry the points away from
            // the pixels they were projected to.
            return area.controller()->isRunning() && area.controller()->currentTool() == cad::Controller::DrawPoint &&
                   !area.renderArea()->isAnimating() && area.cadLayer()->cloudAggregator().point.isEnabled();
        },
        std::chrono::seconds(60));
}

QImage withFrames(QWidget& window, const std::vector<PointPickerWidgetArea*>& areas) {
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (PointPickerWidgetArea* area : areas)
        painter.drawImage(area->renderArea()->mapTo(&window, QPoint(0, 0)), area->renderArea()->capture());
    return image;
}

} // namespace support
