#include "view/render/renderers/abstract_rendered_object.h"

#include "view/render/gl/shader_pass.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void AbstractRenderedObject::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible)
        announceVisibility();
}

Eigen::Matrix4d AbstractRenderedObject::modelMatrix() const {
    const Eigen::Translation3d toWorld(origin());
    return (toWorld.inverse() * m_transform * toWorld).matrix();
}

void AbstractRenderedObject::announceVisibility() {
    Q_EMIT visibleChanged();
    Q_EMIT requestUpdate();
}

void AbstractRenderedObject::announceNewData() {
    Q_EMIT boundingBoxChanged();
    Q_EMIT requestUpdate();
}

Eigen::AlignedBox3d boxInWorld(const Eigen::AlignedBox3d& box, const Eigen::Vector3d& origin) {
    return box.isEmpty() ? Eigen::AlignedBox3d() : box.translated(origin);
}

QFont labelFont(int pointSize, QFont::Weight weight) {
    return QFont("Arial", pointSize, weight);
}

namespace {

/// Of the baseline's start.
QPointF labelPlace(const QSizeF& size, const QPointF& anchor, double lift) {
    return anchor - QPointF(size.width() / 2, lift * size.height());
}

} // namespace

QRectF labelBox(QPainter* painter, const QPointF& anchor, const QString& text, double lift) {
    const QFontMetrics metrics = painter->fontMetrics();
    const QSizeF size = metrics.size(Qt::TextSingleLine, text);
    return {labelPlace(size, anchor, lift) - QPointF(0, metrics.ascent()), size};
}

void paintLabel(QPainter* painter, const QPointF& anchor, const QString& text, double lift) {
    const QSizeF size = painter->fontMetrics().size(Qt::TextSingleLine, text);
    QPointF place = labelPlace(size, anchor, lift);
    // Glyphs are rendered for each fraction of a pixel at which they are placed: while the camera moves a label would
    // come to new fractions frame after frame, and its glyphs be rendered anew, slowly, in the first frames of a drag.
    if (ShaderPass::isMovingFrame())
        place = QPointF(std::round(place.x()), std::round(place.y()));
    painter->drawText(place, text);
}
