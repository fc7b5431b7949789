/*
 * Builds the texts of CAD labels and paints them at the window positions that the camera gives for
 * points local to the view. Lines and measurements share one path: the totals are measured and
 * placed first, their block is reserved in a LabelRoom, the segment labels are laid out around it,
 * and the totals are painted last. Blocks of totals and areas also pass through clearOfToolbars,
 * while point labels and CAD texts keep their place. Text widths come from font metrics, so the
 * font has to be set on the painter before anything is placed.
 */
#include "view/cad/overlay/cad_labels.h"

#include "core/settings/core_settings.h"
#include "core/text.h"
#include "view/camera/measurement.h"
#include "view/camera/render_area_camera.h"
#include "view/widgets/cad/cad_text_shape.h"
#include "view/widgets/look/label_room.h"
#include "view/widgets/look/painter_wrapper.h"
#include "view/widgets/models/display_texts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace cadlabels {
namespace {

QString number(double value, const Units& units) {
    return plainNumber(value, units.decimals);
}

// The factor is the number of metres in one unit, so metres are divided by it: 3.048 m with a
// factor of 0.3048 reads as 10.
QString length(double metres, const Units& units) {
    return numberWithUnit(number(metres / units.lengthFactor, units), units.lengthSymbol);
}

// Keeps the painter's font family and changes only size and weight. A missing size counts as 10,
// and sizes below 1 are raised to 1 because Qt refuses a point size of zero or less.
QFont labelFont(const QPainter* painter, std::optional<int> size) {
    QFont font = painter->font();
    font.setPointSize(std::max(1, size.value_or(10)));
    font.setWeight(QFont::Bold);
    return font;
}

/// Runs `draw` with the painter's pen, or once with each pen of the emphasis.
template <class Draw>
void drawEmphasised(QPainter* painter, Emphasis emphasis, const Draw& draw) {
    // Without emphasis the caller's pen is used as it stands; with it the caller's pen has no
    // effect, since both passes set their own.
    if (emphasis == Emphasis::None)
        return draw();
    const PainterWrapper guard(painter);
    painter->setPen(QColor(255, 255, 255, 128));
    draw();
    if (emphasis == Emphasis::WhiteThenBlack) {
        painter->setPen(QColor(0, 0, 0, 128));
        draw();
    }
}

/// Draws `text` along the window image of the segment, its bottom `lift` pixels above it, or where `clearPlace` moves
/// it out of the way of the labels that `room` holds. False when none is seen.
bool paintAlong(QPainter* painter, const QvRenderAreaCamera& camera, const QVector3D& a, const QVector3D& b,
                const QString& text, double lift, Emphasis emphasis, LabelRoom& room) {
    // Both ends must have an image in the window, as the angle of the text is taken from them;
    // otherwise the label is left out.
    const auto start = camera.projectLocal(a, true);
    const auto end = camera.projectLocal(b, true);
    if (!start || !end || text.isEmpty())
        return false;
    // The middle is halved in space and then projected. Under perspective that differs from the
    // point halfway between the two window ends.
    const auto middle = camera.projectLocal((a + b) / 2, true);
    if (!middle)
        return false;
    // Puts the origin at the middle with the x axis along the segment, so that placing and drawing
    // both work in upright text coordinates, where a negative y lies above the line.
    const QTransform frame =
        QTransform().translate(middle->x(), middle->y()).rotate(RenderUtility::lineAngle(*start, *end));
    const QFontMetricsF metrics(painter->font(), painter->device());
    const QPointF place = clearPlace(room, frame, metrics.horizontalAdvance(text), metrics.height(), lift);
    const PainterWrapper guard(painter);
    // The second argument combines the frame with the painter's present transform instead of
    // replacing it.
    painter->setTransform(frame, true);
    drawEmphasised(painter, emphasis, [&] {
        // The oversized rectangle only serves the alignment flags: it makes `place` the bottom
        // centre of the text and leaves room for any length. With place (0, -2) it spans x from
        // -50000 to 50000 and ends at y = -2, so the text stands 2 pixels above the line.
        painter->drawText(QRectF(place.x() - 50000, place.y() - 100000, 100000, 100000),
                          Qt::AlignHCenter | Qt::AlignBottom, text);
    });
    return true;
}

// n vertices give n - 1 segments, and a closed outline one more from the last back to the first.
// Fewer than two vertices give none, closed or not.
std::vector<std::pair<QVector3D, QVector3D>> segmentsOf(const std::vector<QVector3D>& vertices, bool closed) {
    std::vector<std::pair<QVector3D, QVector3D>> segments;
    for (std::size_t i = 1; i < vertices.size(); ++i)
        segments.emplace_back(vertices[i - 1], vertices[i]);
    if (closed && !segments.empty())
        segments.emplace_back(vertices.back(), vertices.front());
    return segments;
}

// Rectangles that merely touch do not intersect in Qt, so a block moved flush against a toolbar's
// edge counts as clear.
bool isCovered(const QRectF& block, const Clearance& clearance) {
    return std::ranges::any_of(clearance.toolbars, [&](const QRect& bar) { return block.intersects(QRectF(bar)); });
}

/// The totals of a line or measurement as they are painted: their texts and the block that they fill, in window pixels.
struct Totals {
    // An empty text marks a total that is switched off; paintTotals reads the layout of the block
    // from that.
    QString text2d;
    QString text3d;
    QRectF block;
    double h = 0;
};

/// At the line's end, or at its first vertex when it is closed, clear of `clearance`; none when neither total is shown
/// or the anchor is behind the camera.
std::optional<Totals> placeTotals(const QPainter* painter, const QvRenderAreaCamera& camera,
                                  const std::vector<QVector3D>& vertices, bool closed, bool total2d, bool total3d,
                                  const Units& units, const Clearance& clearance) {
    if (vertices.empty() || (!total2d && !total3d))
        return std::nullopt;
    double sum2d = 0, sum3d = 0;
    for (const auto& [a, b] : segmentsOf(vertices, closed)) {
        sum2d += RenderUtility::distance2D(a, b);
        sum3d += RenderUtility::distance3D(a, b);
    }
    // A closed line has no loose end, so its totals hang at the first vertex, as do those of a
    // single vertex.
    const QVector3D anchor = vertices.size() < 2 || closed ? vertices.front() : vertices.back();
    const auto at = camera.projectLocal(anchor, true);
    if (!at)
        return std::nullopt;
    const QFontMetricsF metrics(painter->font());
    Totals totals;
    totals.h = metrics.height();
    const double h = totals.h;
    totals.text2d = total2d ? totalText(sum2d, units) : QString();
    totals.text3d = total3d ? totalText(sum3d, units) : QString();
    const double width = std::max(metrics.horizontalAdvance(totals.text2d), metrics.horizontalAdvance(totals.text3d));
    // The slots of the two totals, the first from 1.25 h above the anchor, the second below it.
    const double top = total2d ? -1.25 * h : -0.25 * h;
    // With h = 20 the block reaches from -25 to 15 around the anchor for both totals, from -25 to
    // -5 for the first alone and from -5 to 15 for the second alone.
    const double bottom = total3d ? 0.75 * h : -0.25 * h;
    totals.block = clearOfToolbars(QRectF(at->x() + 0.5 * h, at->y() + top, width, bottom - top), *at, clearance);
    return totals;
}

void paintTotals(QPainter* painter, const Totals& totals, Emphasis emphasis) {
    const double h = totals.h;
    // Has to match the top chosen in placeTotals, because it is used to get back from the block,
    // which may have been moved, to the anchor's height. With h = 20, both totals and a block top
    // of 75, the origin is at 100 and the baselines are at 95 and 115.
    const double top = totals.text2d.isEmpty() ? -0.25 * h : -1.25 * h;
    const QPointF origin(totals.block.left(), totals.block.top() - top);
    drawEmphasised(painter, emphasis, [&] {
        if (!totals.text2d.isEmpty())
            painter->drawText(QPointF(origin.x(), origin.y() - 0.25 * h), totals.text2d);
        if (!totals.text3d.isEmpty())
            painter->drawText(QPointF(origin.x(), origin.y() + 0.75 * h), totals.text3d);
    });
}

/// The segment labels along each segment and the totals at the end, these first in `room`, so that a segment label
/// that would run over them stands aside as it does for another segment's.
void paintSegmentsAndTotals(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                            bool closed, const SegmentSwitches& switches, bool total2d, bool total3d,
                            const Units& units, double lift, Emphasis emphasis, const Clearance& clearance) {
    LabelRoom room;
    const auto totals = placeTotals(painter, camera, vertices, closed, total2d, total3d, units, clearance);
    if (totals)
        room.take(totals->block.marginsAdded(kLabelGap));
    for (const auto& [a, b] : segmentsOf(vertices, closed))
        paintAlong(painter, camera, a, b, segmentText(a, b, switches, units), lift, emphasis, room);
    if (totals)
        paintTotals(painter, *totals, emphasis);
}

} // namespace

QRectF clearOfToolbars(const QRectF& block, const QPointF& anchor, const Clearance& clearance) {
    if (!isCovered(block, clearance))
        return block;
    // Reflects the block about the vertical through the anchor: for an anchor at x = 100 a block
    // from 110 to 150 moves by 200 - 260 = -60 and then spans 50 to 90.
    const QRectF mirrored = block.translated(2 * anchor.x() - block.left() - block.right(), 0);
    if (!isCovered(mirrored, clearance) && QRectF(clearance.view).contains(mirrored))
        return mirrored;
    // For the block and its mirror image, each toolbar in the way offers two candidates, one
    // resting on its top edge and one hanging from its bottom edge.
    std::vector<QRectF> shifted;
    for (const QRectF& side : {block, mirrored})
        for (const QRect& bar : clearance.toolbars) {
            if (!side.intersects(QRectF(bar)))
                continue;
            // Converted first because QRect::bottom() is one less than top plus height, while the
            // QRectF edge is the true one.
            const QRectF edges(bar);
            shifted.push_back(side.translated(0, edges.top() - side.bottom()));
            shifted.push_back(side.translated(0, edges.bottom() - side.top()));
        }
    const auto moved = [&](const QRectF& place) {
        return std::hypot(place.left() - block.left(), place.top() - block.top());
    };
    // Sorted by distance from the original place. The sort is stable, so at equal distance the
    // unmirrored side goes before the mirrored one, and above before below.
    std::ranges::stable_sort(shifted, {}, moved);
    // Each candidate is tested against all toolbars again, as stepping clear of one can run into
    // another.
    for (const QRectF& place : shifted)
        if (!isCovered(place, clearance) && QRectF(clearance.view).contains(place))
            return place;
    return block;
}

// Reads the axes and the decimal places anew on each call, so a result that is kept does not
// follow later changes of either.
Units Units::of(const CsHandler& handler) {
    Units units;
    units.lengthSymbol = handler.axisUnit(1);
    units.lengthFactor = handler.axis(1).unitFactor;
    units.heightSymbol = handler.axisUnit(3);
    units.heightFactor = handler.axis(3).unitFactor;
    units.area = convertUnitSymbol({units.lengthSymbol, units.lengthFactor}, MetricUnit::Metre, ImperialUnit::Foot);
    units.decimals = CoreSettings::kDecimalPlacesCad.value();
    return units;
}

QString segmentText(const QVector3D& a, const QVector3D& b, const SegmentSwitches& switches, const Units& units) {
    QStringList parts;
    if (switches.distance2d)
        parts << length(RenderUtility::distance2D(a, b), units);
    if (switches.distance3d)
        parts << length(RenderUtility::distance3D(a, b), units);
    if (switches.slope)
        parts << QString("%1%2").arg(number(RenderUtility::slopeAngle(b, a), units), QString(QChar(0x00b0)));
    // Counted from `a` to `b`, so a climb is positive: from z = 10 to z = 12.5 with a factor of 1
    // gives 2.5, and the other way round -2.5.
    if (switches.heightDifference)
        parts << QString("%1 %2").arg(
            QString(QChar(0x0394)),
            numberWithUnit(number((b.z() - a.z()) / units.heightFactor, units), units.heightSymbol));
    // An azimuth that comes back as NaN is written as the translated n_a, without a degree sign.
    if (switches.azimuth) {
        const double angle = RenderUtility::azimuth(a, b);
        const QString value = std::isnan(angle) ? QCoreApplication::translate("QvRenderArea", "n_a")
                                                : QString("%1%2").arg(number(angle, units), QString(QChar(0x00b0)));
        parts << QString("%1%2").arg(QString(QChar(0x2220)), value);
    }
    // With all switches off this is an empty string, which paintAlong takes as nothing to paint.
    return parts.join(", ");
}

QString totalText(double total, const Units& units) {
    return QString("%1: %2").arg(QString(QChar(0x2211)), length(total, units));
}

void paintMeasurementLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                            const drawing::Measurement& measurement, float lineWidth, const Units& units,
                            Emphasis emphasis, const Clearance& clearance) {
    if (vertices.empty())
        return;
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(painter, measurement.fontSize));
    const SegmentSwitches switches{measurement.displayDist2d, measurement.displayDist3d, measurement.displaySlope,
                                   measurement.displayDeltaHeight, measurement.displayAzimuth};
    paintSegmentsAndTotals(painter, camera, vertices, measurement.closed, switches, measurement.displayTotalDistance2d,
                           measurement.displayTotalDistance3d, units, lineWidth / 2, emphasis, clearance);
}

void paintAreaLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                     const drawing::Measurement& measurement, const Units& units, const Clearance& clearance) {
    if (vertices.empty() || !measurement.closed || !(measurement.displayArea2d || measurement.displayArea3d))
        return;
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(painter, measurement.fontSize));
    painter->setPen(Qt::white);
    // Placed whether or not the outline is in view, like the totals.
    QPointF centre;
    // The centre is the mean of the vertices' window positions, not the centroid of the area, so
    // closely spaced vertices pull it towards them.
    for (const QVector3D& vertex : vertices)
        centre += camera.screenMatrix().map(vertex).toPointF();
    centre /= double(vertices.size());
    const QFontMetrics metrics(painter->font());
    const int offset = measurement.displayArea2d && measurement.displayArea3d ? metrics.height() / 2 : 0;
    const QString plan = measurement.displayArea2d ? areaText2D(measurement, units.area) : QString();
    const QString slope = measurement.displayArea3d ? areaText3D(measurement, units.area) : QString();
    // The baselines lie `offset` above and below the centre; the block spans their texts' ascents and descents.
    const double width = std::max(metrics.horizontalAdvance(plan), metrics.horizontalAdvance(slope));
    // With an ascent of 15 and a descent of 5 the height is 20 and the offset 10 when both areas
    // are shown, so the block spans -25 to 15; a single area has offset 0 and spans -15 to 5.
    const double top = (plan.isEmpty() ? offset : -offset) - metrics.ascent();
    const double bottom = (slope.isEmpty() ? -offset : offset) + metrics.descent();
    const QRectF block(centre.x() - width / 2, centre.y() + top, width, bottom - top);
    // Only the shift is kept, and both texts get the same one, so they stay centred on each other.
    const QPointF moved = clearOfToolbars(block, centre, clearance).topLeft() - block.topLeft();
    const auto paintCentred = [&](const QString& text, int dy) {
        painter->drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2.0, centre.y() + dy) + moved, text);
    };
    if (!plan.isEmpty())
        paintCentred(plan, -offset);
    if (!slope.isEmpty())
        paintCentred(slope, offset);
}

void paintLineLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                     bool closed, const SegmentSwitches& switches, bool total2d, bool total3d, const Units& units,
                     const Clearance& clearance) {
    if (vertices.empty())
        return;
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(painter, 10));
    painter->setPen(QColor(255, 255, 255, 255));
    paintSegmentsAndTotals(painter, camera, vertices, closed, switches, total2d, total3d, units, 0, Emphasis::None,
                           clearance);
}

std::vector<QRectF> paintPointLabel(QPainter* painter, const QvRenderAreaCamera& camera, const QVector3D& local,
                                    const drawing::Point& point, double displayedHeight, const Units& units,
                                    Emphasis emphasis) {
    // The anchor itself has to lie in the viewport; a label whose text would reach into view from
    // outside is not painted.
    const auto anchor = camera.projectLocal(local);
    if (!anchor || !camera.viewportContains(anchor->toPoint()))
        return {};
    const PainterWrapper guard(painter);
    QFont font("Arial", std::max(1, point.fontSize.value_or(10)));
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    const double h = metrics.height();
    std::vector<QRectF> drawn;
    // `top` counts in text heights from the anchor, and each text has a fixed slot, so a hidden
    // one leaves a gap. With h = 20 and the anchor at y = 100, the name takes 65 to 85, the height
    // 85 to 105 and the code 105 to 125.
    const auto slot = [&](bool shown, const QString& text, double top) {
        if (!shown || text.isEmpty())
            return;
        const QRectF rect(anchor->x() + 0.5 * h, anchor->y() + top * h, metrics.horizontalAdvance(text), h);
        drawEmphasised(painter, emphasis,
                       [&] { painter->drawText(QPointF(rect.left(), rect.bottom() - metrics.descent()), text); });
        drawn.push_back(rect);
    };
    slot(point.displayName, point.name, -1.75);
    slot(point.displayHeight, number(displayedHeight, units), -0.75);
    slot(point.displayCode, point.code, 0.25);
    return drawn;
}

void paintText(QPainter* painter, const QvRenderAreaCamera& camera, const drawing::Text& text,
               const QVector3D& position, const QVector3D& alignmentPoint) {
    constexpr double kSmallestHeight = 1;
    const CadTextShape shape = cadTextShape(text);
    if (shape.letters.isEmpty())
        return;
    const QVector3D anchor = shape.atAlignmentPoint ? alignmentPoint : position;
    const double angle = qDegreesToRadians(shape.angle);
    // The baseline and the direction across it lie in the horizontal plane. At 90 degrees `along`
    // is (0, 1, 0) and `up` is (-1, 0, 0).
    const QVector3D along(float(std::cos(angle)), float(std::sin(angle)), 0);
    const QVector3D up(-along.y(), along.x(), 0);
    const auto origin = camera.projectLocal(anchor);
    const auto right = camera.projectLocal(anchor + along * float(shape.along));
    const auto above = camera.projectLocal(anchor + up * float(shape.across));
    if (!origin || !right || !above)
        return;
    // A pixel of the letters, along the text and down across it, as the camera shows it.
    const QPointF x = *right - *origin;
    const QPointF y = *origin - *above;
    // Three projected points fix an affine map from letter pixels to the window, so perspective
    // within one text is not followed. With origin (200, 100), x = (0.5, 0) and y = (0, 0.5), the
    // letter point (10, -20) lands at (205, 90).
    const QTransform placed(x.x(), x.y(), y.x(), y.y(), origin->x(), origin->y());
    const QRectF drawn = placed.mapRect(shape.letters.boundingRect());
    // Measured on the upright box around the mapped letters, so a text seen edge on and lying
    // level drops out as well as a tiny one.
    if (std::min(drawn.width(), drawn.height()) < kSmallestHeight || !drawn.intersects(camera.viewport()))
        return;
    const PainterWrapper guard(painter);
    painter->setTransform(placed, true);
    painter->fillPath(shape.letters, painter->pen().color());
}

} // namespace cadlabels
