/*
 * Shows CAD lines and points in a 2D scene and turns mouse and key input into edits. The parent
 * item filters the mouse events of its child handles and segments: a press selects, a move writes
 * a snapped position, and a release queues a commit if something was edited. Edits go to the
 * adapter, whose `changed` signal leads back to `updateFromAdapter`, and that moves the handles
 * and rebuilds the segments. While an element is being drawn, the initialization methods do this
 * work instead, for a floating vertex whose index the caller passes in. A defunct adapter is
 * dropped, so code that can run after that has to test for null.
 */
#include "view/render2d/cad/geometry_data_items.h"

#include "view/render2d/cad/geometry_data_snapper.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainterPathStroker>
#include <QPen>

namespace Render2d {
namespace {

const QColor kHandleFill(100, 100, 225, 170);
// The halo is this much wider than the line in all, so 1 shows on each side: a pen of 3 gets a
// halo of 5.
constexpr double kHaloExtraWidth = 2;
/// Shorter segments, in scene units along both axes, are not drawn.
constexpr double kShortestSegment = 0.001;

QPen outline(const QColor& color) {
    QPen pen(color, 1);
    // Cosmetic: the outline stays one pixel wide at any zoom.
    pen.setCosmetic(true);
    return pen;
}

bool isLeftPress(const QGraphicsSceneMouseEvent& event) {
    // Serves releases too: `button()` is the one that changed, and `buttons()` those still held. A
    // left click made while the middle button is down does not count.
    return event.button() == Qt::LeftButton && !(event.buttons() & Qt::MiddleButton);
}

QGraphicsView* firstView(const QGraphicsItem& item) {
    // Null while the item is in no scene or the scene has no view; callers must test for it.
    return item.scene() && !item.scene()->views().isEmpty() ? item.scene()->views().front() : nullptr;
}

// The adapter reports a segment with nothing in view as NaN ends, which this catches.
bool isFinite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

// Handles

GeometryDataElementItem::HandleItem::HandleItem(Kind kind, QGraphicsItem* parent)
    : BoundingRectCachingBaseGraphicsObject(parent) {
    // Both shapes are centred on the item's origin, so the handle's `pos()` is the vertex itself.
    if (kind == Circle)
        m_shape = new QGraphicsEllipseItem(-5, -5, 10, 10, this);
    else
        m_shape = new QGraphicsRectItem(-4.5, -4.5, 9, 9, this);
    m_shape->setBrush(kHandleFill);
    m_shape->setPen(outline(Qt::black));
    // The shape takes no mouse buttons, so a press lands on the handle around it. The element
    // item's filter then sees the handle as the watched item, which its casts and comparisons rely
    // on.
    m_shape->setAcceptedMouseButtons(Qt::NoButton);
    // Ignoring the view's transformation keeps a handle the same size in pixels at any zoom.
    setFlags(ItemIsMovable | ItemIgnoresTransformations);
}

void GeometryDataElementItem::HandleItem::setHighlighted(bool on) {
    m_highlighted = on;
    const QPen pen = outline(on ? Qt::red : Qt::black);
    // Runs for each vertex on every change of the line, so the pen is set only when it differs.
    if (m_shape->pen() != pen)
        m_shape->setPen(pen);
}

void GeometryDataElementItem::HandleItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    // The flag has to go before the base handler runs, as that decides by it whether to take the
    // press.
    if (event->button() == Qt::LeftButton && (event->buttons() & Qt::MiddleButton))
        setFlag(ItemIsMovable, false);
    BoundingRectCachingBaseGraphicsObject::mousePressEvent(event);
}

void GeometryDataElementItem::HandleItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    BoundingRectCachingBaseGraphicsObject::mouseReleaseEvent(event);
    setFlag(ItemIsMovable, true);
}

// Element item

GeometryDataElementItem::GeometryDataElementItem(GeometryDataElementAdapter* adapter, QGraphicsItem* parent)
    : BoundingRectCachingBaseGraphicsObject(parent), m_adapter(adapter) {
    // Routes the children's events through `sceneEventFilter` below; without it the handlers would
    // never be called.
    setFiltersChildEvents(true);
    // From here on `adapter()` gives null, and the handlers leave events alone instead of using a
    // uid that may be gone.
    connect(adapter, &GeometryDataElementAdapter::defunct, this, [this] { m_adapter = nullptr; });
}

bool GeometryDataElementItem::beginInitialization() {
    m_edited = true;
    return true;
}

// The base handlers consume nothing, so an event that a subclass does not handle goes on to the
// child.
bool GeometryDataElementItem::handleMoved(QGraphicsItem*, const QPointF&) {
    return false;
}

bool GeometryDataElementItem::handlePressed(QGraphicsItem*, Qt::KeyboardModifiers) {
    return false;
}

bool GeometryDataElementItem::handleReleased(QGraphicsItem*) {
    return false;
}

bool GeometryDataElementItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event) {
    // The cast comes before the type is known, so the pointer may be used only in the mouse cases
    // below.
    auto* mouse = static_cast<QGraphicsSceneMouseEvent*>(event);
    bool consumed = false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove:
        // Mapped into this item's coordinates, which are also those of its handles' `pos()`.
        consumed = handleMoved(watched, mapFromScene(mouse->scenePos()));
        break;
    case QEvent::GraphicsSceneMousePress:
        consumed = isLeftPress(*mouse) && handlePressed(watched, mouse->modifiers());
        break;
    case QEvent::GraphicsSceneMouseRelease:
        consumed = isLeftPress(*mouse) && handleReleased(watched);
        break;
    default:
        break;
    }
    // A consumed event does not reach the child, so Qt's own dragging never moves the handle; it
    // moves when the adapter reports the new position.
    return consumed || BoundingRectCachingBaseGraphicsObject::sceneEventFilter(watched, event);
}

QPointF GeometryDataElementItem::snapped(const QPointF& position) {
    return m_snapper ? m_snapper->snap(*this, position) : position;
}

template <class Select, class Deselect>
void GeometryDataElementItem::pressSelect(bool selected, Qt::KeyboardModifiers modifiers, Select select,
                                          Deselect deselect) {
    // With Ctrl only this part is toggled and the rest of the selection stays. Without it
    // everything is cleared first. `selected` is the state from before the clearing, so a plain
    // press on a selected part leaves it unselected, until a move selects it again.
    if (modifiers & Qt::ControlModifier) {
        selected ? deselect() : select();
        return;
    }
    m_adapter->clearSelection();
    if (!selected)
        select();
}

void GeometryDataElementItem::commitIfEdited() {
    // A click that edited nothing changes only the selection and queues no commit. Clearing the
    // flag afterwards keeps the next release from committing the same edit again.
    if (m_edited)
        m_adapter->deferCommit();
    m_edited = false;
}

// Line item

GeometryDataLineItem::GeometryDataLineItem(GeometryDataLineAdapter* adapter, QGraphicsItem* parent)
    : GeometryDataElementItem(adapter, parent), m_segments(new LineSegmentsItem(this)) {
    connect(adapter, &GeometryDataLineAdapter::changed, this, &GeometryDataLineItem::updateFromAdapter);
    // The signal tells only of later changes, so the first state is fetched here.
    updateFromAdapter();
}

GeometryDataLineAdapter* GeometryDataLineItem::adapter() const {
    // The constructor accepts only a line adapter, so the cast cannot meet another kind; null
    // stays null.
    return static_cast<GeometryDataLineAdapter*>(elementAdapter());
}

int GeometryDataLineItem::highestSelectedVertex() const {
    GeometryDataLineAdapter* line = adapter();
    if (!line)
        return -1;
    // Searches from the end, so the first hit is the highest; -1 when none is selected or the
    // adapter is gone.
    for (int i = line->vertexCount() - 1; i >= 0; --i)
        if (line->isVertexSelected(i))
            return i;
    return -1;
}

void GeometryDataLineItem::updateFromAdapter() {
    GeometryDataLineAdapter* line = adapter();
    if (!line)
        return;
    const int n = line->vertexCount();
    std::vector<ProjectedSegment> segments;
    segments.reserve(static_cast<std::size_t>(n));
    // Makes n segments including the closing one: for three vertices 0-1, 1-2 and 2-0. The
    // segments item leaves the last out while the line is open. With no vertices the loop does not
    // run, so there is no remainder by zero.
    for (int i = 0; i < n; ++i)
        segments.push_back(line->segment(i, (i + 1) % n));
    prepareGeometryChange();
    m_segments->update(segments, line->style(), line->isSelected(), line->isClosed());

    // Handles are reused, and added or removed only at the back, because each gets its index when
    // it is made. Reuse also keeps the handle under the mouse alive while its own drag causes this
    // update.
    while (static_cast<int>(m_vertices.size()) > n) {
        delete m_vertices.back();
        m_vertices.pop_back();
    }
    while (static_cast<int>(m_vertices.size()) < n)
        m_vertices.push_back(new VertexItem(static_cast<int>(m_vertices.size()), this));
    for (int j = 0; j < n; ++j) {
        VertexItem* handle = m_vertices[static_cast<std::size_t>(j)];
        const ProjectedPoint vertex = line->vertex(j);
        const bool shown = vertex.inView && isFinite(vertex.point);
        // A vertex out of view keeps its handle's last position, so that no NaN reaches `setPos`.
        if (shown && handle->pos() != vertex.point)
            handle->setPos(vertex.point);
        handle->setVisible(shown);
        handle->setHighlighted(line->isVertexSelected(j));
    }
    prepareGeometryChange();
}

bool GeometryDataLineItem::handleMoved(QGraphicsItem* handle, const QPointF& position) {
    auto* vertex = dynamic_cast<VertexItem*>(handle);
    // An inert element that still has an adapter swallows the event, so its handle cannot be
    // dragged. Without an adapter the event passes on. The code below uses `adapter()` untested,
    // so `isInert` must hold whenever it is null.
    if (isInert())
        return adapter() != nullptr;
    // Moves on the segments are left alone: a line is edited only by its vertices.
    if (!vertex)
        return false;
    const QPointF target = snapped(position);
    m_edited = true;
    adapter()->selectVertex(vertex->index());
    adapter()->setVertex(vertex->index(), target);
    return true;
}

bool GeometryDataLineItem::handlePressed(QGraphicsItem* handle, Qt::KeyboardModifiers modifiers) {
    if (isInert())
        return adapter() != nullptr;
    GeometryDataLineAdapter* line = adapter();
    if (auto* vertex = dynamic_cast<VertexItem*>(handle)) {
        const int i = vertex->index();
        pressSelect(
            line->isVertexSelected(i), modifiers, [&] { line->selectVertex(i); }, [&] { line->deselectVertex(i); });
        return true;
    }
    if (handle == m_segments) {
        pressSelect(
            line->isSelected(), modifiers, [&] { line->select(); }, [&] { line->deselect(); });
        return true;
    }
    return false;
}

bool GeometryDataLineItem::handleReleased(QGraphicsItem* handle) {
    if (isInert())
        return adapter() != nullptr;
    // A release on the segments is consumed but commits nothing, as only vertices can be dragged.
    if (!dynamic_cast<VertexItem*>(handle))
        return handle == m_segments;
    commitIfEdited();
    return true;
}

bool GeometryDataLineItem::setInitializationPoint(std::uint64_t index, const QPointF& position) {
    GeometryDataLineAdapter* line = adapter();
    if (!line)
        return false;
    const int n = static_cast<int>(index);
    const QPointF target = snapped(position);
    m_edited = true;
    line->selectVertex(n);
    line->setVertex(n, target);
    // Must follow `setVertex`, because it compares handle positions, which the `changed` signal
    // has just brought up to date. Here the vertex only sticks to the first one; the line is
    // closed by a click.
    snapToFirstVertex(n);
    return true;
}

bool GeometryDataLineItem::addInitializationPoint(std::uint64_t index, const QPointF& position) {
    GeometryDataLineAdapter* line = adapter();
    if (!line)
        return false;
    // A click without a move before it (a double click) must still place the vertex where it was made.
    setInitializationPoint(index, position);
    const int n = static_cast<int>(index);
    line->deselectVertex(n);
    // Closing leaves the floating vertex on top of the first, and `finishDrawing` removes it: A,
    // B, C and a fourth on A become the closed line A, B, C.
    if (snapToFirstVertex(n)) {
        line->setClosed(true);
        if (line->vertexCount() > 2)
            finishDrawing();
        return true;
    }
    // The click fixed vertex n; the appended one, n + 1, now floats with the mouse.
    line->appendVertex();
    line->selectVertex(n + 1);
    return true;
}

void GeometryDataLineItem::finishDrawing() {
    // The last vertex is the floating one, which no click has fixed, so it is dropped before the
    // commit. Callers have already tested the adapter.
    adapter()->removeLastVertex();
    adapter()->deferCommit();
    m_edited = false;
}

bool GeometryDataLineItem::finishInitializationByButton(std::uint64_t index, const QPointF&, Qt::MouseButton button) {
    GeometryDataLineAdapter* line = adapter();
    if (!line || button != Qt::RightButton)
        return false;
    // More than two vertices means at least two fixed ones and the floating one, enough for a
    // line. With exactly two, the only fixed vertex is taken back and floats again.
    if (line->vertexCount() > 2)
        finishDrawing();
    else if (line->vertexCount() == 2)
        undoLastVertex(static_cast<int>(index), 1);
    return true;
}

bool GeometryDataLineItem::initializationKeyPressed(std::uint64_t index, int key) {
    GeometryDataLineAdapter* line = adapter();
    if (!line)
        return false;
    const int n = static_cast<int>(index);
    switch (key) {
    case Qt::Key_Escape:
        // Escape depends on the count: with three or more vertices it commits the line, with two
        // it takes back the fixed one, and with one it stops drawing.
        if (line->vertexCount() > 2)
            finishDrawing();
        else if (!undoLastVertex(n, 1))
            line->stopDrawing();
        return true;
    case Qt::Key_Backspace:
        // The minimum of 2 keeps the first vertex fixed: from three vertices one step goes back to
        // two, and then nothing more happens.
        undoLastVertex(n, 2);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (line->vertexCount() >= 3)
            finishDrawing();
        return true;
    default:
        return false;
    }
}

bool GeometryDataLineItem::undoLastVertex(int floating, int minimum) {
    GeometryDataLineAdapter* line = adapter();
    // The range test also covers a `floating` that has no vertex before it or no longer exists.
    if (line->vertexCount() <= minimum || floating < 1 || floating >= line->vertexCount())
        return false;
    m_edited = true;
    // The vertex before the floating one takes over its position and floats in its place, so
    // nothing jumps under the mouse. With fixed 0 and 1 and floating 2, vertex 1 moves to where 2
    // was and 2 is removed.
    const QPointF position = line->vertex(floating).point;
    line->selectVertex(floating - 1);
    line->setVertex(floating - 1, position);
    line->removeLastVertex();
    return true;
}

bool GeometryDataLineItem::snapToFirstVertex(int index) {
    constexpr int kFewestHandles = 4;
    QGraphicsView* view = firstView(*this);
    // Four handles are three fixed vertices and the floating one, the fewest that close into a
    // triangle.
    if (vertexHandleCount() < kFewestHandles || index >= vertexHandleCount() || !view)
        return false;
    const VertexItem* first = m_vertices.front();
    // Measured in the view's pixels, because handles keep their pixel size at any zoom. The vertex
    // snaps when it is nearer to the first than the longer side of a handle.
    const QPoint a = view->mapFromScene(m_vertices[static_cast<std::size_t>(index)]->scenePos());
    const QPoint b = view->mapFromScene(first->scenePos());
    const QRectF size = first->boundingRect();
    if (QLineF(a, b).length() >= std::max(size.width(), size.height()))
        return false;
    m_edited = true;
    adapter()->selectVertex(index);
    adapter()->setVertex(index, first->pos());
    return true;
}

// Segments

GeometryDataLineItem::LineSegmentsItem::LineSegmentsItem(QGraphicsItem* parent)
    : BoundingRectCachingBaseGraphicsObject(parent),
      m_foreground(new CadLineItem(this)),
      m_halo(new CadLineItem(this)) {
    // The foreground lies over the wider halo, which shows only as a rim.
    m_foreground->setZValue(1);
    m_halo->setZValue(0);
}

void GeometryDataLineItem::LineSegmentsItem::update(const std::vector<ProjectedSegment>& segments,
                                                    const CadElementStyle& style, bool selected, bool closed) {
    std::vector<std::optional<QLineF>> shown;
    shown.reserve(segments.size());
    QPainterPath drawn;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ProjectedSegment& segment = segments[i];
        const QPointF d = segment.second.point - segment.first.point;
        const bool drawable = isFinite(segment.first.point) && isFinite(segment.second.point);
        // Comparisons with NaN are false, so this alone would let NaN ends through; `drawable`
        // stops them.
        const bool tooShort = std::abs(d.x()) < kShortestSegment && std::abs(d.y()) < kShortestSegment;
        const bool isClosing = i + 1 == segments.size();
        if (drawable && (segment.first.inView || segment.second.inView) && !tooShort && (!isClosing || closed)) {
            shown.emplace_back(QLineF(segment.first.point, segment.second.point));
            drawn.moveTo(segment.first.point);
            drawn.lineTo(segment.second.point);
        } else {
            // An empty entry keeps the gap, so that `rebuildPath` does not join the segments on
            // either side of it.
            shown.emplace_back();
        }
    }
    CadElementStyle foreground = style;
    // A selected line turns black and its own colour moves to the halo.
    if (selected)
        foreground.pen.setColor(Qt::black);
    CadElementStyle halo = style;
    halo.pen.setWidthF(style.pen.widthF() + kHaloExtraWidth);
    prepareGeometryChange();
    m_foreground->setStyle(foreground);
    m_foreground->setLinePath(drawn);
    m_foreground->setVisible(!drawn.isEmpty());
    m_halo->setStyle(halo);
    m_halo->setLinePath(drawn);
    m_halo->setVisible(selected && !drawn.isEmpty());
    rebuildPath(shown);
}

void GeometryDataLineItem::LineSegmentsItem::rebuildPath(const std::vector<std::optional<QLineF>>& shown) {
    m_path = QPainterPath();
    QPolygonF run;
    const auto flush = [&] {
        if (run.size() >= 2) {
            // Each run goes there and back, A, B, C, B, A, so the path encloses no area. Otherwise
            // a click inside a bent or closed line would hit it.
            QPolygonF there = run;
            for (int i = run.size() - 2; i >= 0; --i)
                there << run[i];
            m_path.addPolygon(there);
        }
        run.clear();
    };
    for (const std::optional<QLineF>& line : shown) {
        if (!line) {
            flush();
            continue;
        }
        // A segment that does not start where the last one ended, for instance after clipping,
        // begins a new run.
        if (run.isEmpty() || run.back() != line->p1()) {
            flush();
            run << line->p1();
        }
        run << line->p2();
    }
    flush();
}

QPainterPath GeometryDataLineItem::LineSegmentsItem::shape() const {
    const QPen pen = m_foreground->pen();
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    // The stroke around the path is a tenth of the pen, 0.3 for a pen of 3; a pen of zero width
    // still gets one above zero.
    stroker.setWidth(pen.widthF() > 0 ? pen.widthF() / 10 : 1e-8);
    QPainterPath shape = stroker.createStroke(m_path);
    shape.addPath(m_path);
    return shape;
}

// Point item

GeometryDataPointItem::GeometryDataPointItem(GeometryDataPointAdapter* adapter, QGraphicsItem* parent)
    : GeometryDataElementItem(adapter, parent), m_handle(new HandleItem(HandleItem::Circle, this)) {
    connect(adapter, &GeometryDataPointAdapter::changed, this, &GeometryDataPointItem::updateFromAdapter);
    updateFromAdapter();
}

GeometryDataPointAdapter* GeometryDataPointItem::adapter() const {
    return static_cast<GeometryDataPointAdapter*>(elementAdapter());
}

void GeometryDataPointItem::updateFromAdapter() {
    GeometryDataPointAdapter* point = adapter();
    if (!point)
        return;
    prepareGeometryChange();
    m_handle->setHighlighted(point->isSelected());
    const ProjectedPoint position = point->position();
    const bool shown = position.inView && isFinite(position.point);
    // The handle keeps its last position while hidden, as the projected one may be NaN.
    if (shown)
        m_handle->setPos(position.point);
    m_handle->setVisible(shown);
}

bool GeometryDataPointItem::handleMoved(QGraphicsItem* handle, const QPointF& position) {
    // As for a line: inert with an adapter swallows the event, and without one passes it on.
    if (isInert())
        return adapter() != nullptr;
    if (handle != m_handle)
        return false;
    const QPointF target = snapped(position);
    m_edited = true;
    adapter()->select();
    adapter()->setPosition(target);
    return true;
}

bool GeometryDataPointItem::handlePressed(QGraphicsItem* handle, Qt::KeyboardModifiers modifiers) {
    if (isInert())
        return adapter() != nullptr;
    if (handle != m_handle)
        return false;
    GeometryDataPointAdapter* point = adapter();
    pressSelect(
        point->isSelected(), modifiers, [&] { point->select(); }, [&] { point->deselect(); });
    return true;
}

bool GeometryDataPointItem::handleReleased(QGraphicsItem* handle) {
    if (isInert())
        return adapter() != nullptr;
    if (handle != m_handle)
        return false;
    // Commits only after a move; a plain click has just changed the selection.
    commitIfEdited();
    return true;
}

// The index is ignored, as a point has only one position.
bool GeometryDataPointItem::setInitializationPoint(std::uint64_t, const QPointF& position) {
    GeometryDataPointAdapter* point = adapter();
    if (!point)
        return false;
    const QPointF target = snapped(position);
    m_edited = true;
    point->select();
    point->setPosition(target);
    return true;
}

bool GeometryDataPointItem::addInitializationPoint(std::uint64_t index, const QPointF& position) {
    // The click places the point even when no move came before it.
    if (!setInitializationPoint(index, position))
        return false;
    // Always commits, since placing the point has just set the flag. The result is false even
    // then, unlike a line's, which is true for a click that it takes.
    commitIfEdited();
    return false;
}

bool GeometryDataPointItem::initializationKeyPressed(std::uint64_t, int key) {
    if (!adapter() || key != Qt::Key_Escape)
        return false;
    // Escape ends the drawing without a commit; other keys are left to the caller.
    adapter()->stopDrawing();
    return true;
}

} // namespace Render2d
