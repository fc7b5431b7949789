/// The lens distortions, as maps of the camera plane (x/z, y/z) onto itself. They are written for any scalar, so that
/// bundle adjustment differentiates the very formulas by which everything else projects.
#pragma once

#include <Eigen/Core>

#include <cmath>

namespace multiview {

/// The numbers are stored in files and scripts.
enum class IntrinsicType { Pinhole = 1, RadialK1 = 2, RadialK3 = 3, BrownT2 = 4, Fisheye = 5, Spherical = 7 };

struct PerfectLens {
    static constexpr IntrinsicType kType = IntrinsicType::Pinhole;
    static constexpr int kCoefficients = 0;

    template <class T>
    static Eigen::Vector2<T> distort(const T*, const Eigen::Vector2<T>& p) {
        return p;
    }
};

/// k1
struct RadialK1Lens {
    static constexpr IntrinsicType kType = IntrinsicType::RadialK1;
    static constexpr int kCoefficients = 1;

    template <class T>
    static Eigen::Vector2<T> distort(const T* k, const Eigen::Vector2<T>& p) {
        const T factor = 1.0 + k[0] * (p.x() * p.x() + p.y() * p.y());
        return {p.x() * factor, p.y() * factor};
    }
};

/// k1, k2, k3
struct RadialK3Lens {
    static constexpr IntrinsicType kType = IntrinsicType::RadialK3;
    static constexpr int kCoefficients = 3;

    template <class T>
    static Eigen::Vector2<T> distort(const T* k, const Eigen::Vector2<T>& p) {
        const T r2 = p.x() * p.x() + p.y() * p.y();
        const T factor = 1.0 + r2 * (k[0] + r2 * (k[1] + r2 * k[2]));
        return {p.x() * factor, p.y() * factor};
    }
};

/// k1, k2, k3, t1, t2
struct BrownT2Lens {
    static constexpr IntrinsicType kType = IntrinsicType::BrownT2;
    static constexpr int kCoefficients = 5;

    template <class T>
    static Eigen::Vector2<T> distort(const T* k, const Eigen::Vector2<T>& p) {
        const Eigen::Vector2<T> radial = RadialK3Lens::distort(k, p);
        const T xx = p.x() * p.x();
        const T yy = p.y() * p.y();
        const T twoXy = 2.0 * p.x() * p.y();
        return {radial.x() + k[3] * twoXy + k[4] * (3.0 * xx + yy), radial.y() + k[3] * (xx + 3.0 * yy) + k[4] * twoXy};
    }
};

/// k1, k2, k3, k4 of a polynomial in the angle off the axis.
struct FisheyeLens {
    static constexpr IntrinsicType kType = IntrinsicType::Fisheye;
    static constexpr int kCoefficients = 4;
    static constexpr double kMinRadius = 1e-8;

    template <class T>
    static Eigen::Vector2<T> distort(const T* k, const Eigen::Vector2<T>& p) {
        using std::atan;
        using std::sqrt;
        const T r2 = p.x() * p.x() + p.y() * p.y();
        if (!(r2 > kMinRadius * kMinRadius))
            return p;
        const T r = sqrt(r2);
        const T angle = atan(r);
        const T a2 = angle * angle;
        const T factor = angle * (1.0 + a2 * (k[0] + a2 * (k[1] + a2 * (k[2] + a2 * k[3])))) / r;
        return {p.x() * factor, p.y() * factor};
    }
};

} // namespace multiview
