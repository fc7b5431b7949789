/*
 * Shows a toolbar button's tool tip as a bubble with an arrow, in the coordinates of the toolbar's
 * parent. `toolTipFor` finds or makes the bubble of that parent; `showFor` then sets the text, the
 * geometry and the outline in this order, as each is computed from the one before. Painting only
 * draws the stored outline.
 */
#include "view/widgets/toolbar/custom_tool_tip.h"

#include "view/widgets/toolbar/viewer_toolbar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

constexpr QColor kFillColor(6, 6, 6);
constexpr QColor kOutlineColor(59, 59, 59);
constexpr QMargins kTextMargins(16, 12, 16, 12);
/// The arrow's length, the corners' radius and the distance kept from the view's edge.
constexpr int kInset = 4;

QRect inset(const QRect& rect) {
    return rect.adjusted(kInset, kInset, -kInset, -kInset);
}

QRect transposed(const QRect& rect) {
    return {rect.topLeft().transposed(), rect.size().transposed()};
}

/// To the right of `target`, or to its left when there is no room.
QRect placeBeside(QSize size, const QRect& target, const QRect& allowed) {
    // The widget overlaps the target by `kInset`, the arrow's room, so the body starts at the
    // target's edge. A tip 40 high beside a button 36 high at top 100 starts at 98.
    QRect tip({target.left() + target.width() - kInset, target.top() - (size.height() - target.height()) / 2}, size);
    if (tip.bottom() >= allowed.bottom())
        tip.moveBottom(allowed.bottom() - 1);
    // Tested after the bottom, so that a tip taller than the area keeps its top in view.
    if (tip.top() < allowed.top())
        tip.moveTop(allowed.top());
    if (tip.right() >= allowed.right())
        tip.moveRight(target.left() + kInset - 1);
    return tip;
}

QRect placeBelow(QSize size, const QRect& target, const QRect& allowed) {
    // Swapping x and y turns "below, else above" into "right, else left", and swapping again
    // restores the result.
    return transposed(placeBeside(size.transposed(), transposed(target), transposed(allowed)));
}

/// `base` is the middle of the arrow's base, and `direction` a unit vector.
void addArrowTriangle(QPainterPath& path, QPointF base, QPointF direction) {
    const QPointF along = direction.transposed() * kInset;
    path.addPolygon(QPolygonF({base - along, base + direction * kInset, base + along}));
}

QPainterPath bubbleOutline(const QRectF& body, QPointF target) {
    QPainterPath path;
    path.addRoundedRect(body, kInset, kInset);
    // The arrow follows the target's centre even when the tip was shifted to stay in view. A
    // centre beyond a corner gets no arrow.
    if (target.x() > body.left() && target.x() < body.right()) {
        const bool above = target.y() < body.center().y();
        addArrowTriangle(path, {target.x(), above ? body.top() : body.bottom()}, {0, above ? -1.0 : 1.0});
    } else if (target.y() > body.top() && target.y() < body.bottom()) {
        const bool left = target.x() < body.center().x();
        addArrowTriangle(path, {left ? body.left() : body.right(), target.y()}, {left ? -1.0 : 1.0, 0});
    }
    // Merges body and arrow into one contour, so that no line crosses the arrow's base.
    return path.simplified();
}

const QvViewerToolbar* toolbarOf(const QWidget* button) {
    return qobject_cast<const QvViewerToolbar*>(button->parentWidget());
}

} // namespace

CustomToolTip::CustomToolTip(QWidget* host) : QWidget(host), m_label(new QLabel(this)) {
    // The bubble overlaps its button; if it took the mouse there, the button would get a leave
    // event and hide it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette;
    palette.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kTextMargins);
    layout->addWidget(m_label);
    hide();
}

CustomToolTip* CustomToolTip::toolTipFor(const QWidget* button) {
    const QvViewerToolbar* toolbar = toolbarOf(button);
    QWidget* host = toolbar ? toolbar->parentWidget() : nullptr;
    if (!host)
        return nullptr;
    auto* tip = host->findChild<CustomToolTip*>({}, Qt::FindDirectChildrenOnly);
    return tip ? tip : new CustomToolTip(host);
}

// Needs a button for which `toolTipFor` returned this bubble: the toolbar is used without a null
// test.
void CustomToolTip::showFor(const QWidget* button) {
    m_label->setText(button->toolTip());
    const QRect target(button->mapTo(parentWidget(), QPoint()), button->size());
    const auto place = toolbarOf(button)->orientation() == QvViewerToolbar::Vertical ? placeBeside : placeBelow;
    setGeometry(place(m_label->sizeHint().grownBy(kTextMargins), target, inset(parentWidget()->rect())));
    m_outline = bubbleOutline(inset(rect()), mapFromParent(target.center()));
    raise();
    setVisible(!button->toolTip().isEmpty());
    update();
}

void CustomToolTip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(kOutlineColor);
    painter.setBrush(kFillColor);
    painter.drawPath(m_outline);
}
