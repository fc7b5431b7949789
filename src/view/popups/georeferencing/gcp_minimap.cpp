/*
 * Draws the ground control points as text items in a QGraphicsScene and lets the scene's own
 * selection stand for the chosen GCP. The id travels in the item's user data: selectedGcp() reads
 * it there and selectGcp() searches by it. Colours are taken from the orientation while rebuild()
 * creates the items, so a changed mark shows only after another rebuild(). The selectionChanged
 * connection is cut around internal clearing, which keeps listeners from hearing of states in
 * between.
 */
#include "view/popups/georeferencing/gcp_minimap.h"

#include "orientation/georeferencing/orientation.h"
#include "view/camera/plan_extent.h"
#include "view/render2d/image_render_area.h"
#include "view/widgets/look/cursors.h"

#include <QMouseEvent>
#include <QStyleOptionGraphicsItem>
#include <QWheelEvent>

namespace {

// Labels keep their pixel size, so every zoom changes how much of the plan they cover: 80 pixels
// are 80 units at scale 1 but 40 at scale 2. One fit is therefore not exact, and repeating it
// closes in on the right scale.
constexpr int kFitRounds = 10;
constexpr int kFitMargin = 10;

} // namespace

QvGraphicsItemGCP::QvGraphicsItemGCP(const MorOrientation& orientation, std::uint64_t gcpId,
                                     const BundleGroundControlPointPrior& prior, QGraphicsItem* parent)
    : QGraphicsSimpleTextItem(prior.name, parent) {
    // Ignoring transformations also keeps the text upright in a view whose y axis is mirrored, and
    // fitToItems() recognises the labels by this flag.
    setFlags(ItemIsSelectable | ItemIgnoresTransformations);
    setPos(prior.position.x(), prior.position.y());
    // The order decides when both hold: a GCP with an identified mark stays orange even if it has
    // an enabled observation too.
    QColor color = orientation.hasIdentifiedMark(gcpId)       ? QColor(204, 112, 0)
                   : orientation.hasEnabledObservation(gcpId) ? QColor(8, 115, 181)
                                                              : QColor(230, 230, 230);
    if (prior.control) {
        color.setAlphaF(0.65);
        QFont smaller = font();
        smaller.setPointSizeF(smaller.pointSizeF() * 0.85);
        setFont(smaller);
    }
    setBrush(color);
    setCursor(pointingHandCursor());
    setData(Qt::UserRole, qulonglong(gcpId));
}

// Takes the selected state out of a copy of the option, so that Qt draws no dashed frame;
// itemChange() shows the selection by bold type instead.
void QvGraphicsItemGCP::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsSimpleTextItem::paint(painter, &plain, widget);
}

QVariant QvGraphicsItemGCP::itemChange(GraphicsItemChange change, const QVariant& value) {
    // This arrives before the state changes, so the new state is in `value` while isSelected()
    // still gives the old one.
    if (change == ItemSelectedChange) {
        QFont weighted = font();
        weighted.setWeight(value.toBool() ? QFont::Bold : QFont::Normal);
        setFont(weighted);
        update();
    }
    return QGraphicsSimpleTextItem::itemChange(change, value);
}

GcpMinimap::GcpMinimap(std::shared_ptr<MorOrientation> orientation, QWidget* parent)
    : QGraphicsView(parent), m_orientation(std::move(orientation)) {
    setScene(new QGraphicsScene(parent));
    connectSelection();
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Scene y grows downwards and plan y upwards, hence the mirrored axis.
    scale(1, -1);
    rebuild();
    fitToItems();
    setCursor(Qt::ArrowCursor);
    viewport()->setCursor(Qt::ArrowCursor);
}

void GcpMinimap::connectSelection() {
    m_selectionConnection =
        connect(scene(), &QGraphicsScene::selectionChanged, this, [this] { Q_EMIT selectedChanged(selectedGcp()); });
}

void GcpMinimap::disconnectSelection() {
    disconnect(m_selectionConnection);
}

void GcpMinimap::rebuild() {
    // Has to be read before clear(), which deletes the items that hold the selection.
    const std::uint64_t selected = selectedGcp();
    disconnectSelection();
    scene()->clear();
    // Connected again before the items are added, so restoring the selection emits
    // selectedChanged. If the GCP is gone, nothing is selected and no signal goes out.
    connectSelection();
    for (const auto& [gcpId, prior] : m_orientation->groundControlPointPriors()) {
        auto* item = new QvGraphicsItemGCP(*m_orientation, gcpId, prior);
        scene()->addItem(item);
        item->setSelected(gcpId == selected);
    }
    scene()->setSceneRect(scene()->sceneRect().adjusted(-10000, -10000, 20000, 20000));
}

// Measures the labels in viewport pixels, adds the margin there, maps the result back to the scene
// and zooms to it, round after round. Without labels it stops in the first round, with only the
// mirrored base transform set.
void GcpMinimap::fitToItems() {
    const QPointF centre = sceneRect().center();
    resetTransform();
    scale(1, -1);
    translate(-centre.x(), -centre.y());
    for (int round = 0; round < kFitRounds; ++round) {
        QRectF extent;
        for (const QGraphicsItem* item : scene()->items())
            if (item->flags() & QGraphicsItem::ItemIgnoresTransformations) {
                // The bounding rectangle of such an item is in pixels, so only its device
                // transform tells where it lies in the viewport.
                const QRectF mapped =
                    item->deviceTransform(viewportTransform()).map(item->boundingRect()).boundingRect();
                extent = extent.isEmpty() ? mapped : extent | mapped;
            }
        if (extent.isEmpty())
            return;
        const QRect onScreen = extent.adjusted(-kFitMargin, -kFitMargin, kFitMargin, kFitMargin).toAlignedRect();
        const QRectF inScene = mapToScene(onScreen).boundingRect();
        fitInView(inScene, Qt::KeepAspectRatio);
        setSceneRect(RenderUtility::fitRectToAspect(inScene, size()));
    }
}

std::uint64_t GcpMinimap::selectedGcp() const {
    for (const QGraphicsItem* item : scene()->selectedItems()) {
        bool ok = false;
        const qulonglong id = item->data(Qt::UserRole).toULongLong(&ok);
        if (ok)
            return id;
    }
    return kNoSelection;
}

void GcpMinimap::clearSelection() {
    scene()->clearSelection();
}

void GcpMinimap::selectGcp(std::uint64_t gcpId) {
    // An existing selection is cleared with the signal cut, so that changing from one GCP to
    // another is reported once and not first as no selection.
    if (!scene()->selectedItems().isEmpty()) {
        disconnectSelection();
        scene()->clearSelection();
        connectSelection();
    }
    // Missing user data converts to 0 as well, so the validity test keeps id 0 from matching an
    // item that carries no id.
    for (QGraphicsItem* item : scene()->items())
        if (item->data(Qt::UserRole).toULongLong() == gcpId && item->data(Qt::UserRole).isValid()) {
            item->setSelected(true);
            return;
        }
}

void GcpMinimap::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        return QGraphicsView::mousePressEvent(event);
    // Qt's hand drag answers to the left button only, so the middle button is passed on as a left
    // one. The mode must be set before the press is handled, and reset only after the release.
    setDragMode(ScrollHandDrag);
    QMouseEvent left = middleButtonPanEvent(*event);
    QGraphicsView::mousePressEvent(&left);
    viewport()->setCursor(closedHandCursor());
}

void GcpMinimap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton)
        return QGraphicsView::mouseReleaseEvent(event);
    QMouseEvent left = middleButtonPanEvent(*event);
    QGraphicsView::mouseReleaseEvent(&left);
    setDragMode(NoDrag);
    viewport()->setCursor(Qt::ArrowCursor);
}

void GcpMinimap::wheelEvent(QWheelEvent* event) {
    // Only the sign of the summed deltas counts: 120 and 15 zoom in by the same factor, and 0
    // leaves the scale alone.
    const int delta = event->angleDelta().x() + event->angleDelta().y();
    const double factor = delta > 0 ? double(kWheelZoomIn) : delta < 0 ? double(kWheelZoomOut) : 1.0;
    scale(factor, factor);
}

void GcpMinimap::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // Fitting again replaces whatever zoom and position the user had chosen.
    fitToItems();
}
