/// The drawn points of a cloud renderer, as the cloud snappers search them.
#pragma once

#include "view/cad/snapping/cloud_intersection.h"

#include "view/render/renderers/point_cloud_render.h"

#include <QPointer>

class RenderedCloudProvider : public AbstractPointProvider {
    Q_OBJECT

public:
    /// Follows the renderer's visibility and drawn points; empty once the renderer is gone.
    explicit RenderedCloudProvider(PointCloudRender* renderer);

    const PointCloudRender* renderer() const { return m_renderer; }

    bool isEnabled() const override;
    std::size_t size() const override;
    const PointXYZRGBL* point(std::size_t index) const override;
    Origin origin() const override;
    bool boundingBox(Eigen::Vector3d& minimum, Eigen::Vector3d& maximum) const override;

private:
    QPointer<PointCloudRender> m_renderer;
};
