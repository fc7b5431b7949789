/*
 * Shows one photograph with the current CAD item over it, and keeps the current vertex in sight
 * until the user pans or zooms. Choosing a view only records its id; the next paint notices the
 * difference and queues the loading, so a widget that is not painted loads nothing. The items read
 * the shown view and its camera through pointers to this object's members, so both are set before
 * the items are rebuilt. Edits come back as signals and are passed on, with the view id where one
 * view is concerned.
 */
#include "view/render2d/observation/view_observation_render_area.h"

#include "project/project.h"
#include "view/widgets/look/theme.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QLabel>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

/// The share of the picture's smaller side that stays around the current vertex.
constexpr double kMarginShare = 0.1;

// Queued connections store copies of their arguments and find the type by its name, so both
// spellings are registered. The static makes this happen once.
void registerMetaTypes() {
    static const bool registered = [] {
        qRegisterMetaType<std::size_t>("std::size_t");
        qRegisterMetaType<std::size_t>("size_t");
        return true;
    }();
    (void)registered;
}

// Keeps the centre and takes the given size, which may also be smaller than the old one.
QRectF grownAbout(const QRectF& rect, double width, double height) {
    QRectF grown(0, 0, width, height);
    grown.moveCenter(rect.center());
    return grown;
}

} // namespace

using QvViewObservationRenderUtility::CurrentCadItem;
using QvViewObservationRenderUtility::ViewImageItem;

QvViewObservationRenderArea::QvViewObservationRenderArea(std::shared_ptr<MorvaneProject> project,
                                                         const ItemState* state, QWidget* parent)
    : QvImageRenderArea(parent),
      m_project(std::move(project)),
      m_infoLabel(new QLabel(this)),
      m_imageItem(new ViewImageItem),
      m_currentItem(new CurrentCadItem(state, &m_shownView, &m_camera)) {
    registerMetaTypes();
    const QPalette palette = QApplication::palette();
    m_infoLabel->setStyleSheet(
        QString("QLabel { padding: 2px 3px; color: %1; background-color: %2; }")
            .arg(rgbaStyleString(palette.color(QPalette::WindowText)), rgbaStyleString(palette.color(QPalette::Base))));
    // Hidden crosshairs and lines come and go with every edit; a handful of items needs no index.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    setRenderHint(QPainter::Antialiasing);
    m_imageItem->setZValue(-1);
    m_currentItem->setZValue(1);
    // The scene takes ownership of both items, which were made without a parent.
    scene()->addItem(m_imageItem);
    scene()->addItem(m_currentItem);
    // Runs before connectItems(), so the `changed` that clearing the image emits does not reach
    // refocus() yet.
    reset();
    connectItems();
    connect(m_project.get(), &MorvaneProject::geomDataModelChanged, this,
            &QvViewObservationRenderArea::updateOtherLandmarks);
}

QvViewObservationRenderArea::~QvViewObservationRenderArea() = default;

void QvViewObservationRenderArea::reset() {
    m_fitPending = true;
    m_userMoved = false;
    m_requestedView.reset();
    m_shownView.reset();
    m_camera.reset();
    m_infoLabel->setText({});
    m_infoLabel->setToolTip({});
    m_infoLabel->hide();
    m_imageItem->clear();
    // Queued, so that the call from the constructor takes effect only once the object is complete
    // and its signals are connected.
    QMetaObject::invokeMethod(this, &QvViewObservationRenderArea::updateOtherLandmarks, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &QvViewObservationRenderArea::updateCurrentLandmarks, Qt::QueuedConnection);
}

/// Queued: the answer to an edit rebuilds the items, and the crosshair that reports it must have returned first.
void QvViewObservationRenderArea::connectItems() {
    connect(m_imageItem, &ViewImageItem::changed, this, &QvViewObservationRenderArea::refocus, Qt::QueuedConnection);
    connect(
        m_currentItem, &CurrentCadItem::observationChanged, this,
        [this](std::size_t offset, QPointF position) {
            // The shown view may have been reset between the edit and its queued delivery; the
            // edit then has no view to refer to and is dropped.
            if (m_shownView)
                Q_EMIT currentLandmarkObservationsUpdated(offset, *m_shownView, position);
        },
        Qt::QueuedConnection);
    connect(
        m_currentItem, &CurrentCadItem::observationReset, this,
        [this](std::size_t offset) {
            if (m_shownView)
                Q_EMIT currentLandmarkObservationsReset(offset, *m_shownView);
        },
        Qt::QueuedConnection);
    connect(
        m_currentItem, &CurrentCadItem::observationResetOther, this,
        [this](std::size_t offset) {
            if (m_shownView)
                Q_EMIT currentLandmarkObservationsResetOther(offset, *m_shownView);
        },
        Qt::QueuedConnection);
    connect(m_currentItem, &CurrentCadItem::observationResetAll, this,
            &QvViewObservationRenderArea::currentLandmarkObservationsResetAll, Qt::QueuedConnection);
    connect(m_currentItem, &CurrentCadItem::observationConfirm, this,
            &QvViewObservationRenderArea::currentLandmarkObservationsConfirm, Qt::QueuedConnection);
}

void QvViewObservationRenderArea::setView(std::uint64_t viewId) {
    if (m_requestedView == viewId)
        return;
    m_fitPending = true;
    m_userMoved = false;
    m_requestedView = viewId;
    // Makes the shown view differ from the requested one, which is what paintEvent() looks for.
    m_shownView.reset();
    viewport()->update();
}

void QvViewObservationRenderArea::setZoomScale(double scale) {
    // Must be above zero, as fitToCurrentVertex() divides by it.
    m_zoomScale = scale;
    m_fitPending = true;
    m_userMoved = false;
    refreshView();
}

void QvViewObservationRenderArea::refocus() {
    // m_userMoved is left alone: once the user has panned or zoomed, the fit stays pending and the
    // arrival of the picture does not shift the view.
    m_fitPending = true;
    refreshView();
}

void QvViewObservationRenderArea::releaseIfHidden() {
    if (!visibleRegion().isEmpty())
        return;
    // The requested view is kept, so the next paint finds it not shown and loads it again.
    m_shownView.reset();
    if (m_imageItem->isActive())
        m_imageItem->clear();
}

QRectF QvViewObservationRenderArea::imageRect() const {
    return m_imageItem->boundingRect();
}

void QvViewObservationRenderArea::updateCurrentLandmarks() {
    m_currentItem->rebuild();
    refreshView();
}

void QvViewObservationRenderArea::paintEvent(QPaintEvent* event) {
    QvImageRenderArea::paintEvent(event);
    const bool newView = m_requestedView && m_requestedView != m_shownView;
    // Loading and fitting change the scene, so they wait until the painting is over; the flag lets
    // several paints in a row queue a single call.
    if ((newView || m_refreshPending) && !m_catchUpQueued) {
        m_catchUpQueued = true;
        QMetaObject::invokeMethod(this, &QvViewObservationRenderArea::catchUpAfterPaint, Qt::QueuedConnection);
    }
}

void QvViewObservationRenderArea::catchUpAfterPaint() {
    m_catchUpQueued = false;
    if (m_requestedView && m_requestedView != m_shownView)
        showRequestedView();
    if (m_refreshPending)
        refreshView();
}

void QvViewObservationRenderArea::showRequestedView() {
    const std::uint64_t viewId = *m_requestedView;
    const MorvaneImageSet& images = *m_project->imageSet();
    m_shownView = viewId;
    m_camera = cameraOfView(images, viewId);
    m_infoLabel->setText(images.imageName(viewId));
    m_infoLabel->setToolTip(images.imagePath(viewId));
    m_infoLabel->adjustSize();
    m_infoLabel->show();
    // Without a camera the size is empty and no placeholder appears, but the picture is still
    // read.
    m_imageItem->load(images.imagePath(viewId), m_camera ? m_camera->model->imageSize() : QSize());
    QMetaObject::invokeMethod(this, &QvViewObservationRenderArea::updateOtherLandmarks, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &QvViewObservationRenderArea::updateCurrentLandmarks, Qt::QueuedConnection);
}

void QvViewObservationRenderArea::refreshView() {
    if (visibleRegion().isEmpty()) {
        // A hidden widget has no useful size to fit to; the next paint makes up for it.
        m_refreshPending = true;
        return;
    }
    m_refreshPending = false;
    updateSceneRect();
    // The scene's extent has been updated by now, but the user's own position and zoom are left as
    // they are.
    if (m_userMoved)
        return;
    const QRectF image = imageRect();
    // For an image of 4000 by 3000 the margin is 300, added on every side of the scene below.
    const double margin = kMarginShare * std::min(image.width(), image.height());
    const QRectF united = sceneRect() | image;
    setSceneRect(grownAbout(united, united.width() + 2 * margin, united.height() + 2 * margin));
    const QRectF current = m_currentItem->currentObservationRect();
    const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
    // A current vertex even partly out of sight calls for a new fit, though none was asked for.
    if (current.isValid() && !visible.contains(current))
        m_fitPending = true;
    if (m_fitPending) {
        m_fitPending = false;
        fitToCurrentVertex(image, margin);
    }
    viewport()->update();
}

void QvViewObservationRenderArea::fitToCurrentVertex(const QRectF& image, double margin) {
    // This fit remains when there is no vertex or item to aim at.
    if (!image.isEmpty())
        fitInView(image, Qt::KeepAspectRatio);
    QRectF target = m_currentItem->currentObservationRect();
    if (!target.isValid())
        target = m_currentItem->boundingRect();
    if (!target.isValid())
        return;
    // The margin is a lower limit, which keeps a small target from filling the window. With a
    // margin of 300, a crosshair 25 wide gives 300, and a zoom scale of 2 then halves the region
    // to 150.
    target = grownAbout(target, std::max(target.width(), margin), std::max(target.height(), margin));
    fitInView(grownAbout(target, target.width() / m_zoomScale, target.height() / m_zoomScale), Qt::KeepAspectRatio);
}

void QvViewObservationRenderArea::mouseMoveEvent(QMouseEvent* event) {
    // Moving the mouse counts as panning only while a drag mode is on.
    if (dragMode() != NoDrag)
        m_userMoved = true;
    QvImageRenderArea::mouseMoveEvent(event);
}

void QvViewObservationRenderArea::wheelEvent(QWheelEvent* event) {
    QvImageRenderArea::wheelEvent(event);
    // From here on refreshView() moves nothing until setView(), setZoomScale() or reset() clears
    // the flag.
    m_userMoved = true;
}
