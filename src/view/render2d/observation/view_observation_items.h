/// The scene items of the view-observation view: the photograph, loaded in the background, and the current CAD item as
/// one draggable crosshair per vertex, a button on each that deletes its observation, and the line through them.
///
/// The items read the `ItemState` of the triangulation panel and never change it: every edit leaves as a signal of
/// `CurrentCadItem`. Scene units are image pixels, the centre of pixel (i, j) at (i, j). Crosshairs and buttons keep
/// their size in screen pixels at every zoom. GUI thread only; only the reading of the picture runs on Qt's pool.
#pragma once

#include "view/render2d/items/base_graphics_object.h"
#include "view/render2d/observation/observation_landmark.h"
#include "view/widgets/jobs/background.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsPixmapItem;
class QMenu;

namespace QvViewObservationRenderUtility {

/// Draws nothing; as large as its visible children.
class BaseItem : public Render2d::BaseGraphicsObject {
    Q_OBJECT

public:
    using Render2d::BaseGraphicsObject::BaseGraphicsObject;

Q_SIGNALS:
    void changed();
};

/// The photograph at (-0.5, -0.5), or while it loads (and when it cannot be read) a faint placeholder of its size.
class ViewImageItem : public BaseItem {
    Q_OBJECT

public:
    explicit ViewImageItem(QGraphicsItem* parent = nullptr);
    ~ViewImageItem() override;

    /// Shows the placeholder, unless `placeholderSize` is empty, and reads the file on Qt's pool. Emits `changed` now
    /// and again when the picture is there. A load still running is abandoned.
    void load(const QString& imagePath, const QSize& placeholderSize);
    /// Drops the picture, the placeholder and any load. Emits `changed`.
    void clear();
    /// A load runs, or a picture is shown.
    bool isActive() const { return m_loading || m_pixmap; }
    bool hasPicture() const { return m_pixmap != nullptr; }

private:
    void onImageReady(const QImage& image);
    void removeChildren();
    void addPlaceholder();

    LatestResult<QImage> m_picture;
    bool m_loading = false;
    QGraphicsPixmapItem* m_pixmap = nullptr;
    QSize m_placeholderSize;
};

/// The current CAD item in the photograph that the view shows. Offsets in the signals are indices of `landmarks`.
class CurrentCadItem : public BaseItem {
    Q_OBJECT

public:
    class CrosshairItem;
    class ResetButtonItem;
    class LineItem;

    /// All three must outlive the item; they belong to the view and the panel.
    CurrentCadItem(const ItemState* state, const std::optional<std::uint64_t>* shownView,
                   const std::optional<ViewCamera>* camera, QGraphicsItem* parent = nullptr);

    /// Makes the crosshairs, buttons and line anew from the state; none while no view is shown. Emits `changed`.
    void rebuild();
    /// While one crosshair is dragged the others are faded and no button shows; null ends that.
    void setDragged(const CrosshairItem* crosshair);
    /// Of the current vertex's crosshair when it is on show, in this item's coordinates; null otherwise.
    QRectF currentObservationRect() const;

    const std::vector<CrosshairItem*>& crosshairs() const { return m_crosshairs; }
    const ItemState& state() const { return *m_state; }
    const std::optional<std::uint64_t>& shownView() const { return *m_shownView; }
    const ViewCamera* camera() const { return *m_camera ? &**m_camera : nullptr; }
    /// The shown view's (-0.5, -0.5, width, height); empty at (-0.5, -0.5) without a camera.
    QRectF imageRect() const;
    void rebuildLine();

Q_SIGNALS:
    /// The crosshair was dropped at `position` (pixels).
    void observationChanged(std::size_t offset, QPointF position);
    void observationReset(std::size_t offset);
    void observationResetOther(std::size_t offset);
    void observationResetAll(std::size_t offset);
    void observationConfirm(std::size_t offset);

private:
    const ItemState* m_state;
    const std::optional<std::uint64_t>* m_shownView;
    const std::optional<ViewCamera>* m_camera;
    LineItem* m_line = nullptr;
    std::vector<CrosshairItem*> m_crosshairs;
    std::vector<ResetButtonItem*> m_buttons;
};

/// A vertex: at its observation in this view, else at its projection when that may be shown, else hidden.
class CurrentCadItem::CrosshairItem : public BaseItem {
public:
    CrosshairItem(CurrentCadItem* owner, std::size_t index);

    /// Movable and on show, or hidden.
    void setInteractive(bool on);
    void updateFromLandmark();

    std::size_t index() const { return m_index; }
    /// The position shown is the user's observation in this view, and not a projection.
    bool isObservation() const { return m_isObservation; }
    const QvViewObservationRenderAreaLandmark& landmark() const;

    /// The context menu, its actions wired to the owner's signals.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;

private:
    CurrentCadItem* m_owner;
    std::size_t m_index;
    bool m_isObservation = false;
    bool m_moved = false;
};

/// A small disc beside a crosshair: red on an observation, which a click deletes; grey on a projection of a vertex
/// that is observed in other views. Empty for any other.
class CurrentCadItem::ResetButtonItem : public BaseItem {
public:
    ResetButtonItem(const CrosshairItem* crosshair, CurrentCadItem* owner);

    bool isActive() const { return m_active; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    CurrentCadItem* m_owner;
    std::size_t m_index;
    bool m_active = false; ///< On an observation.
};

/// The outline through the crosshairs; towards a vertex that is not on show it runs to the image border.
class CurrentCadItem::LineItem : public BaseItem {
public:
    explicit LineItem(CurrentCadItem* owner);

    void rebuild();
    /// Where the line from crosshair `from` towards the hidden vertex `towards` leaves the image; `from`'s position
    /// when that cannot be found.
    QPointF edgePoint(const CrosshairItem& from, const QvViewObservationRenderAreaLandmark& towards) const;

private:
    CurrentCadItem* m_owner;
};

} // namespace QvViewObservationRenderUtility
