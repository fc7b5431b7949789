/*
 * Computes round tick steps and colour ramps one pixel high.
 */
#include "core/color/scale.h"

#include "core/color/rgb_color.h"

#include <cmath>

double niceTickStep(double rawStep) {
    // A raw step of 30 has power 10 and ratio 3, which gives 50; 0.7 has ratio 7 and gives 1.
    const double power = std::pow(10.0, std::floor(std::log10(rawStep)));
    for (const double multiple : {1.0, 2.0, 2.5, 5.0})
        if (multiple >= rawStep / power)
            return multiple * power;
    return 10 * power;
}

QImage gradientImage(QRgb first, QRgb second) {
    QImage image(256, 1, QImage::Format_RGB32);
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, mixArgb(first, second, x / 255.0));
    return image;
}
