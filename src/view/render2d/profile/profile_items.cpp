/*
 * Provides the interactive items of a profile chart: draggable vertices, selectable lines,
 * editable annotations and the annotation preview under the pointer. They translate between scene
 * positions and chart coordinates through the chart's transform, and between drawn and stored
 * heights through the profile's height offset. A dragged vertex writes straight into the profile's
 * 2D line and then calls its handler. Annotation text travels from the text item through the
 * annotation into a string owned by the caller, and then to the commit handler. The handlers may
 * be empty, and are tested before each call.
 */
#include "view/render2d/profile/profile_items.h"

#include "view/widgets/look/cursors.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPen>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

namespace ProfileRenderUtility {
namespace {

// Annotations lie above vertices, and both above the `TransLine` items at 1.
constexpr double kProfilePointZ = 100;
constexpr double kAnnotationZ = 200;
constexpr double kInitialTextScale = 0.1;

} // namespace

// A position stored at height 7 with an offset of 2 is mapped as height 5, level with the lowered
// line.
QPointF annotationScenePosition(const QTransform& transform, const QPointF& position, float heightOffset) {
    // The offset is a height: it goes through the transform, so that the vertical exaggeration applies to it too.
    return transform.map(position - QPointF(0, heightOffset));
}

ProfilePoint::ProfilePoint(MorvaneProfile::Ptr profile, const QRectF& rect, int profileIndex, int pointIndex,
                           const QTransform& transform, MoveHandler moveHandler, SelectHandler selectHandler,
                           float heightOffset, const QRectF& clampRect, QGraphicsItem* parent)
    : QGraphicsEllipseItem(rect, parent),
      m_initialRect(rect),
      m_clampRect(clampRect),
      m_profileIndex(profileIndex),
      m_pointIndex(pointIndex),
      m_transform(transform),
      m_inverse(transform.inverted()),
      m_profile(std::move(profile)),
      m_heightOffset(heightOffset),
      m_moveHandler(std::move(moveHandler)),
      m_selectHandler(std::move(selectHandler)) {
    // Without `ItemSendsGeometryChanges`, Qt would not report position changes to `itemChange`,
    // and a drag would move the dot but not the line.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIsSelectable);
    setData(Qt::UserRole, pointIndex);
    setPen(QPen(Qt::black, 0));
    setBrush(Qt::red);
    setZValue(kProfilePointZ);
    setCursor(crossHugeCursor());
}

// Turns a move into an edit of the profile. The rectangle never changes, so its centre plus the
// proposed position is the scene point: centre (50, 20) and position (3, -4) give (53, 16). Any
// `setPos` while the item is in a scene counts as such an edit, not only a drag.
QVariant ProfilePoint::itemChange(GraphicsItemChange change, const QVariant& value) {
    if (change == ItemPositionChange && scene()) {
        const QPointF chart = m_inverse.map(m_initialRect.center() + value.toPointF());
        // Only the station is clamped; the height is free. The clamped station goes into both the
        // line and the returned position, so the dot cannot leave its vertex.
        const double x = std::max(std::min(chart.x(), m_clampRect.right()), m_clampRect.left());
        if (m_pointIndex >= 0 && m_pointIndex < m_profile->line2d.size())
            m_profile->line2d[m_pointIndex] = QPointF(x, chart.y() + m_heightOffset);
        // The line has to be written before this call, since the handler redraws from it.
        if (m_moveHandler)
            m_moveHandler(m_profile, m_transform, m_profileIndex);
        return m_transform.map(QPointF(x, chart.y())) - m_initialRect.center();
    }
    // Only becoming selected is reported. When the scene deselects the item, the handler hears
    // nothing.
    if (change == ItemSelectedHasChanged && scene() && value.toBool() && m_selectHandler)
        m_selectHandler(m_profileIndex, m_pointIndex);
    return QGraphicsEllipseItem::itemChange(change, value);
}

void ProfilePoint::mousePressEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsEllipseItem::mousePressEvent(event);
    setCursor(crossHugeCursor());
    event->accept();
}

void ProfilePoint::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
    QGraphicsEllipseItem::mouseReleaseEvent(event);
    setCursor(crossHugeCursor());
    event->accept();
}

TransLine::TransLine(const QLineF& line, std::function<void(const QRectF&)> selectHandler, const QPen& pen,
                     QGraphicsItem* parent)
    : QGraphicsLineItem(line, parent), m_selectHandler(std::move(selectHandler)) {
    setFlag(ItemIsMovable, false);
    setFlags(flags() | ItemSendsGeometryChanges | ItemIsSelectable);
    setPen(pen);
    setZValue(1);
    setCursor(pointingHandCursor());
}

QVariant TransLine::itemChange(GraphicsItemChange change, const QVariant& value) {
    // `targetRect` is read at the moment of selection, so it can be set or changed after
    // construction.
    if (change == ItemSelectedHasChanged && scene() && value.toBool() && m_selectHandler)
        m_selectHandler(targetRect);
    return QGraphicsLineItem::itemChange(change, value);
}

void TransLine::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
    // Qt draws a dashed frame around a selected line. Clearing the flag in a copy of the option
    // suppresses it, while the item stays selected.
    QStyleOptionGraphicsItem unselected(*option);
    unselected.state &= ~QStyle::State_Selected;
    QGraphicsLineItem::paint(painter, &unselected, widget);
}

QPainterPath TransLine::shape() const {
    QPainterPath path(line().p1());
    path.lineTo(line().p2());
    QPainterPathStroker stroker;
    // The clickable area is one scene unit wide, half a unit to each side of the line, whatever
    // the width of the pen.
    stroker.setWidth(1);
    return stroker.createStroke(path);
}

Annotation::TextItem::TextItem(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent), savedText(text) {
    // Without the margin the bounding rectangle fits the text, so `Annotation::updateLayout` can
    // set it right on the arrow.
    document()->setDocumentMargin(0);
}

void Annotation::TextItem::endEditing() {
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Annotation::TextItem::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isEditing()) {
            // Editing ends before the handler runs. The handler may hide the item and take its
            // focus, and `focusOutEvent` must then find no edit in progress, or it could commit a
            // second time.
            endEditing();
            savedText = toPlainText();
            if (textHandler)
                textHandler(savedText);
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (isEditing()) {
            setPlainText(savedText);
            endEditing();
        }
        // The cancel handler is called even if no edit was in progress.
        if (cancelHandler)
            cancelHandler();
        event->accept();
        return;
    }
    QGraphicsTextItem::keyPressEvent(event);
}

void Annotation::TextItem::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->accept();
    else
        QGraphicsTextItem::keyReleaseEvent(event);
}

void Annotation::TextItem::focusOutEvent(QFocusEvent* event) {
    // This has to be read before `endEditing`, which ends the state it asks for.
    const bool wasEditing = isEditing();
    QGraphicsTextItem::focusOutEvent(event);
    endEditing();
    // A click elsewhere or the Tab key commits the text. `OtherFocusReason` is what Qt gives when
    // code calls `clearFocus`, as when a pending item is discarded, and that must not commit.
    if (wasEditing && event->reason() != Qt::OtherFocusReason) {
        savedText = toPlainText();
        if (textHandler)
            textHandler(savedText);
    }
}

// The string is not owned: a commit writes to it, so it must outlive the item or at least its last
// commit. The text item works on its own copy until then.
Annotation::Annotation(QString* text, QGraphicsItem* parent)
    : QGraphicsObject(parent), m_arrow(new ArrowItem(this)), m_text(new TextItem(*text, this)), m_textPointer(text) {
    setFlag(ItemIsSelectable);
    setZValue(kAnnotationZ);
    m_text->textHandler = [this](const QString& newText) {
        *m_textPointer = newText;
        updateLayout();
        if (commitHandler)
            commitHandler(newText);
    };
    m_text->cancelHandler = [this] {
        if (cancelHandler)
            cancelHandler();
    };
    // The tip is at the item's origin, so `setPos` puts the tip on the annotated point, with the
    // arrow and text above it.
    m_arrow->setPolygon(QPolygonF({{0.075, -0.3}, {-0.075, -0.3}, {0, 0}}));
    m_arrow->setPen(QPen(QBrush(), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_arrow->setBrush(Qt::yellow);
    m_arrow->setToolTip(*text);
    m_text->setScale(kInitialTextScale);
    updateLayout();
    updateColors();
}

QRectF Annotation::boundingRect() const {
    return childrenBoundingRect();
}

void Annotation::setTextScale(float scale) {
    m_text->setScale(scale);
    updateLayout();
}

// Puts the text's lower left corner on the arrow's upper left one. An arrow of 0.15 by 0.3 and a
// text 2 high after scaling give (-0.075, -2.3). Only sizes enter, so repeated calls give the same
// place; it has to run again whenever the text or its scale changes.
void Annotation::updateLayout() {
    prepareGeometryChange();
    const QRectF arrow = m_arrow->mapRectToParent(m_arrow->boundingRect());
    const QRectF text = m_text->mapRectToParent(m_text->boundingRect());
    m_text->setPos(-arrow.width() / 2, -text.height() - arrow.height());
}

void Annotation::updateColors() {
    const bool dark = m_darkTheme == 1;
    const QColor base = dark ? Qt::green : Qt::darkGreen;
    const QColor color = isSelected() ? base : dark ? QColor(Qt::yellow) : QColor(Qt::darkYellow);
    m_arrow->setBrush(color);
    m_text->setDefaultTextColor(color);
}

void Annotation::setDarkTheme(int dark) {
    m_darkTheme = dark;
    updateColors();
}

void Annotation::startEditing() {
    if (m_text->isEditing())
        return;
    // The flags come first because they also make the text item focusable; before that, `setFocus`
    // would have no effect. The whole text is selected so that typing replaces it.
    m_text->setTextInteractionFlags(Qt::TextEditorInteraction);
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::End);
    cursor.select(QTextCursor::Document);
    m_text->setTextCursor(cursor);
    m_text->setFocus(Qt::OtherFocusReason);
}

void Annotation::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        startEditing();
    QGraphicsObject::mouseDoubleClickEvent(event);
}

QVariant Annotation::itemChange(GraphicsItemChange change, const QVariant& value) {
    // Qt sends this change after the state has switched, so `updateColors` already sees the new
    // selection.
    if (change == ItemSelectedHasChanged && scene()) {
        const QVariant result = QGraphicsObject::itemChange(change, value);
        updateColors();
        return result;
    }
    return QGraphicsObject::itemChange(change, value);
}

AnnotationHover::AnnotationHover(QGraphicsItem* parent) : QGraphicsItemGroup(parent), m_guide(new QGraphicsLineItem) {
    QPen pen(Qt::yellow, 0);
    pen.setDashPattern({2, 3});
    m_guide->setPen(pen);
    addToGroup(m_guide);
    hide();
}

void AnnotationHover::setAnnotation(const MorvaneProfile::Ptr& profile, const MorvaneProfile::Annotation& annotation,
                                    const QTransform& transform, float heightOffset, const QLineF& guide) {
    m_profile = profile;
    // The preview keeps a copy, because its item points to the name inside it and the caller's
    // annotation may be a local variable.
    m_annotation = annotation;
    m_guide->setLine(transform.map(guide));
    if (m_item) {
        removeFromGroup(m_item);
        delete std::exchange(m_item, nullptr);
    }
    m_item = new Annotation(&m_annotation.name);
    // The position is set before the item joins the group, which keeps its place in the scene.
    m_item->setPos(annotationScenePosition(transform, m_annotation.position2d, heightOffset));
    addToGroup(m_item);
}

void AnnotationHover::setTextScale(float scale) {
    // Does nothing until an annotation is set, and the scale is not remembered for the next item.
    if (m_item)
        m_item->setTextScale(scale);
}

} // namespace ProfileRenderUtility
