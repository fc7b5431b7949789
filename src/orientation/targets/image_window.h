#pragma once

#include <QRect>
#include <opencv2/core/mat.hpp>

/// The part of a square about `centre` that lies in the image; it may be empty.
inline cv::Rect windowAround(const cv::Mat& image, QPoint centre, int side) {
    QRect square(0, 0, side, side);
    square.moveCenter(centre);
    return cv::Rect(square.x(), square.y(), side, side) & cv::Rect({}, image.size());
}
