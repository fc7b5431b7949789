/// The texts that the 3D view paints beside CAD elements, and their painting in window pixels.
#pragma once

#include "crs/cs_handler.h"
#include "crs/units.h"
#include "project/cad/elements.h"

#include <QRect>
#include <QStringList>
#include <QVector3D>

#include <vector>

class QPainter;
class QvRenderAreaCamera;

namespace cadlabels {

/// Which segment values a label shows, in this order.
struct SegmentSwitches {
    bool distance2d = false;
    bool distance3d = false;
    bool slope = false;
    bool heightDifference = false;
    bool azimuth = false;
};

struct Units {
    QString lengthSymbol = "m";
    double lengthFactor = 1;
    QString heightSymbol = "m";
    double heightFactor = 1;
    /// Square metres or square feet, whichever family the length unit is of.
    UnitSpecification area{"m", 1};
    int decimals = 3;

    /// From the first and third axes of `handler`, with the CAD decimal places of the settings.
    static Units of(const CsHandler& handler);
};

/// What the labels of a view keep clear of, in widget pixels: the toolbars that float over it. A block of labels that
/// one of them would cover moves aside, and stays within `view` as it does.
struct Clearance {
    QRect view;
    std::vector<QRect> toolbars;

    bool operator==(const Clearance& other) const = default;
};

/// Where the block of labels `block`, placed for `anchor`, is painted: where it is when no toolbar covers it, else
/// mirrored to the anchor's other side, else above or below the toolbar in its way, whichever moves it least. Where no
/// such place is clear and within the view, where it is.
QRectF clearOfToolbars(const QRectF& block, const QPointF& anchor, const Clearance& clearance);

/// The segment label from `a` to `b`: the switched-on values joined with ", ".
QString segmentText(const QVector3D& a, const QVector3D& b, const SegmentSwitches& switches, const Units& units);
/// "∑: " and the total.
QString totalText(double total, const Units& units);

/// How the labels of an element are painted. Those of selected, edited and hovered elements stand out: each text in
/// translucent white, and then, unless only white is asked for, again in translucent black at the same place.
enum class Emphasis { None, White, WhiteThenBlack };

/// Paints, for one measurement whose vertices are local to the view, the segment labels along each segment and the
/// totals at its end, in the painter's pen unless emphasised. The totals keep clear of `clearance`.
void paintMeasurementLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                            const drawing::Measurement& measurement, float lineWidth, const Units& units,
                            Emphasis emphasis = Emphasis::None, const Clearance& clearance = {});
/// The plan and slope areas of a closed measurement whose vertices are local to the view, in white, centred on its
/// image, the plan area above the other when both are shown, clear of `clearance`. Nothing for an open one or one that
/// shows no area.
void paintAreaLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                     const drawing::Measurement& measurement, const Units& units, const Clearance& clearance = {});
/// The labels of one selected or current line, with the controller's switches; its totals keep clear of `clearance`.
void paintLineLabels(QPainter* painter, const QvRenderAreaCamera& camera, const std::vector<QVector3D>& vertices,
                     bool closed, const SegmentSwitches& switches, bool total2d, bool total3d, const Units& units,
                     const Clearance& clearance = {});
/// The stacked name, height and code of a point at `local`; returns the rectangles drawn, none when it is not seen.
std::vector<QRectF> paintPointLabel(QPainter* painter, const QvRenderAreaCamera& camera, const QVector3D& local,
                                    const drawing::Point& point, double displayedHeight, const Units& units,
                                    Emphasis emphasis = Emphasis::None);

/// Paints a CAD text in the painter's pen colour, lying flat as `cadTextShape` lays it out, its points local to the
/// view. Nothing is painted where its anchor is not seen, or where it would be under a pixel tall or lies outside.
void paintText(QPainter* painter, const QvRenderAreaCamera& camera, const drawing::Text& text,
               const QVector3D& position, const QVector3D& alignmentPoint);

} // namespace cadlabels
