/// The depth of the last frame, which tells what lies under the cursor.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>
#include <vector>

/// Window depths in [0, 1], one for each device pixel. Positions and radii are in logical pixels, y downwards.
class DepthBuffer {
public:
    static constexpr float kBackground = 1;

    /// Fills it with the background.
    void reset(const QSize& deviceSize, double devicePixelRatio = 1);
    QSize size() const { return m_size; }
    /// Row by row from the bottom, as OpenGL delivers them. Reads what was deferred first.
    float* data();
    /// Fills the places of `data()` within `rows`, a rectangle of device pixels counted from the bottom as OpenGL
    /// counts them.
    using Read = std::function<void(const QRect& rows, float* values)>;
    /// Leaves the depths to `read`, which is asked for those around the places that are looked at, when they are; a
    /// frame that nobody picks in costs no read-back, and a pick only a few pixels. An empty `read` drops a deferred
    /// one and keeps the depths.
    void defer(Read read);

    /// Of the drawn pixel that is closest to `position`, however far that is.
    std::optional<float> closestTo(const QPoint& position) const;
    std::optional<float> smallestWithin(const QPoint& position, float radius) const;

private:
    float at(int x, int y) const { return m_depths[std::size_t(m_size.height() - 1 - y) * m_size.width() + x]; }
    /// Fills `m_depths` with the background where a reset left it.
    void fill() const;
    /// `square` is in device pixels, y downwards; the depths are filled first in any case.
    void readDeferred(const QRect& square) const;

    QSize m_size{0, 0};
    double m_ratio = 1;
    mutable std::vector<float> m_depths;
    mutable bool m_filled = true;
    mutable Read m_read;
    mutable QRect m_readRows; ///< Of the deferred frame, those in `m_depths` now.
};
