/// What all steps of the texturing read.
#pragma once

#include "mesh/photographs.h"
#include "project/mesh/mesh.h"

#include <limits>

/// The position of a view in `TexturingScene::views`.
using ViewLabel = std::uint32_t;
/// The label of a triangle that no view sees.
inline constexpr ViewLabel noViewLabel = std::numeric_limits<ViewLabel>::max();

struct TexturingScene {
    const MorvaneMesh& mesh;
    const MorvaneImageSet& imageSet;
    std::vector<CameraView> views;
    /// The seconds that the steps on all cores take on this machine for each that weighs them, where the labelling's
    /// cuts, on one core, take theirs (`MeshTexturizer::setAllCoresPace`). Only the bar's weights follow it.
    double allCoresPace = 1;

    /// Of all views' photographs together.
    double pixelCount() const {
        double pixels = 0;
        for (const CameraView& view : views)
            pixels += double(view.camera->width()) * double(view.camera->height());
        return pixels;
    }
};
