/*
 * Draws a segment as a shaft with one or two filled triangular heads. Both boundingRect and paint
 * take the head size from headLength, the first at the smallest zoom among the scene's views, the
 * second at the zoom of the painter in use. Line widths are screen pixels, or scene units for
 * export.
 */
#include "view/render2d/items/arrow_item.h"

#include "view/widgets/look/painter_wrapper.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineF>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

/// The level of detail of heads that do not follow the zoom.
constexpr double kFixedLevelOfDetail = 20;
/// How much wider lines are drawn for export.
constexpr double kExportWidthFactor = 90;
// In scene units; keeps the trimmed length positive when the heads are longer than the segment, as
// a negative length would turn the line round.
constexpr double kShortestShaft = 0.1;

// `length` is that of the two sides meeting at the tip, not the depth. With the tip at (10, 0),
// the back at (0, 0), length 2 and a half angle of 30 degrees, the other corners are about (8.27,
// -1) and (8.27, 1). If both points coincide, the direction is zero and the head shrinks to the
// tip.
QPolygonF headAt(const QPointF& tip, const QPointF& back, double length, double halfAngle) {
    const QPointF direction = (back - tip) / std::max(QLineF(tip, back).length(), 1e-300);
    const auto rotated = [&](double angle) {
        return QPointF(direction.x() * std::cos(angle) - direction.y() * std::sin(angle),
                       direction.x() * std::sin(angle) + direction.y() * std::cos(angle));
    };
    return QPolygonF({tip, tip + length * rotated(halfAngle), tip + length * rotated(-halfAngle)});
}

} // namespace

ArrowGraphicsItem::ArrowGraphicsItem(const QPointF& start, const QPointF& end, const QColor& color, float lineWidth,
                                     bool scaleDependent, double headAngle, double headLength, bool doubleHeaded,
                                     bool exported, QGraphicsItem* parent)
    : AbstractGeometryDataGraphicsItem(color, lineWidth, scaleDependent, parent),
      m_start(start),
      m_end(end),
      m_headAngle(headAngle),
      m_headLength(headLength),
      m_doubleHeaded(doubleHeaded),
      m_exported(exported) {
    setFlag(ItemUsesExtendedStyleOption);
}

// Dividing by the real level cancels the zoom; dividing by the fixed one gives a constant size in
// scene units.
double ArrowGraphicsItem::effectiveLevelOfDetail(double painterLevelOfDetail) const {
    return isScaleDependent() ? painterLevelOfDetail : kFixedLevelOfDetail;
}

double ArrowGraphicsItem::headLength(double levelOfDetail) const {
    const double lod = effectiveLevelOfDetail(levelOfDetail);
    if (m_headLength > 0)
        return m_headLength / lod;
    // A line of width 1 on the screen gets (1 + 3) * 4 = 16, which is 8 scene units at level 2, or
    // 0.8 at the fixed level 20.
    return (lineWidth() * (m_exported ? kExportWidthFactor : 1) + 3) * 4 / lod;
}

double ArrowGraphicsItem::smallestViewLevelOfDetail() const {
    double smallest = 1;
    if (scene()) {
        bool any = false;
        for (const QGraphicsView* view : scene()->views()) {
            const double lod = QStyleOptionGraphicsItem::levelOfDetailFromTransform(view->transform());
            smallest = any ? std::min(smallest, lod) : lod;
            any = true;
        }
    }
    // Callers divide by this, so a zero level, like a missing scene or view, counts as 1.
    return smallest > 0 ? smallest : 1;
}

QRectF ArrowGraphicsItem::boundingRect() const {
    // A cosmetic pen of 2 pixels covers 4 scene units at level 0.5, while an export pen is in
    // scene units already.
    const double pen = m_exported ? lineWidth() : lineWidth() / smallestViewLevelOfDetail();
    const double margin = headLength(smallestViewLevelOfDetail()) + pen;
    return QRectF(m_start, m_end).normalized().adjusted(-margin, -margin, margin, margin);
}

void ArrowGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const PainterWrapper wrapper(painter);
    const double length = headLength(QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform()));
    // An opening of 60 degrees gives pi / 6; the clamp keeps the half angle within 45 degrees.
    const double halfAngle = std::clamp(m_headAngle, 0.0, 90.0) / 2 * std::numbers::pi / 180;

    QPen headPen(color(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    headPen.setCosmetic(true);
    painter->setPen(headPen);
    painter->setBrush(color());
    painter->drawPolygon(headAt(m_end, m_start, length, halfAngle));
    if (m_doubleHeaded)
        painter->drawPolygon(headAt(m_start, m_end, length, halfAngle));

    // The distance from the tip to the base of the head along the segment: sides of 10 at a half
    // angle of 30 degrees give about 8.66.
    const double depth = length * std::cos(halfAngle);
    QLineF shaft(m_start, m_end);
    shaft.setLength(std::max(shaft.length() - depth, kShortestShaft));
    shaft = QLineF(shaft.p2(), shaft.p1());
    shaft.setLength(std::max(shaft.length() - depth, kShortestShaft));
    QPen shaftPen(color(), lineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    shaftPen.setCosmetic(!m_exported);
    painter->setPen(shaftPen);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(shaft);
}
