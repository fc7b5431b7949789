/// Small pictures for dialogs and exports. Safe from any thread.
#pragma once

#include <QImage>
#include <QPixmap>

class CsHandler;

/// Index i is the grey i.
QImage toGrayscaleIndexed8(const QImage& image);

/// A square of an image file with `centre` (in pixels) in its middle. What lies outside the image, or cannot be read,
/// is black.
QPixmap imagePatchAround(const QString& path, QPointF centre, int size);
/// The same as an image, for threads that must not make pixmaps.
QImage imageCropAround(const QString& path, QPointF centre, int size);

/// The white strip with a scale bar that goes under an exported image, `width` pixels of which span `groundLength`
/// metres.
QImage renderScaleBarImage(int width, double groundLength, int height, const CsHandler& csHandler);
