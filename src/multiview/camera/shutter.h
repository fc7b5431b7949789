/// When a pixel was exposed, in shutter time: -1 at the upper edge of the image, +1 at the lower edge.
#pragma once

#include "multiview/types.h"

#include <memory>

namespace multiview {

/// The numbers are those of the project and calibration files.
enum class ShutterType { Global = 0, Rolling = 1 };

/// Holds no data, so one object can serve any number of cameras and threads.
class AbstractShutter {
public:
    virtual ~AbstractShutter() = default;
    virtual ShutterType type() const = 0;
    virtual std::unique_ptr<AbstractShutter> clone() const = 0;

    /// `u` and `v` run from 0 to 1 across and down the image.
    virtual double timeAt(double u, double v) const = 0;

    double timeOfPixel(const Vec2& pixel, double width, double height) const {
        return timeAt((pixel.x() + 0.5) / width, (pixel.y() + 0.5) / height);
    }
};

class GlobalShutter final : public AbstractShutter {
public:
    ShutterType type() const override { return ShutterType::Global; }
    std::unique_ptr<AbstractShutter> clone() const override { return std::make_unique<GlobalShutter>(); }
    double timeAt(double, double) const override { return 0; }
};

class RollingShutter final : public AbstractShutter {
public:
    ShutterType type() const override { return ShutterType::Rolling; }
    std::unique_ptr<AbstractShutter> clone() const override { return std::make_unique<RollingShutter>(); }
    double timeAt(double, double v) const override { return 2 * v - 1; }
};

inline std::unique_ptr<AbstractShutter> makeShutter(ShutterType type) {
    if (type == ShutterType::Rolling)
        return std::make_unique<RollingShutter>();
    return std::make_unique<GlobalShutter>();
}

} // namespace multiview
