/*
 * Shows a piece of a photograph around one mark, with a green cross that stays fixed while the
 * picture is dragged beneath it. The view only reads the observation, which must outlive it, and
 * reports moves, enabling and selection as signals; the receiver has to write the changes back.
 * The picture is loaded through m_crop and joins the scene in addPicture(), while cross and scene
 * rect are there from the start.
 */
#include "view/popups/georeferencing/orientation_image.h"

#include "view/widgets/look/cursors.h"
#include "view/widgets/look/images.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

/// The crop is this many times as wide as the thumbnail, so that it can be dragged and zoomed out.
constexpr int kCropFactor = 5;

QPointF pointOf(const Eigen::Vector2d& position) {
    return {position.x(), position.y()};
}

} // namespace

QvOrientationPixmapItem::QvOrientationPixmapItem(const QPixmap& pixmap,
                                                 const BundleGroundControlPointObservation* observation,
                                                 std::function<void(QPointF)> moved)
    : QGraphicsPixmapItem(pixmap), m_observation(observation), m_moved(std::move(moved)) {}

QVariant QvOrientationPixmapItem::itemChange(GraphicsItemChange change, const QVariant& value) {
    // During this change pos() is still the old position. Moving the picture one way moves the
    // mark the other way: with mark and picture at 100, a drag to 103 gives 100 + 100 - 103 = 97.
    // The next step is right only if the receiver has stored the 97 in the observation. Without a
    // scene the picture is still being placed, and nothing is reported.
    if (change == ItemPositionChange && scene())
        m_moved(pointOf(m_observation->position) + pos() - value.toPointF());
    return QGraphicsPixmapItem::itemChange(change, value);
}

void QvOrientationPixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        // Observation plus position stays twice the position at load time, so the clicked point comes under the cross.
        const QPointF p = event->pos();
        const QPointF o = pointOf(m_observation->position);
        // Half the sum is the position at load time, and 0.5 is the offset of the cross. With both
        // at 100 and a click 10 right of the picture's centre, the picture goes to 89.5, which
        // brings the clicked point to 99.5, where the cross stands.
        setPos((o.x() + pos().x()) / 2 - p.x() - 0.5, (o.y() + pos().y()) / 2 - p.y() - 0.5);
    }
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

QvOrientationImage::QvOrientationImage(const QString& imagePath, const BundleGroundControlPointObservation* observation,
                                       int size, QAbstractSlider* zoomSlider, QWidget* parent)
    : QGraphicsView(parent), m_observation(observation), m_zoomSlider(zoomSlider) {
    setScene(new QGraphicsScene(this));
    setFixedSize(size, size);
    setCursor(crossHugeCursor());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTransformationAnchor(AnchorViewCenter);

    m_checkBox = new QCheckBox;
    m_checkBox->hide();
    m_checkBox->setCursor(Qt::ArrowCursor);
    // A whole path would run far beyond the thumbnail: the photograph's name says which it is, the tip where it lies.
    m_label = new QLabel;
    m_label->setText(m_label->fontMetrics().elidedText(QFileInfo(imagePath).fileName(), Qt::ElideMiddle, size - 4));
    m_label->setToolTip(imagePath);
    m_label->hide();
    m_label->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_checkBox);
    layout->addStretch();
    layout->addWidget(m_label);
    // The click has already flipped the box, so this flips it back and reports the wish as a Ctrl
    // click would; whoever handles the selection sets the final state. setChecked() does not emit
    // clicked, so the handler is not entered again.
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        m_checkBox->setChecked(!checked);
        Q_EMIT selectedChanged(this, checked, true, false);
    });

    const int crop = kCropFactor * size;
    const QPointF centre = pointOf(observation->position);
    // The loading function captures copies only and touches no member of the view.
    m_crop.start([imagePath, centre, crop] { return imageCropAround(imagePath, centre, crop); },
                 [this](const QImage& picture) { addPicture(picture); });

    QPen cross(QColor(0, 255, 0));
    cross.setWidth(1);
    // A cosmetic pen stays one pixel wide at any zoom.
    cross.setCosmetic(true);
    const double x = centre.x();
    const double y = centre.y();
    // Runs from x - 3.5 to x + 2.5, so its middle is at x - 0.5. The z value keeps the cross above
    // the picture, which is added later.
    scene()->addLine(x - 3.5, y - 0.5, x + 2.5, y - 0.5, cross)->setZValue(1);
    scene()->addLine(x - 0.5, y - 3.5, x - 0.5, y + 2.5, cross)->setZValue(1);

    QRect rect(0, 0, crop, crop);
    rect.moveCenter(centre.toPoint());
    setSceneRect(rect);
    centerOn(centre);
    // The slider counts in tenths: 25 means a scale of 2.5.
    const double scale = m_zoomSlider->value() / 10.0;
    setTransform(QTransform::fromScale(scale, scale));
}

void QvOrientationImage::addPicture(const QImage& crop) {
    m_picture = new QvOrientationPixmapItem(QPixmap::fromImage(crop), m_observation, [this](QPointF position) {
        Q_EMIT observationMoved({position.x(), position.y()});
    });
    // Puts the item's origin at the centre of the picture, so that its position can be compared
    // directly with the mark's.
    m_picture->setOffset(-crop.width() / 2.0, -crop.height() / 2.0);
    m_picture->setPos(pointOf(m_observation->position));
    // Without ItemSendsGeometryChanges, itemChange() would not hear of moves and dragging would
    // report nothing.
    m_picture->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
    scene()->addItem(m_picture);
}

void QvOrientationImage::updateVeil() {
    // The foreground brush covers the whole scene, so a disabled mark tints picture and cross in
    // translucent red.
    scene()->setForegroundBrush(m_observation->enabled ? QBrush(Qt::NoBrush) : QBrush(QColor(255, 0, 0, 150)));
}

void QvOrientationImage::toggle(bool enabled) {
    // The receiver must have stored the new state by the time this returns, because both lines
    // below read it from the observation.
    Q_EMIT enableObservation(enabled);
    updateVeil();
    Q_EMIT activeChanged(m_observation->enabled);
}

bool QvOrientationImage::event(QEvent* event) {
    if (event->type() == QEvent::Enter) {
        if (!m_checkBox->isChecked())
            m_checkBox->show();
        m_label->show();
    } else if (event->type() == QEvent::Leave) {
        // A checked box stays visible after the pointer leaves, and in selection mode an unchecked
        // one does too.
        if (!m_checkBox->isChecked() && !m_selectionMode)
            m_checkBox->hide();
        m_label->hide();
    }
    return QGraphicsView::event(event);
}

void QvOrientationImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        toggle(!m_observation->enabled);
    QGraphicsView::mouseDoubleClickEvent(event);
}

void QvOrientationImage::mouseReleaseEvent(QMouseEvent* event) {
    // Enables a disabled mark before the base class passes the release to the picture, which then
    // moves the clicked point under the cross.
    if (event->button() == Qt::RightButton && !m_observation->enabled)
        toggle(true);
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers() | event->modifiers();
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Only a Ctrl click on an already checked image deselects; any other release asks for
    // selection, and the receiver gets Ctrl and Shift to tell the cases apart.
    Q_EMIT selectedChanged(this, !(ctrl && m_checkBox->isChecked()), ctrl, shift);
    QGraphicsView::mouseReleaseEvent(event);
}

void QvOrientationImage::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        // A usual wheel notch of 120 gives 3 slider steps. A step that would pass the end of the
        // range is dropped, not shortened: with a maximum of 50, a slider at 49 stays there.
        const int value = m_zoomSlider->value() + event->angleDelta().y() / 40;
        if (value >= m_zoomSlider->minimum() && value <= m_zoomSlider->maximum())
            m_zoomSlider->setValue(value);
        event->accept();
        return;
    }
    event->ignore(); // the page's filter hands it to the scroll area
}

void QvOrientationImage::showEvent(QShowEvent* event) {
    updateVeil();
    QGraphicsView::showEvent(event);
}
