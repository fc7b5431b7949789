#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

/// COLLADA 1.4.1, without textures. It gets the offsets from the mesh's origin, in metres with z up, and says so; the
/// node's matrix adds the origin, so that the mesh lies where it is.
class DAELoadSaveFormat final : public LoadSaveFormat<MorvaneMesh> {
public:
    bool colors = true;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneMesh>&) const override {
        return unknownFormat("DAE");
    }
};
