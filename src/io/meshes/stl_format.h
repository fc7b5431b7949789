#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

/// STL, for printing and modelling. It holds floats, so it gets the offsets from the mesh's origin, in metres, and
/// names that origin in its header (after "solid" and the name in the text form) as "origin x y z (m): 583000
/// 4507000 0". A load takes the origin so named, and the file's positions in metres, binary or text; it merges the
/// corners that lie on the same position into one vertex.
class STLLoadSaveFormat final : public LoadSaveFormat<MorvaneMesh> {
public:
    explicit STLLoadSaveFormat(bool binary = true) : binary(binary) {}

    bool binary;

    /// Its message names the origin.
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    /// Its messages count the triangles left out, those with two corners on one position.
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const override;
};
