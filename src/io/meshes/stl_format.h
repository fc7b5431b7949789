#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

/// STL, for printing and modelling. It holds floats, so it gets the offsets from the mesh's origin, in metres.
class STLLoadSaveFormat final : public LoadSaveFormat<MorvaneMesh> {
public:
    explicit STLLoadSaveFormat(bool binary = true) : binary(binary) {}

    bool binary;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneMesh>&) const override {
        return unknownFormat("STL");
    }
};
