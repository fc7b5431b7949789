/// One photograph of the image set with the vertices of the current CAD item as they fall into it: where the user
/// placed them, or else projected through the oriented camera. The user drags a crosshair to place or move an
/// observation, and deletes or confirms observations through its menu; the view passes that on as its signals and
/// changes nothing.
///
/// The triangulation panel shows one such view per photograph that sees the item, all reading the panel's `ItemState`.
/// The picture is read only when the view is first painted after `setView`, and `releaseIfHidden` gives it back while
/// the view is out of sight. The view frames the current vertex with at least a tenth of the picture around it, until
/// the user zooms or pans. Scene units are image pixels, the centre of pixel (i, j) at (i, j). GUI thread only.
#pragma once

#include "view/render2d/image_render_area.h"
#include "view/render2d/observation/view_observation_items.h"

#include <cstdint>
#include <memory>
#include <optional>

class MorvaneProject;
class QLabel;

class QvViewObservationRenderArea : public QvImageRenderArea {
    Q_OBJECT

public:
    /// `state` must outlive the view.
    QvViewObservationRenderArea(std::shared_ptr<MorvaneProject> project, const ItemState* state,
                                QWidget* parent = nullptr);
    ~QvViewObservationRenderArea() override;

    /// The photograph to show from the next paint on. The same id again changes nothing.
    void setView(std::uint64_t viewId);
    const std::optional<std::uint64_t>& requestedView() const { return m_requestedView; }
    /// The view whose picture and camera are loaded.
    const std::optional<std::uint64_t>& shownView() const { return m_shownView; }
    const std::optional<ViewCamera>& camera() const { return m_camera; }
    /// How many times closer than a plain fit the current vertex is shown. Refits at once.
    void setZoomScale(double scale);
    double zoomScale() const { return m_zoomScale; }
    void refocus();
    /// Out of sight, the view drops its picture; it reads it again when it is next painted.
    void releaseIfHidden();
    void refreshView();

    bool isUserMoved() const { return m_userMoved; }
    QvViewObservationRenderUtility::ViewImageItem& imageItem() const { return *m_imageItem; }
    QvViewObservationRenderUtility::CurrentCadItem& currentItem() const { return *m_currentItem; }
    QRectF imageRect() const override;

public Q_SLOTS:
    /// Rebuilds the crosshairs from the state and refreshes.
    void updateCurrentLandmarks();
    /// Other CAD elements are not drawn.
    void updateOtherLandmarks() {}

Q_SIGNALS:
    /// The first three only while a view is shown, with its id.
    void currentLandmarkObservationsUpdated(std::size_t offset, std::size_t viewId, QPointF position);
    void currentLandmarkObservationsReset(std::size_t offset, std::size_t viewId);
    void currentLandmarkObservationsResetOther(std::size_t offset, std::size_t viewId);
    void currentLandmarkObservationsResetAll(std::size_t offset);
    void currentLandmarkObservationsConfirm(std::size_t offset);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void reset();
    void connectItems();
    /// What a paint leaves to do: the picture of a newly requested view, and a refresh that waited for the view to
    /// come in sight. Run after the paint, which must not change the scene it draws.
    void catchUpAfterPaint();
    void showRequestedView();
    void fitToCurrentVertex(const QRectF& image, double margin);

    std::shared_ptr<MorvaneProject> m_project;
    bool m_refreshPending = true;
    bool m_fitPending = true;
    bool m_userMoved = false;
    bool m_catchUpQueued = false;
    double m_zoomScale = 1;
    std::optional<std::uint64_t> m_requestedView;
    std::optional<std::uint64_t> m_shownView;
    std::optional<ViewCamera> m_camera;
    QLabel* m_infoLabel;
    QvViewObservationRenderUtility::ViewImageItem* m_imageItem;
    QvViewObservationRenderUtility::CurrentCadItem* m_currentItem;
};
