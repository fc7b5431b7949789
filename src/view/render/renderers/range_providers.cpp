/*
 * Derives value ranges from the state of a renderer and reports a change whenever its box or
 * visibility changes. Both ranges ask `visibleRenderer` first, so a hidden or destroyed renderer
 * yields none.
 */
#include "view/render/renderers/range_providers.h"

#include "view/render/renderers/point_cloud_render.h"

RendererRangeProvider::RendererRangeProvider(AbstractRenderedObject* renderer)
    : AbstractRangeProvider(renderer), m_renderer(renderer) {
    connect(renderer, &AbstractRenderedObject::boundingBoxChanged, this, &AbstractRangeProvider::rangeChanged);
    connect(renderer, &AbstractRenderedObject::visibleChanged, this, &AbstractRangeProvider::rangeChanged);
}

const AbstractRenderedObject* RendererRangeProvider::visibleRenderer() const {
    return m_renderer && m_renderer->isVisible() ? m_renderer.data() : nullptr;
}

bool HeightRangeProvider::range(double& minimum, double& maximum) const {
    const Eigen::AlignedBox3d box = visibleRenderer() ? visibleRenderer()->boundingBox() : Eigen::AlignedBox3d();
    // An empty Eigen box has its minimum above its maximum, so the two outputs mean something only
    // where true is returned.
    minimum = box.min().z();
    maximum = box.max().z();
    return !box.isEmpty();
}

ReturnIndexProvider::ReturnIndexProvider(PointCloudRender* renderer) : RendererRangeProvider(renderer) {}

bool ReturnIndexProvider::range(double& minimum, double& maximum) const {
    const auto* renderer = static_cast<const PointCloudRender*>(visibleRenderer());
    minimum = 1;
    // A last index of 0 gives 1 to 1 and so no range; 3 gives 1 to 4.
    maximum = 1 + (renderer ? renderer->lastReturnIndex() : 0);
    return maximum > minimum;
}
