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

/// The side of the square cells in which `LabelRoom` keeps its boxes, about two labels wide, in pixels.
constexpr double kLabelCell = 64;

std::pair<std::int64_t, std::int64_t> labelCellOf(const QPointF& point) {
    return {std::int64_t(std::floor(point.x() / kLabelCell)), std::int64_t(std::floor(point.y() / kLabelCell))};
}

std::int64_t labelCellKey(std::int64_t column, std::int64_t row) {
    return (row << 32) ^ (column & 0xffffffff);
}

/// Of the baseline's start.
QPointF labelPlace(const QSizeF& size, const QPointF& anchor, double lift) {
    return anchor - QPointF(size.width() / 2, lift * size.height());
}

} // namespace

bool LabelRoom::take(const QRectF& box) {
    const auto [left, top] = labelCellOf(box.topLeft());
    const auto [right, bottom] = labelCellOf(box.bottomRight());
    for (std::int64_t row = top; row <= bottom; ++row)
        for (std::int64_t column = left; column <= right; ++column)
            if (const auto cell = m_cells.find(labelCellKey(column, row)); cell != m_cells.end())
                if (std::ranges::any_of(cell->second, [&](const QRectF& taken) { return taken.intersects(box); }))
                    return false;
    for (std::int64_t row = top; row <= bottom; ++row)
        for (std::int64_t column = left; column <= right; ++column)
            m_cells[labelCellKey(column, row)].push_back(box);
    return true;
}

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
