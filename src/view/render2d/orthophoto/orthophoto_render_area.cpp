/*
 * Keeps a graphics scene in step with a list of orthophotos. `renderDofs` fixes the scene origin,
 * keeps the entries whose tiles are still current, builds the rest anew, deletes every other item
 * except the tools' shapes and draws the overlays last. `m_entries` holds raw pointers to items
 * that the scene owns, so whatever deletes such items has to clear or replace the pointers too. A
 * paint starts a frame in the tile cache, and each tile that the cache finishes decoding triggers
 * another paint. When an orthophoto reports a change, `dofModelChanged` rebuilds its tiles and
 * outline alone.
 */
#include "view/render2d/orthophoto/orthophoto_render_area.h"

#include "core/settings/application_settings.h"
#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/camera/plan_extent.h"
#include "view/camera/scene_framing.h"
#include "view/render2d/composition/geometry_data_painter.h"
#include "view/render2d/composition/scene_painters.h"
#include "view/render2d/items/volume_item.h"
#include "view/render2d/orthophoto/tile_item.h"
#include "view/widgets/models/volume_heatmap_model.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QStatusBar>

#include <cmath>

namespace {

const QColor kSelectionColor = QColor::fromRgbF(0.53, 0.81, 0.98, 0.5);
const QColor kOutlineColor = QColor::fromRgbF(1, 1, 1, 0.7);

// A rectangle with negative width or height has its corners swapped: y 200 with height -100
// becomes y 100 with height 100. The extents used for the origin, the outlines and the framing
// thus have positive sizes.
QRectF normalizedWorldRect(const MorvaneDOF& orthophoto) {
    return orthophoto.worldRect().normalized();
}

} // namespace

// The lock keeps the orthophoto alive while its extent is read. World coordinates need the origin
// taken off; the tiles' bounding rectangles are in scene coordinates already.
QRectF DofEntry::rect(const QPointF& sceneOrigin) const {
    if (const MorvaneDOF::Ptr shown = orthophoto.lock())
        return normalizedWorldRect(*shown).translated(-sceneOrigin);
    // An entry without tiles gives a null rectangle, which adds nothing when it is united with
    // others.
    QRectF united;
    for (const auto& [identity, item] : tiles)
        united |= item->sceneBoundingRect();
    return united;
}

QvDofRenderArea::QvDofRenderArea(const CsHandler& csHandler, std::shared_ptr<MorvaneProject> project,
                                 QStatusBar* statusBar, QWidget* parent)
    : QvImageRenderArea(parent), m_statusBar(statusBar), m_csHandler(csHandler), m_project(std::move(project)) {
    setRenderHint(QPainter::Antialiasing);
    // Scene y grows upwards like world y, while view y grows downwards. Without the flip the plan
    // would stand on its head.
    scale(1, -1);
    // The read-out and the loose corner of a polygon follow the mouse with no button pressed, and
    // such moves arrive only with tracking on.
    setMouseTracking(true);
    // Items whose extent follows the zoom (arrow heads, labels of constant size) need no index to stay correct.
    scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
    connect(&m_tileCache, &TileCache::tileDecoded, viewport(), qOverload<>(&QWidget::update));
    connect(&m_tileCache, &TileCache::tileFailed, this,
            [this](const void*, const QString& error) { Q_EMIT tileFailed(error); });
}

QvDofRenderArea::~QvDofRenderArea() {
    // The tile items point to the cache, which goes before the scene.
    scene()->clear();
}

void QvDofRenderArea::render(const MorvaneDOF::Vector& orthophotos, bool fit) {
    renderDofs(orthophotos, fit, DofOverlays{});
}

// The first orthophoto alone decides, and the project's objects stand in where it has no extent.
// If neither gives one, the choice stays open and the next call tries again. Once made it holds,
// because the items kept between calls are placed relative to it.
void QvDofRenderArea::chooseSceneOrigin(const MorvaneDOF::Vector& orthophotos) {
    if (m_originChosen)
        return;
    QRectF extent = orthophotos.empty() ? QRectF() : normalizedWorldRect(*orthophotos.front());
    if (extent.isNull() && m_project)
        extent = RenderUtility::objectsBoundingRect(*m_project);
    if (extent.isNull())
        return;
    // Rounded to whole units: a centre at (2600000.4, 1200000.6) gives the origin (2600000,
    // 1200001), and world x 2600003.25 then lies at scene x 3.25.
    m_sceneOrigin = QPointF(std::round(extent.center().x()), std::round(extent.center().y()));
    m_originChosen = true;
}

// Compares the identities of the tile images, so an orthophoto whose images were replaced is built
// anew even though its address is the same. One without any subimages counts as current.
bool QvDofRenderArea::isCurrent(const MorvaneDOF& orthophoto, const DofEntry& entry) const {
    if (entry.tiles.empty() && !orthophoto.subimages().empty())
        return false;
    return std::ranges::all_of(orthophoto.subimages(), [&](const MorvaneDOF::Subimage& tile) {
        return entry.tiles.contains(TileSource(tile).identity());
    });
}

// Deleting an item also takes it out of the scene. The map is emptied and the outline set to null
// so that no pointer dangles, and `createOutlines` sees from the null that a new outline is due.
void QvDofRenderArea::removeEntryItems(DofEntry& entry) {
    for (const auto& [identity, item] : entry.tiles)
        delete item;
    entry.tiles.clear();
    delete std::exchange(entry.outline, nullptr);
}

// Works by moving: entries to be kept go from `m_entries` into a new map, so what remains in the
// old one is no longer shown and can be removed.
void QvDofRenderArea::renderDofs(const MorvaneDOF::Vector& orthophotos, bool fit, const DofOverlays& overlays) {
    chooseSceneOrigin(orthophotos);
    std::map<const MorvaneDOF*, DofEntry> entries;
    std::vector<MorvaneDOF::Ptr> toDecode;
    for (const MorvaneDOF::Ptr& orthophoto : orthophotos) {
        const auto old = m_entries.find(orthophoto.get());
        if (old != m_entries.end() && isCurrent(*orthophoto, old->second)) {
            entries[orthophoto.get()] = std::move(old->second);
            // Erased after the move, or the loop over the remaining entries would treat this
            // orthophoto as dropped and disconnect it.
            m_entries.erase(old);
            continue;
        }
        if (old != m_entries.end()) {
            removeEntryItems(old->second);
            m_entries.erase(old);
        }
        entries[orthophoto.get()] = DofEntry(orthophoto);
        toDecode.push_back(orthophoto);
        // An orthophoto that is rebuilt keeps its connection; connecting again would run
        // `dofModelChanged` twice for each change.
        if (!m_modelConnections.contains(orthophoto.get())) {
            const MorvaneDOF* key = orthophoto.get();
            m_modelConnections[key] =
                connect(orthophoto.get(), &MorvaneDOF::dofModelChanged, this, &QvDofRenderArea::dofModelChanged);
            // The maps are keyed by address. The key is only compared here, never dereferenced,
            // since the orthophoto is already being destroyed.
            connect(orthophoto.get(), &QObject::destroyed, this, [this, key] {
                m_entries.erase(key);
                m_modelConnections.erase(key);
            });
        }
    }
    for (auto& [orthophoto, entry] : m_entries) {
        removeEntryItems(entry);
        if (const auto connection = m_modelConnections.find(orthophoto); connection != m_modelConnections.end()) {
            disconnect(connection->second);
            m_modelConnections.erase(connection);
        }
    }
    m_entries = std::move(entries);

    // Everything but the tiles, their outlines and the tools' shapes is drawn anew.
    QSet<QGraphicsItem*> kept(m_polygonItems.begin(), m_polygonItems.end());
    // Either pointer may be null. That does no harm in the set, as the scene holds no null items.
    kept << m_selectionRectItem << m_areaRectItem;
    for (const auto& [orthophoto, entry] : m_entries) {
        kept << entry.outline;
        for (const auto& [identity, item] : entry.tiles)
            kept << item;
    }
    // Only top-level items are collected, because deleting a parent deletes its children too, and
    // a child in the list would be deleted twice.
    QList<QGraphicsItem*> dropped;
    for (QGraphicsItem* item : scene()->items())
        if (!item->parentItem() && !kept.contains(item))
            dropped << item;
    qDeleteAll(dropped);
    // The volume items were among those just deleted, and `setVolumeHeatmapModel` would otherwise
    // reach them through these pointers.
    m_volumeItems.clear();

    const double count = double(orthophotos.size());
    for (std::size_t i = 0; i < orthophotos.size(); ++i) {
        DofEntry& entry = m_entries[orthophotos[i].get()];
        // Three orthophotos get z -3, -2 and -1: the first lies lowest, and all stay below items
        // at the default z of 0 and below the outlines at 1.
        const double z = double(i) - count;
        if (std::ranges::find(toDecode, orthophotos[i]) != toDecode.end())
            addTiles(orthophotos[i], entry, z);
        // Tiles that were kept need this as well, since their orthophoto may have moved within the
        // list.
        for (const auto& [identity, item] : entry.tiles)
            item->setZValue(z);
    }
    createOutlines();
    updateSceneRect();
    if (fit)
        fitImage();
    drawOverlays(overlays);
}

void QvDofRenderArea::addTiles(const MorvaneDOF::Ptr& orthophoto, DofEntry& entry, double z) {
    for (const MorvaneDOF::Subimage& tile : orthophoto->subimages()) {
        auto* item =
            new OrthophotoTileItem(tile, orthophoto->transformAtPixel(tile.offset), m_sceneOrigin, m_tileCache);
        item->setZValue(z);
        scene()->addItem(item);
        // Stored under the same identity that `isCurrent` looks up on the next call.
        entry.tiles[item->source().identity()] = item;
    }
}

// Adds only the outlines that are missing, so it can run after any change to the entries. A pen of
// width 0 stays one pixel wide at every zoom.
void QvDofRenderArea::createOutlines() {
    for (auto& [orthophoto, entry] : m_entries) {
        if (entry.outline)
            continue;
        QGraphicsRectItem* outline = scene()->addRect(entry.rect(m_sceneOrigin), QPen(kOutlineColor, 0));
        outline->setZValue(1);
        entry.outline = outline;
    }
}

void QvDofRenderArea::drawOverlays(const DofOverlays& overlays) {
    if (!m_project)
        return;
    QGraphicsScene& target = *scene();
    const MorvaneProject& project = *m_project;
    if (overlays.profiles)
        drawProfilesOnScene(target, project.renderedProfiles(), false, false, m_sceneOrigin);
    if (overlays.contourLines)
        drawContourLinesOnScene(target, project.renderedContourLines(), m_csHandler, false, false, m_sceneOrigin);
    if (overlays.volumes)
        for (const MorvaneVolume::Ptr& volume : project.renderedVolumes()) {
            auto* item = new VolumeGraphicsItem(volume, m_volumeHeatmapModel, m_sceneOrigin);
            target.addItem(item);
            // Remembered so that a later change of heat map model reaches volumes already drawn.
            m_volumeItems.push_back(item);
        }
    if (overlays.cad)
        drawGeometryDataOnScene(target, *project.geometryData(), m_csHandler, false, overlays.cadScreenLabels,
                                {m_sceneOrigin.x(), m_sceneOrigin.y(), 0}, false);
    if (overlays.groundControlPoints)
        drawGroundControlPointsOnScene(target, *project.imageSet()->bundle(), false, m_sceneOrigin);
}

void QvDofRenderArea::dofModelChanged() {
    // The orthophoto is known only from the signal's sender. Called directly rather than through a
    // signal, the slot finds no entry and does nothing.
    const auto* orthophoto = dynamic_cast<const MorvaneDOF*>(sender());
    const auto found = m_entries.find(orthophoto);
    if (found == m_entries.end())
        return;
    const MorvaneDOF::Ptr shown = found->second.orthophoto.lock();
    if (!shown)
        return;
    // Read before the tiles go, so that the new ones take the same place in the stack. With no
    // tile to ask, -1 is the level of the topmost orthophoto.
    const double z = found->second.tiles.empty() ? -1 : found->second.tiles.begin()->second->zValue();
    removeEntryItems(found->second);
    addTiles(shown, found->second, z);
    createOutlines();
    updateSceneRect();
}

QRectF QvDofRenderArea::imageRect() const {
    QRectF united;
    for (const auto& [orthophoto, entry] : m_entries)
        united |= entry.rect(m_sceneOrigin);
    // With no orthophoto extent to show, the view covers the project's objects instead, moved into
    // scene coordinates like the rest.
    if (united.isNull() && m_project) {
        const QRectF extent = RenderUtility::objectsBoundingRect(*m_project);
        if (!extent.isNull())
            united = extent.translated(-m_sceneOrigin);
    }
    return united;
}

QRectF QvDofRenderArea::framedRect() const {
    std::vector<Eigen::AlignedBox3d> boxes;
    for (const auto& [orthophoto, entry] : m_entries)
        boxes.push_back(planBox(entry.rect(m_sceneOrigin)));
    const Eigen::AlignedBox3d part = framedPart(boxes);
    // An empty box has no usable corners, so the whole extent is framed instead.
    if (part.isEmpty())
        return imageRect();
    return QRectF(QPointF(part.min().x(), part.min().y()), QPointF(part.max().x(), part.max().y()));
}

void QvDofRenderArea::setSelectionStyle(QAbstractGraphicsShapeItem* item) {
    item->setPen(QPen(QBrush(Qt::black), 0));
    item->setBrush(kSelectionColor);
    item->setZValue(1);
}

// The model is stored for volumes drawn later and handed to those in the scene. The cast holds
// because only `drawOverlays` fills the list, and only with `VolumeGraphicsItem`.
void QvDofRenderArea::setVolumeHeatmapModel(VolumeHeatmapModel* model) {
    m_volumeHeatmapModel = model;
    for (QGraphicsItem* item : m_volumeItems)
        static_cast<VolumeGraphicsItem*>(item)->setHeatmapModel(model);
}

// Affects the tiles alone; the outline keeps its own opacity.
void QvDofRenderArea::setDofOpacity(const MorvaneDOF* orthophoto, double opacity) {
    const auto found = m_entries.find(orthophoto);
    if (found == m_entries.end())
        return;
    for (const auto& [identity, item] : found->second.tiles)
        item->setOpacity(opacity);
}

// Rectangles that merely share an edge do not count as intersecting.
bool QvDofRenderArea::intersectsDofs(const QRectF& rect) const {
    const QRectF scene = rect.translated(-m_sceneOrigin);
    return std::ranges::any_of(m_entries,
                               [&](const auto& entry) { return entry.second.rect(m_sceneOrigin).intersects(scene); });
}

void QvDofRenderArea::paintEvent(QPaintEvent* event) {
    // Has to come before the base class paints, because the tiles are drawn during that call.
    m_tileCache.beginFrame();
    QvImageRenderArea::paintEvent(event);
}

void QvDofRenderArea::showCoordinates(const QPoint& viewPosition) {
    if (!m_statusBar)
        return;
    // Any item counts, overlays included. Over empty background the old read-out is taken back.
    if (!itemAt(viewPosition))
        return forgetCoordinates();
    const QPointF world = sceneToWorld(mapToScene(viewPosition));
    const int decimals = ApplicationSettings::instance().decimalPlacesCad;
    const CsHandler::Axis& first = m_csHandler.axis(1);
    const CsHandler::Axis& second = m_csHandler.axis(2);
    // The text is kept so that `forgetCoordinates` can recognise it. Passing all values to one
    // `arg` call prevents a percent sign in a unit or abbreviation from being taken for a
    // placeholder.
    m_shownCoordinates =
        QString("%1:%2 %3:%4")
            .arg(first.abbreviation,
                 numberWithUnit(m_csHandler.toAxis1(world.x(), world.y()), decimals, first.unitSymbol),
                 second.abbreviation,
                 numberWithUnit(m_csHandler.toAxis2(world.x(), world.y()), decimals, second.unitSymbol));
    m_statusBar->showMessage(m_shownCoordinates, 0);
}

void QvDofRenderArea::forgetCoordinates() {
    // The status bar is shared, so the message is cleared only if it is still the one written
    // here. The bar may also have been destroyed, which leaves the pointer null.
    if (m_statusBar && !m_shownCoordinates.isEmpty() && m_statusBar->currentMessage() == m_shownCoordinates)
        m_statusBar->clearMessage();
    m_shownCoordinates.clear();
}

void QvDofRenderArea::leaveEvent(QEvent* event) {
    forgetCoordinates();
    QvImageRenderArea::leaveEvent(event);
}
