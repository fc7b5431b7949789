#pragma once

#include "view/render/render_area_extension.h"
#include "view/render/renderers/flash_render.h"

#include <QImage>
#include <QMatrix4x4>

#include <optional>
#include <qopengl.h>

class CameraRig;
class Navigation;
class QOpenGLFramebufferObject;
class QOpenGLWidget;
class RendererRegistry;

/// Makes the frames of a 3D view: the scene with OpenGL, the overlays with a painter, and a copy of the result whose
/// colours serve captures and whose depth serves picking.
///
/// The part of the scene that does not follow the pointer (the objects, the plane and what extensions draw in
/// `GlPass::Drawing`) is kept on the card after it was drawn, with its depths, while live frames are asked for. A frame
/// after which nothing but the live passes and the overlays changed starts from that copy instead of drawing the scene
/// again.
class FramePipeline {
public:
    using Extensions = std::vector<RenderAreaExtension*>;

    FramePipeline(QOpenGLWidget& view, CameraRig& rig, RendererRegistry& registry, const Navigation& navigation);
    ~FramePipeline();

    /// With the view's new context current. If that is too old, nothing will be drawn.
    void initialize();
    void draw(const Extensions& extensions);
    /// The next frame draws the whole scene again.
    void invalidateScene() { m_sceneStale = true; }
    /// The next frame keeps its lasting part for the live frames that follow. Frames asked for otherwise keep nothing,
    /// so that a view that is only looked around in pays neither the copy nor its memory.
    void keepSceneForLiveFrames() { m_liveAsked = true; }
    bool hasFrame() const { return m_hasFrame; }
    /// In device pixels; null before the first frame.
    QImage lastFrame();

    FlashRender& flash() { return m_flash; }
    void setFontSize(int points) { m_fontSize = points; }

private:
    QSize deviceSize() const;
    /// Sets the state that a frame starts with, and clears it unless it starts from the kept scene.
    void beginScene(bool clear) const;
    /// Draws the lasting part of the scene, or restores it from the copy where that still holds.
    void lastingScene(const Extensions& extensions);
    void drawLastingScene(const Extensions& extensions);
    void drawLiveScene(const Extensions& extensions);
    void blit(GLuint from, GLuint to, GLbitfield buffers) const;
    void drawPanorama(AbstractRenderedObject& panorama, const Extensions& extensions) const;
    void render(const std::vector<AbstractRenderedObject*>& renderers) const;
    void render(const Extensions& extensions, RenderAreaExtension::GlPass pass) const;
    void paintOverlays(const Extensions& extensions);
    /// Notes that the view's framebuffer holds a new frame, which is copied only when it is captured or picked in.
    void copyFrame();
    /// With the view's context current.
    void updateCopy();
    /// Of the last frame, from its copy.
    void readDepths(const QSize& size, const QRect& rows, float* values);

    QOpenGLWidget& m_view;
    CameraRig& m_rig;
    RendererRegistry& m_registry;
    const Navigation& m_navigation;
    bool m_usable = false;
    int m_fontSize = 10;
    FlashRender m_flash;
    bool m_hasFrame = false;
    std::unique_ptr<QOpenGLFramebufferObject> m_copy;
    /// The framebuffer and size of a frame not copied yet.
    std::optional<std::pair<GLuint, QSize>> m_uncopied;
    /// The lasting part of the scene, as multisampled as the view, and the camera it was drawn with.
    std::unique_ptr<QOpenGLFramebufferObject> m_scene;
    QMatrix4x4 m_sceneMatrix;
    bool m_sceneStale = true;
    bool m_liveAsked = false;
};
