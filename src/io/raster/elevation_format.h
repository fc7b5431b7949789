#pragma once

#include "io/formats/load_save_format.h"

class MorvaneMesh;

template <class T>
class TIFLoadSaveFormat;

/// A surface model as a GeoTIFF of heights, with one pixel centred on each node. Other meshes cannot be saved. The
/// file declares the unit of its heights: the handler's where GeoTIFF has a code for it, else the metre.
///
/// Loading replaces `mesh` by a new `MorvaneMeshCloud`, grey by height, placed by the GeoTIFF's tags or else by a
/// world file beside it. It refuses cells that are not square, and a raster too large for the memory. It takes every
/// sample as a height when the file has no no-data value, and the units from the file where it declares them
/// (`io/formats/geo_keys.h`); heights are in the unit of x and y where the file names no unit of their own. Every cell
/// with a height becomes a vertex, also one that forms no triangle; the status notes the cells whose heights cannot be
/// held, and positions that single precision cannot keep to a millimetre.
template <>
class TIFLoadSaveFormat<MorvaneMesh> final : public LoadSaveFormat<MorvaneMesh> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const override;
};
