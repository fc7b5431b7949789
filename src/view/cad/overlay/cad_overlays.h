/// The CAD tools' feedback painted over a 3D view, in two passes: what the tool draws or edits with the selection,
/// then, on top, what lies under the pointer. Also the measurements, which are painted rather than drawn, and the
/// selection rectangle. GUI thread only; nothing here changes any state outside the painter.
#pragma once

#include "view/cad/overlay/overlay_painter.h"
#include "view/cad/snapping/cloud_snappers.h"

#include <QPainterPath>
#include <QPoint>

#include <map>

class AbstractSnapperAggregator;

/// What both passes read, taken once per paint event.
struct CadOverlayState {
    /// May be null: then at most the picker's disc is painted.
    const cad::Controller* controller = nullptr;
    const MorvaneGeometryData* data = nullptr;
    /// Of the line and the measurement snappers.
    std::vector<int> lineModes;
    std::vector<int> measurementModes;
    CloudPickerSnapper::State picker;
    QPoint pointer;
    /// Off once the pointer has left the view: a hover's marker tells of the place under the pointer.
    bool pointerInView = true;
};

/// The modes that an aggregator snaps by: its chosen modes when it snaps by modes only, else the default ones while
/// it is on, else none.
std::vector<int> effectiveSnapModes(const AbstractSnapperAggregator& aggregator);

/// The current item, the selection (displaced by a move in progress) and a hover on the current item's own element.
void paintCadCurrentOverlay(const CadOverlayPainter& painter, const CadOverlayState& state);
/// Every other hover, the plane guide of the current vertex, the picker's disc and the tracking positions; of these,
/// only the tracking positions while the pointer is outside the view.
void paintCadHoverOverlay(const CadOverlayPainter& painter, const CadOverlayState& state);

/// The lines of measurements in their colours, with arrowheads at the ends of their segments (or a dot at the start of
/// each while they show azimuths). Collected first and painted in a few calls, as drawings hold thousands.
class MeasurementStrokes {
public:
    /// Unless `forced`, nothing on a hidden layer.
    void add(const CadOverlayPainter& painter, const drawing::Measurement& measurement, const Origin& origin,
             bool forced);
    void paint(QPainter* painter) const;

private:
    struct Pen {
        QRgb color;
        float width;
        auto operator<=>(const Pen&) const = default;
    };
    std::map<Pen, QVector<QLineF>> m_lines;
    std::map<QRgb, QPainterPath> m_heads;
};
/// Solid for a window selection, dashed for a crossing one.
void paintSelectArea(QPainter* painter, const QRect& area, bool crossing);
