/// How well each view sees each triangle.
#pragma once

#include "mesh/texturing/texturing_scene.h"

struct FaceProjectionInfo {
    ViewLabel label;
    float quality;         ///< The mean gradient over the triangle's pixels, times `area`.
    float area;            ///< In square pixels.
    Eigen::Vector3f color; ///< The mean over the triangle's pixels, in Oklab.
};

/// The views of one triangle, in ascending order.
using FaceProjectionInfos = std::vector<FaceProjectionInfo>;

/// For each triangle, the views that see its front, its middle and all its corners. Throws what `PhotographPass::run`
/// throws.
std::vector<FaceProjectionInfos> calculateFaceProjections(const TexturingScene& scene, Approximator::Proxy& progress);

/// Drops the views whose colour is far from the prevailing one, and lowers the quality of the others the more they
/// differ from it. Fewer than four views, and views that all agree, are left alone.
void checkPhotoconsistency(FaceProjectionInfos& infos);
