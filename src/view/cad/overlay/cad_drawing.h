/// One render batch of a drawing on the graphics card, and its draw in the view's frame.
///
/// The vertices go to the card once per change of the batch; a frame without change uploads nothing. The strips of
/// lines and circles of one width are drawn in one call, from a list of vertex indices in which a restart index ends
/// each strip. A circle is drawn through as many of its vertices as keep it within a fraction of a pixel of its true
/// outline at the distance it is seen from, and not at all outside the view; that list follows the camera and is
/// uploaded again only when the camera has moved.
#pragma once

#include "view/cad/overlay/geometry_data_batches.h"
#include "view/render/gl/shader_pass.h"

#include <QColor>
#include <QRect>

#include <functional>
#include <optional>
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

/// How far a drawn circle may stray from the true one, in pixels.
inline constexpr double kCircleScreenTolerance = 0.25;

/// How many of the `segments` even steps of a tessellated circle one drawn segment may span, so that the chords stay
/// within `tolerance` pixels of a circle of `pixelRadius` pixels: at least 1, and at most what still leaves 8 segments.
int circleStride(int segments, double pixelRadius, double tolerance = kCircleScreenTolerance);

/// Strips of one kind of element, grouped by width, as lists of indices into their vertex buffer.
class StripIndices {
public:
    /// `stride(k)` of strip k: 0 leaves it out, s takes every s-th of its vertices and always its last one.
    void assign(const std::vector<RenderUtility::VertexRange>& ranges, const std::vector<float>& widths,
                const std::function<int(std::size_t)>& stride);
    /// Lines through the strips, and round dots of their width at their vertices where that is wider than a pixel
    /// (a narrower dot covers no more than the line already does). `skipped` is a strip index, or -1.
    void draw(PrimitivePass& pass, VertexBuffer& vertices, int skipped);

private:
    struct Group {
        float width = 1;
        std::size_t first = 0;
        std::size_t count = 0;
        std::size_t lone = 0; ///< Of the indices at its start, those of strips of a single vertex.
    };
    struct Span {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    std::vector<Group> m_groups;
    std::vector<Span> m_spans; ///< Of each strip in the list; none for a strip left out.
    std::vector<GLuint> m_pending;
    bool m_hasPending = false;
    GlBuffer m_buffer;
};

class CadDrawing {
public:
    /// Takes the batch's vertices for the next draw.
    void assign(const RenderUtility::GeometryDataBatch& batch);
    void draw(const QvRenderAreaCamera& camera, const Placement& placement,
              const RenderUtility::GeometryDataBatch& batch, const CadDrawOptions& options);

private:
    /// Chooses each circle's vertices for what the camera sees now, unless they were chosen for the same view.
    void fitCircles(const QvRenderAreaCamera& camera, const Placement& placement,
                    const RenderUtility::GeometryDataBatch& batch);

    VertexBuffer m_lines;
    VertexBuffer m_circles;
    VertexBuffer m_points;
    VertexBuffer m_areas;
    StripIndices m_lineStrips;
    StripIndices m_circleStrips;
    /// From the drawing's vertices to clip space, and the viewport, as the circles were last fitted to them.
    std::optional<std::pair<Eigen::Matrix4d, QRect>> m_circleView;
};
