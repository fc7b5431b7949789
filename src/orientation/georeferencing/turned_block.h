/// Whether a placement of the scene stands the block on its head, as a list with two axes swapped asks for.
#pragma once

#include "image/scene/bundle.h"
#include "multiview/camera/similarity3.h"

/// Whether `placement`, from the scene to project coordinates (whose third axis points up), turns the block over: most
/// of its oriented cameras then stand below the points that they see and look up at them, steeper than 30 degrees.
/// `landmarksByView` lists the landmarks of each view; cameras that see none are not counted.
bool turnsBlockOver(const Bundle& scene, const Bundle::ById<std::vector<std::uint64_t>>& landmarksByView,
                    const multiview::Similarity3& placement);
