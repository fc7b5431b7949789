#pragma once

#include <Eigen/Geometry>
#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QResizeEvent;
class QWheelEvent;
class QvRenderAreaCamera;

/// Something that takes part in the frames and the input of a 3D view without being known to it: its own tools, and
/// CAD. See `QvRenderArea::addExtension`.
///
/// An extension sees each event before the view acts on it, and cannot consume it. So does a `MouseEventHandler` that
/// watches the view, for those who want clicks and drags.
class RenderAreaExtension : public QObject {
    Q_OBJECT

public:
    /// In the order of a frame.
    enum class GlPass {
        Plane,       ///< After the project's objects; for what is translucent.
        Drawing,     ///< Everything passes the depth test, and writes its depth. Kept while the camera stays.
        LiveDrawing, ///< As `Drawing`, drawn again in every frame: for what follows the pointer.
        Handles,     ///< After the cameras.
        OverPanorama ///< Only within a panorama: without depth test, and confined to its pixels.
    };

    /// In the order of a frame, all after the labels of the project's objects.
    enum class PainterPass { Drawing, InfoBox, Handles };

    using QObject::QObject;

    /// With the view's context current. See gl/shader_pass.h.
    virtual void renderPass(GlPass, const QvRenderAreaCamera&) {}
    /// The painter is antialiased, with a blue pen and a translucent light blue brush. Changes to it are undone.
    virtual void paintPass(PainterPass, const QvRenderAreaCamera&, QPainter*) {}

    virtual void mousePress(QMouseEvent*) {}
    virtual void mouseMove(QMouseEvent*) {}
    virtual void mouseRelease(QMouseEvent*) {}
    virtual void mouseDoubleClick(QMouseEvent*) {}
    virtual void wheel(QWheelEvent*) {}
    virtual void keyPress(QKeyEvent*) {}
    virtual void keyRelease(QKeyEvent*) {}
    virtual void resize(QResizeEvent*) {}

    /// While true, the view ignores the keys that edit text.
    virtual bool hasTextInputFocus() const { return false; }
    /// While false, Escape does not leave a panorama.
    virtual bool isIdle() const { return true; }
    /// What a fit of the camera should include, in the world.
    virtual Eigen::AlignedBox3d sceneBox() const { return {}; }

Q_SIGNALS:
    void requestUpdate();
    /// Only what it draws or paints has changed, not the objects of the scene beneath.
    void requestPassUpdate();
    /// Only what it draws in `GlPass::LiveDrawing` or paints has changed.
    void requestLiveUpdate();
};
