#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

/// Wavefront OBJ. Textures go beside the file: a material file of the same base name, and an image for each atlas.
class OBJLoadSaveFormat final : public LoadSaveFormat<MorvaneMesh> {
public:
    bool useTexture = true;
    bool colors = true;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const override;
};
