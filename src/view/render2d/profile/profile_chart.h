/// The chart engine of the profile views and of the report's profile graphs: profiles grouped into charts that share
/// one height reference, their tick steps, and the axes, grids, labels, titles and lines of one chart in a scene.
///
/// Chart coordinates are (station, height relative to the reference) in metres. A chart's transform maps them to the
/// scene: station minus the chart's start to the right, height times the vertical exaggeration upwards, and each
/// further chart 1.4 chart heights below the one before. Displayed numbers follow the `CsHandler`.
#pragma once

#include "project/results/profile.h"

#include <QGraphicsSimpleTextItem>
#include <QMap>
#include <QPen>
#include <QTransform>

class CsHandler;
class QGraphicsScene;

namespace ProfileRenderUtility {

using Group = std::vector<MorvaneProfile::Ptr>;
using GroupMap = QMap<int, Group>;
using HeightOffsets = QMap<MorvaneProfile::Ptr, float>;

/// Station, height and layout of the charts drawn so far.
struct RenderInfo {
    std::vector<std::pair<double, double>> stationRanges; ///< One per drawn chart.
    double heightMin = 0;                                 ///< Relative to the reference height.
    double heightMax = 0;
    QVector<double> chartLengths;
    std::vector<double> stationSteps; ///< Metres.
    double heightStep = 0;            ///< Metres.
    float referenceHeight = 0;
    HeightOffsets heightOffsets;
    QMap<MorvaneProfile::Ptr, QRectF> chartRects; ///< In the scene.
};

/// A text whose position is its corner, edge or centre, as the alignment says: AlignLeft puts it left of the position,
/// AlignHCenter centres it, else it starts there; AlignTop puts it above, AlignVCenter centres it, else it hangs below.
class AlignedTextItem : public QGraphicsSimpleTextItem {
public:
    AlignedTextItem(const QString& text, int alignment, QGraphicsItem* parent = nullptr);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int alignment() const { return m_alignment; }

private:
    QPointF shift() const;

    int m_alignment;
};

/// The first of 1, 2, 2.5, 5 and 10 times a power of ten that is at least `raw`; 1 for a step that is not positive
/// or not finite.
double niceStep(double raw);
/// Profiles by ascending group id; the group map holds those with sampled points. The first sorted profile is the
/// height reference.
void groupProfiles(const MorvaneProfile::Vector& rendered, MorvaneProfile::Vector& sorted, GroupMap& groups,
                   HeightOffsets& offsets);
/// The common height axis. Equal heights, or none, give a range and a step of one displayed unit. The step is at least
/// `leastStep` metres, so that labels of that height do not overlap.
RenderInfo computeRenderInfo(int heightIntervals, const MorvaneProfile::Vector& rendered,
                             const MorvaneProfile::Vector& sorted, const HeightOffsets& offsets,
                             const CsHandler& csHandler, double leastStep = 0);
/// The plan length of the shortest definition line: the chart's length.
double shortestDefinitionLength(const Group& group);
/// Where a transverse chart crosses its longitudinal profile; 0 for a longitudinal chart.
double transverseCentreOffset(const Group& group);
/// The first rendered transverse profile from `start` on whose parent is `parentId` at `station`, within a
/// millimetre. Null when there is none.
MorvaneProfile::Ptr findTransverseProfile(const MorvaneProfile::Vector& sorted, int start, int parentId, float station);

/// The station axis of one chart: from `start` to `end` in steps of `step`, all in metres.
struct StationAxis {
    double start = 0;
    double end = 0;
    double step = 0;
};
/// Its step is at least `leastStep` metres, so that labels as wide stay apart.
StationAxis stationAxis(double length, const CsHandler& csHandler, double leastStep = 0);
/// How far apart charts lie, top to top, in chart heights: a gap of 0.4 of a chart between them.
inline constexpr double kChartSpacing = 1.4;
/// Of chart `index` (from 0), the charts `spacing` chart heights apart.
QTransform chartTransform(int index, double start, double heightMin, double heightMax, float verticalExaggeration,
                          double spacing = kChartSpacing);

QRectF drawAxes(QGraphicsScene& scene, const QPen& pen, const QTransform& transform, double right, double left,
                double bottom, double top);
/// Lines and labels from `bottom` in steps below `top`; the rectangle of the topmost label, empty without one.
QRectF drawHeightGrid(bool outlined, QGraphicsScene& scene, const QPen& gridPen, const QBrush& textBrush,
                      const QTransform& transform, double referenceHeight, double right, double left, double bottom,
                      double top, double step, float offsetFactor, float textFactor, float textSize,
                      QList<QGraphicsItem*>& labels, const CsHandler& csHandler);
/// Station lines and labels counted from `centreOffset`, with a centre line there when it is positive, and a closing
/// line at `length`. A label that would lie over a text already in the scene is left out; the labels that are drawn go
/// into `labels` from left to right.
QRectF drawStationGrid(bool outlined, QGraphicsScene& scene, const QPen& gridPen, const QPen& centrePen,
                       const QBrush& textBrush, const QTransform& transform, double centreOffset, double length,
                       double start, double bottom, double top, double step, float textFactor, float textSize,
                       QList<QGraphicsItem*>& labels, const CsHandler& csHandler);
QRectF drawTitle(QGraphicsScene& scene, const QBrush& textBrush, const QTransform& transform, double left, double top,
                 double step, float textFactor, float textSize, const QString& title, QList<QGraphicsItem*>& titles);
/// One path item per profile, its line moved down by its height offset, with the transform under Qt::UserRole.
void drawProfileLines(QGraphicsScene& scene, const Group& group, const QTransform& transform, HeightOffsets& offsets,
                      QMap<MorvaneProfile::Ptr, QPolygonF>& scenePolygons, bool visible, QList<QGraphicsItem*>& paths,
                      QMap<MorvaneProfile::Ptr, QRectF>& chartRects, const QRectF& chartRect, bool printLayout);

/// The colour of the profiles of one source cloud.
QColor profileColor(int cloudId);
/// A profile's line in chart coordinates.
QPolygonF chartLine(const MorvaneProfile& profile, float heightOffset);

} // namespace ProfileRenderUtility
