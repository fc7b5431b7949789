#pragma once

#include "view/render/renderers/abstract_rendered_object.h"
#include "view/widgets/heightmap/heightmap_model.h"

#include <QColor>
#include <QPointer>

class ColormapTexture;
class MorvaneCloud;
class ShaderPass;

/// What the renderers of point clouds and of meshes share: the ways to colour them.
class AbstractCloudRender : public AbstractRenderedObject {
    Q_OBJECT

public:
    bool isVisible() const override;
    Eigen::Vector3d origin() const override;

    bool shadingEnabled() const { return m_shadingEnabled; }
    void setShadingEnabled(bool enabled) { change(m_shadingEnabled, enabled); }

    bool customColorEnabled() const { return m_customColorEnabled; }
    void setCustomColorEnabled(bool enabled) { change(m_customColorEnabled, enabled); }
    /// A mesh takes it whole; a point is blended towards it by its alpha.
    const QColor& customColor() const { return m_customColor; }
    void setCustomColor(const QColor& color) { change(m_customColor, color); }
    void setSelectColor(const QColor& color) { change(m_selectColor, color); }

    /// None of these is owned. Each may be null, or be destroyed while it is set.
    void setColormapTexture(ColormapTexture* texture);
    void setHeightmapModel(HeightmapModel* model);
    void setHeightmapRenderModel(HeightmapRenderModel* model);

protected:
    /// The subclass keeps `cloud` alive.
    explicit AbstractCloudRender(const MorvaneCloud& cloud);

    /// Sets the uniforms for the custom colour, the selection and the colour scale, which takes texture unit 0.
    void setColorUniforms(ShaderPass& pass, HeightmapType type) const;

private:
    template <class Source>
    void follow(QPointer<Source>& followed, Source* source, void (Source::*changed)());
    std::optional<Eigen::Vector2d> scaleLimits(HeightmapType type) const;

    const MorvaneCloud& m_cloud;
    bool m_shadingEnabled = true;
    bool m_customColorEnabled = false;
    QColor m_customColor{255, 0, 0, 155};
    QColor m_selectColor;
    QPointer<ColormapTexture> m_colormapTexture;
    QPointer<HeightmapModel> m_heightmapModel;
    QPointer<HeightmapRenderModel> m_heightmapRenderModel;
};
