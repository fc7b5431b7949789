/*
 * Holds the vertices of a CAD drawing in buffers and draws its lines, measurement areas, circles
 * and points in one pass. Lines and circles go through index lists that join strips of equal width
 * into groups. Line indices are made once per batch, while circle indices depend on the view and
 * are rebuilt during drawing when it has changed. The batch passed to `draw` must be the one last
 * given to `assign`, because ranges, colours of areas and skipped elements are looked up in it
 * while the vertices come from the buffers.
 */
#include "view/cad/overlay/cad_drawing.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/render/gl/gl_functions.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace {

using RenderUtility::VertexRange;

// Limits the coarsening: a circle of 64 segments is drawn with a stride of at most 8.
constexpr int kLeastDrawnCircleSegments = 8;

// Parallel arrays, as a draw call for several ranges takes them. Empty ranges are dropped, so
// callers may add them freely.
struct Ranges {
    std::vector<GLint> firsts;
    std::vector<GLsizei> counts;

    void add(VertexRange range) {
        if (range.count <= 0)
            return;
        firsts.push_back(range.first);
        counts.push_back(range.count);
    }
};

// Zero, negative and NaN widths all become 1, since the comparison fails for each.
float strokeWidth(float weight) {
    return weight > 0 ? weight : 1.0f;
}

/// The strip of the element `index`, or -1.
int stripOf(const std::vector<int>& elementIndices, int index) {
    // A negative index stands for no element, whatever the list holds.
    if (index < 0)
        return -1;
    const auto found = std::ranges::find(elementIndices, index);
    return found == elementIndices.end() ? -1 : int(found - elementIndices.begin());
}

/// What a camera makes of a circle of the drawing: whether it is in view, and how large it looks.
class CircleSight {
public:
    CircleSight(const QvRenderAreaCamera& camera, const Placement& placement)
        : m_clip(camera.modelViewProjection(placement.origin) * placement.model),
          m_eye(camera.modelView(placement.origin) * placement.model),
          m_orthographic(camera.isOrthographic()) {
        const QRect viewport = camera.viewport();
        const QMatrix4x4& projection = camera.projection();
        // Pixels per unit of length at distance 1: a projection entry of 1.5 on a viewport 1000
        // wide gives 750, so a radius of 2 at distance 10 looks 150 pixels large. The greater axis
        // counts, to err towards detail.
        m_focalPixels =
            std::max(double(projection(0, 0)) * viewport.width(), double(projection(1, 1)) * viewport.height()) / 2;
        // The planes of the view's frustum, pointing inwards, from the rows of the clip matrix.
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[std::size_t(2 * axis)] = m_clip.row(3) + m_clip.row(axis);
            m_planes[std::size_t(2 * axis + 1)] = m_clip.row(3) - m_clip.row(axis);
        }
        // With a normal of length 1, the product with a point is its distance in the drawing's
        // units and can be compared with a radius.
        for (Eigen::Vector4d& plane : m_planes)
            if (const double length = plane.head<3>().norm(); length > 0)
                plane /= length;
    }

    /// The stride for a circle of `segments` steps around `centre`, or 0 when all of it lies outside the view.
    int stride(const Eigen::Vector3d& centre, double radius, int segments) const {
        const Eigen::Vector4d at = centre.homogeneous();
        // Tests the sphere around the circle, one plane at a time. A circle near a corner of the
        // view may pass although it is not visible, which costs only its drawing.
        for (const Eigen::Vector4d& plane : m_planes)
            if (plane.dot(at) < -radius)
                return 0;
        double scale = m_focalPixels;
        if (!m_orthographic) {
            // At the part of the circle nearest to the eye, which looks largest.
            const double nearest = -m_eye.row(2).dot(at) - radius;
            // The eye is within reach of the circle, so no finite size can be given and every
            // vertex is drawn. Written as a negation, it also catches NaN.
            if (!(nearest > 0))
                return 1;
            scale /= nearest;
        }
        return circleStride(segments, radius * scale);
    }

private:
    Eigen::Matrix4d m_clip;
    Eigen::Matrix4d m_eye;
    bool m_orthographic;
    double m_focalPixels = 1;
    std::array<Eigen::Vector4d, 6> m_planes;
};

} // namespace

// A wide strip is drawn with lines and with dots of the same size at its vertices, so the smaller
// of the two limits holds for both. The starting values keep the result at 1 if a query writes
// nothing.
float openGlWidthLimit() {
    GLfloat lines[2] = {1, 1};
    GLfloat points[2] = {1, 1};
    gl().glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, lines);
    gl().glGetFloatv(GL_POINT_SIZE_RANGE, points);
    return std::max(1.0f, std::min(lines[1], points[1]));
}

// The largest stride whose chords stay within `tolerance` pixels of the arc. With 128 segments, a
// radius of 100 and a tolerance of 0.5, the widest angle is 0.2001 and one step 0.0491, which
// gives 4.
int circleStride(int segments, double pixelRadius, double tolerance) {
    // At least 1, as `std::clamp` below needs an upper bound that is not under its lower one.
    const int most = std::max(1, segments / kLeastDrawnCircleSegments);
    if (segments <= 0 || !(tolerance > 0))
        return 1;
    // A circle no larger than the tolerance may be as coarse as allowed. Past this line the
    // argument of `std::acos` lies between 0 and 1.
    if (!(pixelRadius > tolerance))
        return most;
    if (!std::isfinite(pixelRadius))
        return 1;
    // A chord over the angle a strays r (1 - cos(a / 2)) from its arc.
    const double widest = 2 * std::acos(1 - tolerance / pixelRadius);
    const double step = 2 * std::numbers::pi / segments;
    return int(std::clamp(std::floor(widest / step), 1.0, double(most)));
}

// Makes the index list in memory only; the upload waits for `draw`. `ranges` and `widths` run in
// parallel, and `stride` is asked once for every strip that has vertices. A stride of 0 leaves the
// strip out.
void StripIndices::assign(const std::vector<VertexRange>& ranges, const std::vector<float>& widths,
                          const std::function<int(std::size_t)>& stride) {
    std::vector<std::size_t> order(ranges.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // By width, and in each width the strips of a single vertex first, which only their dots show.
    std::ranges::stable_sort(order, {},
                             [&](std::size_t k) { return std::pair(strokeWidth(widths[k]), ranges[k].count > 1); });
    m_groups.clear();
    // One span for each range, in the caller's order. Strips left out keep an empty span, so
    // skipping them later has no effect.
    m_spans.assign(ranges.size(), {});
    m_pending.clear();
    for (const std::size_t k : order) {
        const VertexRange range = ranges[k];
        const int step = range.count > 0 ? stride(k) : 0;
        if (step <= 0)
            continue;
        const float width = strokeWidth(widths[k]);
        if (m_groups.empty() || m_groups.back().width != width)
            m_groups.push_back({width, m_pending.size(), 0, 0});
        const std::size_t first = m_pending.size();
        const int last = range.first + range.count - 1;
        // A range from vertex 10 with 9 vertices and a stride of 3 gives 10, 13 and 16, then the
        // last vertex, 18. Adding the last one separately keeps the end of the strip, and so a
        // circle closed, when the stride does not divide evenly.
        for (int vertex = range.first; vertex < last; vertex += step)
            m_pending.push_back(GLuint(vertex));
        m_pending.push_back(GLuint(last));
        // Ends the strip, so that one draw call can hold many. The span counts this index too.
        m_pending.push_back(PrimitivePass::kRestartIndex);
        m_spans[k] = {first, m_pending.size() - first};
        m_groups.back().count += m_spans[k].count;
        // Single vertices come first in their group, so this count also marks where its real
        // strips begin.
        if (range.count == 1)
            m_groups.back().lone += m_spans[k].count;
    }
    m_hasPending = true;
}

// Draws all groups, leaving out the strip at position `skipped`; a position out of range leaves
// out none. The skipped strip needs no new index list.
void StripIndices::draw(PrimitivePass& pass, VertexBuffer& vertices, int skipped) {
    if (m_hasPending) {
        m_buffer.upload(m_pending);
        m_pending = {};
        m_hasPending = false;
    }
    const Span left = skipped >= 0 && std::size_t(skipped) < m_spans.size() ? m_spans[std::size_t(skipped)] : Span();
    const auto drawParts = [&](GLenum mode, Span whole) {
        // Draws what lies before and after the skipped span: 0 to 4 and 10 to 19 when 5 indices
        // from 5 are left out of 20. The cut falls on strip borders, because the span includes its
        // restart index.
        if (left.count > 0 && left.first >= whole.first && left.first < whole.first + whole.count) {
            pass.drawIndexed(mode, vertices, m_buffer, whole.first, left.first - whole.first);
            const std::size_t after = left.first + left.count;
            pass.drawIndexed(mode, vertices, m_buffer, after, whole.first + whole.count - after);
        } else {
            pass.drawIndexed(mode, vertices, m_buffer, whole.first, whole.count);
        }
    };
    for (const Group& group : m_groups) {
        pass.setLineWidth(group.width);
        // Starts behind the single vertices, which make no line.
        drawParts(GL_LINE_STRIP, {group.first + group.lone, group.count - group.lone});
        pass.setPointSize(group.width);
        pass.set("circle_enabled", true);
        // Wider strips get a dot at each drawn vertex to fill the joints between segments. At a
        // width of 1 or less only the single vertices need one.
        drawParts(GL_POINTS, {group.first, group.width > 1 ? group.count : group.lone});
        pass.set("circle_enabled", false);
    }
    // Puts the widths back for whatever the same pass draws next.
    pass.setLineWidth(1);
    pass.setPointSize(1);
}

void CadDrawing::assign(const RenderUtility::GeometryDataBatch& batch) {
    m_lines.assign(batch.lines.vertices);
    m_circles.assign(batch.circles.vertices);
    m_points.assign(batch.points.vertices);
    std::vector<RenderUtility::ColoredVertex> triangles;
    for (std::size_t j = 0; j < batch.measurementTriangleRanges.size(); ++j) {
        const VertexRange range = batch.measurementTriangleRanges[j];
        // Corners count from the measurement's own first vertex: with a base of 40, the corners 0,
        // 1 and 2 are the vertices 40, 41 and 42.
        const std::size_t base = std::size_t(batch.measurementRanges[j].first);
        for (int t = range.first; t < range.first + range.count; ++t)
            for (std::uint64_t corner : batch.measurementTriangles[std::size_t(t)])
                triangles.push_back(batch.measurements.vertices[base + corner]);
    }
    // Triangle number t starts at vertex 3t, as `draw` expects. That holds only while the triangle
    // ranges follow each other from 0 without gaps.
    m_areas.assign(std::move(triangles));
    m_lineStrips.assign(batch.lineRanges, batch.lineWidths, [](std::size_t) { return 1; });
    // Forgets the view, so that the next `draw` fits the new circles even if the camera has not
    // moved.
    m_circleView.reset();
}

void CadDrawing::fitCircles(const QvRenderAreaCamera& camera, const Placement& placement,
                            const RenderUtility::GeometryDataBatch& batch) {
    auto view =
        std::pair(Eigen::Matrix4d(camera.modelViewProjection(placement.origin) * placement.model), camera.viewport());
    // An exact comparison: while neither the combined matrix nor the viewport changes, the
    // existing indices are used again.
    if (m_circleView && m_circleView->first == view.first && m_circleView->second == view.second)
        return;
    const CircleSight sight(camera, placement);
    m_circleStrips.assign(batch.circleRanges, batch.circleWidths, [&](std::size_t k) {
        const Eigen::Vector3d centre = toEigen(batch.circleCenters[k].position());
        // A strip of n vertices has n - 1 segments.
        return sight.stride(centre, batch.circleRadii[k], batch.circleRanges[k].count - 1);
    });
    m_circleView = std::move(view);
}

void CadDrawing::draw(const QvRenderAreaCamera& camera, const Placement& placement,
                      const RenderUtility::GeometryDataBatch& batch, const CadDrawOptions& options) {
    PrimitivePass pass(camera, placement);
    if (m_lines.size() > 0)
        m_lineStrips.draw(pass, m_lines, stripOf(batch.lines.elementIndices, options.skippedLine));
    if (m_areas.size() > 0 && !options.shadedMeasurements.empty()) {
        pass.setShaded(true);
        for (std::size_t j = 0; j < batch.measurementTriangleRanges.size(); ++j) {
            const VertexRange range = batch.measurementTriangleRanges[j];
            const int index = batch.measurements.elementIndices[j];
            // Shades only what was asked for, and leaves out the skipped measurement even when it
            // is in that set.
            if (range.count == 0 || !options.shadedMeasurements.contains(index) || index == options.skippedMeasurement)
                continue;
            QColor fill = options.areaColor ? options.areaColor(index) : QColor(Qt::white);
            fill.setAlphaF(0.25);
            // Ranges count triangles while the buffer holds corners, hence the factor of 3.
            pass.draw(GL_TRIANGLES, m_areas, {3 * range.first, 3 * range.count}, fill);
        }
        pass.setShaded(false);
    }
    if (m_circles.size() > 0) {
        fitCircles(camera, placement, batch);
        m_circleStrips.draw(pass, m_circles, stripOf(batch.circles.elementIndices, options.skippedCircle));
    }
    if (m_points.size() > 0) {
        Ranges runs;
        const std::vector<int>& indices = batch.points.elementIndices;
        int start = 0;
        // Goes one step past the end to close the last run. With the indices 4, 7, 9 and point 7
        // skipped, the runs are one point from 0 and one from 2. Skipping the first point makes an
        // empty run, which `add` drops.
        for (int k = 0; k <= int(indices.size()); ++k)
            if (k == int(indices.size()) ||
                (options.skippedPoint >= 0 && indices[std::size_t(k)] == options.skippedPoint)) {
                runs.add({start, k - start});
                start = k + 1;
            }
        pass.setPointSize(5);
        pass.set("circle_enabled", true);
        pass.drawRanges(GL_POINTS, m_points, runs.firsts, runs.counts);
        pass.set("circle_enabled", false);
        pass.setPointSize(1);
    }
}
