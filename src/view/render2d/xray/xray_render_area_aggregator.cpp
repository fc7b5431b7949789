/*
 * Lays out the views of one X-ray as docks in an embedded main window and runs the tools that put
 * temporary items into the standard views. setXray docks the standard views first, then
 * syncCustomViewDocks adds and drops custom ones as the X-ray changes. A tool arms the standard
 * views that have an orthophoto; the first click disarms them, creates a model object with its
 * items, and a signal hands that model to the receivers. Destroying the model runs stopTools,
 * which clears the items. The views borrow the CAD model, snap modes and snapper options held
 * here, so they have to go first.
 */
#include "view/render2d/xray/xray_render_area_aggregator.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QKeyEvent>
#include <QMainWindow>
#include <QVBoxLayout>

using namespace Render2d;
using QvXrayRenderUtility::AlignmentGraphicsItem;
using QvXrayRenderUtility::AlignmentModel;

namespace {

constexpr int kPointSnapMode = 4;
// Qt gives items a z value of 0 by default, so tool items are drawn above those left at the
// default.
constexpr double kToolZ = 1;
constexpr double kSectionOffset = 1;

/// A dock whose close button only asks: the aggregator decides by the view's rendered flag.
class XrayDock : public QDockWidget {
public:
    using QDockWidget::QDockWidget;
    // May stay empty, as for a dock made without a view; the close button then does nothing.
    std::function<void()> onCloseRequested;

protected:
    // Ignoring the event keeps Qt from hiding the dock here. It disappears when
    // refreshDockVisibility finds the view's flag cleared, so the flag and the dock cannot
    // disagree after a close.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (onCloseRequested)
            onCloseRequested();
    }
};

// Indexed by standard view, so the order must match MorvaneXray::view(i). The macro only marks the
// texts for translation; tr() looks them up in setXray, and the context given here must equal the
// class name for that to work.
const char* const kStandardTitles[MorvaneXray::kStandardViewCount] = {
    QT_TRANSLATE_NOOP("QvXrayRenderAreaAggregator", "top"),
    QT_TRANSLATE_NOOP("QvXrayRenderAreaAggregator", "front"),
    QT_TRANSLATE_NOOP("QvXrayRenderAreaAggregator", "right"),
};

} // namespace

QvXrayRenderAreaAggregator::QvXrayRenderAreaAggregator(std::shared_ptr<MorvaneProject> project, QWidget* parent)
    : QWidget(parent),
      m_project(std::move(project)),
      m_model(std::make_unique<GeometryDataModel>(*m_project->geometryData())),
      m_dockHost(new QMainWindow(this)) {
    // This mode is on from the start without currentSnapModeChanged being emitted, so a listener
    // that connects later has to read snapModes() for the initial state.
    m_snapModes.add(kPointSnapMode);
    // Queued, so that receivers run from the event loop after the model has finished the call that
    // emitted, and may call back into it. The cached positions below are cleared directly, before
    // that call returns.
    connect(m_model.get(), &GeometryDataModel::modelReset, this, &QvXrayRenderAreaAggregator::reassessGeometryDataDraw,
            Qt::QueuedConnection);
    connect(m_model.get(), &GeometryDataModel::drawStopped, this, &QvXrayRenderAreaAggregator::cancelGeometryDataDraw,
            Qt::QueuedConnection);
    connect(m_model.get(), &GeometryDataModel::drawStopped, &m_snapperOptions,
            &SnapperOptionsXRay::clearCachedPositions);
    connect(&m_snapperOptions, &SnapperOptionsXRay::UCSChanged, this, &QvXrayRenderAreaAggregator::UCSChanged);

    // A QMainWindow is a top-level window even with a parent; this flag makes it an ordinary child
    // that the layout can hold.
    m_dockHost->setWindowFlags(Qt::Widget);
    m_dockHost->setDockNestingEnabled(true);
    m_dockHost->setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                               QMainWindow::AllowTabbedDocks);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dockHost);
}

QvXrayRenderAreaAggregator::~QvXrayRenderAreaAggregator() {
    // The docks are deleted here because their areas refer to m_model, m_snapModes and
    // m_snapperOptions. Left to the QWidget base class, they would die after those members.
    disarmViews();
    removeAllDocks();
}

// Docks

std::vector<QvXrayRenderArea*> QvXrayRenderAreaAggregator::renderAreas() const {
    std::vector<QvXrayRenderArea*> areas;
    for (const Dock& dock : m_docks)
        areas.push_back(dock.area);
    return areas;
}

// A null view matches nothing. Without the check it would match a dock whose own view pointer is
// null, either made without a view or cleared when its view was destroyed.
QvXrayRenderArea* QvXrayRenderAreaAggregator::renderAreaOf(const MorvaneXrayView* view) const {
    for (const Dock& dock : m_docks)
        if (view && dock.view == view)
            return dock.area;
    return nullptr;
}

QDockWidget* QvXrayRenderAreaAggregator::dockOf(const MorvaneXrayView* view) const {
    for (const Dock& dock : m_docks)
        if (view && dock.view == view)
            return dock.dock;
    return nullptr;
}

// Creates the dock and its area but does not place it in the main window; the caller does that.
// The returned reference points into m_docks and is invalid after the next call, so callers take
// the dock pointer out at once.
QvXrayRenderAreaAggregator::Dock& QvXrayRenderAreaAggregator::addViewDock(MorvaneXrayView* view, const QString& title) {
    auto* area = new QvXrayRenderArea(*m_model, m_snapModes, m_snapperOptions);
    // Both are watched because a scroll area gets key events itself, while mouse events arrive at
    // its viewport.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
    auto* dock = new XrayDock(title, m_dockHost);
    dock->setObjectName(title);
    dock->setWidget(area);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    if (view) {
        const MorvaneXray::Ptr xray = m_xray;
        area->setXrayView(xray->transform(), *view);
        // The dock can outlive its view until the next syncCustomViewDocks, hence the guarded
        // pointer.
        dock->onCloseRequested = [view = QPointer(view)] {
            if (view && view->isRendered()) {
                view->setRendered(false);
                view->notifyRenderChanged();
            }
        };
        connect(view, &MorvaneXrayView::renderChanged, this, &QvXrayRenderAreaAggregator::refreshDockVisibility);
        // The captured pointer keeps this X-ray alive for as long as the connection lasts,
        // whatever m_xray is by then. The connection ends with the view or the area, so neither
        // raw pointer is used after its object is gone.
        connect(view, &MorvaneXrayView::modelChanged, area,
                [area, view, xray] { area->setXrayView(xray->transform(), *view); });
        if (view->standardView() == MorvaneXrayView::Other)
            connect(view, &MorvaneXrayView::modelChanged, dock, [dock, view] { dock->setWindowTitle(view->name()); });
    }
    m_docks.push_back({view, dock, area});
    return m_docks.back();
}

void QvXrayRenderAreaAggregator::removeAllDocks() {
    for (const Dock& dock : m_docks) {
        m_dockHost->removeDockWidget(dock.dock);
        delete dock.dock;
    }
    m_docks.clear();
}

void QvXrayRenderAreaAggregator::setXray(const MorvaneXray::Ptr& xray) {
    if (xray && xray == m_xray) {
        refreshDockVisibility();
        return;
    }
    // Must come before removeAllDocks, since it walks the areas that the docks own.
    stopTools();
    disconnect(m_xrayRemoved);
    disconnect(m_xrayChanged);
    if (m_xray)
        disconnect(m_xray.get(), nullptr, this, nullptr);
    removeAllDocks();
    m_xray = xray;
    if (!m_xray)
        return;
    // The project's list may change for any reason, so the X-ray is looked up again and dropped
    // only when it is no longer listed.
    m_xrayRemoved = connect(&m_project->xrays(), &ObjectListSignals::modelChanged, this, [this] {
        if (m_xray && std::ranges::find(m_project->xrays(), m_xray) == m_project->xrays().end())
            setXray({});
    });
    // Pointers are kept rather than Dock references, which the next addViewDock could invalidate.
    QDockWidget* docks[MorvaneXray::kStandardViewCount];
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i)
        docks[i] = addViewDock(m_xray->view(i), tr(kStandardTitles[i])).dock;
    m_dockHost->addDockWidget(Qt::LeftDockWidgetArea, docks[0]);
    m_dockHost->addDockWidget(Qt::RightDockWidgetArea, docks[1]);
    m_dockHost->splitDockWidget(docks[1], docks[2], Qt::Vertical);
    m_xrayChanged =
        connect(m_xray.get(), &MorvaneXray::modelChanged, this, &QvXrayRenderAreaAggregator::syncCustomViewDocks);
    syncCustomViewDocks();
}

void QvXrayRenderAreaAggregator::syncCustomViewDocks() {
    if (!m_xray)
        return;
    // Docks of views that left the X-ray go; a destroyed view's pointer is already null.
    for (auto dock = m_docks.begin(); dock != m_docks.end();) {
        // Standard docks stay even with a null view, because shareColumns and this test find docks
        // by position. With five docks, indices 3 and 4 are custom; if the view of 3 is gone, the
        // dock at 4 moves to 3.
        const bool isStandard = dock - m_docks.begin() < MorvaneXray::kStandardViewCount;
        if (!isStandard && !dock->view) {
            m_dockHost->removeDockWidget(dock->dock);
            delete dock->dock;
            dock = m_docks.erase(dock);
        } else {
            ++dock;
        }
    }
    // The first custom dock opens a new column on the right; each later one is split in below the
    // one before it. With no custom dock yet and two new views, the first takes the else branch
    // and the second goes under it.
    QDockWidget* previous = m_docks.size() > MorvaneXray::kStandardViewCount ? m_docks.back().dock : nullptr;
    for (const auto& view : m_xray->otherViews()) {
        if (dockOf(view.get()))
            continue;
        QDockWidget* dock = addViewDock(view.get(), view->name()).dock;
        if (previous)
            m_dockHost->splitDockWidget(previous, dock, Qt::Vertical);
        else
            m_dockHost->addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Horizontal);
        previous = dock;
    }
    refreshDockVisibility();
    shareColumns();
}

void QvXrayRenderAreaAggregator::shareColumns() {
    // A new column takes what it can get; the columns share the width instead.
    QList<QDockWidget*> columns;
    // The top dock of each column: top view, front view and first custom view. The right view
    // shares the front view's column. At a width of 1200 this gives 600 each without custom views
    // and 400 each with them. At least one dock must exist, as the width is divided by their
    // number; the lower bound of 1 covers a widget that has no width yet.
    for (std::size_t i : {std::size_t(0), std::size_t(1), std::size_t(MorvaneXray::kStandardViewCount)})
        if (i < m_docks.size())
            columns << m_docks[i].dock;
    const QVector<int> widths(columns.size(), std::max(1, width() / int(columns.size())));
    m_dockHost->resizeDocks(columns, widths.toList(), Qt::Horizontal);
}

void QvXrayRenderAreaAggregator::refreshDockVisibility() {
    if (!m_xray)
        return;
    for (const Dock& dock : m_docks)
        dock.dock->setVisible(dock.view && dock.view->isRendered());
}

// The views hold a reference to m_snapModes, so the change reaches them without the signal.
void QvXrayRenderAreaAggregator::setSnapMode(int mode, bool on) {
    if (on)
        m_snapModes.add(mode);
    else
        m_snapModes.remove(mode);
    Q_EMIT currentSnapModeChanged(m_snapModes);
}

// stopDraw takes no kind, so when changing from lines to points, switch the old kind off before
// the new one on; an off that comes last ends the new drawing.
void QvXrayRenderAreaAggregator::setDrawLines(bool on) {
    if (on)
        m_model->startDrawLine();
    else
        m_model->stopDraw();
}

void QvXrayRenderAreaAggregator::setDrawPoints(bool on) {
    if (on)
        m_model->startDrawPoint();
    else
        m_model->stopDraw();
}

// Handles the selection keys and the right click for all views at once, as the selection lives in
// the shared model. The event is not consumed, so the view and its items still receive it.
bool QvXrayRenderAreaAggregator::eventFilter(QObject* watched, QEvent* event) {
    if (!qobject_cast<QvXrayRenderArea*>(watched) && !qobject_cast<QvXrayRenderArea*>(watched->parent()))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        m_model->clearSelection();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            m_model->clearSelection();
        else if (key == Qt::Key_Delete)
            m_model->removeSelected();
    }
    return QWidget::eventFilter(watched, event);
}

// Tools

std::vector<QvXrayRenderAreaAggregator::StandardArea> QvXrayRenderAreaAggregator::standardViewAreas() const {
    std::vector<StandardArea> areas;
    if (!m_xray)
        return areas;
    // A view without an orthophoto is left out, so it neither reacts to a tool's click nor shows
    // tool items. The index is stored with the area since gaps are possible: with images in the
    // top and right views only, the result holds indices 0 and 2.
    for (int i = 0; i < MorvaneXray::kStandardViewCount; ++i)
        if (MorvaneXrayView* view = m_xray->view(i); view && view->orthophoto())
            if (QvXrayRenderArea* area = renderAreaOf(view))
                areas.push_back({area, i});
    return areas;
}

void QvXrayRenderAreaAggregator::disarmViews() {
    for (const QMetaObject::Connection& connection : m_armed)
        disconnect(connection);
    m_armed.clear();
}

void QvXrayRenderAreaAggregator::stopTools() {
    disarmViews();
    for (QvXrayRenderArea* area : renderAreas())
        area->removeToolItems();
}

void QvXrayRenderAreaAggregator::armViews(
    const std::function<void(const StandardArea&, const QPointF&)>& onFirstClick) {
    for (const StandardArea& standard : standardViewAreas())
        m_armed.push_back(connect(standard.area, &QvXrayRenderArea::mouseClicked, this,
                                  [this, standard, onFirstClick](QPointF point) {
                                      // Disarms first, so that later clicks belong to the started
                                      // tool and do not start another. This disconnects the very
                                      // lambda that is running; Qt keeps it alive until it
                                      // returns, so its captures can still be used.
                                      disarmViews();
                                      onFirstClick(standard, point);
                                  }));
}

void QvXrayRenderAreaAggregator::startAlignmentTool() {
    stopTools();
    if (m_xray && m_xray->pointCloud())
        armViews([this](const StandardArea& clicked, const QPointF& point) { startAlignment(clicked, point); });
}

void QvXrayRenderAreaAggregator::startLayoutSectionTool() {
    stopTools();
    // The top view is required even for a click elsewhere, because the new box takes its extent
    // from that view's matrix.
    if (m_xray && m_xray->pointCloud() && m_xray->view(MorvaneXrayView::Top))
        armViews([this](const StandardArea& clicked, const QPointF& point) { startLayoutOrSection(clicked, point); });
}

// A receiver may delete the object while handling the signal, and connecting to it afterwards
// would use a dangling pointer. Callers therefore go on to deleteOnEnd only when this returns
// true.
template <class Object, class Announce>
bool QvXrayRenderAreaAggregator::announce(Object* object, Announce announcement) {
    const QPointer<Object> watched(object);
    announcement(object);
    return !watched.isNull();
}

void QvXrayRenderAreaAggregator::deleteOnEnd(XrayToolModel* object, bool onConfirm) {
    // Later: the model may end inside a key handler of its own item.
    if (onConfirm)
        connect(object, &XrayToolModel::confirmed, object, &QObject::deleteLater);
    connect(object, &XrayToolModel::canceled, object, &QObject::deleteLater);
}

void QvXrayRenderAreaAggregator::startAlignment(const StandardArea& clicked, const QPointF& point) {
    auto* model = new AlignmentModel(clicked.index);
    // Adding the scene origin turns scene coordinates into the view's plane coordinates, and the
    // item's opposite offset turns them back. With origin (100, 50) and image centre (20, 10), the
    // model holds (120, 60) and the item, placed at (-100, -50), shows that point at (20, 10).
    model->setPosition(clicked.area->imageRect().center() + clicked.area->sceneOrigin());
    auto* item = new AlignmentGraphicsItem(*model);
    item->setPos(-clicked.area->sceneOrigin());
    item->setZValue(kToolZ);
    clicked.area->scene()->addItem(item);
    auto* initializer = new InitializerItem(item);
    initializer->setPos(-clicked.area->sceneOrigin());
    clicked.area->scene()->addItem(initializer);
    initializer->start(point);
    // The scene sends key events to its focus item, so the tool's item can react to keys without
    // another click.
    item->setFocus();
    // Connected before the announcement, so that the items also go when a receiver deletes the
    // model at once.
    connect(model, &QObject::destroyed, this, &QvXrayRenderAreaAggregator::stopTools);
    if (announce(model, [this](AlignmentModel* m) { Q_EMIT alignmentToolStarted(m); }))
        deleteOnEnd(model, true);
}

// Shows one box in one view through an adapter for that view's index. Calling it for several areas
// with the same box makes them all work on the same values.
template <class Item, class Adapter, class Box>
Item* QvXrayRenderAreaAggregator::addBoxItem(QvXrayRenderArea& area, int index, Box& box, bool editable) {
    Adapter* adapter = Adapter::forView(index, box).release();
    // The box owns the adapter. Qt emits destroyed before it deletes children, so stopTools
    // removes the items while their adapters still exist.
    adapter->setParent(&box);
    auto* item = new Item(*adapter, editable);
    item->setPos(-area.sceneOrigin());
    item->setZValue(kToolZ);
    area.scene()->addItem(item);
    return item;
}

EditableAxisAlignedBox* QvXrayRenderAreaAggregator::createLayoutBox(const StandardArea& clicked, const QPointF& point) {
    const Eigen::Matrix4d& top = m_xray->view(MorvaneXrayView::Top)->viewMatrix();
    const Eigen::Vector3d c0 = top.block<3, 1>(0, 0), c1 = top.block<3, 1>(0, 1), c2 = top.block<3, 1>(0, 2);
    const Eigen::Vector3d t = top.block<3, 1>(0, 3);
    // The matrix columns c0 and c1 are half extents around t, and c2 is the full depth from t.
    // With c0 = (5, 0, 0), c1 = (0, 3, 0), c2 = (0, 0, -4) and t = (10, 20, 8), the corners are
    // (5, 17, 4) and (15, 23, 8), the whole of the top view's box.
    auto* box = new EditableAxisAlignedBox(t + c2 - c0 - c1, t + c0 + c1);
    for (const StandardArea& standard : standardViewAreas()) {
        auto* item = addBoxItem<LayoutRectItem, EditableAxisAlignedBoxGraphicsItemAdapter>(*standard.area,
                                                                                           standard.index, *box, true);
        // Every standard area shows the box, but the initializer goes only where the user clicked.
        if (standard.area != clicked.area)
            continue;
        auto* initializer = new InitializerItem(item);
        initializer->setPos(-standard.area->sceneOrigin());
        standard.area->scene()->addItem(initializer);
        initializer->start(point);
    }
    return box;
}

EditableAxisUnalignedBox* QvXrayRenderAreaAggregator::createSectionBox(const StandardArea& clicked,
                                                                       const QPointF& point) {
    const Eigen::Matrix4d& top = m_xray->view(MorvaneXrayView::Top)->viewMatrix();
    const Eigen::Vector3d c2 = top.block<3, 1>(0, 2), t = top.block<3, 1>(0, 3);
    auto* box = new EditableAxisUnalignedBox;
    // Heights span the top view's full depth: with t.z = 8 and c2.z = -4, from 8 down to 4.
    // Nothing is set here for the section's position in plan.
    box->setValue(EditableAxisUnalignedBox::ZMax, t.z());
    box->setValue(EditableAxisUnalignedBox::ZMin, (t + c2).z());
    box->setValue(EditableAxisUnalignedBox::LeftOffset, kSectionOffset);
    box->setValue(EditableAxisUnalignedBox::RightOffset, kSectionOffset);
    for (const StandardArea& standard : standardViewAreas()) {
        auto* item = addBoxItem<SectionRectItem, EditableAxisUnalignedBoxGraphicsItemAdapter>(
            *standard.area, standard.index, *box, true);
        if (standard.area != clicked.area || standard.index != MorvaneXrayView::Top)
            continue;
        auto* initializer = new InitializerItem(item);
        initializer->setPos(-standard.area->sceneOrigin());
        standard.area->scene()->addItem(initializer);
        initializer->start(point);
    }
    return box;
}

void QvXrayRenderAreaAggregator::startLayoutOrSection(const StandardArea& clicked, const QPointF& point) {
    if (clicked.index == MorvaneXrayView::Top) {
        EditableAxisUnalignedBox* box = createSectionBox(clicked, point);
        connect(box, &QObject::destroyed, this, &QvXrayRenderAreaAggregator::stopTools);
        if (announce(box, [this](EditableAxisUnalignedBox* b) { Q_EMIT sectionToolStarted(b); }))
            deleteOnEnd(box, true);
        return;
    }
    EditableAxisAlignedBox* box = createLayoutBox(clicked, point);
    connect(box, &QObject::destroyed, this, &QvXrayRenderAreaAggregator::stopTools);
    if (announce(box, [this](EditableAxisAlignedBox* b) { Q_EMIT layoutToolStarted(b); }))
        deleteOnEnd(box, true);
}

void QvXrayRenderAreaAggregator::showViewBox(MorvaneXrayView* view, bool editable) {
    stopTools();
    if (!view || view->standardView() != MorvaneXrayView::Other)
        return;
    // For a view that is not in the shown X-ray the list of areas stays empty: the box is still
    // created and announced, but no items are drawn.
    const bool shown =
        m_xray && std::ranges::any_of(m_xray->otherViews(), [&](const auto& v) { return v.get() == view; });
    const std::vector<StandardArea> areas = shown ? standardViewAreas() : std::vector<StandardArea>();
    // Runs after the items are added, so receivers find them in place. An editable box is deleted
    // on confirm and on cancel, a properties box on cancel only, so it survives a confirm.
    const auto finish = [&](auto* box, auto signal) {
        connect(box, &QObject::destroyed, this, &QvXrayRenderAreaAggregator::stopTools);
        if (editable) {
            if (announce(box, [&](auto* b) { Q_EMIT(this->*signal)(b); }))
                deleteOnEnd(box, true);
        } else if (announce(box, [this](QObject* b) { Q_EMIT xrayPropertiesStarted(b); })) {
            deleteOnEnd(box, false);
        }
    };
    if (view->isLayout()) {
        // The zero corners are placeholders that setFromView replaces before any item reads the
        // box.
        auto* box = new EditableAxisAlignedBox(Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
        box->setFromView(view->viewMatrix(), view->planeOffset());
        for (const StandardArea& standard : areas)
            addBoxItem<LayoutRectItem, EditableAxisAlignedBoxGraphicsItemAdapter>(*standard.area, standard.index, *box,
                                                                                  editable);
        finish(box, &QvXrayRenderAreaAggregator::layoutToolStarted);
    } else if (view->isSection()) {
        auto* box = new EditableAxisUnalignedBox;
        box->setFromView(view->viewMatrix(), view->planeOffset());
        for (const StandardArea& standard : areas)
            addBoxItem<SectionRectItem, EditableAxisUnalignedBoxGraphicsItemAdapter>(*standard.area, standard.index,
                                                                                     *box, editable);
        finish(box, &QvXrayRenderAreaAggregator::sectionToolStarted);
    }
}
