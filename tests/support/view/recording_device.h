/// For paint devices that record what is painted on them and show nothing.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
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

/// An engine that is offered every shape as it was asked for, none emulated by others, and draws nothing. Subclasses
/// record what they need.
class RecordingPaintEngine : public QPaintEngine {
public:
    RecordingPaintEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    Type type() const override { return User; }
};

} // namespace support
