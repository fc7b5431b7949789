#pragma once

#include "view/render/render_area_extension.h"
#include "view/render/renderers/flash_render.h"
#include "view/widgets/jobs/later_turn.h"

#include <QImage>
#include <QMatrix4x4>
#include <QTimer>

#include <functional>
#include <optional>
#include <qopengl.h>

class CameraRig;
class Navigation;
class QOpenGLFramebufferObject;
class QOpenGLFramebufferObjectFormat;
class QPaintDevice;
class QOpenGLWidget;
class RendererRegistry;

/// Makes the frames of a 3D view: the scene with OpenGL, the overlays with a painter, and a copy of the result whose
/// colours serve captures and whose depth serves picking.
///
/// The part of the scene that does not follow the pointer (the objects, the plane and what extensions draw in
/// `GlPass::Drawing`) is kept on the card after it was drawn, with its depths, once live frames have been asked for. A
/// frame after which nothing but the live passes and the overlays changed starts from that copy instead of drawing the
/// scene again.
///
/// While the camera moves, frames are drawn without multisampling and may draw large objects coarsely
/// (`ShaderPass::isMovingFrame`). Once it stops, the
/// objects of a scene that has more than one piece to draw (see `AbstractRenderedObject::pieceCount`) are drawn whole
/// into a buffer of their own, a piece at a turn of the event loop, while the frames still draw them coarsely; the
/// frame after the last piece starts from that buffer. Whatever asks for another frame of the objects abandons the
/// pieces. Captures and picks never see a coarse frame: they get the still scene, drawn for them (the pieces finished
/// first) where the last frame was a coarse one.
///
/// A driver is slow the first time that it draws a program in a state. A new context whose first frame has objects to
/// draw is readied between events first, a thing at a time into one pixel: its frames show the background until it is
/// ready for moving frames, then draw coarsely until it is ready for still ones.
class FramePipeline {
public:
    using Extensions = std::vector<RenderAreaExtension*>;

    /// Frames are drawn with `samples` a pixel into a buffer of the pipeline's own, then copied into the view's.
    FramePipeline(QOpenGLWidget& view, int samples, CameraRig& rig, RendererRegistry& registry,
                  const Navigation& navigation);
    ~FramePipeline();

    /// With the view's new context current. If that is too old, nothing will be drawn.
    void initialize();
    /// A still frame draws everything whole even while the camera moves.
    void draw(const Extensions& extensions, bool still = false);
    /// Where the depths of a moving frame are read, the still scene is drawn for them with these.
    void setExtensionSource(std::function<Extensions()> source) { m_extensions = std::move(source); }
    /// The last frame drew large objects coarsely.
    bool lastFrameMoving() const { return m_lastMoving; }
    /// Objects left data out of the last frames until the view has readied the driver's code for them
    /// (`AbstractRenderedObject::awaitsReadying`).
    bool awaitReadying() const;
    /// The objects are being drawn in pieces for a still frame.
    bool isDrawingPieces() const { return m_pieces.running; }
    /// The context is being readied for frames between events: draws into a pixel of its own, none on show.
    bool isReadyingFrames() const { return m_preparation.running; }
    /// The next frame draws the whole scene again.
    void invalidateScene();
    /// The next frame draws what extensions draw in the lasting passes again, over the objects as kept.
    void invalidatePasses() { m_sceneStale = true; }
    /// The next frame keeps its lasting part for the live frames that follow, and so does every still frame after it:
    /// the data may change between a hover and the next (textures that arrive, say), and the frame after that change,
    /// a live one or one that nothing asked for, should not draw the scene again. Until live frames are first asked
    /// for, frames keep nothing, so that a view that is only looked around in pays neither the copy nor its memory.
    void keepSceneForLiveFrames() { m_liveAsked = m_liveFramesFollow = true; }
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
    /// The objects of the scene, or their kept copy where that still holds, and a copy of them if `keeps`.
    void objects(bool keeps);
    /// Whether the kept objects serve a frame of the current camera, drawn coarsely or not.
    bool keptObjectsHold(bool moving) const;
    void drawObjects();
    /// In their order of drawing, the visible ones.
    std::vector<AbstractRenderedObject*> objectOrder() const;

    /// Whether the objects of a still frame are drawn in pieces, begun now where they were not: then this frame draws
    /// them coarsely.
    bool drawsInPieces();
    /// Whether a visible object has more than one piece to draw.
    bool hasPieces() const;
    /// Makes the pieces' buffer where it has not the view's size.
    void sizePiecesBuffer();
    /// Draws the next piece into the pieces' buffer; false when none is left.
    bool drawPiece();
    /// Draws the next pieces once the driver has finished those before the last drawn, so that it rasterises them
    /// while the next are set up, and keeps the objects when all are drawn.
    void drawNextPiece();
    /// Draws the next piece, and those after it while each would still end the turn in time; false when none was left.
    bool drawPiecesOfTurn();
    /// Draws every piece left now, where they are drawn for the current camera.
    void finishPieces();
    /// Makes the finished pieces the kept objects.
    void keepPieces();
    void abandonPieces();
    /// Whether the driver has finished what was given to it up to `fence`, which it then deletes; true without one.
    bool driverFinished(GLsync& fence);
    /// With the view's context current.
    void dropFence();
    void drawLastingPasses(const Extensions& extensions);
    void drawLiveScene(const Extensions& extensions);
    /// Makes the buffer that frames are drawn in where it has not the view's size.
    void sizeFrameBuffer();
    /// The buffer that frames are drawn in, or the view's own before there is one.
    GLuint frameHandle() const;
    /// Whether `buffer` is one that a frame on show was drawn in.
    bool holdsFrame(GLuint buffer) const;
    /// Copies the colours of the frame drawn into the view's own buffer, which the window composes.
    void resolveFrame() const;
    void blit(GLuint from, GLuint to, GLbitfield buffers) const;
    void drawPanorama(AbstractRenderedObject& panorama, const Extensions& extensions) const;
    void render(const std::vector<AbstractRenderedObject*>& renderers) const;
    void render(const Extensions& extensions, RenderAreaExtension::GlPass pass) const;
    /// The parts of what `paintOverlays` paints: each renderer's labels, each extension's passes, the flash.
    std::size_t overlayParts(const Extensions& extensions) const;
    /// Paints over the frame in `device` what renderers and extensions paint, or only the part `only` of it.
    void paintOverlays(QPaintDevice& device, const Extensions& extensions, std::optional<std::size_t> only = {});
    /// Notes that `buffer` holds a new frame, which is copied only when it is captured or picked in.
    void copyFrame(GLuint buffer);
    /// With the view's context current.
    void updateCopy();
    /// Of the last frame, from its copy.
    void readDepths(const QSize& size, const QRect& rows, float* values);
    /// Draws the scene as a still frame shows it into a framebuffer of the view's format, and returns that.
    std::unique_ptr<QOpenGLFramebufferObject> drawStillScene();
    static QOpenGLFramebufferObjectFormat sceneFormat(int samples);
    /// With -1 samples, those of the view's format; the frames' buffer itself may have more.
    std::unique_ptr<QOpenGLFramebufferObject> sceneBuffer(int samples = -1) const;
    /// Of the buffer that frames are drawn in, which it binds; those asked for before there is one.
    int viewSamples() const;
    /// Has the driver make what a frame needs to copy `buffers` of the view's size from a buffer of `fromSamples` to
    /// one of `toSamples`, by copying one pixel between two small buffers of those kinds.
    void prepareCopy(int fromSamples, int toSamples, GLbitfield buffers) const;
    /// The copy `step` of those that frames make between the view's buffers, of `samples`, and those of one sample
    /// or the kept scene's, unless the driver has made them.
    void prepareCopyStep(std::size_t step, int samples);
    /// After a still frame that linked programs not yet drawn with as a moving frame draws, has the driver make what
    /// it needs of them for that, which it would otherwise make in the first frame of the next drag.
    void queueMovingFramePreparation();
    /// After a frame or a piece on show: where objects await a readying for data that arrived, readies still frames
    /// anew, unless a preparation is under way, which looks again once it is done.
    void readyArrivals();
    /// At a new context's first frame: whether to hold it and those after it until the context is prepared for them.
    /// A still frame, which a capture or a pick waits for, is never held.
    void holdFirstFrames(bool still);
    /// Prepares for moving frames or still ones from the first step, at the next turn of the event loop; for still
    /// frames after moving ones if `thenStill`; only the objects' draws if `objectsOnly`.
    void startPreparation(bool moving, bool thenStill, bool objectsOnly = false);
    /// Ends the preparation and the holding of frames.
    void stopPreparation();
    void prepareNextStep();
    /// Draws into `target`, one pixel bound with its viewport, what a frame draws at step `step`: each object (for
    /// moving frames, its buffers made first), then the lasting passes, the live scene, the frames' and the pieces'
    /// buffers, the copies of the kept scene, of the depths and of a frame into the view's buffer, and each part of the
    /// overlays. False past the last step; sets `m_preparation.again` where the step is to be taken again.
    bool prepareStep(std::size_t step, const Extensions& extensions, QOpenGLFramebufferObject& target);
    /// Draws with `draw` writing no colours and testing no depths, and sets `m_preparation.again`; at the step taken
    /// again, as a frame draws.
    void prepareDraw(const std::function<void()>& draw);
    /// A moving frame of the background alone.
    void drawBackground();

    QOpenGLWidget& m_view;
    /// Of the frames drawn; the view's own buffer has one, which the window composes as it is.
    int m_samples;
    CameraRig& m_rig;
    RendererRegistry& m_registry;
    const Navigation& m_navigation;
    bool m_usable = false;
    int m_fontSize = 10;
    FlashRender m_flash;
    bool m_hasFrame = false;
    /// The frame as drawn, multisampled, whose colours are copied into the view's own buffer once drawn.
    std::unique_ptr<QOpenGLFramebufferObject> m_frame;
    std::unique_ptr<QOpenGLFramebufferObject> m_copy;
    /// The framebuffer and size of a frame not copied yet.
    std::optional<std::pair<GLuint, QSize>> m_uncopied;
    /// The lasting part of the scene, as multisampled as the view, and the camera it was drawn with.
    std::unique_ptr<QOpenGLFramebufferObject> m_scene;
    QMatrix4x4 m_sceneMatrix;
    bool m_sceneMoving = false;        ///< The kept scene drew large objects coarsely.
    bool m_sceneStartPrepared = false; ///< The driver has made what a frame that starts from the kept scene needs.
    bool m_copiesPrepared = false;     ///< The readying made what the copies of a frame into the kept scene need.
    bool m_resolvePrepared = false;    ///< The readying made what the copy of a frame into the view's buffer needs.
    /// The objects alone, kept with the scene, for frames in which only what extensions draw has changed.
    struct Kept {
        std::unique_ptr<QOpenGLFramebufferObject> buffer;
        QMatrix4x4 matrix;
        bool moving = false;
        bool stale = true;
    } m_objects;
    /// The objects of a still frame, drawn a piece at a time.
    struct Pieces {
        std::unique_ptr<QOpenGLFramebufferObject> buffer;
        QMatrix4x4 matrix;
        bool running = false;       ///< For `matrix`. The buffer stays for the next still frame.
        std::size_t object = 0;     ///< In `objectOrder()`.
        std::size_t piece = 0;      ///< The next to draw, of that object.
        GLsync fence = nullptr;     ///< After the piece before the last one drawn.
        GLsync lastFence = nullptr; ///< After the last piece drawn.
    } m_pieces;
    QTimer m_pieceTimer;
    /// The first draws of a program in a state are slow: a context is prepared for them one thing at a time, between
    /// events. A new context whose first frame has objects to draw shows only the background until it is prepared for
    /// moving frames, and draws moving frames until it is prepared for still ones.
    struct Preparation {
        bool decided = false; ///< The context's first frame has been asked for.
        bool holding = false; ///< Frames wait for the preparation.
        bool running = false;
        bool moving = true; ///< The frames prepared for.
        bool thenStill = false;
        bool objectsOnly = false; ///< For data that arrived: the passes, copies and overlays are ready already.
        std::size_t step = 0;     ///< The next.
        bool again = false;       ///< The step just taken has more to do at the next.
        bool unwritten = false;   ///< The step just taken drew without writing, and is to draw again writing.
    } m_preparation;
    /// Each step of the preparation at a turn of its own, after the window's other steps that wait for one.
    LaterTurn m_preparationTurn;
    /// The programs linked, by `glStatistics`, when frames were last prepared for.
    int m_movingPreparedPrograms = -1;
    bool m_lastMoving = false;
    std::function<Extensions()> m_extensions;
    bool m_sceneStale = true;
    bool m_liveAsked = false;
    /// Live frames have been asked for: still frames keep their lasting part.
    bool m_liveFramesFollow = false;
};
