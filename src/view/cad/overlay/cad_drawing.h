/// One render batch of a drawing on the graphics card, and its draw in the view's frame.
///
/// The vertices go to the card once per change of the batch; a frame without change uploads nothing. Strips of one
/// width are drawn in one call, so a drawing of many elements costs a few calls per frame.
#pragma once

#include "view/cad/overlay/geometry_batches.h"
#include "view/render/gl/shader_pass.h"

#include <QColor>

#include <set>

struct CadDrawOptions {
    /// Left out, as drawn from the current item instead; -1 for none.
    int skippedLine = -1;
    int skippedCircle = -1;
    int skippedPoint = -1;
    int skippedMeasurement = -1;
    /// Whose closed areas are shaded, by index; -1 stands for a measurement not stored yet.
    std::set<int> shadedMeasurements;
    /// The colour of the area of each measurement index.
    std::function<QColor(int)> areaColor;
};

/// The smaller of the widest line and the largest point that the current context draws.
float openGlWidthLimit();

class CadDrawing {
public:
    /// Takes the batch's vertices for the next draw.
    void assign(const RenderUtility::GeometryDataBatch& batch);
    void draw(const QvRenderAreaCamera& camera, const Placement& placement,
              const RenderUtility::GeometryDataBatch& batch, const CadDrawOptions& options);

private:
    VertexBuffer m_lines;
    VertexBuffer m_circles;
    VertexBuffer m_points;
    VertexBuffer m_areas;
};
