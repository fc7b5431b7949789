/// For paint devices that record what is painted on them and show nothing.
#pragma once

#include <QPaintDevice>
#include <QSize>

namespace support {

/// The metrics of such a device of `size` logical pixels at 96 dpi.
inline int recordingDeviceMetric(QPaintDevice::PaintDeviceMetric metric, QSize size) {
    switch (metric) {
    case QPaintDevice::PdmWidth:
        return size.width();
    case QPaintDevice::PdmHeight:
        return size.height();
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return 96;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return 1000;
    }
}

} // namespace support
