/*
 * Finds the depth drawn near a position, and puts off both the allocation and the read-back until
 * a query needs them. Queries go through readDeferred(), which fills the buffer after a reset and
 * then asks the stored callback for the rows it lacks. Loading changes mutable members, so even
 * const queries on one buffer must not run at the same time.
 */
#include "view/camera/depth_buffer.h"

#include <QRect>
#include <QtMath>

#include <limits>
#include <utility>

namespace {

double squaredDistance(const QPoint& point, int x, int y) {
    return double(point.x() - x) * (point.x() - x) + double(point.y() - y) * (point.y() - y);
}

} // namespace

void DepthBuffer::reset(const QSize& deviceSize, double devicePixelRatio) {
    defer({});
    m_size = deviceSize.expandedTo({0, 0});
    m_ratio = devicePixelRatio;
    // Filled when first looked at: a view is resized several times as a window opens, before anything is picked.
    m_filled = false;
}

void DepthBuffer::fill() const {
    if (std::exchange(m_filled, true))
        return;
    m_depths.assign(std::size_t(m_size.width()) * m_size.height(), kBackground);
}

float* DepthBuffer::data() {
    readDeferred(QRect({0, 0}, m_size));
    return m_depths.data();
}

void DepthBuffer::defer(Read read) {
    m_read = std::move(read);
    // What was read of the former frame no longer counts, or the new callback would not be asked
    // for those rows.
    m_readRows = {};
}

void DepthBuffer::readDeferred(const QRect& square) const {
    fill();
    const QRect inside = square & QRect({0, 0}, m_size);
    if (!m_read || inside.isEmpty())
        return;
    // Flips y to count from the bottom: with a height of 100, y from 10 to 19 becomes rows 80 to
    // 89.
    const QRect rows(inside.left(), m_size.height() - 1 - inside.bottom(), inside.width(), inside.height());
    if (m_readRows.contains(rows))
        return;
    m_read(rows, m_depths.data());
    // Only the latest rectangle is remembered, so a query that reaches outside it reads again.
    m_readRows = rows;
    if (rows == QRect({0, 0}, m_size))
        m_read = {};
}

std::optional<float> DepthBuffer::closestTo(const QPoint& position) const {
    readDeferred(QRect({0, 0}, m_size));
    const QPoint center = position * m_ratio;
    std::optional<float> depth;
    double closest = std::numeric_limits<double>::infinity();
    // On a tie the pixel met first wins: the lowest, then the leftmost.
    for (int y = m_size.height() - 1; y >= 0; --y) {
        for (int x = 0; x < m_size.width(); ++x) {
            if (at(x, y) != kBackground && squaredDistance(center, x, y) < closest) {
                closest = squaredDistance(center, x, y);
                depth = at(x, y);
            }
        }
    }
    return depth;
}

std::optional<float> DepthBuffer::smallestWithin(const QPoint& position, float radius) const {
    const QPoint center = position * m_ratio;
    const double reach = radius * m_ratio;
    const QPoint half(qCeil(reach), qCeil(reach));
    // A radius of 3 at a ratio of 1.5 reaches 4.5 pixels, which gives a square of 11 by 11 before
    // it is cut to the buffer.
    const QRect square = QRect(center - half, center + half) & QRect({0, 0}, m_size);
    readDeferred(square);
    float smallest = kBackground;
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            if (squaredDistance(center, x, y) < reach * reach)
                smallest = std::min(smallest, at(x, y));
    return smallest < kBackground ? std::optional(smallest) : std::nullopt;
}
