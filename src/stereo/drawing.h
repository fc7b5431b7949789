/// Lines and circles for diagnostic plots. x is the column and y the row; shapes may reach beyond the image.
#pragma once

#include "stereo/image.h"

namespace stereo {

void drawLine(int x0, int y0, int x1, int y1, unsigned char value, Image<unsigned char>& image);

/// A circle outline of radius (thickness + 1) / 2 at every pixel of the line.
void drawThickLine(int x0, int y0, int x1, int y1, unsigned char value, int thickness, Image<unsigned char>& image);

/// These two draw nothing unless a corner of the circle's bounding square lies in the image.
void drawCircle(int x, int y, int radius, unsigned char value, Image<unsigned char>& image);
void fillCircle(int x, int y, int radius, unsigned char value, Image<unsigned char>& image);

} // namespace stereo
