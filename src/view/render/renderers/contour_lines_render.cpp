/*
 * Draws contour lines in two sets, major and minor, and labels them with their elevation. A change
 * of the model only marks the lines stale and renews the box; the next `render` or `paint`,
 * whichever comes first, collects the vertices and label anchors of both sets. Sets with many
 * vertices also get a thinned copy, which is drawn in moving frames.
 */
#include "view/render/renderers/contour_lines_render.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"
#include "view/widgets/look/label_room.h"
#include "view/widgets/look/painter_wrapper.h"

#include <algorithm>
#include <ranges>
#include <utility>

ContourLinesRender::ContourLinesRender(const CsHandler* csHandler, MorvaneContourLines::Ptr contourLines,
                                       LabelRoom& labelRoom)
    : m_csHandler(csHandler), m_contourLines(std::move(contourLines)), m_labelRoom(labelRoom) {
    const MorvaneContourLines* source = m_contourLines.get();
    connect(source, &MorvaneContourLines::contourLinesRenderChanged, this, &ContourLinesRender::announceVisibility);
    connect(source, &MorvaneContourLines::contourLinesModelChanged, this, &ContourLinesRender::rebuild);
    rebuild();
}

void ContourLinesRender::rebuild() {
    m_stale = true;
    // The box is renewed at once, not with the lines, so that it is already right when the new
    // data is announced.
    m_box = boxInWorld(m_contourLines->boundingBox(), m_contourLines->origin);
    announceNewData();
}

void ContourLinesRender::collectIfStale() {
    if (!std::exchange(m_stale, false))
        return;
    for (Levels& levels : m_levels)
        collect(levels);
}

void ContourLinesRender::collect(Levels& levels) const {
    constexpr int kMajorInterval = 5;
    std::vector<const MorvaneContourLines::Polyline*> drawn;
    std::size_t vertices = 0;
    for (const auto& [level, polylines] : m_contourLines->lines) {
        for (const MorvaneContourLines::Polyline& polyline : polylines) {
            // Levels divisible by 5 are major, negative ones and 0 included: -5, 0 and 5 are, -3
            // is not. Empty polylines must be left out, as the anchor search and `linesThrough`
            // both need a vertex.
            if (polyline.empty() || (level % kMajorInterval == 0) != levels.major)
                continue;
            drawn.push_back(&polyline);
            vertices += polyline.size();
        }
    }
    levels.labelAnchors.clear();
    const auto northing = [](const Eigen::Vector3f& point) { return point.y(); };
    // Each label sits at the northernmost vertex of its contour. The order matters, since `paint`
    // gives room to earlier anchors first.
    for (const MorvaneContourLines::Polyline* polyline : longestContoursFirst(drawn))
        levels.labelAnchors.push_back(offsetToQVector(*std::ranges::max_element(*polyline, {}, northing)));
    levels.lines.assign(linesThrough(drawn, 1));
    // The step is rounded up: two and a half times `kMovingVertices` gives a step of 3. Otherwise
    // an empty copy replaces any earlier one, and `render` takes its size of 0 to mean that the
    // full lines serve moving frames too.
    if (vertices > kMovingVertices)
        levels.movingLines.assign(linesThrough(drawn, (vertices + kMovingVertices - 1) / kMovingVertices));
    else
        levels.movingLines.assign(Polylines{});
}

Polylines ContourLinesRender::linesThrough(const std::vector<const MorvaneContourLines::Polyline*>& polylines,
                                           std::size_t step) {
    Polylines lines;
    for (const MorvaneContourLines::Polyline* polyline : polylines) {
        for (std::size_t at = 0; at < polyline->size(); at += step)
            lines.vertices.emplace_back(offsetToQVector((*polyline)[at]));
        // The last vertex is kept even where the step misses it, so that thinning neither shortens
        // a line nor opens a closed one. With a step of 3, 8 vertices give 0, 3, 6 and then 7; of
        // 7 vertices, 6 is already the last.
        if ((polyline->size() - 1) % step != 0)
            lines.vertices.emplace_back(offsetToQVector(polyline->back()));
        lines.endLine();
    }
    return lines;
}

void ContourLinesRender::render(const QvRenderAreaCamera& camera) {
    collectIfStale();
    PrimitivePass pass(camera, {m_contourLines->origin, true});
    const bool moving = ShaderPass::isMovingFrame();
    for (Levels& levels : m_levels) {
        pass.setLineWidth(levels.width);
        pass.drawPolylines(moving && levels.movingLines.size() > 0 ? levels.movingLines : levels.lines, levels.color);
        // A still frame readies the lines of the moving ones.
        if (!moving && levels.movingLines.size() > 0)
            levels.movingLines.upload();
    }
}

void ContourLinesRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    if (!m_labelsVisible)
        return;
    collectIfStale();
    const PainterWrapper guard(painter);
    painter->setFont(labelFont(8));
    const Eigen::Vector3d& origin = m_contourLines->origin;
    // The thick lines' labels first, then the thin ones': where two would overlap, the first placed stays.
    for (const Levels& levels : m_levels | std::views::reverse) {
        painter->setPen(levels.color);
        for (const QVector3D& anchor : levels.labelAnchors) {
            const auto place = camera.project(origin, anchor);
            // Left before `take`, so that an anchor without a place on the window uses up no label
            // room.
            if (!place)
                continue;
            // The anchor's height is an offset from the origin; the sum is divided by the third
            // axis's unit factor, so with a factor of 0.3048 a height of 30.48 reads as 100.
            const QString text = plainNumber((origin.z() + anchor.z()) / m_csHandler->axis(3).unitFactor, 2);
            if (m_labelRoom.take(labelBox(painter, *place, text).marginsAdded(kLabelGap)))
                paintLabel(painter, *place, text);
        }
    }
}
