/*
 * Keeps a colour map as a texture one texel high, built when `texture()` is first called and again
 * after the legend's map has changed.
 */
#include "view/render/renderers/colormap_texture.h"

#include "view/widgets/heightmap/heightmap_widget.h"

ColormapTexture::ColormapTexture(const HeightmapWidget* legend, QObject* parent)
    : ColormapTexture(legend->colormap(), parent) {
    connect(legend, &HeightmapWidget::colormapChanged, this, [this, legend] {
        m_colormap = legend->colormap();
        // Destroyed before the signal, so that a slot calling `texture()` has it built from the
        // new map.
        m_texture.destroy();
        Q_EMIT textureChanged();
    });
}

ColormapTexture::ColormapTexture(const AbstractColormap* colormap, QObject* parent)
    : QObject(parent), m_colormap(colormap) {}

GlTexture& ColormapTexture::texture() {
    if (m_texture.exists())
        return m_texture;
    constexpr int kComputedSize = 256;
    const auto* table = dynamic_cast<const AbstractArrayColormap*>(m_colormap);
    QImage image(table ? static_cast<int>(table->size()) : kComputedSize, 1, QImage::Format_RGB32);
    // A computed map is sampled up to both ends: texel 0 takes the colour at 0, texel 255 the one
    // at 1.
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, toQRgb(table ? table->entry(x) : m_colormap->color(x / (kComputedSize - 1.0))));
    m_texture.uploadScale(image, table && table->discrete());
    return m_texture;
}
