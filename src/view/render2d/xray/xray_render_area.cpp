/*
 * Shows the image of one X-ray view with the lines and points that reach into it, and handles
 * drawing and the tracking of cached positions under the mouse. setXrayView prepares the scene,
 * and rebuildGeometryItems then makes the snapper and, for each element in view, an adapter with
 * an item on it. Until a view is set there is no mapping, and model signals create no items. The
 * scene owns the items while this class keeps plain pointers to them, so code that deletes items
 * must also drop the pointers. Items must go before the adapters and the snapper they point to.
 */
#include "view/render2d/xray/xray_render_area.h"

#include "project/views/xray.h"
#include "view/render2d/orthophoto/tile_item.h"

#include <QGraphicsRectItem>
#include <QKeyEvent>

using namespace Render2d;

namespace {

const QColor kFrameColor = QColor::fromRgbF(1, 1, 1, 0.7);
// The frame lies above the tiles and both lie below the default z of 0, so that items left at that
// depth cover the image.
constexpr double kFrameZ = -1;
constexpr double kTileZ = -2;
constexpr double kAcquirePixels = 10;
enum SnapMode { Endpoint = 0, Midpoint = 1, PointMode = 4 };

bool isFinite(const QPointF& point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

} // namespace

XrayViewPlacement placeXrayView(const Eigen::Matrix4d& xrayTransform, const MorvaneXrayView& view) {
    // The scene's origin is the corner of the view's box, so that the scene never sees map coordinates and the image
    // lies where its points were exposed, whatever its size was rounded to.
    const RenderAreaView::Frame frame(view.viewMatrix(), view.planeOffset());
    // The second part is the corner of the view's box measured along the view's axes; subtracting
    // it takes plane coordinates to the scene. With the corner at (100, 50), the plane point (105,
    // 52) becomes (5, 2).
    return {std::make_unique<RenderAreaView>(Eigen::Affine3d(xrayTransform), view.viewMatrix(), view.planeOffset(),
                                             QRectF(0, 0, frame.width, frame.height)),
            {frame.xAxis.dot(frame.origin), frame.yAxis.dot(frame.origin)}};
}

Eigen::Vector3d XrayViewPlacement::pixelToWorld(const MorvaneDOF& image, const QPointF& pixel) const {
    return mapping->unproject(image.pixelToWorld(pixel) - sceneOrigin);
}

QvXrayRenderArea::QvXrayRenderArea(GeometryDataModel& model, const RenderUtility::SnapModeOptions& snapModes,
                                   SnapperOptionsXRay& snapperOptions, QWidget* parent)
    : QvImageRenderArea(parent), m_model(model), m_snapModes(snapModes), m_snapperOptions(snapperOptions) {
    setRenderHint(QPainter::Antialiasing);
    // Qt's y axis points down; the flip makes scene y point up.
    scale(1, -1);
    setMouseTracking(true);
    connect(&m_snapperOptions, &SnapperOptionsXRay::UCSChanged, this, &QvXrayRenderArea::resetCachedPositions);
    connect(&m_snapperOptions, &SnapperOptionsXRay::cachedPositionsChanged, this,
            &QvXrayRenderArea::syncCachedPositionItems);
    connect(&m_model, &GeometryDataModel::modelReset, this, &QvXrayRenderArea::rebuildGeometryItems);
    connect(&m_model, &GeometryDataModel::editLineChanged, this, &QvXrayRenderArea::onEditChanged);
    connect(&m_model, &GeometryDataModel::editPointChanged, this, &QvXrayRenderArea::onEditChanged);
    connect(&m_model, &GeometryDataModel::drawLineAdded, this,
            [this](Uid uid) { onDrawAdded(ElementKind::Line, uid); });
    connect(&m_model, &GeometryDataModel::drawPointAdded, this,
            [this](Uid uid) { onDrawAdded(ElementKind::Point, uid); });
    connect(&m_tileCache, &TileCache::tileDecoded, viewport(), qOverload<>(&QWidget::update));
}

QvXrayRenderArea::~QvXrayRenderArea() {
    // The items hear the adapters: they go first.
    scene()->clear();
}

void QvXrayRenderArea::setXrayView(const Eigen::Matrix4d& xrayTransform, const MorvaneXrayView& view) {
    scene()->clear();
    // The scene has just deleted these items, so the pointers are dropped before
    // clearCachedPositions: if that signals a change, syncCachedPositionItems finds an empty list
    // instead of deleted items.
    m_items.clear();
    m_cachedPositions.clear();
    m_driver = nullptr;
    m_drawing = nullptr;
    m_snapperOptions.clearCachedPositions();
    m_tileCache.clear();
    m_image = DofEntry(view.orthophoto());
    m_adapters.clear();
    m_snapper.reset();

    XrayViewPlacement placement = placeXrayView(xrayTransform, view);
    m_sceneOrigin = placement.sceneOrigin;
    m_mapping = std::move(placement.mapping);
    const QRectF rect = m_image.rect(m_sceneOrigin);
    if (!rect.isEmpty()) {
        // A pen of width 0 is cosmetic, so the outline stays one pixel wide at any zoom.
        m_image.outline = scene()->addRect(rect, QPen(kFrameColor, 0));
        m_image.outline->setZValue(kFrameZ);
    }
    loadImageTiles();
    updateSceneRect();
    fitImage();
    // Resizing fits the image again until the user turns the wheel or presses the middle button.
    m_keepFitted = true;
    rebuildGeometryItems();
}

void QvXrayRenderArea::loadImageTiles() {
    const MorvaneDOF::Ptr shown = orthophoto();
    if (!shown)
        return;
    for (const MorvaneDOF::Subimage& tile : shown->subimages()) {
        auto* item = new OrthophotoTileItem(tile, shown->transformAtPixel(tile.offset), m_sceneOrigin, m_tileCache);
        item->setZValue(kTileZ);
        scene()->addItem(item);
        m_image.tiles[item->source().identity()] = item;
    }
}

QRectF QvXrayRenderArea::imageRect() const {
    return m_image.rect(m_sceneOrigin);
}

void QvXrayRenderArea::removeToolItems() {
    // removeItem hands an item over to the caller, so clear deletes what is left, the items of the
    // tools, and the own ones then return. A pointer kept by this class but missing from ownItems
    // would dangle afterwards.
    const std::vector<QGraphicsItem*> own = ownItems();
    for (QGraphicsItem* item : own)
        scene()->removeItem(item);
    scene()->clear();
    for (QGraphicsItem* item : own)
        scene()->addItem(item);
}

std::vector<QGraphicsItem*> QvXrayRenderArea::ownItems() const {
    std::vector<QGraphicsItem*> own;
    if (m_image.outline)
        own.push_back(m_image.outline);
    for (const auto& [identity, tile] : m_image.tiles)
        own.push_back(tile);
    for (const auto& [key, item] : m_items)
        own.push_back(item);
    for (CachedPositionItem* cached : m_cachedPositions)
        own.push_back(cached);
    if (m_driver)
        own.push_back(m_driver);
    if (m_snapper)
        for (QGraphicsItem* marker : m_snapper->markerItems())
            own.push_back(marker);
    if (m_drawing)
        own.push_back(m_drawing);
    return own;
}

GeometryDataElementItem* QvXrayRenderArea::elementItem(ElementKind kind, Uid uid) const {
    const auto found = m_items.find({kind, uid});
    return found == m_items.end() ? nullptr : found->second;
}

GeometryDataElementItem* QvXrayRenderArea::drawingItem() const {
    return m_drawing;
}

void QvXrayRenderArea::deleteDrawing() {
    // The driver points to the drawing, so it goes first. The drawing's adapter remains in
    // m_adapters until deleteGeometryItems.
    delete m_driver;
    m_driver = nullptr;
    delete m_drawing;
    m_drawing = nullptr;
}

void QvXrayRenderArea::deleteGeometryItems() {
    deleteDrawing();
    for (const auto& [key, item] : m_items)
        delete item;
    m_items.clear();
    m_adapters.clear();
}

void QvXrayRenderArea::rebuildGeometryItems() {
    deleteGeometryItems();
    clearCachedPositionItems();
    // The old items held a pointer to the snapper, so it goes after them, and the new one must
    // exist before createItem passes it on.
    m_snapper.reset();
    if (!m_mapping)
        return;
    m_snapper = std::make_unique<GeometryDataSnapper>(*scene(), m_model, m_adapters, m_cachedPositions, m_snapModes,
                                                      m_snapperOptions);
    for (const Uid uid : m_model.visibleLines())
        if (reachesIntoView(ElementKind::Line, uid))
            m_items[{ElementKind::Line, uid}] = createItem<GeometryDataLineAdapter, GeometryDataLineItem>(uid);
    for (const Uid uid : m_model.visiblePoints())
        if (reachesIntoView(ElementKind::Point, uid))
            m_items[{ElementKind::Point, uid}] = createItem<GeometryDataPointAdapter, GeometryDataPointItem>(uid);
}

bool QvXrayRenderArea::reachesIntoView(ElementKind kind, Uid uid) const {
    if (kind == ElementKind::Point)
        return m_mapping->project(m_model.pointPosition(uid)).inView;
    // Segments are tested rather than vertices, so a line that crosses the view with both ends
    // outside still gets an item. A line without vertices gets none.
    const int n = m_model.lineVertexCount(uid);
    for (int i = 0; i < n; ++i) {
        Eigen::Vector3d a = m_model.lineVertex(uid, i);
        Eigen::Vector3d b = m_model.lineVertex(uid, (i + 1) % n);
        if (m_mapping->clipSegment(a, b))
            return true;
    }
    return false;
}

template <class Adapter, class Item>
Item* QvXrayRenderArea::createItem(Uid uid) {
    auto adapter = std::make_unique<Adapter>(uid, m_model, *m_mapping, nullptr);
    auto* item = new Item(adapter.get());
    item->setSnapper(m_snapper.get());
    scene()->addItem(item);
    // The item keeps a plain pointer to the adapter. Neither this move nor later growth of the
    // vector changes the adapter's address, so the pointer holds until m_adapters is cleared.
    m_adapters.push_back(std::move(adapter));
    return item;
}

void QvXrayRenderArea::onDrawAdded(ElementKind kind, Uid uid) {
    if (!m_mapping)
        return;
    // There is one drawing at a time, and an earlier one gives way. The new item stays outside
    // m_items, so elementItem does not find it, and it is made without asking reachesIntoView.
    deleteDrawing();
    if (kind == ElementKind::Line)
        m_drawing = createItem<GeometryDataLineAdapter, GeometryDataLineItem>(uid);
    else
        m_drawing = createItem<GeometryDataPointAdapter, GeometryDataPointItem>(uid);
    m_driver = new MouseInitializable::Item(m_drawing);
    scene()->addItem(m_driver);
    m_driver->start();
}

void QvXrayRenderArea::onEditChanged() {
    auto* line = dynamic_cast<GeometryDataLineItem*>(m_drawing);
    // Keeps the driver on the last vertex as the count changes: 3 vertices give index 2. The floor
    // of 0 matters for an empty line, where -1 would turn into a huge unsigned number.
    if (m_driver && line && line->adapter())
        m_driver->setPointIndex(static_cast<std::uint64_t>(std::max(0, line->adapter()->vertexCount() - 1)));
}

// Input

void QvXrayRenderArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        m_keepFitted = false;
    QvImageRenderArea::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT mouseClicked(mapToScene(event->pos()));
}

void QvXrayRenderArea::wheelEvent(QWheelEvent* event) {
    m_keepFitted = false;
    QvImageRenderArea::wheelEvent(event);
}

void QvXrayRenderArea::resizeEvent(QResizeEvent* event) {
    QvImageRenderArea::resizeEvent(event);
    if (m_keepFitted)
        fitImage();
}

void QvXrayRenderArea::mouseMoveEvent(QMouseEvent* event) {
    // Tracking runs first, so that positions acquired by this move already exist when the items
    // handle it.
    updateTracking(mapToScene(event->pos()));
    QvImageRenderArea::mouseMoveEvent(event);
}

void QvXrayRenderArea::keyPressEvent(QKeyEvent* event) {
    // A held key repeats its event; without the check the setting would flip back and forth.
    if (event->key() == Qt::Key_F8 && !event->isAutoRepeat())
        m_snapperOptions.setUCS(!m_snapperOptions.isUCS());
    QvImageRenderArea::keyPressEvent(event);
}

void QvXrayRenderArea::enterEvent(QEvent* event) {
    QvImageRenderArea::enterEvent(event);
    // updateTracking does nothing in a view that is not the active one, so the view under the
    // mouse has to claim that role.
    m_snapperOptions.setActiveView(this);
    Q_EMIT mouseEntered();
}

// Tracking

double QvXrayRenderArea::pixels(const QPointF& a, const QPointF& b) const {
    return QLineF(mapFromScene(a), mapFromScene(b)).length();
}

void QvXrayRenderArea::updateTracking(const QPointF& mouse) {
    if (m_snapperOptions.activeView() != this || !m_snapperOptions.isUCS())
        return;
    // Tracking serves an element being edited or a line being drawn; otherwise no position is
    // acquired here.
    const bool dragging = std::ranges::any_of(m_items, [](const auto& entry) { return entry.second->isEdited(); });
    if (!dragging && !dynamic_cast<GeometryDataLineItem*>(m_drawing))
        return;
    for (CachedPositionItem* cached : m_cachedPositions)
        cached->setTrackingTarget(mouse);
    for (const QPointF& candidate : trackingCandidates())
        acquire(candidate, mouse);

    CachedPositionItem* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::max();
    // Each marker loses its highlight in the pass that finds the nearest, so at most one is lit:
    // distances of 14, 6 and 8 light the second, while 14 and 10 light none.
    for (CachedPositionItem* cached : m_cachedPositions) {
        cached->setHighlighted(false);
        if (const double distance = cached->trackingDistance(mouse); distance < nearestDistance) {
            nearest = cached;
            nearestDistance = distance;
        }
    }
    if (nearest && nearestDistance < kAcquirePixels)
        nearest->setHighlighted(true);
    if (!m_cachedPositions.empty())
        scene()->update();
}

std::vector<QPointF> QvXrayRenderArea::trackingCandidates() const {
    std::vector<QPointF> candidates;
    const auto add = [&](const ProjectedPoint& point) {
        // Projections that are not finite are dropped. Neighbouring segments add their shared end
        // twice, which the duplicate test in addCachedPositionItem absorbs.
        if (isFinite(point.point))
            candidates.push_back(point.point);
    };
    for (const auto& adapter : m_adapters) {
        if (adapter->isDefunct() || adapter->isLocked())
            continue;
        if (const auto* point = dynamic_cast<const GeometryDataPointAdapter*>(adapter.get())) {
            if (m_snapModes.contains(PointMode) && !point->isSelected() && point->position().inView)
                add(point->position());
            continue;
        }
        const auto& line = static_cast<const GeometryDataLineAdapter&>(*adapter);
        const int n = line.vertexCount();
        if (n < 2)
            continue;
        // With nothing selected, n + 2 is at least 3 away from each index, so the distance test
        // below drops no segment.
        int selected = n + 2;
        for (int i = 0; i < n; ++i)
            if (line.isVertexSelected(i)) {
                selected = i;
                break;
            }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // Skips segments that touch the first selected vertex or one next to it by index, and
            // the closing segment of an open line. In a closed line of 6 vertices with vertex 2
            // selected, segments 4-5 and 5-0 remain.
            if (std::abs(i - selected) <= 1 || std::abs(j - selected) <= 1 || (j < i && !line.isClosed()))
                continue;
            const ProjectedSegment segment = line.segment(i, j);
            if (m_snapModes.contains(Endpoint)) {
                add(segment.first);
                add(segment.second);
            }
            if (m_snapModes.contains(Midpoint))
                add(line.segmentMidpoint(i, j));
        }
    }
    return candidates;
}

void QvXrayRenderArea::acquire(const QPointF& candidate, const QPointF& mouse) {
    if (pixels(candidate, mouse) >= kAcquirePixels)
        return;
    addCachedPositionItem(candidate, mouse);
}

void QvXrayRenderArea::syncCachedPositionItems() {
    if (m_snapperOptions.cachedPositions.empty()) {
        clearCachedPositionItems();
        return;
    }
    // A copy, since addCachedPositionItem writes to the same options and may change the list while
    // the loop runs.
    const std::vector<QPointF> listed = m_snapperOptions.cachedPositions;
    for (const QPointF& position : listed)
        addCachedPositionItem(position);
}

void QvXrayRenderArea::addCachedPositionItem(const QPointF& position, std::optional<QPointF> trackingTarget) {
    if (std::ranges::any_of(m_cachedPositions, [&](const CachedPositionItem* item) { return item->pos() == position; }))
        return;
    auto* item = new CachedPositionItem(position, trackingTarget);
    item->setTransform(transform());
    scene()->addItem(item);
    // The item is listed before the options hear of the position, so if they signal the change,
    // syncCachedPositionItems finds it and adds no second one.
    m_cachedPositions.push_back(item);
    m_snapperOptions.addCachedPosition(position);
}

void QvXrayRenderArea::clearCachedPositionItems() {
    const QList<QGraphicsItem*> items = scene()->items();
    // This compares pointers without following them, so an item that has already left the scene is
    // not deleted again.
    for (CachedPositionItem* item : m_cachedPositions)
        if (items.contains(item))
            delete item;
    m_cachedPositions.clear();
}

void QvXrayRenderArea::resetCachedPositions() {
    clearCachedPositionItems();
    m_snapperOptions.clearCachedPositions();
}
