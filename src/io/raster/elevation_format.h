#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

template <class T>
class TIFLoadSaveFormat;

/// A surface model as a GeoTIFF of heights, with one pixel centred on each node. Other meshes cannot be saved.
/// Loading replaces `mesh` by a new `MorvaneMeshCloud`, grey by height. It needs square pixels, takes every sample as a
/// height when the file has no no-data value, and takes the unit from the file where that names one.
template <>
class TIFLoadSaveFormat<MorvaneMesh> final : public LoadSaveFormat<MorvaneMesh> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const override;
};
