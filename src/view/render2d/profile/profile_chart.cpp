/*
 * Lays out height profiles as charts and draws them into a graphics scene. Profiles are sorted
 * into groups and tied to one reference height, the origin of the first sorted profile; height and
 * station ranges are then rounded to steps that read well in displayed units. `chartTransform`
 * turns station and relative height into scene coordinates, and the drawing functions map their
 * points through such a transform before adding items. Order matters for the labels:
 * `drawStationGrid` leaves out those that would cover text already in the scene, so the height
 * grid has to be drawn before it to take precedence.
 */
#include "view/render2d/profile/profile_chart.h"

#include "core/color/rgb_color.h"
#include "core/text.h"
#include "crs/cs_handler.h"

#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ProfileRenderUtility {
namespace {

// The number by which a chart's length is divided before the step is rounded up; the actual count
// of intervals is therefore often smaller.
constexpr int kStationIntervals = 7;
constexpr double kLabelOffset = 5;
// Stations are compared within this distance, since they are floating-point values and one side
// passes through a `float`.
constexpr double kStationTolerance = 0.001;

void styleLabel(AlignedTextItem* label, bool outlined, const QBrush& brush, double scale) {
    // Outlined text is stroked in the brush's colour and left unfilled; otherwise the glyphs are
    // filled.
    if (outlined) {
        label->setPen(QPen(brush, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        label->setBrush(Qt::NoBrush);
    } else {
        label->setBrush(brush);
    }
    label->setScale(scale);
}

QGraphicsLineItem* addLine(QGraphicsScene& scene, const QTransform& transform, QPointF a, QPointF b, const QPen& pen) {
    // The end points are mapped instead of the item, so the vertical exaggeration does not distort
    // the pen, and the item's own coordinates are scene coordinates.
    return scene.addLine(QLineF(transform.map(a), transform.map(b)), pen);
}

/// Whether `rect` meets the rectangle of a label or title already in the scene.
bool overlapsText(const QGraphicsScene& scene, const QRectF& rect) {
    // The scene query goes by bounding rectangles, so a grid line or profile curve may be found
    // here too; the type test below leaves those out.
    const QList<QGraphicsItem*> near = scene.items(rect, Qt::IntersectsItemBoundingRect);
    return std::ranges::any_of(near, [](const QGraphicsItem* item) {
        return dynamic_cast<const QGraphicsSimpleTextItem*>(item) || dynamic_cast<const QGraphicsTextItem*>(item);
    });
}

} // namespace

AlignedTextItem::AlignedTextItem(const QString& text, int alignment, QGraphicsItem* parent)
    : QGraphicsSimpleTextItem(text, parent), m_alignment(alignment) {
    setFlag(ItemSendsGeometryChanges);
}

// The alignment names the side of the anchor on which the text lies: a text 40 wide moves by -40
// for `AlignLeft`, so that it ends at the anchor, by -20 for `AlignHCenter` and not at all for
// `AlignRight`. Vertically, `AlignTop` puts it above the anchor and `AlignBottom` below.
QPointF AlignedTextItem::shift() const {
    // The base class is named on purpose: the override calls `shift` itself and would recurse
    // without end.
    const QRectF base = QGraphicsSimpleTextItem::boundingRect();
    const double x = m_alignment & Qt::AlignLeft      ? -base.width()
                     : m_alignment & Qt::AlignHCenter ? -base.width() / 2
                                                      : 0;
    const double y = m_alignment & Qt::AlignTop       ? -base.height()
                     : m_alignment & Qt::AlignVCenter ? -base.height() / 2
                                                      : 0;
    return {x, y};
}

QRectF AlignedTextItem::boundingRect() const {
    return QGraphicsSimpleTextItem::boundingRect().translated(shift());
}

QPainterPath AlignedTextItem::shape() const {
    QPainterPath path;
    // The whole shifted rectangle counts as the shape, so hits and collisions agree with where the
    // text is painted.
    path.addRect(boundingRect());
    return path;
}

void AlignedTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    painter->save();
    // The same shift as in `boundingRect`; if the two differed, the text would be painted outside
    // the area the scene repaints.
    painter->translate(shift());
    QGraphicsSimpleTextItem::paint(painter, option, widget);
    painter->restore();
}

// Rounds up to 1, 2, 2.5, 5 or 10 times a power of ten. For 230 the power is 100 and the ratio
// 2.3, which gives 250; for 0.3 the power is 0.1 and the ratio 3, which gives 0.5. Zero, negative,
// infinite and NaN input gives 1, so callers can divide by the result.
double niceStep(double raw) {
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (multiple >= raw / power)
            return multiple * power;
    // Reached only if rounding in the logarithm or the power leaves the ratio slightly above 10.
    return 10 * power;
}

void groupProfiles(const MorvaneProfile::Vector& rendered, MorvaneProfile::Vector& sorted, GroupMap& groups,
                   HeightOffsets& offsets) {
    sorted = rendered;
    // Stable, so profiles of one group keep the order in which they were passed in.
    std::ranges::stable_sort(sorted, {}, [](const MorvaneProfile::Ptr& profile) { return profile->groupId; });
    groups.clear();
    offsets.clear();
    if (sorted.empty())
        return;
    // Taken from the first sorted profile even if that one has no points; `computeRenderInfo`
    // picks the same one, and the two must agree for the curves to fit the grid.
    const double reference = sorted.front()->origin.z();
    for (const MorvaneProfile::Ptr& profile : sorted) {
        // A profile without points stays in `sorted` but gets neither a group nor an offset.
        if (profile->points2d.isEmpty())
            continue;
        groups[profile->groupId].push_back(profile);
        // With a reference of 100 and an origin at 97 the offset is 3, which `chartLine` subtracts
        // again to bring the curve down to -3.
        offsets[profile] = float(reference - profile->origin.z());
    }
}

// Finds the height range of the charts, widened to whole steps. The rounding is done in displayed
// units and the result converted back. If heights are displayed as stored, 101.3 to 108.9 with 5
// intervals and a small least step gives 7.6 / 5 = 1.52, hence a step of 2 and a range from 100 to
// 110. Widening both ends can add an interval to the number asked for. Without profiles the
// default info is returned.
RenderInfo computeRenderInfo(int heightIntervals, const MorvaneProfile::Vector& rendered,
                             const MorvaneProfile::Vector& sorted, const HeightOffsets& offsets,
                             const CsHandler& csHandler, double leastStep) {
    RenderInfo info;
    if (rendered.empty() || sorted.empty())
        return info;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const MorvaneProfile::Ptr& profile : rendered)
        for (const QPointF& point : profile->points2d) {
            lowest = std::min(lowest, profile->origin.z() + point.y());
            highest = std::max(highest, profile->origin.z() + point.y());
        }
    const double reference = sorted.front()->origin.z();
    // No profile had a point, so the range collapses to the reference height and is widened to one
    // interval below.
    if (!std::isfinite(lowest))
        lowest = highest = reference;
    const double shownLowest = csHandler.toAxis3(0, 0, lowest);
    const double shownHighest = csHandler.toAxis3(0, 0, highest);
    const double span = std::abs(shownHighest - shownLowest);
    // A difference of two converted heights, so that a constant shift between stored and displayed
    // heights cancels out.
    const double shownLeastStep = std::abs(csHandler.toAxis3(0, 0, leastStep) - csHandler.toAxis3(0, 0, 0));
    double step = niceStep(std::max(span / heightIntervals, shownLeastStep));
    double bottom = std::floor(std::min(shownLowest, shownHighest) / step) * step;
    double top = std::ceil(std::max(shownLowest, shownHighest) / step) * step;
    if (top <= bottom)
        top = bottom + step; // A flat profile still gets one interval.
    double z = 0;
    csHandler.fromAxis3(step, 0, 0, z);
    info.heightStep = std::abs(z);
    csHandler.fromAxis3(bottom, 0, 0, z);
    const double storedBottom = z;
    csHandler.fromAxis3(top, 0, 0, z);
    const double storedTop = z;
    // Ordered again after the conversion, because the displayed axis may run opposite to the
    // stored one. The limits become relative to the reference, like the curves from `chartLine`.
    info.heightMin = std::min(storedBottom, storedTop) - reference;
    info.heightMax = std::max(storedBottom, storedTop) - reference;
    info.referenceHeight = float(reference);
    info.heightOffsets = offsets;
    return info;
}

double shortestDefinitionLength(const Group& group) {
    double shortest = std::numeric_limits<double>::infinity();
    for (const MorvaneProfile::Ptr& profile : group) {
        double length = 0;
        for (int i = 1; i < profile->definitionLine.size(); ++i)
            length += QLineF(profile->definitionLine[i - 1], profile->definitionLine[i]).length();
        shortest = std::min(shortest, length);
    }
    // Infinity is left only for an empty group, which yields 0; a profile whose definition line
    // has fewer than two points also brings the result to 0.
    return std::isfinite(shortest) ? shortest : 0;
}

double transverseCentreOffset(const Group& group) {
    // The first profile decides for the whole group, and its `isTransverse` is what permits the
    // cast below.
    if (group.empty() || !group.front()->isTransverse())
        return 0;
    return static_cast<const MorvaneTransverseProfile&>(*group.front()).transverseDistanceLeft;
}

MorvaneProfile::Ptr findTransverseProfile(const MorvaneProfile::Vector& sorted, int start, int parentId,
                                          float station) {
    // A negative `start` begins at the front, one past the end finds nothing. The first match
    // wins, and null is returned if there is none.
    for (std::size_t i = std::max(start, 0); i < sorted.size(); ++i) {
        const MorvaneProfile::Ptr& profile = sorted[i];
        if (profile->isRendered() && profile->isTransverse() && profile->id == parentId &&
            std::abs(static_cast<const MorvaneTransverseProfile&>(*profile).transverseDistanceStart - station) <=
                kStationTolerance)
            return profile;
    }
    return nullptr;
}

StationAxis stationAxis(double length, const CsHandler& csHandler, double leastStep) {
    // Dividing by the factor gives displayed units, multiplying by it leads back to stored ones.
    // With a factor of 1, a length of 130 and a least step of 1, 130 / 7 = 18.6 becomes a step of
    // 20, and the axis ends at 140.
    const double unit = csHandler.axis(1).unitFactor;
    // A chart of no length still gets one displayed unit.
    const double step = niceStep(std::max(std::abs(length / unit) / kStationIntervals, leastStep / unit));
    return {0, unit * std::max(1.0, std::ceil(length / unit / step)) * step, unit * step};
}

QTransform chartTransform(int index, double start, double heightMin, double heightMax, float verticalExaggeration,
                          double spacing) {
    QTransform transform;
    // The translation is applied to a point first and the scaling second. The scale is negative
    // because scene y grows downwards while heights grow upwards.
    transform.scale(1, -verticalExaggeration);
    // Each further index moves a chart down by its height range times `spacing`. With heights from
    // 0 to 10, a spacing of 1.5 and an exaggeration of 2, the base of chart 0 lies at y = 0 and
    // that of chart 1 at y = 30.
    transform.translate(-start, -heightMin - index * (heightMax - heightMin) * spacing);
    return transform;
}

QRectF drawAxes(QGraphicsScene& scene, const QPen& pen, const QTransform& transform, double right, double left,
                double bottom, double top) {
    const QRectF bottomAxis = addLine(scene, transform, {left, bottom}, {right, bottom}, pen)->boundingRect();
    const QRectF leftAxis = addLine(scene, transform, {left, bottom}, {left, top}, pen)->boundingRect();
    // The lines were added in scene coordinates and never moved, so their own bounding rectangles
    // can be united as scene rectangles.
    return bottomAxis | leftAxis;
}

QRectF drawHeightGrid(bool outlined, QGraphicsScene& scene, const QPen& gridPen, const QBrush& textBrush,
                      const QTransform& transform, double referenceHeight, double right, double left, double bottom,
                      double top, double step, float offsetFactor, float textFactor, float textSize,
                      QList<QGraphicsItem*>& labels, const CsHandler& csHandler) {
    QGraphicsItem* last = nullptr;
    // A step of zero or less would never reach the top. From 0 to 10 with a step of 2, lines are
    // drawn at 0, 2, 4, 6 and 8; the small tolerance keeps rounding from adding one at the top.
    if (step > 0)
        for (int i = 0; bottom + i * step < top - step * 1e-9; ++i) {
            // Computed from the index instead of by repeated addition, so rounding errors do not
            // pile up.
            const double y = bottom + i * step;
            addLine(scene, transform, {left, y}, {right, y}, gridPen);
            // Chart heights are relative, so the reference is added back before the conversion to
            // displayed units.
            auto* label = new AlignedTextItem(plainNumber(csHandler.toAxis3(0, 0, y + referenceHeight), 2),
                                              Qt::AlignRight | Qt::AlignVCenter);
            label->setPos(transform.map(QPointF(right, y)) + QPointF(kLabelOffset * offsetFactor, 0));
            styleLabel(label, outlined, textBrush, textFactor * textSize);
            scene.addItem(label);
            labels << label;
            last = label;
        }
    // The rectangle of the uppermost label alone, not of all of them; empty if no line was drawn.
    return last ? last->sceneBoundingRect() : QRectF();
}

QRectF drawStationGrid(bool outlined, QGraphicsScene& scene, const QPen& gridPen, const QPen& centrePen,
                       const QBrush& textBrush, const QTransform& transform, double centreOffset, double length,
                       double start, double bottom, double top, double step, float textFactor, float textSize,
                       QList<QGraphicsItem*>& labels, const CsHandler& csHandler) {
    const double unit = csHandler.axis(1).unitFactor;
    // `labels` may already hold entries from elsewhere; the sort at the end must leave those in
    // place.
    const qsizetype first = labels.size();
    QRectF united;
    // A label that would lie over a text drawn before, such as a height label beside the chart's corner, is left out;
    // its grid line stays. The chart's start, crossing and end are placed first, so that they are the ones kept.
    const auto addLabel = [&](const QString& text, double x, int alignment) {
        auto* label = new AlignedTextItem(text, alignment | Qt::AlignBottom);
        label->setPos(transform.map(QPointF(x, bottom)) + QPointF(0, kLabelOffset * textFactor));
        styleLabel(label, outlined, textBrush, textFactor * textSize);
        // Position and scale have to be set by now, as the test uses the rectangle the label would
        // occupy. The scene does not own the label yet, so a rejected one is deleted here.
        if (overlapsText(scene, label->sceneBoundingRect())) {
            delete label;
            return;
        }
        scene.addItem(label);
        labels << label;
        united |= label->sceneBoundingRect();
    };
    // Stations count from the crossing: with a centre offset of 12 and a unit factor of 1, x = 0
    // reads as -12 and x = 20 as 8.
    const auto station = [&](double x) { return plainNumber((x - centreOffset) / unit, 2); };
    const bool transverse = centreOffset > 0;
    std::vector<double> lines;
    if (step > 0)
        for (int i = 0; start + i * step < start + length - step * 1e-9; ++i)
            lines.push_back(start + i * step);
    for (const double x : lines)
        addLine(scene, transform, {x, bottom}, {x, top}, gridPen);
    // The loop above stops short of the end, so the closing line is drawn separately, even if the
    // step is not positive.
    addLine(scene, transform, {length, bottom}, {length, top}, gridPen);
    if (transverse && !lines.empty() && lines.back() - centreOffset >= 0)
        addLine(scene, transform, {centreOffset + start, bottom}, {centreOffset + start, top}, centrePen);

    if (!lines.empty())
        addLabel(station(lines.front()), lines.front(), Qt::AlignHCenter);
    if (transverse && !lines.empty() && lines.back() - centreOffset >= 0)
        addLabel(plainNumber(0.0, 2), centreOffset + start, Qt::AlignHCenter);
    // The end of a transverse chart lies (length - centre offset) from the crossing, whatever the two sides measure.
    // Its label ends at the chart's end, clear of the height labels that begin there.
    if (transverse)
        addLabel(station(length), length, Qt::AlignLeft);
    // Starts at 1 because the first line has its label already.
    for (std::size_t i = 1; i < lines.size(); ++i)
        addLabel(station(lines[i]), lines[i], Qt::AlignHCenter);
    // The labels were added by priority; this puts the ones from this call back in order from left
    // to right.
    std::stable_sort(labels.begin() + first, labels.end(),
                     [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->pos().x() < b->pos().x(); });
    return united;
}

QRectF drawTitle(QGraphicsScene& scene, const QBrush& textBrush, const QTransform& transform, double left, double top,
                 double step, float textFactor, float textSize, const QString& title, QList<QGraphicsItem*>& titles) {
    QGraphicsTextItem* item = scene.addText(title, QFont());
    // The text hangs down from this point, one step above the top of the chart.
    item->setPos(transform.map(QPointF(left, top + step)));
    item->setScale(textFactor * textSize);
    // This kind of item takes a plain colour, so a pattern or gradient of the brush has no effect
    // on titles.
    item->setDefaultTextColor(textBrush.color());
    titles << item;
    return item->sceneBoundingRect();
}

QColor profileColor(int cloudId) {
    // Depends on the cloud alone, so a cloud has the same colour in every chart.
    return QColor(toQRgb(distinctColor(std::uint32_t(cloudId))));
}

QPolygonF chartLine(const MorvaneProfile& profile, float heightOffset) {
    // Turns heights relative to the profile's own origin into heights relative to the common
    // reference: with a reference of 100 and an origin at 103 the offset is -3, and a point at 1
    // comes to lie at 4.
    return profile.line2d.translated(0, -heightOffset);
}

void drawProfileLines(QGraphicsScene& scene, const Group& group, const QTransform& transform, HeightOffsets& offsets,
                      QMap<MorvaneProfile::Ptr, QPolygonF>& scenePolygons, bool visible, QList<QGraphicsItem*>& paths,
                      QMap<MorvaneProfile::Ptr, QRectF>& chartRects, const QRectF& chartRect, bool printLayout) {
    for (const MorvaneProfile::Ptr& profile : group) {
        // A pen of width 0 is cosmetic and stays one pixel wide at any zoom; for print the line
        // gets a real width in scene units.
        const QPen pen(QBrush(profileColor(profile->cloudId)), printLayout ? 0.05 : 0, Qt::SolidLine, Qt::SquareCap,
                       Qt::BevelJoin);
        // `groupProfiles` enters a profile into its group and into the offsets together, so groups
        // made there find their offsets here.
        const QPolygonF polygon = transform.map(chartLine(*profile, offsets[profile]));
        scenePolygons[profile] = polygon;
        QPainterPath path;
        path.addPolygon(polygon);
        QGraphicsPathItem* item = scene.addPath(path, pen, Qt::NoBrush);
        // Hidden curves are still added and recorded, so they can be shown later without drawing
        // them again.
        item->setVisible(visible);
        // The path is already in scene coordinates; the transform kept with the item allows a
        // scene position to be mapped back to station and height.
        item->setData(Qt::UserRole, transform);
        paths << item;
        // Each profile of the group gets the same rectangle, that of the chart they share.
        chartRects[profile] = chartRect;
    }
}

} // namespace ProfileRenderUtility
