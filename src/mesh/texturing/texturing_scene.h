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
    /// The seconds that the labelling's cuts, which run on one core, take on this machine for each that weighs them
    /// (`MeshTexturizer::setCutsPace`). Only the bar's weights follow it.
    double cutsPace = 1;

    /// Of all views' photographs together.
    double pixelCount() const {
        double pixels = 0;
        for (const CameraView& view : views)
            pixels += double(view.camera->width()) * double(view.camera->height());
        return pixels;
    }
};
