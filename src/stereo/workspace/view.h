/// The pinhole cameras of a job, each with its pictures and maps.
///
/// Pixel (x, y) is column and row, with centres at integers. Depth is the camera's z coordinate, and 0 means none.
/// Points and directions are given in the view's reference frame: that of the reference camera in a depth-map job, or
/// the world for a `SrcView` with its absolute pose.
#pragma once

#include "stereo/image.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <memory>

namespace stereo {

struct WorkspaceView;

struct View {
    Eigen::Matrix3f K = Eigen::Matrix3f::Identity();
    Eigen::Matrix3f Kinv = Eigen::Matrix3f::Identity();
    int width;
    int height;
    Image<float> image; ///< Grey, from 0 to 1.
    Image<RGBColor> color;
    Image<float> depth;
    Image<Eigen::Vector3f> normal; ///< Unit vectors in this camera's own frame.

    View(int width, int height) : width(width), height(height) {}
    virtual ~View() = default;

    virtual Eigen::Vector2f project(const Eigen::Vector3f& point, float* pointDepth = nullptr) const = 0;
    virtual Eigen::Vector3f unproject(const Eigen::Vector2f& pixel, float pixelDepth) const = 0;
    virtual float depthOf(const Eigen::Vector3f& point) const = 0;

    /// From the reference frame into this camera's, and back.
    virtual Eigen::Vector3f rotateNormal(const Eigen::Vector3f& direction) const = 0;
    virtual Eigen::Vector3f rotateNormalBack(const Eigen::Vector3f& direction) const = 0;

    /// The point that the depth map holds at a pixel.
    Eigen::Vector3f unprojectPixel(int x, int y) const { return unproject({float(x), float(y)}, depth(y, x)); }

    /// Whether a projection lies in front of the camera and has four pixels around it.
    bool canInterpolate(const Eigen::Vector2f& pixel, float pixelDepth) const {
        return pixel.x() >= 0 && pixel.x() < float(width - 1) && pixel.y() >= 0 && pixel.y() < float(height - 1) &&
               pixelDepth > 0;
    }
};

/// The camera whose frame is the reference frame.
struct RefView final : View {
    using View::View;

    Eigen::Vector2f project(const Eigen::Vector3f& point, float* pointDepth = nullptr) const override {
        if (pointDepth)
            *pointDepth = point.z();
        return (K * point).hnormalized();
    }
    Eigen::Vector3f unproject(const Eigen::Vector2f& pixel, float pixelDepth) const override {
        return pixelDepth * (Kinv * Eigen::Vector3f(pixel.x(), pixel.y(), 1));
    }
    float depthOf(const Eigen::Vector3f& point) const override { return point.z(); }
    Eigen::Vector3f rotateNormal(const Eigen::Vector3f& direction) const override { return direction; }
    Eigen::Vector3f rotateNormalBack(const Eigen::Vector3f& direction) const override { return direction; }
};

/// A camera that sees the point X of the reference frame at R X + t.
struct SrcView final : View {
    Eigen::Matrix3f R = Eigen::Matrix3f::Identity();
    Eigen::Vector3f t = Eigen::Vector3f::Zero();
    Eigen::Vector3f C;                         ///< The centre, in the reference frame.
    Eigen::Matrix<float, 3, 4> P;              ///< K [R | t]
    Eigen::Matrix<float, 3, 4> backProjection; ///< [R^T Kinv | C]

    SrcView(int width, int height) : View(width, height) { updateDerived(); }

    /// Call it after every change of K, Kinv, R or t.
    void updateDerived();

    Eigen::Vector2f project(const Eigen::Vector3f& point, float* pointDepth = nullptr) const override {
        const Eigen::Vector3f projected = P.leftCols<3>() * point + P.col(3);
        if (pointDepth)
            *pointDepth = projected.z();
        return projected.hnormalized();
    }
    Eigen::Vector3f unproject(const Eigen::Vector2f& pixel, float pixelDepth) const override {
        return backProjection.leftCols<3>() * (pixelDepth * Eigen::Vector3f(pixel.x(), pixel.y(), 1)) + C;
    }
    float depthOf(const Eigen::Vector3f& point) const override { return P.row(2).head<3>().dot(point) + P(2, 3); }
    Eigen::Vector3f rotateNormal(const Eigen::Vector3f& direction) const override {
        return (R * direction).normalized();
    }
    Eigen::Vector3f rotateNormalBack(const Eigen::Vector3f& direction) const override {
        return (R.transpose() * direction).normalized();
    }
};

std::shared_ptr<RefView> makeRefView(const WorkspaceView& view);

/// With the absolute pose, so that its reference frame is the world.
std::shared_ptr<SrcView> makeSrcView(const WorkspaceView& view);

/// `source` in the frame of the camera `reference`.
std::shared_ptr<SrcView> makeRelativeSrcView(const WorkspaceView& reference, const WorkspaceView& source);

} // namespace stereo
