/*
 * Keeps the 3D line of a profile in a vertex buffer and draws it as one connected strip. The line
 * is built on construction and again when the profile's model changes, while a change of its
 * render state only announces the visibility.
 */
#include "view/render/renderers/profile_render.h"

#include "view/camera/conversions.h"

ProfileRender::ProfileRender(MorvaneProfile::Ptr profile) : m_profile(std::move(profile)) {
    connect(m_profile.get(), &MorvaneProfile::profileRenderChanged, this, &ProfileRender::announceVisibility);
    connect(m_profile.get(), &MorvaneProfile::profileModelChanged, this, &ProfileRender::rebuild);
    rebuild();
}

void ProfileRender::rebuild() {
    std::vector<RenderUtility::ColoredVertex> vertices;
    for (const Eigen::Vector3d& point : m_profile->line3d)
        vertices.emplace_back(toQVector(point));
    m_line.assign(std::move(vertices));
    announceNewData();
}

void ProfileRender::render(const QvRenderAreaCamera& camera) {
    PrimitivePass(camera, {m_profile->origin, true}).draw(GL_LINE_STRIP, m_line, m_color);
}

Eigen::AlignedBox3d ProfileRender::boundingBox() const {
    const MorvanePointCloud::Ptr& points = m_profile->points3d;
    // Without section points the box is empty, even where there is a line to draw.
    return points && points->size() > 0 ? boxInWorld(points->boundingBox(), m_profile->origin) : Eigen::AlignedBox3d();
}
