/// The depth of the last frame, which tells what lies under the cursor.
#pragma once

#include <QPoint>
#include <QSize>

#include <optional>
#include <vector>

/// Window depths in [0, 1], one for each device pixel. Positions and radii are in logical pixels, y downwards.
class DepthBuffer {
public:
    static constexpr float kBackground = 1;

    /// Fills it with the background.
    void reset(const QSize& deviceSize, double devicePixelRatio = 1);
    QSize size() const { return m_size; }
    /// Row by row from the bottom, as OpenGL delivers them.
    float* data() { return m_depths.data(); }

    /// Of the drawn pixel that is closest to `position`, however far that is.
    std::optional<float> closestTo(const QPoint& position) const;
    std::optional<float> smallestWithin(const QPoint& position, float radius) const;

private:
    float at(int x, int y) const { return m_depths[std::size_t(m_size.height() - 1 - y) * m_size.width() + x]; }

    QSize m_size{0, 0};
    double m_ratio = 1;
    std::vector<float> m_depths;
};
