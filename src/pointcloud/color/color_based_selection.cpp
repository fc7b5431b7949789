/*
 * Selects points by their distance from a reference colour in L*a*b*, where equal distances look
 * roughly alike. The matching indices are collected first and applied in one call, so a stop
 * during the search leaves the selection as it was. `cloud` must be set.
 */
#include "pointcloud/color/color_based_selection.h"

#include "core/progress/blocks.h"

#include <cmath>

namespace {

/// From sRGB to CIE L*a*b*, under D65.
class LabConverter {
public:
    // Only 256 levels exist per channel, so the costly power is computed once for each and not per
    // point. Level 10 (0.0392) still takes the linear branch, level 11 (0.0431) the power.
    LabConverter() {
        for (std::size_t level = 0; level < m_linear.size(); ++level) {
            const double value = static_cast<double>(level) / 255;
            m_linear[level] = value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        }
    }

    Eigen::Vector3d operator()(QRgb color) const {
        const double red = m_linear[qRed(color)], green = m_linear[qGreen(color)], blue = m_linear[qBlue(color)];
        const double x = compress((0.4124564 * red + 0.3575761 * green + 0.1804375 * blue) / 0.9504);
        const double y = compress(0.2126729 * red + 0.7151522 * green + 0.072175 * blue);
        const double z = compress((0.0193339 * red + 0.119192 * green + 0.9503041 * blue) / 1.0888);
        return {116 * y - 16, 500 * (x - y), 200 * (y - z)};
    }

private:
    static double compress(double value) { return value > 0.008856 ? std::cbrt(value) : (903.3 * value + 16) / 116; }

    std::array<double, 256> m_linear;
};

} // namespace

void ColorBasedSelection::selectPointsByColor(Approximator::Proxy* progress) const {
    const auto classes = PointClassFilter::fromVisibleClasses(*cloud);
    const PointInBoxTest box(cloud->origin(), clipBox.value_or(Eigen::Matrix4d::Identity()));
    const LabConverter toLab;
    const Eigen::Vector3d reference = toLab(color);
    const auto matches = [&](std::size_t index) {
        const PointXYZRGBL& point = cloud->point(index);
        // The cheap tests come first, to spare most colour conversions. Black and white lie 100
        // apart, so a tolerance of 0.15 accepts distances up to 15.
        return classes.accepts(point) && !point.isSelected() && (!clipBox || box.contains(point)) &&
               (toLab(point.color) - reference).norm() / 100 <= tolerance;
    };
    const Approximator::OptionalStepper stepper(progress, cloud->size());
    cloud->setSelected(indicesWhere(cloud->size(), *stepper, matches), true);
}
