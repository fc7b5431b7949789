/// The family of renderers: one object for each thing that the 3D view draws. GUI thread only.
#pragma once

#include <Eigen/Geometry>
#include <QFont>
#include <QObject>
#include <QRectF>

#include <cstddef>

class QPainter;
class QvRenderAreaCamera;

/// A renderer hands its data to the graphics card in the first frame after they changed, and in no other. It takes the
/// clip box from the camera, and leaves the OpenGL state as it found it.
class AbstractRenderedObject : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// The view's wish, false at first. A renderer also stays invisible while the user hides its object.
    void setVisible(bool visible);
    virtual bool isVisible() const { return m_visible; }

    /// With the view's context current, and only while visible.
    virtual void render(const QvRenderAreaCamera&) {}
    /// A still frame may draw a large object in pieces, so that the window answers events between them: drawn in
    /// order, with the same camera and into the same framebuffer, the pieces give the pixels that `render` gives.
    virtual std::size_t pieceCount() { return 1; }
    virtual void renderPiece(const QvRenderAreaCamera& camera, std::size_t /*piece*/) { render(camera); }
    /// With the view's context current: makes ahead, without drawing, what the first piece of a still frame would make
    /// before it draws, such as room on the card for all the pieces. A part at a call, each short where it can be:
    /// returns whether calls are left.
    virtual bool prepareStill() { return false; }
    /// With the view's context current: makes ahead, without drawing, what its first frame would make before it draws,
    /// such as its buffers on the card. A part at a call, as `prepareStill` makes them.
    virtual bool prepareBuffers() { return false; }
    /// Data that have arrived (a mesh's new textures, say) and whose first draw would have the driver make new code
    /// wait, while frames on show leave them out (`ShaderPass::arrivalsWait`), for the view to ready its frames anew,
    /// for still frames and for moving ones in turn: a readying for still frames takes a part of them in, the next
    /// for moving frames draws it so too, and the renderer asks for a frame once all are in.
    virtual bool awaitsReadying() const { return false; }
    /// Labels and handles, after all renderers have drawn.
    virtual void paint(const QvRenderAreaCamera&, QPainter*) {}

    /// In the world, without `transform`. Empty when there is nothing to show.
    virtual Eigen::AlignedBox3d boundingBox() const { return {}; }
    /// What Reset view and "Zoom to this object" frame of it, in the world without `transform`: the bounding box, or
    /// of an object whose parts lie far apart, the part that holds the most of it.
    virtual Eigen::AlignedBox3d framingBox() const { return boundingBox(); }
    /// The world point from which the vertices count.
    virtual Eigen::Vector3d origin() const { return Eigen::Vector3d::Zero(); }

    /// Shows a cloud or a mesh where it would be after this transform of the world. Emits nothing.
    void setTransform(const Eigen::Affine3d& transform) { m_transform = transform; }
    void resetTransform() { m_transform.setIdentity(); }
    const Eigen::Affine3d& transform() const { return m_transform; }
    /// The same transform for offsets from `origin`.
    Eigen::Matrix4d modelMatrix() const;

Q_SIGNALS:
    void requestUpdate();
    void visibleChanged();
    void boundingBoxChanged();

protected:
    /// Stores a property and asks for a frame, if it differs. Returns whether it did.
    template <class T>
    bool change(T& property, const std::type_identity_t<T>& value) {
        if (property == value)
            return false;
        property = value;
        Q_EMIT requestUpdate();
        return true;
    }

    void announceVisibility();
    void announceNewData();

private:
    Eigen::Affine3d m_transform = Eigen::Affine3d::Identity();
    bool m_visible = false;
};

/// The renderer `T`, measuring its object only once after each change.
template <class T>
class CachedBoundingBoxWrapper final : public T {
public:
    template <class Object>
    explicit CachedBoundingBoxWrapper(std::shared_ptr<Object> object) : T(std::move(object)) {
        QObject::connect(this, &T::boundingBoxChanged, this, [this] { m_box.reset(); });
    }

    Eigen::AlignedBox3d boundingBox() const override {
        if (!m_box)
            m_box = T::boundingBox();
        return *m_box;
    }

private:
    mutable std::optional<Eigen::AlignedBox3d> m_box;
};

/// `box` holds offsets from `origin`. An empty one stays empty.
Eigen::AlignedBox3d boxInWorld(const Eigen::AlignedBox3d& box, const Eigen::Vector3d& origin);

QFont labelFont(int pointSize, QFont::Weight weight = QFont::Normal);

/// Centres `text` over `anchor`, with its baseline `lift` line heights above it; at whole pixels over a frame drawn
/// while the camera moves.
void paintLabel(QPainter* painter, const QPointF& anchor, const QString& text, double lift = 0.5);
/// The box of the line that `paintLabel` paints, in the painter's font, from its ascent to its descent.
QRectF labelBox(QPainter* painter, const QPointF& anchor, const QString& text, double lift = 0.5);
