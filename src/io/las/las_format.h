#pragma once

#include "io/formats/load_save_format.h"

class MorvanePointCloud;

/// LAS and LAZ. Version 1.2 is written, compressed when the name ends in ".laz", with 8-bit colours unscaled in the
/// 16-bit fields and without a coordinate system. zLAS is a closed format and always gives a file error.
class LASLoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};
