/// What legends and scale bars share.
#pragma once

#include <QImage>

/// The smallest of 1, 2, 2.5, 5 and 10 times a power of ten that is not below `rawStep`.
double niceTickStep(double rawStep);

/// 256 x 1 opaque pixels from `first` to `second`, mixed by `mixArgb`.
QImage gradientImage(QRgb first, QRgb second);
