/// The inner geometry of a camera: from a point in the camera frame to a pixel and back.
///
/// Pixel (0, 0) is the centre of the top-left pixel. The "camera plane" holds (x/z, y/z). Const operations allocate
/// nothing (except those that return vectors) and may run on any number of threads.
#pragma once

#include "multiview/camera/lens.h"
#include "multiview/camera/pose3.h"
#include "multiview/camera/shutter.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace multiview {

/// The bits of an intrinsic mode: which parameters an adjustment may change.
enum IntrinsicMode : int {
    kIntrinsicsFixed = 1, ///< Overrides the others.
    kAdjustFocalLength = 2,
    kAdjustPrincipalPoint = 4,
    kAdjustDistortion = 8,
    kAdjustAllIntrinsics = kAdjustFocalLength | kAdjustPrincipalPoint | kAdjustDistortion,
};

class IntrinsicBase {
public:
    virtual ~IntrinsicBase() = default;
    virtual std::unique_ptr<IntrinsicBase> clone() const = 0;
    virtual IntrinsicType typeId() const = 0;
    bool isPinhole() const { return typeId() != IntrinsicType::Spherical; }

    std::uint32_t width() const { return m_width; }
    std::uint32_t height() const { return m_height; }

    /// Global unless it was set.
    const AbstractShutter& shutter() const { return *m_shutter; }
    void setShutter(ShutterType type) { m_shutter = makeShutter(type); }
    double timeOfPixel(const Vec2& pixel) const { return m_shutter->timeOfPixel(pixel, m_width, m_height); }

    /// Focal length, principal point x and y, then the coefficients of the lens. None for a spherical camera.
    virtual std::vector<double> parameters() const = 0;
    /// Throws `std::invalid_argument` for another length than that of `parameters`.
    virtual void setParameters(std::span<const double> parameters) = 0;
    /// The indices into `parameters` that an adjustment in `mode` (bits of `IntrinsicMode`) holds constant.
    std::vector<int> constantParameterIndices(int mode) const;

    /// The pixel of a point in the camera frame. Nothing tests that the point is in front.
    virtual Vec2 project(const Vec3& point, bool ignoreDistortion = false) const = 0;
    Vec2 residual(const Vec3& point, const Vec2& observed, bool ignoreDistortion = false) const {
        return observed - project(point, ignoreDistortion);
    }

    /// The unit direction, in the camera frame, of a pixel that is already free of distortion.
    virtual Vec3 bearing(const Vec2& undistorted) const = 0;
    /// The same for a pixel as it was measured in the photograph.
    Vec3 bearingOfObserved(const Vec2& pixel) const { return bearing(undistortedPixel(pixel)); }

    /// These two involve no distortion.
    virtual Vec2 cameraToImage(const Vec2& point) const = 0;
    virtual Vec2 imageToCamera(const Vec2& pixel) const = 0;

    virtual bool hasDistortion() const { return false; }
    /// On the camera plane. Where the lens reaches no such point, removal gives the nearest one that it does reach.
    virtual Vec2 addDistortion(const Vec2& point) const { return point; }
    virtual Vec2 removeDistortion(const Vec2& point) const { return point; }

    Vec2 undistortedPixel(const Vec2& pixel) const;

protected:
    IntrinsicBase(std::uint32_t width, std::uint32_t height) : m_width(width), m_height(height) {}
    IntrinsicBase(const IntrinsicBase&) = default;
    IntrinsicBase& operator=(const IntrinsicBase&) = default;

private:
    std::uint32_t m_width;
    std::uint32_t m_height;
    std::shared_ptr<const AbstractShutter> m_shutter = std::make_shared<GlobalShutter>();
};

class Pinhole_Intrinsic : public IntrinsicBase {
public:
    using Lens = PerfectLens;

    explicit Pinhole_Intrinsic(std::uint32_t width = 0, std::uint32_t height = 0, double focal = 0, double ppx = 0,
                               double ppy = 0)
        : IntrinsicBase(width, height), m_focal(focal), m_principalPoint(ppx, ppy) {}

    std::unique_ptr<IntrinsicBase> clone() const override { return std::make_unique<Pinhole_Intrinsic>(*this); }
    IntrinsicType typeId() const override { return IntrinsicType::Pinhole; }

    double focal() const { return m_focal; }
    const Vec2& principalPoint() const { return m_principalPoint; }
    /// The calibration matrix.
    Mat3 K() const;

    std::vector<double> parameters() const override;
    void setParameters(std::span<const double> parameters) override;

    Vec2 project(const Vec3& point, bool ignoreDistortion = false) const final {
        const Vec2 onPlane = point.head<2>() / point.z();
        return cameraToImage(ignoreDistortion ? onPlane : addDistortion(onPlane));
    }
    Vec3 bearing(const Vec2& undistorted) const final;
    Vec2 cameraToImage(const Vec2& point) const final { return m_focal * point + m_principalPoint; }
    Vec2 imageToCamera(const Vec2& pixel) const final { return (pixel - m_principalPoint) / m_focal; }

private:
    double m_focal;
    Vec2 m_principalPoint;
};

/// A pinhole camera behind one of the lenses of lens.h.
template <class LensModel>
class DistortedPinhole final : public Pinhole_Intrinsic {
public:
    using Lens = LensModel;
    using Coefficients = std::array<double, Lens::kCoefficients>;

    DistortedPinhole() = default;
    /// Coefficients that are left out are 0.
    template <class... Numbers>
    DistortedPinhole(std::uint32_t width, std::uint32_t height, double focal, double ppx, double ppy,
                     Numbers... coefficients)
        : Pinhole_Intrinsic(width, height, focal, ppx, ppy), m_coefficients{double(coefficients)...} {}

    std::unique_ptr<IntrinsicBase> clone() const override { return std::make_unique<DistortedPinhole>(*this); }
    IntrinsicType typeId() const override { return Lens::kType; }

    const Coefficients& coefficients() const { return m_coefficients; }
    std::vector<double> parameters() const override;
    void setParameters(std::span<const double> parameters) override;

    bool hasDistortion() const override { return true; }
    Vec2 addDistortion(const Vec2& point) const override { return Lens::distort(m_coefficients.data(), point); }
    Vec2 removeDistortion(const Vec2& point) const override;

private:
    Coefficients m_coefficients{};
};

using Pinhole_Intrinsic_Radial_K1 = DistortedPinhole<RadialK1Lens>;
using Pinhole_Intrinsic_Radial_K3 = DistortedPinhole<RadialK3Lens>;
using Pinhole_Intrinsic_Brown_T2 = DistortedPinhole<BrownT2Lens>;
using Pinhole_Intrinsic_Fisheye = DistortedPinhole<FisheyeLens>;

extern template class DistortedPinhole<RadialK1Lens>;
extern template class DistortedPinhole<RadialK3Lens>;
extern template class DistortedPinhole<BrownT2Lens>;
extern template class DistortedPinhole<FisheyeLens>;

/// An equirectangular panorama. Its camera plane holds longitude and latitude (downwards) in full turns.
class Intrinsic_Spherical final : public IntrinsicBase {
public:
    explicit Intrinsic_Spherical(std::uint32_t width = 0, std::uint32_t height = 0) : IntrinsicBase(width, height) {}

    std::unique_ptr<IntrinsicBase> clone() const override { return std::make_unique<Intrinsic_Spherical>(*this); }
    IntrinsicType typeId() const override { return IntrinsicType::Spherical; }
    std::vector<double> parameters() const override { return {}; }
    void setParameters(std::span<const double>) override {}

    Vec2 project(const Vec3& point, bool ignoreDistortion = false) const override;
    Vec3 bearing(const Vec2& undistorted) const override;
    Vec2 cameraToImage(const Vec2& point) const override;
    Vec2 imageToCamera(const Vec2& pixel) const override;
};

/// A camera of `type` with all coefficients 0, or null for a number that is no type.
std::unique_ptr<IntrinsicBase> makeIntrinsic(IntrinsicType type, std::uint32_t width, std::uint32_t height,
                                             double focal, double ppx, double ppy);

/// The pixel of a world point in a camera that moves while `shutter` sweeps its rows: the shutter time is searched at
/// which the point falls on the row that is being exposed, to within `timeTolerance`.
Vec2 projectWithPose(const IntrinsicBase& camera, const AbstractShutter& shutter, const Pose3& pose, const Vec3& point,
                     bool ignoreDistortion = false, double timeTolerance = 1e-4);

} // namespace multiview
