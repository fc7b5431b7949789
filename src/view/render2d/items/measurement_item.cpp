/*
 * Turns a CAD measurement into child graphics items and keeps its segment labels apart. The
 * constructor flattens the vertices to x and y, then adds the fill, an arrow and a label per
 * segment, the totals and the areas; the texts are fixed from then on. Labels hang on invisible
 * containers that carry their position, rotation and scale. Painting works on the two lists of
 * labels that the constructor filled, and places the segment labels anew for the painter's current
 * transform.
 */
#include "view/render2d/items/measurement_item.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "geometry/polygon/label_point.h"
#include "view/camera/measurement.h"
#include "view/render2d/items/arrow_item.h"
#include "view/render2d/items/axis_units.h"
#include "view/widgets/look/label_room.h"
#include "view/widgets/models/display_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QTextDocument>

#include <cmath>

namespace {

constexpr int kDefaultFontSize = 10;
constexpr double kArrowHeadAngle = 40;
constexpr double kPrintLabelScale = 5;
constexpr double kSceneLabelScale = 0.05;
constexpr int kFillAlpha = 128;

const QString kSum = QString(QChar(0x2211));
const QString kDegree = QString(QChar(0x00B0));
const QString kDelta = QString(QChar(0x0394));
const QString kAngle = QString(QChar(0x2220));

QVector3D vertexAt(const drawing::Measurement& measurement, int index) {
    const int count = measurement.vertices.size();
    // Wraps the index both ways, so that the closing segment can ask for one past the last: with 4
    // vertices, 4 gives 0 and -1 gives 3. The count is the divisor, so the measurement must have a
    // vertex.
    const Eigen::Vector3f& p = measurement.vertices[((index % count) + count) % count].position;
    return {p.x(), p.y(), p.z()};
}

QString fixed(double value) {
    // The number of decimals is read when a text is made, so a changed setting shows only in
    // labels made afterwards.
    return plainNumber(value, ApplicationSettings::instance().decimalPlacesCad);
}

QString notAvailable() {
    return QCoreApplication::translate("QvRenderArea", "n_a");
}

/// Labels of either kind keep their size on screen, or are drawn at a fixed scale in the scene.
void applyLabelScaling(QGraphicsItem* container, bool screenLabels, bool printWidths) {
    // This scale and the transform below multiply: a label unit is 0.05 scene units, or 5 * 0.05 =
    // 0.25 with print widths.
    if (printWidths)
        container->setScale(kPrintLabelScale);
    // Labels that ignore the view's transformations stay upright by themselves. The others are
    // drawn in a scene whose y axis points up, so the negative factor turns them over beforehand.
    if (screenLabels)
        container->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    else
        container->setTransform(QTransform::fromScale(kSceneLabelScale, -kSceneLabelScale));
}

// An empty rectangle without a pen draws nothing. It anchors labels at a scene position, while
// their own offsets stay in label units.
QGraphicsRectItem* makeContainer(QGraphicsItem* parent, const QPointF& position) {
    auto* container = new QGraphicsRectItem(parent);
    container->setPen(Qt::NoPen);
    container->setPos(position);
    return container;
}

QGraphicsTextItem* addText(QGraphicsItem* container, const QString& text, const QColor& color, const QFont& font,
                           const QPointF& position) {
    auto* item = new QGraphicsTextItem(text, container);
    item->setDefaultTextColor(color);
    item->setFont(font);
    item->setPos(position);
    return item;
}

/// The text's own box in its item's coordinates, without the document's margin.
QRectF textBox(const QGraphicsTextItem* item) {
    const double margin = item->document()->documentMargin();
    return item->boundingRect().marginsRemoved(QMarginsF(margin, margin, margin, margin));
}

double labelAngle(const QPointF& a, const QPointF& b) {
    const double dx = b.x() - a.x();
    // The arc tangent stays between -90 and 90, so a label never stands upside down: (0, 0) to (2,
    // 2) and its reverse both give 45. A vertical segment, or one without length, takes 90 and
    // skips the division.
    return dx == 0 ? 90 : std::atan((b.y() - a.y()) / dx) * 180 / M_PI;
}

} // namespace

MeasurementGraphicsItem::MeasurementGraphicsItem(const drawing::Measurement& measurement, const CsHandler& csHandler,
                                                 const QColor& color, float lineWidth, bool screenLabels,
                                                 bool printWidths, QGraphicsItem* parent)
    : QGraphicsItem(parent) {
    setFlag(ItemUsesExtendedStyleOption);
    const int fontSize = measurement.fontSize.value_or(kDefaultFontSize);
    QFont font("Courier New", fontSize, QFont::Bold);
    font.setStyleHint(QFont::Monospace);
    const QFontMetricsF metrics(font);
    const double h = metrics.height();

    QPolygonF outline;
    for (const drawing::Vertex& vertex : measurement.vertices)
        outline << QPointF(vertex.position.x(), vertex.position.y());
    // With the first point repeated, the loops over neighbouring points reach the closing side
    // without a case of its own.
    if (measurement.closed && !outline.isEmpty())
        outline << outline.first();

    if (measurement.closed) {
        auto* area = new QGraphicsPolygonItem(outline, this);
        area->setFillRule(Qt::WindingFill);
        area->setPen(QPen(Qt::transparent));
        QColor fill = color;
        fill.setAlpha(kFillAlpha);
        area->setBrush(fill);
    }

    for (int i = 1; i < outline.size(); ++i) {
        // The parent passed to each child owns it, so no child is deleted by hand.
        new ArrowGraphicsItem(outline[i - 1], outline[i], color, lineWidth, screenLabels, kArrowHeadAngle, 0, true,
                              printWidths, this);
        const QString text = segmentLabel(measurement, i - 1, i, csHandler);
        QGraphicsRectItem* container = makeContainer(this, (outline[i - 1] + outline[i]) / 2);
        QGraphicsTextItem* label =
            addText(container, text, color, font, {-metrics.horizontalAdvance(text) / 2, -1.25 * h});
        // The lift is the gap between the segment and the bottom of the text, in container units.
        // With h = 20, a margin of 4 and a text 20 high, the bottom lies at -25 + 4 + 20 = -1, so
        // the lift is 1. Empty labels take no room and stay off the list.
        if (!text.isEmpty())
            m_segmentLabels.push_back({label, -label->mapToParent(textBox(label).bottomLeft()).y()});
        // Angles count upwards in the scene but downwards in label units, hence the reversal: a
        // segment rising at 45 turns its label by 315, which points it up along the segment.
        container->setRotation(360 - labelAngle(outline[i - 1], outline[i]));
        applyLabelScaling(container, screenLabels, printWidths);
    }

    const UnitSpecification length = lengthUnitOf(csHandler);
    // Without vertices there is no last point to hang the totals on, and the wrapped index would
    // divide by zero.
    if ((measurement.displayTotalDistance2d || measurement.displayTotalDistance3d) && !outline.isEmpty()) {
        double total2d = 0;
        double total3d = 0;
        // Running over the outline counts the closing side too: a closed square of side 2 sums to
        // 8, the same four vertices left open to 6.
        for (int i = 1; i < outline.size(); ++i) {
            total2d += RenderUtility::distance2D(vertexAt(measurement, i - 1), vertexAt(measurement, i));
            total3d += RenderUtility::distance3D(vertexAt(measurement, i - 1), vertexAt(measurement, i));
        }
        QGraphicsRectItem* container = makeContainer(this, outline.last());
        const auto total = [&](double sum) {
            return QString("%1: %2").arg(kSum, numberWithUnit(fixed(sum / length.factor), length.symbol));
        };
        if (measurement.displayTotalDistance2d)
            m_totals.push_back(addText(container, total(total2d), color, font, {0.5 * h, -1.25 * h}));
        if (measurement.displayTotalDistance3d)
            m_totals.push_back(addText(container, total(total3d), color, font, {0.5 * h, -0.25 * h}));
        applyLabelScaling(container, screenLabels, printWidths);
    }

    if (measurement.closed && (measurement.displayArea2d || measurement.displayArea3d)) {
        const QPen pen(QColor(0, 0, 0, 128), fontSize / 10.0);
        QFont areaFont = font;
        areaFont.setPointSize(std::max(12, fontSize));
        const QFontMetricsF areaMetrics(areaFont);
        // Two area lines part around the label point, a single one is centred on it. With h = 20
        // the tops lie at -20 and 0, or at -10 for one line. Neither list used in painting holds
        // these labels, so they stay where they are put.
        const double c = measurement.displayArea2d && measurement.displayArea3d ? h / 2 : 0;
        QGraphicsRectItem* container = makeContainer(this, polygonLabelPoint(outline));
        const UnitSpecification area = areaUnitOf(csHandler);
        const auto addArea = [&](const QString& text, double y) {
            auto* item = new QGraphicsSimpleTextItem(text, container);
            item->setPen(pen);
            item->setBrush(Qt::white);
            item->setFont(areaFont);
            item->setPos(-areaMetrics.horizontalAdvance(text) / 2, y - h / 2);
        };
        if (measurement.displayArea2d)
            addArea(areaText2D(measurement, area), -c);
        if (measurement.displayArea3d)
            addArea(areaText3D(measurement, area), c);
        applyLabelScaling(container, screenLabels, printWidths);
    }
}

void MeasurementGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The painter maps this item to the device; what the view adds to the scene's coordinates follows from it.
    const QTransform viewport = sceneTransform().inverted() * painter->worldTransform();
    // The totals stand one above the other, upright: they take the room as one block.
    QRectF totals;
    for (const QGraphicsTextItem* total : m_totals)
        totals |= total->deviceTransform(viewport).mapRect(textBox(total));
    LabelRoom room;
    // The totals claim their room before any segment label, so it is the segment labels that have
    // to give way.
    if (!totals.isEmpty())
        room.take(totals.marginsAdded(kLabelGap));
    // The room starts empty at each paint and fills in list order, so an earlier segment has the
    // first claim to its usual place.
    for (const auto& [text, lift] : m_segmentLabels) {
        const QRectF box = textBox(text);
        const QPointF place =
            clearPlace(room, text->parentItem()->deviceTransform(viewport), box.width(), box.height(), lift);
        // The place is the bottom centre of the text box, while setPos wants the item's origin. A
        // place of (0, -1) for a box 60 by 20 that starts at (4, 4) gives (-34, -25). Children are
        // drawn after their parent, so the move shows in this same paint.
        text->setPos(place - QPointF(box.width() / 2, box.height()) - box.topLeft());
    }
}

QString MeasurementGraphicsItem::segmentLabel(const drawing::Measurement& measurement, int j, int k,
                                              const CsHandler& csHandler) {
    const QVector3D a = vertexAt(measurement, j);
    const QVector3D b = vertexAt(measurement, k);
    const UnitSpecification length = lengthUnitOf(csHandler);
    const UnitSpecification height = heightUnitOf(csHandler);
    QStringList parts;
    if (measurement.displayDist2d)
        parts << numberWithUnit(fixed(RenderUtility::distance2D(a, b) / length.factor), length.symbol);
    if (measurement.displayDist3d)
        parts << numberWithUnit(fixed(RenderUtility::distance3D(a, b) / length.factor), length.symbol);
    if (measurement.displaySlope)
        parts << numberWithUnit(fixed(RenderUtility::slopeAngle(a, b)), kDegree);
    if (measurement.displayDeltaHeight)
        parts << QString("%1 %2").arg(
            kDelta, numberWithUnit(fixed(RenderUtility::heightDifference(b, a) / height.factor), height.symbol));
    if (measurement.displayAzimuth) {
        const double azimuth = RenderUtility::azimuth(a, b);
        // An azimuth that is not a number is shown as the placeholder text, without a degree sign.
        const QString value = std::isnan(azimuth) ? notAvailable() : numberWithUnit(fixed(azimuth), kDegree);
        parts << kAngle + value;
    }
    // With every display option off the list is empty and so is the text, which keeps the label
    // out of the layout.
    return parts.join(", ");
}
