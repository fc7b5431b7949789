/// The colours of a volume's heat map, from the smallest thickness that is coloured to the largest: fill from yellow to
/// red, cut from cyan to blue. The window starts with them and the user may pick others there; a report draws with
/// those that the window shows.
#pragma once

#include <QRgb>

struct VolumeHeatmapColors {
    QRgb fillLow = qRgb(255, 255, 0);
    QRgb fillHigh = qRgb(255, 0, 0);
    QRgb cutLow = qRgb(0, 255, 255);
    QRgb cutHigh = qRgb(0, 0, 255);

    bool operator==(const VolumeHeatmapColors&) const = default;
};
