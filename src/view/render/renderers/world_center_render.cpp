/*
 * Builds an axis cross of line pairs once, at construction, and hands the same buffer to a line
 * pass on each render with a freshly computed pivot.
 */
#include "view/render/renderers/world_center_render.h"

#include "view/camera/conversions.h"
#include "view/camera/render_area_camera.h"

WorldCenterRender::WorldCenterRender() {
    constexpr float kTick = 0.4f;
    constexpr std::array<QVector3D, 3> kAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    constexpr std::array<RgbColor, 3> kColors{{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}}};
    std::vector<RenderUtility::ColoredVertex> vertices;
    for (int axis = 0; axis < 3; ++axis) {
        const QVector3D tick = kTick * kAxes[axis];
        // Six ends make three lines: for x, the unit axis, then (0.4, 0, 0) to (0.4, 0.4, 0) and
        // to (0.4, 0, 0.4).
        for (const QVector3D& end : {QVector3D(), kAxes[axis], tick, tick + kTick * kAxes[(axis + 1) % 3], tick,
                                     tick + kTick * kAxes[(axis + 2) % 3]})
            vertices.emplace_back(end, kColors[axis]);
    }
    m_lines.assign(std::move(vertices));
}

void WorldCenterRender::render(const QvRenderAreaCamera& camera) {
    // Column 3 of the world matrix is its translation.
    const Eigen::Vector3d pivot = camera.worldCenter() - toEigen(columnOf(camera.worldMatrix(), 3));
    PrimitivePass(camera, {pivot}).draw(GL_LINES, m_lines);
}
