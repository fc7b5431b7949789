/*
 * Renders the report's pictures: a plan of the measurements, a heatmap of one volume and a chart
 * of one profile. The two map pictures share a path: a `PlanFrame` fixes the world rectangle and
 * the pixel size, the background is drawn to that frame, the scene's items are placed relative to
 * its north-west corner, and `renderScene` lays them over the background. The chart has its own
 * coordinates and is fitted to a fixed picture width at the end. Where there is nothing to show, a
 * null image comes back.
 */
#include "report/measurement_pictures.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "report/report_parts.h"
#include "survey/volume/volume_heatmap.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/render2d/items/volume_item.h"
#include "view/render2d/profile/profile_chart.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr int kHeightIntervals = 10;
/// The chart is stretched upwards until its height is at least this share of its length.
constexpr double kChartAspect = 0.3;
constexpr double kMaxExaggeration = 20;
/// Height labels stand at least this many of their own heights apart.
constexpr double kLabelSpacing = 1.5;
constexpr double kHeatmapOpacity = 0.8;
/// Around the measurements, as a share of their extent, so that the plan shows where they lie.
constexpr double kPlanMargin = 0.25;

// Falls back to the orthophoto's whole area when the measurements span none. Without an orthophoto
// the rectangle stays empty, and `planPicture` returns a null image for it.
QRectF planExtent(const MorvaneDOF* orthophoto, const MorvaneVolume::Vector& volumes,
                  const MorvaneProfile::Vector& profiles) {
    QRectF extent;
    for (const MorvaneVolume::Ptr& volume : volumes)
        extent |= volume->selectionPolygon.boundingRect();
    for (const MorvaneProfile::Ptr& profile : profiles)
        extent |= QPolygonF(profile->definitionLine).boundingRect();
    if (extent.isEmpty() && orthophoto)
        extent = orthophoto->worldRect();
    return extent;
}

/// Renders a mirrored scene whose origin is the frame's north-west corner.
QImage renderScene(QGraphicsScene& scene, const PlanFrame& frame, const QImage& background) {
    QImage picture(frame.size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(40, 44, 52));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // A null background draws nothing and leaves the dark fill.
    painter.drawImage(0, 0, background);
    // The aspect is ignored so that the frame's world rectangle covers the picture exactly, as the
    // background does; keeping it could shift the items against the background where the pixel
    // size is rounded.
    scene.render(&painter, QRectF(QPointF(0, 0), frame.size), QRectF(0, 0, frame.world.width(), frame.world.height()),
                 Qt::IgnoreAspectRatio);
    return picture;
}

QImage legendStrip(int width, const HeatmapLegend& legend, const CsHandler& display,
                   const VolumeHeatmapColors& colors) {
    // All measures follow from the width: at 1400 pixels the strip is 100 high, the text 25, and
    // the bars reach from 15 to 50 with their labels below. The fill bar then runs from 42 to 658
    // and the cut bar from 742 to 1358.
    const int height = std::max(60, width / 14);
    QImage strip(width, height, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    QFont font("Liberation Sans");
    font.setPixelSize(height / 4);
    painter.setFont(font);
    const CsHandler::Axis& axis = display.axis(3);
    const auto bar = [&](QRectF rect, QRgb low, QRgb high, double maximum, const char* key) {
        QLinearGradient gradient(rect.topLeft(), rect.topRight());
        gradient.setColorAt(0, QColor(low));
        gradient.setColorAt(1, QColor(high));
        painter.fillRect(rect, gradient);
        painter.setPen(Qt::black);
        painter.drawRect(rect);
        const QRectF below(rect.left(), rect.bottom(), rect.width(), height - rect.bottom());
        const auto value = [&](double metres) { return numberWithUnit(metres / axis.unitFactor, 2, axis.unitSymbol); };
        // The low end is labelled with the threshold and not with 0, as the colour ranges start
        // there.
        painter.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, value(kHeatmapThreshold));
        painter.drawText(below, Qt::AlignRight | Qt::AlignVCenter, value(maximum));
        painter.drawText(below, Qt::AlignHCenter | Qt::AlignVCenter, QCoreApplication::translate("MorReport", key));
    };
    const double half = width / 2.0;
    const double margin = width * 0.03;
    // A side with no difference above the threshold gets no bar, and the other stays in its own
    // half. The macro only marks the key for translation; `bar` looks the text up when it draws.
    if (legend.fillMaximum > kHeatmapThreshold)
        bar(QRectF(margin, height * 0.15, half - 2 * margin, height * 0.35), colors.fillLow, colors.fillHigh,
            legend.fillMaximum, QT_TRANSLATE_NOOP("MorReport", "legend_fill"));
    if (legend.cutMaximum > kHeatmapThreshold)
        bar(QRectF(half + margin, height * 0.15, half - 2 * margin, height * 0.35), colors.cutLow, colors.cutHigh,
            legend.cutMaximum, QT_TRANSLATE_NOOP("MorReport", "legend_cut"));
    return strip;
}

// Takes its width from `top`, so both images should be equally wide, as the picture and the legend
// of `heatmapPicture` are.
QImage stacked(const QImage& top, const QImage& bottom) {
    QImage both(top.width(), top.height() + bottom.height(), QImage::Format_ARGB32_Premultiplied);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), bottom);
    return both;
}

} // namespace

QImage planPicture(const MorvaneDOF* orthophoto, const MorvaneVolume::Vector& volumes,
                   const MorvaneProfile::Vector& profiles) {
    const QRectF extent = planExtent(orthophoto, volumes, profiles);
    if (extent.isEmpty())
        return {};
    // The longer side sets the margin for all four: an extent of 100 by 40 gets 25 on each side
    // and becomes 150 by 90.
    const double margin = kPlanMargin * std::max(extent.width(), extent.height());
    const PlanFrame frame = PlanFrame::around(extent.adjusted(-margin, -margin, margin, margin), kPictureSide);
    const QImage background = orthophoto ? drawOrthophoto(*orthophoto, frame) : QImage();
    QGraphicsScene scene;
    // World y grows northwards, so `bottom`, the rectangle's largest y, is the north edge.
    const QPointF origin(frame.world.left(), frame.world.bottom());
    drawVolumesOnScene(scene, volumes, true, origin);
    drawProfilesOnScene(scene, profiles, true, true, origin);
    return renderScene(scene, frame, background);
}

QImage heatmapPicture(const MorvaneVolume::Ptr& volume, const MorvaneDOF* orthophoto, const CsHandler& display,
                      const VolumeHeatmapColors& colors) {
    const QRectF polygonRect = volume->selectionPolygon.boundingRect();
    if (polygonRect.isEmpty())
        return {};
    const double margin = 0.08 * std::max(polygonRect.width(), polygonRect.height());
    const PlanFrame frame = PlanFrame::around(polygonRect.adjusted(-margin, -margin, margin, margin), kPictureSide);

    const Eigen::AlignedBox3d differences = volume->meshDiff->boundingBox();
    // The z range of the box holds the differences: -1.2 to 0.8 gives a fill maximum of 0.8 and a
    // cut maximum of 1.2, and a range wholly above 0 gives a cut maximum of 0. An empty box has no
    // meaningful corners, hence the test.
    const HeatmapLegend legend{differences.isEmpty() ? 0 : std::max(0.0, differences.max().z()),
                               differences.isEmpty() ? 0 : std::max(0.0, -differences.min().z())};
    // The upper limits are raised to the threshold, so that no range ends below its start.
    // `legend` keeps the values as they are, by which `legendStrip` leaves out a bar.
    const HeatmapRanges ranges{
        {kHeatmapThreshold, std::max(legend.fillMaximum, kHeatmapThreshold), colors.fillLow, colors.fillHigh},
        {kHeatmapThreshold, std::max(legend.cutMaximum, kHeatmapThreshold), colors.cutLow, colors.cutHigh}};
    // The generator's first row is the rectangle's smallest y, the south edge.
    const QImage heatmap = VolumeThicknessSource::of(volume)
                               ->render(ranges, frame.world, frame.size)
                               .mirrored(false, true)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QImage background(frame.size, QImage::Format_ARGB32_Premultiplied);
    background.fill(QColor(40, 44, 52));
    {
        // The block ends this painter before `background` is used. The opacity is set after the
        // orthophoto is drawn, so it applies to the heatmap alone.
        QPainter painter(&background);
        if (orthophoto)
            painter.drawImage(0, 0, drawOrthophoto(*orthophoto, frame));
        painter.setOpacity(kHeatmapOpacity);
        painter.drawImage(0, 0, heatmap);
    }
    QGraphicsScene scene;
    drawVolumesOnScene(scene, {volume}, true, QPointF(frame.world.left(), frame.world.bottom()));
    // Only the outline and the name: the red fill of the plan would hide the colours.
    for (QGraphicsItem* item : scene.items())
        if (auto* shape = dynamic_cast<QGraphicsPolygonItem*>(item)) {
            shape->setBrush(Qt::NoBrush);
            // A pen of width 0 is cosmetic: one pixel wide at any scale of the scene.
            shape->setPen(QPen(Qt::red, 0));
        }
    return stacked(renderScene(scene, frame, background), legendStrip(frame.size.width(), legend, display, colors));
}

QImage profileChartPicture(const MorvaneProfile::Ptr& profile, const CsHandler& display) {
    using namespace ProfileRenderUtility;
    const MorvaneProfile::Vector rendered{profile};
    MorvaneProfile::Vector sorted;
    GroupMap groups;
    HeightOffsets offsets;
    groupProfiles(rendered, sorted, groups, offsets);
    if (groups.isEmpty())
        return {};
    const Group& group = groups.first();
    const double length = shortestDefinitionLength(group);
    const StationAxis axis = stationAxis(length, display);
    // This first pass supplies the height span for the exaggeration; the second one needs the
    // exaggeration to choose the height step.
    const RenderInfo first = computeRenderInfo(kHeightIntervals, rendered, sorted, offsets, display);
    // The floor keeps a level profile from dividing by 0. Over a length of 100, a span of 2 gives
    // 0.3 * 100 / 2 = 15, a span of 40 gives 0.75, rounded up to 1, and a span of 1 gives 30, cut
    // to 20.
    const double heightSpan = std::max(first.heightMax - first.heightMin, 1e-3);
    const float exaggeration =
        float(std::clamp(std::ceil(kChartAspect * (length - axis.start) / heightSpan), 1.0, kMaxExaggeration));
    // Label sizes follow the chart's length, so that every chart reads alike at the page's width.
    const float textFactor = float(std::max(length - axis.start, 1.0) / 800);
    constexpr float kTextSize = 2.0f;
    // The height step is made coarser where the exaggerated chart would set its labels closer than they are high.
    const double labelHeight = QFontMetricsF(QGraphicsSimpleTextItem().font()).height() * textFactor * kTextSize;
    // Labels are measured in the stretched chart but the step in true heights, hence the division:
    // labels 1 high at an exaggeration of 15 ask for a step of 1.5 / 15 = 0.1.
    const RenderInfo info = computeRenderInfo(kHeightIntervals, rendered, sorted, offsets, display,
                                              kLabelSpacing * labelHeight / exaggeration);
    const QTransform transform = chartTransform(0, axis.start, info.heightMin, info.heightMax, exaggeration);

    QGraphicsScene scene;
    const QPen axisPen(Qt::black, 0.05);
    const QPen gridPen(QColor(80, 80, 80, 128), 0.02);
    QPen centrePen(Qt::black, 0.05);
    centrePen.setDashPattern({1, 2});
    const QBrush textBrush(Qt::black);
    QList<QGraphicsItem*> labels;
    const double reference = sorted.front()->origin.z();
    drawAxes(scene, axisPen, transform, length, axis.start, info.heightMin, info.heightMax);
    drawHeightGrid(true, scene, gridPen, textBrush, transform, reference, length, axis.start, info.heightMin,
                   info.heightMax, info.heightStep, textFactor, textFactor, kTextSize, labels, display);
    drawStationGrid(true, scene, gridPen, centrePen, textBrush, transform, transverseCentreOffset(group), length,
                    axis.start, info.heightMin, info.heightMax, axis.step, textFactor, kTextSize, labels, display);
    QMap<MorvaneProfile::Ptr, QPolygonF> polygons;
    QMap<MorvaneProfile::Ptr, QRectF> chartRects;
    QList<QGraphicsItem*> paths;
    drawProfileLines(scene, group, transform, offsets, polygons, true, paths, chartRects, QRectF(), true);

    const QRectF bounds = scene.itemsBoundingRect();
    const QRectF padded =
        bounds.adjusted(-bounds.width() * 0.03, -bounds.height() * 0.05, bounds.width() * 0.03, bounds.height() * 0.05);
    // The width is fixed and the height follows the padded chart, with at least one pixel so that
    // the image is valid.
    const QSize size(kPictureSide, std::max(1, int(kPictureSide * padded.height() / padded.width())));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), padded, Qt::KeepAspectRatio);
    painter.end();
    // Hands the factor to the caller with the image, as a whole number from 1 to 20.
    picture.setText("exaggeration", QString::number(exaggeration));
    return picture;
}

} // namespace report
