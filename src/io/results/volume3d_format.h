#pragma once

#include "io/formats/load_save_format.h"

class MorvaneVolume;

/// A whole volume with its three meshes, in the container of the project file.
class Volume3DLoadSaveFormat final : public LoadSaveFormat<MorvaneVolume> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneVolume& volume) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneVolume>& volume) const override;
};
