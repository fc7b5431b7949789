#pragma once

#include "view/render/gl/gl_objects.h"

#include <QObject>

class AbstractColormap;
class HeightmapWidget;

/// A colour map as a one-dimensional texture: a table with one texel for each entry, any other with 256.
class ColormapTexture : public QObject {
    Q_OBJECT

public:
    /// Follows the map that is chosen in the legend.
    explicit ColormapTexture(const HeightmapWidget* legend, QObject* parent = nullptr);
    /// `colormap` must outlive the texture.
    explicit ColormapTexture(const AbstractColormap* colormap, QObject* parent = nullptr);

    /// Needs a current context.
    GlTexture& texture();

Q_SIGNALS:
    void textureChanged();

private:
    const AbstractColormap* m_colormap;
    GlTexture m_texture;
};
