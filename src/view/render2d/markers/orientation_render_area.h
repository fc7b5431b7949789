/// The photograph in which the georeferencing wizard locates ground control points: the tie points of the scene that
/// it sees, a circle for every GCP observed in it and for every unidentified mark, and clicks turned into image pixels.
///
/// Scene units are image pixels, with the centre of pixel (i, j) at the scene point (i, j), as observations have it.
#pragma once

#include "view/render2d/image_render_area.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class MorOrientation;

class QvOrientationRenderArea : public QvImageRenderArea {
    Q_OBJECT

public:
    /// The colours of the markers.
    static QColor detectionColor();
    static QColor enabledColor();
    static QColor plainColor();

    QvOrientationRenderArea(std::shared_ptr<MorOrientation> orientation, QWidget* parent = nullptr);

    /// Shows the photograph of a view of the job's scene, grey while it is not oriented, with its tie points.
    void showView(std::uint64_t viewId);
    /// Redraws the markers of the view shown, from the job's observations and unidentified marks.
    void updateMarkers(std::uint64_t viewId);

Q_SIGNALS:
    /// A left click, at the image pixel under the mouse.
    void pointClicked(QPointF point);
    /// A right click.
    void pointAltClicked(QPointF point);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void addMarker(const QPointF& position, const QString& label, const QColor& color, bool italic);

    std::shared_ptr<MorOrientation> m_orientation;
    std::vector<QGraphicsItem*> m_markers;
    QPoint m_pressPosition;
};
