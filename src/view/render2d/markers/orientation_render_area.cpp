/*
 * Shows one image of an orientation with its tie points and the marks of its ground control
 * points, and reports clicks in scene coordinates. Choosing a view redraws everything and ends by
 * adding the markers; when only the marks changed, the markers alone can be replaced. For that the
 * markers are kept in a list, which must hold only items still in the scene.
 */
#include "view/render2d/markers/orientation_render_area.h"

#include "orientation/georeferencing/orientation.h"
#include "view/widgets/look/cursors.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>

namespace {

constexpr double kTiePointDiameter = 5;
constexpr double kMarkerDiameter = 50;
constexpr double kLabelGap = 4;
/// A release nearer than this (Manhattan, in widget pixels) to its press is a click.
constexpr int kClickDistance = 9;

QRectF circleAround(const QPointF& centre, double diameter) {
    return {centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter};
}

} // namespace

QColor QvOrientationRenderArea::detectionColor() {
    return {255, 140, 0, 128};
}
QColor QvOrientationRenderArea::enabledColor() {
    return {135, 206, 250, 128};
}
QColor QvOrientationRenderArea::plainColor() {
    return {160, 253, 130, 128};
}

QvOrientationRenderArea::QvOrientationRenderArea(std::shared_ptr<MorOrientation> orientation, QWidget* parent)
    : QvImageRenderArea(parent), m_orientation(std::move(orientation)) {
    setBaseCursor(crossHugeCursor(), true);
}

void QvOrientationRenderArea::showView(std::uint64_t viewId) {
    // Forgotten before the scene is redrawn, or the marker update at the end would delete them a
    // second time.
    m_markers.clear(); // the scene's clear deletes them
    const MorvaneImageSet& images = *m_orientation->imageSet();
    const Bundle& scene = *images.bundle();
    const auto& view = scene.views.at(viewId);
    drawImageNow(images.imagePath(viewId), {-0.5, -0.5}, !scene.isPoseAndIntrinsicDefined(view));

    const auto landmarksByView = scene.landmarksPerView();
    // A view without landmarks has no entry and simply gets no tie points.
    if (const auto found = landmarksByView.find(viewId); found != landmarksByView.end())
        for (const std::uint64_t landmarkId : found->second) {
            const Eigen::Vector2d pixel = scene.landmarks.at(landmarkId).observations.at(viewId).position;
            auto* item = this->scene()->addEllipse(circleAround({pixel.x(), pixel.y()}, kTiePointDiameter));
            setShapeStyle(item, QColor::fromRgbF(1.0, 0.2, 0.4, 1.0), false);
        }
    updateMarkers(viewId);
}

void QvOrientationRenderArea::updateMarkers(std::uint64_t viewId) {
    for (QGraphicsItem* item : m_markers) {
        scene()->removeItem(item);
        delete item;
    }
    m_markers.clear();

    const MorOrientation& job = *m_orientation;
    for (const auto& [gcpId, point] : job.mergedObservations()) {
        // The observations are merged over all views, so points not seen in this one are passed
        // over.
        const auto observation = point.observations.find(viewId);
        if (observation == point.observations.end())
            continue;
        const BundleGroundControlPointPrior& prior = job.groundControlPointPriors().at(gcpId);
        // The first match decides: a point with both an identified mark and an enabled observation
        // gets the detection colour. Both questions are asked of the point as a whole, not of this
        // view.
        const QColor color = job.hasIdentifiedMark(gcpId)       ? detectionColor()
                             : job.hasEnabledObservation(gcpId) ? enabledColor()
                                                                : plainColor();
        const Eigen::Vector2d& pixel = observation->second.position;
        addMarker({pixel.x(), pixel.y()}, prior.name, color, prior.control);
    }
    // These marks belong to no known point, so they get a circle without a label.
    for (const QPointF& position : job.unknownMarkPositions(viewId))
        addMarker(position, {}, detectionColor(), false);
}

void QvOrientationRenderArea::addMarker(const QPointF& position, const QString& label, const QColor& color,
                                        bool italic) {
    auto* circle = scene()->addEllipse(circleAround(position, kMarkerDiameter));
    setShapeStyle(circle, color, true);
    m_markers.push_back(circle);
    if (label.isEmpty())
        return;
    auto* text = scene()->addSimpleText(label);
    QFont font = text->font();
    font.setItalic(italic);
    text->setFont(font);
    // Beside the circle, so that the marked point stays in sight.
    const QRectF size = text->boundingRect();
    // The size is read after the font is set, since italics may change it. A text 14 high at a
    // mark on (100, 100) goes to (100 + 25 + 4, 100 - 7) = (129, 93), level with the centre.
    text->setPos(position + QPointF(kMarkerDiameter / 2 + kLabelGap, -size.height() / 2));
    m_markers.push_back(text);
}

void QvOrientationRenderArea::mousePressEvent(QMouseEvent* event) {
    QvImageRenderArea::mousePressEvent(event);
    m_pressPosition = event->pos();
}

void QvOrientationRenderArea::mouseReleaseEvent(QMouseEvent* event) {
    QvImageRenderArea::mouseReleaseEvent(event);
    // A move by (5, 4) adds up to 9 and is still a click; (5, 5) makes 10 and counts as a drag,
    // which emits nothing.
    if ((m_pressPosition - event->pos()).manhattanLength() > kClickDistance)
        return;
    // The centre of the screen pixel under the pointer, which is what the user points at at any zoom.
    const QPointF point = viewportTransform().inverted().map(event->localPos() + QPointF(0.5, 0.5));
    // Other buttons end here without a signal.
    if (event->button() == Qt::LeftButton)
        Q_EMIT pointClicked(point);
    else if (event->button() == Qt::RightButton)
        Q_EMIT pointAltClicked(point);
}
