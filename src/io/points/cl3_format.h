#pragma once

#include "io/formats/load_save_format.h"

class MorvanePointCloud;

/// CL3 version 0.7: a text header and blocks of points with double coordinates. One block is written, of positions and
/// colours; a save says which other attributes of the cloud it leaves out.
class CL3LoadSaveFormat final : public LoadSaveFormat<MorvanePointCloud> {
public:
    bool colors = true;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvanePointCloud& cloud) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvanePointCloud>& cloud) const override;
};
