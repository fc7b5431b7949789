/// ASTM E57 as point clouds and panoramas. Coordinates are in the unit of the project's axes.
#pragma once

#include "io/formats/load_save_format.h"

class MorvaneExternalViewGroup;
class MorvanePointCloud;

/// Loading merges all scans, each placed by its pose, and stretches intensities to 16 bits. Saving writes one scan of
/// positions, colours, intensities and returns, and says when it leaves out the points' classes, GPS times or normals.
class E57LoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
    /// Also adds the file's spherical images, if it has any, to `views`.
    LoadSaveStatus loadWithExternalViews(const LoadSaveContext& context, MorvanePointCloud& cloud,
                                         MorvaneExternalViewGroup& views) const;
};

/// Only the spherical images.
LoadSaveStatus loadE57Images(const LoadSaveContext& context, MorvaneExternalViewGroup& views);
