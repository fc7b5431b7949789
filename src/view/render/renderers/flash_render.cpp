/*
 * Paints white over the viewport, its opacity falling from full to none in half a second, with a
 * repaint on each animation step and hiding when the fade ends.
 */
#include "view/render/renderers/flash_render.h"

#include "view/camera/render_area_camera.h"

#include <QPainter>

FlashRender::FlashRender() {
    constexpr int kMilliseconds = 500;
    m_opacity.setStartValue(1.0);
    m_opacity.setEndValue(0.0);
    m_opacity.setDuration(kMilliseconds);
    connect(&m_opacity, &QVariantAnimation::valueChanged, this, &FlashRender::requestUpdate);
    connect(&m_opacity, &QVariantAnimation::finished, this, [this] { setVisible(false); });
}

void FlashRender::start() {
    // Stopping first makes a flash during a fade begin again at full white.
    m_opacity.stop();
    m_opacity.start();
    setVisible(true);
}

void FlashRender::paint(const QvRenderAreaCamera& camera, QPainter* painter) {
    painter->fillRect(camera.viewport(),
                      QColor(255, 255, 255, static_cast<int>(255 * m_opacity.currentValue().toDouble())));
}
