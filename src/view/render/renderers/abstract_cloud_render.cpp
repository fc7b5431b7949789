/*
 * Combines a cloud's own switch with the view's to decide visibility, and turns the colour
 * settings into shader uniforms. The colormap and the two heightmap models are watched through one
 * helper, which asks for a frame when a source changes, is replaced or dies. `setColorUniforms`
 * reads the sources anew at each call, so no limits are cached.
 */
#include "view/render/renderers/abstract_cloud_render.h"

#include "project/cloud/cloud.h"
#include "view/render/gl/shader_pass.h"
#include "view/render/renderers/colormap_texture.h"

AbstractCloudRender::AbstractCloudRender(const MorvaneCloud& cloud) : m_cloud(cloud) {
    connect(&cloud, &MorvaneCloud::cloudRenderChanged, this, &AbstractCloudRender::announceVisibility);
}

bool AbstractCloudRender::isVisible() const {
    return AbstractRenderedObject::isVisible() && m_cloud.isRendered();
}

Eigen::Vector3d AbstractCloudRender::origin() const {
    return m_cloud.origin();
}

template <class Source>
void AbstractCloudRender::follow(QPointer<Source>& followed, Source* source, void (Source::*changed)()) {
    // A source set twice must not be connected twice, or each change would ask for two frames.
    if (followed == source)
        return;
    if (followed)
        followed->disconnect(this);
    if (source) {
        connect(source, changed, this, &AbstractCloudRender::requestUpdate);
        // The QPointer is already null when `destroyed` is emitted, so the next frame finds no
        // source to read.
        connect(source, &QObject::destroyed, this, &AbstractCloudRender::requestUpdate);
    }
    followed = source;
    Q_EMIT requestUpdate();
}

void AbstractCloudRender::setColormapTexture(ColormapTexture* texture) {
    follow(m_colormapTexture, texture, &ColormapTexture::textureChanged);
}

void AbstractCloudRender::setHeightmapModel(HeightmapModel* model) {
    follow(m_heightmapModel, model, &HeightmapModel::dataChanged);
}

void AbstractCloudRender::setHeightmapRenderModel(HeightmapRenderModel* model) {
    follow(m_heightmapRenderModel, model, &HeightmapRenderModel::dataChanged);
}

std::optional<Eigen::Vector2d> AbstractCloudRender::scaleLimits(HeightmapType type) const {
    const bool byHeight = type == HeightmapType::Height;
    if (type == HeightmapType::None || !m_colormapTexture)
        return std::nullopt;
    // Heights need a valid heightmap model even when the render model has limits for them.
    if (byHeight && !(m_heightmapModel && m_heightmapModel->isValid()))
        return std::nullopt;

    Eigen::Vector2d limits(0, 1);
    if (m_heightmapRenderModel && m_heightmapRenderModel->hasLimits(type))
        limits = {m_heightmapRenderModel->lowerLimit(type), m_heightmapRenderModel->upperLimit(type)};
    else if (byHeight)
        limits = {m_heightmapModel->minimum(), m_heightmapModel->maximum()};
    // Vertices count from the origin, so height limits must too: 120 and 180 with the origin at
    // height 100 become 20 and 80.
    return limits.array() - (byHeight ? origin().z() : 0);
}

void AbstractCloudRender::setColorUniforms(ShaderPass& pass, HeightmapType type) const {
    pass.set("custom_color_enabled", m_customColorEnabled);
    pass.set("custom_color", m_customColor);
    pass.set("select_color", m_selectColor);

    const auto limits = scaleLimits(type);
    pass.set("heightmap_enabled", limits.has_value());
    if (limits) {
        pass.set("heightmap_render_limits", QPointF(limits->x(), limits->y()));
        pass.setTexture("colormap", 0, m_colormapTexture->texture());
    }
}
