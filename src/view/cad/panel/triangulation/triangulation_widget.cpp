/*
 * Shows the photographs that see the current CAD item in a scrolled grid, and writes the user's
 * image observations back into the item. A change of item goes through `updateCurrentItem`, which
 * rebuilds and projects the landmarks and refreshes the views; a camera move goes straight to
 * `updateViewOrder`, which refills the grid only if the order differs or is marked stale. Edits
 * travel the other way, from a view's signal through the list to a queued slot that changes the
 * landmarks and hands a record to the controller. While the panel is hidden, `m_itemStale` and
 * `m_orderStale` remember the work until `showEvent`.
 */
#include "view/cad/panel/triangulation/triangulation_widget.h"

#include "core/text.h"
#include "project/project.h"
#include "view/cad/tools/controller.h"
#include "view/camera/render_area_camera.h"
#include "view/render2d/observation/view_observation_render_area.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolBar>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

// With 0.1 of an exponent per step, 40 steps either way span 2^-4 to 2^4, from a sixteenth to
// sixteen times.
constexpr int kZoomSteps = 40;
constexpr double kZoomExponentPerStep = 0.1;
constexpr int kMostColumns = 3;

/// Scrolls the list only with Control held, so that the plain wheel is left to the views.
class CustomScrollArea : public QScrollArea {
public:
    explicit CustomScrollArea(QWidget* parent = nullptr) : QScrollArea(parent) {
        // Either bar can bring views into sight or take them out, so both lead to a new check of
        // visibility.
        for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, &CustomScrollArea::onScrollBarMoved);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (!(event->modifiers() & Qt::ControlModifier)) {
            // An ignored wheel event goes on to the parent widget.
            event->ignore();
            return;
        }
        // Qt's scroll bars take Control with the wheel as a page step, so the base class gets a
        // copy without that modifier and scrolls by the usual amount.
        QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers() & ~Qt::ControlModifier, event->phase(),
                          event->inverted(), event->source());
        QScrollArea::wheelEvent(&plain);
        // Qt looks at the original event, not the copy, to decide whether to pass it on.
        event->setAccepted(plain.isAccepted());
    }

private:
    void onScrollBarMoved() {
        // The cast gives null while no list is set. Queuing lets the scroll area finish moving its
        // contents before the views are asked whether they are hidden.
        if (auto* list = qobject_cast<QvCadItemTriangulationWidgetViewListWidget*>(widget()))
            QMetaObject::invokeMethod(list, &QvCadItemTriangulationWidgetViewListWidget::reassessVisibility,
                                      Qt::QueuedConnection);
    }
};

/// Square, and zoomed by the plain wheel; with Control the wheel goes to the list.
class CustomViewObservationRenderArea : public QvViewObservationRenderArea {
public:
    using QvViewObservationRenderArea::QvViewObservationRenderArea;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void wheelEvent(QWheelEvent* event) override {
        if (event->modifiers() & Qt::ControlModifier) {
            // Ignoring it sends the event up to the scroll area, which scrolls exactly when
            // Control is held.
            event->ignore();
            return;
        }
        QvViewObservationRenderArea::wheelEvent(event);
    }
};

/// i columns of two squares, in the palette's text colour.
QIcon columnsIcon(int columns) {
    // Squares of 4 pixels with gaps of 1 and none after the last: three columns make 14 by 9, with
    // squares at x of 0, 5 and 10.
    QPixmap pixmap(5 * columns - 1, 9);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QApplication::palette().color(QPalette::WindowText));
    for (int column = 0; column < columns; ++column)
        for (const int y : {0, 5})
            painter.drawRect(5 * column, y, 4, 4);
    // Painting has to end before the pixmap is copied into the icon.
    painter.end();
    return QIcon(pixmap);
}

// Takes ownership of the layout item and deletes it, but not its widget, which keeps its parent. A
// null item gives null.
QWidget* takeWidget(QLayoutItem* item) {
    QWidget* widget = item ? item->widget() : nullptr;
    delete item;
    return widget;
}

} // namespace

// The list of views

QvCadItemTriangulationWidgetViewListWidget::QvCadItemTriangulationWidgetViewListWidget(
    std::shared_ptr<MorvaneProject> project, const ItemState* state, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_project(std::move(project)), m_state(state), m_outer(new QVBoxLayout(this)) {
    m_outer->setContentsMargins({});
    // The grid sits at the top, and the free space collects below it.
    auto* filler = new QWidget;
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* below = new QVBoxLayout;
    below->setContentsMargins({});
    below->addWidget(filler);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins({});
    m_outer->addLayout(m_grid, 0);
    m_outer->addLayout(below, 1);
    // Replaces the empty grid just added by one with a column stretch and sets `m_columns`, which
    // `addToGrid` divides by. The grid has to be the first item of `m_outer`, since `rebuildGrid`
    // takes it from index 0.
    rebuildGrid(1);
}

int QvCadItemTriangulationWidgetViewListWidget::columnCount() const {
    return m_columns;
}

// Deletes whatever widgets are still in the grid, so a caller that wants to keep some must take
// them out first. A new grid is made because a `QGridLayout` keeps its columns and their stretch
// once they are set, even when emptied.
void QvCadItemTriangulationWidgetViewListWidget::rebuildGrid(int count) {
    if (QLayoutItem* old = m_outer->takeAt(0)) {
        if (QLayout* grid = old->layout())
            while (QLayoutItem* item = grid->takeAt(0)) {
                delete item->widget();
                delete item;
            }
        delete old;
    }
    m_grid = new QGridLayout;
    m_grid->setContentsMargins({});
    for (int column = 0; column < count; ++column)
        m_grid->setColumnStretch(column, 1);
    m_columns = count;
    // Back at index 0, above the filler, where the next rebuild looks for it.
    m_outer->insertLayout(0, m_grid, 0);
}

void QvCadItemTriangulationWidgetViewListWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitHeightToWidth();
}

void QvCadItemTriangulationWidgetViewListWidget::fitHeightToWidth() {
    // The scroll area scrolls by the list's minimum height, which depends on its width because the
    // views are square. Leaving spacing aside, five views in two columns at a width of 600 make
    // three rows of 300, so 900.
    const int height = std::max(0, m_outer->totalHeightForWidth(width()));
    // Setting the height can resize the list and lead back here through `resizeEvent`; the check
    // ends that round.
    if (height != minimumHeight())
        setMinimumHeight(height);
}

void QvCadItemTriangulationWidgetViewListWidget::addToGrid(QWidget* widget) {
    // Fills row by row and relies on a grid without holes: with three columns, the fifth widget
    // has index 4 and goes to row 1, column 1.
    const int index = m_grid->count();
    m_grid->addWidget(widget, index / m_columns, index % m_columns);
}

void QvCadItemTriangulationWidgetViewListWidget::setColumnCount(int count) {
    if (count < 1)
        throw std::logic_error("column_count cannot be lower than 1");
    if (count == m_columns)
        return;
    std::vector<QWidget*> widgets;
    // Taken out before `rebuildGrid`, which would delete them, and from the front, so that their
    // order stays the same.
    while (QLayoutItem* item = m_grid->takeAt(0))
        widgets.push_back(takeWidget(item));
    rebuildGrid(count);
    for (QWidget* widget : widgets)
        if (widget)
            addToGrid(widget);
    fitHeightToWidth();
    // Showing the list again activates the new layout and shows its children with it.
    hide();
    show();
    // Queued, so that the views have their new geometry when they are checked and refocused.
    QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidgetViewListWidget::reassessVisibility,
                              Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidgetViewListWidget::refocusViews, Qt::QueuedConnection);
}

QvViewObservationRenderArea* QvCadItemTriangulationWidgetViewListWidget::makeView(std::uint64_t viewId) {
    using View = QvViewObservationRenderArea;
    using List = QvCadItemTriangulationWidgetViewListWidget;
    // Made without a parent; `addToGrid` has to follow, as the layout then makes it a child of the
    // list.
    auto* view = new CustomViewObservationRenderArea(m_project, m_state);
    QSizePolicy policy = view->sizePolicy();
    // Together with `heightForWidth` this keeps the views square, and the list's own height is
    // computed from it.
    policy.setHeightForWidth(true);
    view->setSizePolicy(policy);
    view->setView(viewId);
    // Signal to signal: the list passes the reports on unchanged, and the panel needs to connect
    // only once, however often views come and go.
    connect(view, &View::currentLandmarkObservationsUpdated, this, &List::currentLandmarkObservationsUpdated);
    connect(view, &View::currentLandmarkObservationsReset, this, &List::currentLandmarkObservationsReset);
    connect(view, &View::currentLandmarkObservationsResetOther, this, &List::currentLandmarkObservationsResetOther);
    connect(view, &View::currentLandmarkObservationsResetAll, this, &List::currentLandmarkObservationsResetAll);
    connect(view, &View::currentLandmarkObservationsConfirm, this, &List::currentLandmarkObservationsConfirm);
    return view;
}

void QvCadItemTriangulationWidgetViewListWidget::setViews(const std::vector<std::uint64_t>& viewIds) {
    std::map<std::uint64_t, QWidget*> kept;
    // Backwards, because taking an item shifts those after it. A view without a requested id, or
    // with an id already kept, stays in the grid and is deleted by `rebuildGrid`.
    for (int index = m_grid->count() - 1; index >= 0; --index) {
        auto* view = qobject_cast<QvViewObservationRenderArea*>(m_grid->itemAt(index)->widget());
        if (view && view->requestedView() && !kept.contains(*view->requestedView()))
            kept[*view->requestedView()] = takeWidget(m_grid->takeAt(index));
    }
    rebuildGrid(m_columns);
    for (const std::uint64_t viewId : viewIds) {
        const auto found = kept.find(viewId);
        // Views are reused by id: going from 3, 7, 9 to 9, 5, 3 moves 9 and 3, makes 5 and leaves
        // 7 in `kept`, to be deleted below.
        if (found != kept.end()) {
            addToGrid(found->second);
            kept.erase(found);
        } else {
            addToGrid(makeView(viewId));
        }
    }
    for (const auto& [viewId, widget] : kept)
        delete widget;
    fitHeightToWidth();
    hide();
    show();
    QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidgetViewListWidget::reassessVisibility,
                              Qt::QueuedConnection);
}

void QvCadItemTriangulationWidgetViewListWidget::forEachView(
    const std::function<void(QvViewObservationRenderArea&)>& function) const {
    // Goes by index, so the function must not add or remove views.
    for (int index = 0; index < m_grid->count(); ++index)
        if (auto* view = qobject_cast<QvViewObservationRenderArea*>(m_grid->itemAt(index)->widget()))
            function(*view);
}

void QvCadItemTriangulationWidgetViewListWidget::refocusViews() {
    forEachView([](QvViewObservationRenderArea& view) { view.refocus(); });
}

void QvCadItemTriangulationWidgetViewListWidget::reassessVisibility() {
    forEachView([](QvViewObservationRenderArea& view) { view.releaseIfHidden(); });
}

// The panel

QvCadItemTriangulationWidget::QvCadItemTriangulationWidget(cad::Controller* controller,
                                                           const QvRenderAreaCamera* camera, QWidget* parent,
                                                           Qt::WindowFlags flags)
    : QWidget(parent, flags), m_controller(controller), m_camera(camera), m_project(controller->project()) {
    connect(controller, &cad::Controller::currentItemChanged, this, &QvCadItemTriangulationWidget::updateCurrentItem);
    // Without a camera the order changes only with the item, and `eye` answers its default.
    if (camera)
        connect(camera, &QvRenderAreaCamera::changed, this, &QvCadItemTriangulationWidget::updateViewOrder);
    buildUi();
}

QvCadItemTriangulationWidget::~QvCadItemTriangulationWidget() = default;

const MorvaneImageSet& QvCadItemTriangulationWidget::images() const {
    return *m_project->imageSet();
}

void QvCadItemTriangulationWidget::buildUi() {
    setWindowTitle(tr("title"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("images_count")));
    top->addStretch();
    m_countLabel = new QLabel("0/0");
    top->addWidget(m_countLabel);

    using List = QvCadItemTriangulationWidgetViewListWidget;
    using Self = QvCadItemTriangulationWidget;
    // The address stays good across rebuilds, which change the contents of the state but never
    // replace the object.
    m_viewList = new List(m_project, &m_landmarks.itemState());
    // Queued: the answer rebuilds the crosshairs, and the one that reported must have returned first.
    connect(m_viewList, &List::currentLandmarkObservationsUpdated, this, &Self::onObservationsUpdated,
            Qt::QueuedConnection);
    connect(m_viewList, &List::currentLandmarkObservationsReset, this, &Self::onObservationsReset,
            Qt::QueuedConnection);
    connect(m_viewList, &List::currentLandmarkObservationsResetOther, this, &Self::onObservationsResetOther,
            Qt::QueuedConnection);
    connect(m_viewList, &List::currentLandmarkObservationsResetAll, this, &Self::onObservationsResetAll,
            Qt::QueuedConnection);
    connect(m_viewList, &List::currentLandmarkObservationsConfirm, this, &Self::onObservationsConfirm,
            Qt::QueuedConnection);

    m_scrollArea = new CustomScrollArea;
    m_scrollArea->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding, QSizePolicy::Frame));
    // The list takes the width of the viewport, and its minimum height makes the area scroll.
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(m_viewList);

    m_zoomSlider = new QSlider(Qt::Horizontal);
    {
        const QSignalBlocker blocker(m_zoomSlider);
        m_zoomSlider->setRange(-kZoomSteps, kZoomSteps);
        m_zoomSlider->setValue(0);
    }
    m_zoomSlider->setToolTip("100%");
    connect(m_zoomSlider, &QSlider::valueChanged, this, &Self::readjustZoom);
    m_columnToolBar = makeColumnToolBar();

    auto* second = new QHBoxLayout;
    second->addWidget(m_zoomSlider);
    second->addWidget(m_columnToolBar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(second);
    layout->addWidget(m_scrollArea);
    setControlsEnabled(false);
    // Last, because it uses the label, the list and the scroll area. The panel is not yet visible
    // while it is being built, so this sets the controls and marks the item stale; the real work
    // waits for `showEvent`.
    updateCurrentItem();
}

QToolBar* QvCadItemTriangulationWidget::makeColumnToolBar() {
    auto* bar = new QToolBar;
    auto* group = new QActionGroup(bar);
    group->setExclusive(true);
    for (int columns = 1; columns <= kMostColumns; ++columns) {
        QAction* action = bar->addAction(columnsIcon(columns), QString("%1: %2").arg(tr("column_count")).arg(columns));
        action->setCheckable(true);
        // Set before the connection below, so it does not trigger a column change; the list
        // already starts with one column.
        action->setChecked(columns == 1);
        group->addAction(action);
        connect(action, &QAction::toggled, this, [this, columns](bool checked) {
            // In an exclusive group one click toggles two actions, the one switched on and the one
            // switched off; only the first counts.
            if (!checked)
                return;
            m_viewList->setColumnCount(columns);
            // `setColumnCount` has already queued its refocus, and events posted in one thread run
            // in order, so the zoom is set after it.
            QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidget::readjustZoom, Qt::QueuedConnection);
        });
    }
    return bar;
}

void QvCadItemTriangulationWidget::setControlsEnabled(bool enabled) {
    for (QWidget* control : {static_cast<QWidget*>(m_zoomSlider), static_cast<QWidget*>(m_columnToolBar),
                             static_cast<QWidget*>(m_scrollArea)})
        control->setEnabled(enabled);
}

TriangulationLandmarks::Eye QvCadItemTriangulationWidget::eye() const {
    TriangulationLandmarks::Eye eye;
    if (!m_camera)
        return eye;
    const QVector3D local = m_camera->eyePosition();
    const QVector3D direction = m_camera->viewDirection();
    // The camera works in floats around `worldCenter`; the sum is taken in doubles to give an
    // absolute position.
    eye.position = Eigen::Vector3d(local.x(), local.y(), local.z()) + m_camera->worldCenter();
    eye.direction = Eigen::Vector3d(direction.x(), direction.y(), direction.z());
    return eye;
}

void QvCadItemTriangulationWidget::updateCurrentItem() {
    const bool hasItem = m_controller && !m_controller->isCurrentItemEmpty();
    // Done even while the panel is hidden, so the controls are right before the landmarks catch
    // up.
    setControlsEnabled(hasItem);
    // A drawing tool changes the item with every move of the mouse: while hidden, the panel catches up when shown.
    if (!isVisible()) {
        m_itemStale = true;
        return;
    }
    m_itemStale = false;
    const std::optional<cad::CurrentItemSnapshot> item =
        hasItem ? std::optional(m_controller->currentItem().makeSnapshot()) : std::nullopt;
    const TriangulationLandmarks::Rebuild rebuilt = m_landmarks.rebuild(item ? &*item : nullptr);
    // Copied between the two calls, because `updateProjections` overwrites both values and
    // `rebuild` leaves them alone.
    const std::set<std::uint64_t> visibleBefore = m_landmarks.visibleViews();
    const std::uint64_t orientedBefore = m_landmarks.orientedViewCount();
    m_landmarks.updateProjections(images());
    m_countLabel->setText(QString("%1/%2").arg(m_landmarks.visibleViews().size()).arg(m_landmarks.orientedViewCount()));
    // The rebuild has replaced the landmark objects, so every view has to take up the new ones.
    m_viewList->forEachView([](QvViewObservationRenderArea& view) { view.updateCurrentLandmarks(); });

    QScrollBar* scroll = m_scrollArea->verticalScrollBar();
    // The same item is seen by the same views, as when one vertex is dragged a little: the grid
    // and its order stay, and the views refocus only if the current vertex moved.
    if (m_landmarks.visibleViews() == visibleBefore && m_landmarks.orientedViewCount() == orientedBefore &&
        !rebuilt.itemChanged) {
        if (rebuilt.refocus)
            m_viewList->refocusViews();
        // The position is read now and set again once the events already queued have run, so the
        // list does not jump under the user.
        QMetaObject::invokeMethod(
            this, [this, position = scroll->sliderPosition()] { repositionViewsVerticalScroll(position); },
            Qt::QueuedConnection);
        if (rebuilt.refocus)
            QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidget::readjustZoom, Qt::QueuedConnection);
        return;
    }
    // Forces the grid to be refilled even if the new order happens to equal the old one.
    m_orderStale = true;
    updateViewOrder();
    // Back to the top, where the best views are. Queued, so that the new grid is laid out first.
    QMetaObject::invokeMethod(
        this, [this] { repositionViewsVerticalScroll(0); }, Qt::QueuedConnection);
    // Views made for the new order have not been given the slider's zoom yet.
    QMetaObject::invokeMethod(this, &QvCadItemTriangulationWidget::readjustZoom, Qt::QueuedConnection);
}

void QvCadItemTriangulationWidget::updateViewOrder() {
    setControlsEnabled(!m_landmarks.itemState().landmarks.empty());
    // Every move of the 3D view's camera comes here: while the panel is hidden, the order waits for it to show.
    if (!isVisible()) {
        m_orderStale = true;
        return;
    }
    std::vector<std::uint64_t> order = m_landmarks.viewOrder(*images().bundle(), eye());
    // Most of the cost lies in refilling the grid, so a camera move that leaves the order as it
    // was ends here.
    if (order == m_order && !m_orderStale)
        return;
    m_orderStale = false;
    m_order = std::move(order);
    // Hidden while views are moved and deleted, so that half-filled grids are not painted.
    m_scrollArea->hide();
    m_viewList->setViews(m_order);
    m_scrollArea->show();
}

void QvCadItemTriangulationWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The item goes first, as the order is computed from its landmarks. Qt already reports the
    // widget as visible in its show event, so both calls get past their own checks.
    if (m_itemStale)
        updateCurrentItem();
    else if (m_orderStale)
        updateViewOrder();
}

void QvCadItemTriangulationWidget::readjustZoom() {
    // Ten steps double the scale: 10 gives 200%, -10 gives 50%. The tooltip cuts off fractions, so
    // 5 steps, a factor of 1.414, read as 141%.
    const double factor = std::pow(2.0, m_zoomSlider->value() * kZoomExponentPerStep);
    m_zoomSlider->setToolTip(numberWithUnit(QString::number(int(factor * 100)), "%"));
    m_viewList->forEachView([factor](QvViewObservationRenderArea& view) { view.setZoomScale(factor); });
}

void QvCadItemTriangulationWidget::repositionViewsVerticalScroll(int value) {
    // The scroll bar limits the value to its present range, so this has to run after the list has
    // its new height.
    m_scrollArea->verticalScrollBar()->setSliderPosition(value);
}

void QvCadItemTriangulationWidget::onObservationsUpdated(std::size_t offset, std::size_t viewId, QPointF position) {
    // The call was queued, so the landmarks or the scene may have changed since the view reported;
    // `observe` checks offset and view again and answers false if either is gone, and then nothing
    // is written.
    applyLandmarks(m_landmarks.observe(images(), offset, viewId, {position.x(), position.y()}));
}

void QvCadItemTriangulationWidget::onObservationsReset(std::size_t offset, std::size_t viewId) {
    applyLandmarks(m_landmarks.resetObservation(images(), offset, viewId));
}

void QvCadItemTriangulationWidget::onObservationsResetOther(std::size_t offset, std::size_t viewId) {
    applyLandmarks(m_landmarks.resetOtherObservations(images(), offset, viewId));
}

void QvCadItemTriangulationWidget::onObservationsResetAll(std::size_t offset) {
    applyLandmarks(m_landmarks.resetAllObservations(offset));
}

void QvCadItemTriangulationWidget::onObservationsConfirm(std::size_t offset) {
    // The vertex keeps its position, but the record is still written, which puts the landmark
    // without observations into the cache.
    applyLandmarks(m_landmarks.confirmObservations(offset));
}

void QvCadItemTriangulationWidget::applyLandmarks(bool edited) {
    // Landmarks that wait for the panel to show again may describe an item that has changed since.
    if (!edited || !m_controller || m_itemStale)
        return;
    // Called before the item is changed, so the cache already holds the written vertices whenever
    // the change comes back through `updateCurrentItem`, and their observations are found again.
    const std::optional<cad::CurrentItemSnapshot> record = m_landmarks.applyLandmarks();
    // An item that no longer takes the record leaves the crosshairs to show it as it is.
    if (record && !m_controller->currentItem().applySnapshot(*record))
        updateCurrentItem();
}
