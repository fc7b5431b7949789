/*
 * Decodes a picture and shows it in a graphics view that fits, pans and zooms it. A draw request
 * first empties the scene; the picture is then read at once, in the background, or, for a hidden
 * view, when showEvent takes up the stored request. All these paths end in showPicture, which adds
 * the item, sets the scene rectangle and fits. Middle-button presses and releases reach the base
 * class as left-button events in hand-drag mode, while wheel steps scale the view and then scroll
 * the zoomed point back under the pointer.
 */
#include "view/render2d/image_render_area.h"

#include "view/camera/plan_extent.h"
#include "view/widgets/look/cursors.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImageReader>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

QMouseEvent middleButtonPanEvent(const QMouseEvent& event) {
    return {event.type(),      event.localPos(), event.windowPos(),
            event.screenPos(), Qt::LeftButton,   Qt::LeftButton | Qt::MiddleButton,
            event.modifiers()};
}

QvImageRenderArea::QvImageRenderArea(QWidget* parent) : QGraphicsView(parent) {
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QApplication::palette(this).brush(QPalette::Base));
    applyCursor(m_baseCursor);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    // The hidden bars still hold the scroll position, which wheelEvent changes through their
    // values.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

namespace {

/// The stored pixels as they are, without any EXIF rotation, since observations refer to them. Grey levels without a
/// colour table: a search for the nearest of 256 colours is far too slow for a photograph.
QImage readPicture(const QString& imagePath, bool grayscale) {
    QImageReader reader(imagePath);
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    return grayscale ? std::move(picture).convertToFormat(QImage::Format_Grayscale8) : picture;
}

} // namespace

// clear() deletes the items, so the pointers in m_imageItems must go with them, or imageRect would
// read deleted items. The stored request and the running decoding are given up too, so that
// neither belongs to an older picture.
void QvImageRenderArea::clearImage() {
    m_delayedDraw.reset();
    m_decoding.drop();
    scene()->clear();
    m_imageItems.clear();
}

void QvImageRenderArea::drawImage(const QString& imagePath, const QPointF& origin, bool grayscale) {
    clearImage();
    if (testAttribute(Qt::WA_WState_Visible))
        startDecoding(imagePath, origin, grayscale, false);
    else
        m_delayedDraw = std::make_shared<DelayedDrawArgs>(DelayedDrawArgs{imagePath, origin, grayscale});
}

void QvImageRenderArea::drawImageNow(const QString& imagePath, const QPointF& origin, bool grayscale) {
    clearImage();
    showPicture(readPicture(imagePath, grayscale), origin);
}

// The first lambda holds only copies of the path and the flag, so reading touches no widget; the
// second one does all the work on the view.
void QvImageRenderArea::startDecoding(const QString& imagePath, const QPointF& origin, bool grayscale, bool forShow) {
    m_decoding.start([imagePath, grayscale] { return readPicture(imagePath, grayscale); },
                     [this, origin, forShow](QImage picture) {
                         // If the view was hidden again before the picture arrived, the flag stays
                         // false and the next showEvent fits it.
                         showPicture(std::move(picture), origin);
                         // The picture of a show fits as that show's first fit would have.
                         if (forShow && !framedRect().isEmpty() && isVisible())
                             m_firstFitDone = true;
                     });
}

// An unreadable file arrives as a null image, for which addPixmap returns null, so no item is
// entered and fitImage finds nothing to fit.
void QvImageRenderArea::showPicture(QImage picture, const QPointF& origin) {
    if (QGraphicsPixmapItem* item = addPixmap(QPixmap::fromImage(std::move(picture)), origin))
        m_imageItems.push_back(item);
    // Comes before the fit because the scene rectangle limits how far fitInView can scroll to
    // centre the picture.
    updateSceneRect();
    fitImage();
}

QRectF QvImageRenderArea::imageRect() const {
    QRectF united;
    for (const QGraphicsPixmapItem* item : m_imageItems)
        united |= item->boundingRect();
    return united;
}

void QvImageRenderArea::setSelectionStyle(QAbstractGraphicsShapeItem* item) {
    setShapeStyle(item, QColor::fromRgbF(0.53, 0.81, 0.98, 0.5), true);
}

void QvImageRenderArea::setShapeStyle(QAbstractGraphicsShapeItem* item, const QColor& color, bool cosmetic) {
    QPen pen;
    pen.setWidthF(cosmetic ? 0 : 0.1);
    item->setPen(pen);
    item->setBrush(color);
    // Lifts the shape above the picture, whose item keeps the default z-value of 0.
    item->setZValue(1);
}

void QvImageRenderArea::updateSceneRect() {
    const QRectF rect = RenderUtility::fitRectToAspect(framedRect(), size());
    // An invalid result leaves the earlier scene rectangle in place.
    if (rect.isValid())
        setSceneRect(rect);
}

void QvImageRenderArea::fitImage() {
    const QRectF rect = framedRect();
    if (!rect.isEmpty())
        fitInView(rect, Qt::KeepAspectRatio);
}

void QvImageRenderArea::setBaseCursor(const QCursor& cursor, bool apply) {
    m_baseCursor = cursor;
    // Without `apply` the new cursor first appears when a middle-button drag ends.
    if (apply)
        applyCursor(cursor);
}

void QvImageRenderArea::applyCursor(const QCursor& cursor) {
    setCursor(cursor);
    // The viewport is a widget of its own that covers the view, and QGraphicsView changes its
    // cursor in hand-drag mode, so it has to be set here as well.
    viewport()->setCursor(cursor);
}

QGraphicsPixmapItem* QvImageRenderArea::addPixmap(const QPixmap& pixmap, const QPointF& position) {
    return addPixmapToScene(*scene(), pixmap, position);
}

QGraphicsPixmapItem* addPixmapToScene(QGraphicsScene& scene, const QPixmap& pixmap, const QPointF& position) {
    if (pixmap.isNull())
        return nullptr;
    QGraphicsPixmapItem* item = scene.addPixmap(pixmap);
    // The whole rectangle counts as a hit, and Qt need not build a shape from the transparent
    // pixels.
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    item->setPos(position);
    return item;
}

void QvImageRenderArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // The mode must be set before the event is passed on, since the base class starts a hand drag
    // only in this mode.
    setDragMode(ScrollHandDrag);
    QMouseEvent substitute = middleButtonPanEvent(*event);
    QGraphicsView::mousePressEvent(&substitute);
    applyCursor(closedHandCursor());
}

void QvImageRenderArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    setDragMode(NoDrag);
    QMouseEvent substitute = middleButtonPanEvent(*event);
    QGraphicsView::mouseReleaseEvent(&substitute);
    // Comes last because leaving hand-drag mode resets the viewport's cursor.
    applyCursor(m_baseCursor);
}

void QvImageRenderArea::wheelEvent(QWheelEvent* event) {
    // Only the sign of the sum counts: a small turn zooms as much as a large one, and a sum of 0
    // leaves the scale as it is.
    const int delta = event->angleDelta().x() + event->angleDelta().y();
    const qreal factor = delta > 0 ? kWheelZoomIn : delta < 0 ? kWheelZoomOut : 1;
    // About the point under the pointer as the event gives it: Qt's own anchor follows the last mouse move and the
    // cursor's position, and rounds to whole pixels at every step.
    const QPointF pointer = event->position();
    if (pointer != m_wheelPointer || viewportTransform() != m_wheelTransform)
        m_wheelAnchor = viewportTransform().inverted().map(pointer);
    const ViewportAnchor anchor = transformationAnchor();
    // With the view's own anchor active, scale() would scroll by itself and disturb the correction
    // below.
    setTransformationAnchor(NoAnchor);
    scale(factor, factor);
    setTransformationAnchor(anchor);
    // For example, scene x 40 at scale 2 and offset 20 lies under the pointer at 100. Scaled by
    // 1.1 with the offset unchanged it maps to 108, so the bar moves on by 8.
    const QPointF shift = viewportTransform().map(m_wheelAnchor) - pointer;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(shift.x()));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(shift.y()));
    m_wheelPointer = pointer;
    // Taken after the scrolling, so that the next step sees a difference only if something else
    // moved the view.
    m_wheelTransform = viewportTransform();
    event->accept();
}

void QvImageRenderArea::resizeEvent(QResizeEvent* event) {
    // The widget already has its new size here, and the rectangle depends on its aspect; the zoom
    // stays as it is.
    updateSceneRect();
    QGraphicsView::resizeEvent(event);
}

void QvImageRenderArea::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // The exchange empties the request, so a later show does not decode the picture again.
    if (const auto delayed = std::exchange(m_delayedDraw, nullptr))
        startDecoding(delayed->imagePath, delayed->origin, delayed->grayscale, true);
    // Fits a picture that was placed while the view was hidden, perhaps at another size. Later
    // shows keep the user's zoom.
    if (!framedRect().isEmpty() && !m_firstFitDone) {
        m_firstFitDone = true;
        updateSceneRect();
        fitImage();
    }
}
