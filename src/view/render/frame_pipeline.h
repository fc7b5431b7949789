#pragma once

#include "view/render/render_area_extension.h"
#include "view/render/renderers/flash_render.h"

#include <QImage>

class CameraRig;
class Navigation;
class QOpenGLFramebufferObject;
class QOpenGLWidget;
class RendererRegistry;

/// Makes the frames of a 3D view: the scene with OpenGL, the overlays with a painter, and a copy of the result whose
/// colours serve captures and whose depth serves picking.
class FramePipeline {
public:
    using Extensions = std::vector<RenderAreaExtension*>;

    FramePipeline(QOpenGLWidget& view, CameraRig& rig, RendererRegistry& registry, const Navigation& navigation);
    ~FramePipeline();

    /// With the view's new context current. If that is too old, nothing will be drawn.
    void initialize();
    void draw(const Extensions& extensions);
    bool hasFrame() const { return m_copy != nullptr; }
    /// In device pixels; null before the first frame.
    QImage lastFrame();

    FlashRender& flash() { return m_flash; }
    void setFontSize(int points) { m_fontSize = points; }

private:
    QSize deviceSize() const;
    void beginScene() const;
    void drawScene(const Extensions& extensions);
    void drawPanorama(AbstractRenderedObject& panorama, const Extensions& extensions) const;
    void render(const std::vector<AbstractRenderedObject*>& renderers) const;
    void render(const Extensions& extensions, RenderAreaExtension::GlPass pass) const;
    void paintOverlays(const Extensions& extensions);
    void copyFrame();

    QOpenGLWidget& m_view;
    CameraRig& m_rig;
    RendererRegistry& m_registry;
    const Navigation& m_navigation;
    bool m_usable = false;
    int m_fontSize = 10;
    FlashRender m_flash;
    std::unique_ptr<QOpenGLFramebufferObject> m_copy;
};
