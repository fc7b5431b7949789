/// The image triangulation panel: the current CAD item of the controller in every oriented photograph that sees it, in
/// a scrollable grid of square views, best first for where the 3D view looks from. Dragging a vertex's crosshair in a
/// photograph moves the vertex onto that viewing ray, or triangulates it from several; the result is written back into
/// the item through the controller.
///
/// The controller and the 3D view's camera are not owned, and may go first: the panel then does nothing. Only views in
/// sight keep their pictures. GUI thread only.
#pragma once

#include "view/cad/panel/triangulation/triangulation_landmarks.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class MorvaneProject;
class QGridLayout;
class QLabel;
class QScrollArea;
class QSlider;
class QToolBar;
class QVBoxLayout;
class QvRenderAreaCamera;
class QvViewObservationRenderArea;

namespace cad {
class Controller;
}

/// The grid of photographs. Views are kept by view id while the order changes.
class QvCadItemTriangulationWidgetViewListWidget : public QWidget {
    Q_OBJECT

public:
    /// `state` must outlive the list.
    QvCadItemTriangulationWidgetViewListWidget(std::shared_ptr<MorvaneProject> project, const ItemState* state,
                                               QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Shows these views in this order.
    void setViews(const std::vector<std::uint64_t>& viewIds);
    /// Throws `std::logic_error` below 1.
    void setColumnCount(int count);
    int columnCount() const;
    void forEachView(const std::function<void(QvViewObservationRenderArea&)>& function) const;

public Q_SLOTS:
    void refocusViews();
    /// Views out of sight give back their pictures.
    void reassessVisibility();

Q_SIGNALS:
    void currentLandmarkObservationsUpdated(std::size_t offset, std::size_t viewId, QPointF position);
    void currentLandmarkObservationsReset(std::size_t offset, std::size_t viewId);
    void currentLandmarkObservationsResetOther(std::size_t offset, std::size_t viewId);
    void currentLandmarkObservationsResetAll(std::size_t offset);
    void currentLandmarkObservationsConfirm(std::size_t offset);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The scroll area leaves the list no taller than its viewport unless the square views ask for more.
    void fitHeightToWidth();
    /// Deletes the old grid with what is left in it, and makes one of `count` equal columns.
    void rebuildGrid(int count);
    void addToGrid(QWidget* widget);
    QvViewObservationRenderArea* makeView(std::uint64_t viewId);

    std::shared_ptr<MorvaneProject> m_project;
    const ItemState* m_state;
    QVBoxLayout* m_outer;
    QGridLayout* m_grid = nullptr;
    int m_columns = 1;
};

class QvCadItemTriangulationWidget : public QWidget {
    Q_OBJECT

public:
    /// Without a camera the views keep a fixed order.
    QvCadItemTriangulationWidget(cad::Controller* controller, const QvRenderAreaCamera* camera,
                                 QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~QvCadItemTriangulationWidget() override;

    const TriangulationLandmarks& landmarks() const { return m_landmarks; }
    QvCadItemTriangulationWidgetViewListWidget& viewList() const { return *m_viewList; }
    QLabel& countLabel() const { return *m_countLabel; }
    QSlider& zoomSlider() const { return *m_zoomSlider; }
    QToolBar& columnToolBar() const { return *m_columnToolBar; }
    QScrollArea& scrollArea() const { return *m_scrollArea; }

public Q_SLOTS:
    void readjustZoom();
    void repositionViewsVerticalScroll(int value);
    /// The controller's current item changed.
    void updateCurrentItem();
    /// The 3D view's camera moved.
    void updateViewOrder();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    QToolBar* makeColumnToolBar();
    void setControlsEnabled(bool enabled);
    TriangulationLandmarks::Eye eye() const;
    const MorvaneImageSet& images() const;

    void onObservationsUpdated(std::size_t offset, std::size_t viewId, QPointF position);
    void onObservationsReset(std::size_t offset, std::size_t viewId);
    void onObservationsResetOther(std::size_t offset, std::size_t viewId);
    void onObservationsResetAll(std::size_t offset);
    void onObservationsConfirm(std::size_t offset);
    /// Writes the landmarks into the current item, when the edit was one.
    void applyLandmarks(bool edited);

    QPointer<cad::Controller> m_controller;
    QPointer<const QvRenderAreaCamera> m_camera;
    std::shared_ptr<MorvaneProject> m_project;
    TriangulationLandmarks m_landmarks;
    /// The order shown; a camera move that keeps it changes nothing.
    std::vector<std::uint64_t> m_order;
    bool m_orderStale = false;
    bool m_itemStale = false;
    QLabel* m_countLabel = nullptr;
    QvCadItemTriangulationWidgetViewListWidget* m_viewList = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QSlider* m_zoomSlider = nullptr;
    QToolBar* m_columnToolBar = nullptr;
};
