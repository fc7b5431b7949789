#include "view/cad/overlay/cad_drawing.h"

#include "view/render/gl/gl_functions.h"

#include <map>

namespace {

using RenderUtility::VertexRange;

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

float strokeWidth(float weight) {
    return weight > 0 ? weight : 1.0f;
}

/// The strips of one kind grouped by width, without the skipped element.
std::map<float, Ranges> stripsByWidth(const std::vector<VertexRange>& ranges, const std::vector<float>& widths,
                                      const std::vector<int>& indices, int skipped) {
    std::map<float, Ranges> groups;
    for (std::size_t k = 0; k < ranges.size(); ++k)
        if (skipped < 0 || indices[k] != skipped)
            groups[strokeWidth(widths[k])].add(ranges[k]);
    return groups;
}

void drawStrips(PrimitivePass& pass, VertexBuffer& buffer, const std::map<float, Ranges>& groups) {
    for (const auto& [width, ranges] : groups) {
        pass.setLineWidth(width);
        pass.drawRanges(GL_LINE_STRIP, buffer, ranges.firsts, ranges.counts);
        // Round dots of the line's width at its vertices.
        pass.setPointSize(width);
        pass.set("circle_enabled", true);
        pass.drawRanges(GL_POINTS, buffer, ranges.firsts, ranges.counts);
        pass.set("circle_enabled", false);
    }
    pass.setLineWidth(1);
    pass.setPointSize(1);
}

} // namespace

float openGlWidthLimit() {
    GLfloat lines[2] = {1, 1};
    GLfloat points[2] = {1, 1};
    gl().glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, lines);
    gl().glGetFloatv(GL_POINT_SIZE_RANGE, points);
    return std::max(1.0f, std::min(lines[1], points[1]));
}

void CadDrawing::assign(const RenderUtility::GeometryDataBatch& batch) {
    m_lines.assign(batch.lines.vertices);
    m_circles.assign(batch.circles.vertices);
    m_points.assign(batch.points.vertices);
    std::vector<RenderUtility::ColoredVertex> triangles;
    for (std::size_t j = 0; j < batch.measurementTriangleRanges.size(); ++j) {
        const VertexRange range = batch.measurementTriangleRanges[j];
        const std::size_t base = std::size_t(batch.measurementRanges[j].first);
        for (int t = range.first; t < range.first + range.count; ++t)
            for (std::uint64_t corner : batch.measurementTriangles[std::size_t(t)])
                triangles.push_back(batch.measurements.vertices[base + corner]);
    }
    m_areas.assign(std::move(triangles));
}

void CadDrawing::draw(const QvRenderAreaCamera& camera, const Placement& placement,
                      const RenderUtility::GeometryDataBatch& batch, const CadDrawOptions& options) {
    PrimitivePass pass(camera, placement);
    if (m_lines.size() > 0)
        drawStrips(pass, m_lines,
                   stripsByWidth(batch.lineRanges, batch.lineWidths, batch.lines.elementIndices, options.skippedLine));
    if (m_areas.size() > 0 && !options.shadedMeasurements.empty()) {
        pass.setShaded(true);
        for (std::size_t j = 0; j < batch.measurementTriangleRanges.size(); ++j) {
            const VertexRange range = batch.measurementTriangleRanges[j];
            const int index = batch.measurements.elementIndices[j];
            if (range.count == 0 || !options.shadedMeasurements.contains(index) || index == options.skippedMeasurement)
                continue;
            QColor fill = options.areaColor ? options.areaColor(index) : QColor(Qt::white);
            fill.setAlphaF(0.25);
            pass.draw(GL_TRIANGLES, m_areas, {3 * range.first, 3 * range.count}, fill);
        }
        pass.setShaded(false);
    }
    if (m_circles.size() > 0)
        drawStrips(
            pass, m_circles,
            stripsByWidth(batch.circleRanges, batch.circleWidths, batch.circles.elementIndices, options.skippedCircle));
    if (m_points.size() > 0) {
        Ranges runs;
        const std::vector<int>& indices = batch.points.elementIndices;
        int start = 0;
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
