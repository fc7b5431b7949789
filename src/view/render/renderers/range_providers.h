/// What the legend learns from the renderers. A provider is a child of its renderer, and silent while that is hidden.
#pragma once

#include "view/widgets/heightmap/heightmap_model.h"

#include <QPointer>

class AbstractRenderedObject;
class PointCloudRender;

class RendererRangeProvider : public AbstractRangeProvider {
public:
    explicit RendererRangeProvider(AbstractRenderedObject* renderer);

protected:
    /// Null unless it is visible.
    const AbstractRenderedObject* visibleRenderer() const;

private:
    QPointer<AbstractRenderedObject> m_renderer;
};

class HeightRangeProvider final : public RendererRangeProvider {
public:
    using RendererRangeProvider::RendererRangeProvider;
    bool range(double& minimum, double& maximum) const override;
};

/// The return numbers, counted from 1. A cloud of first returns alone has no range.
class ReturnIndexProvider final : public RendererRangeProvider {
public:
    explicit ReturnIndexProvider(PointCloudRender* renderer);
    bool range(double& minimum, double& maximum) const override;
};
