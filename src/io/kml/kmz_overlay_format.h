#pragma once

#include "crs/crs.h"
#include "io/raster/orthophoto_formats.h"

template <class T>
class KMLLoadSaveFormat;

/// An orthophoto for globe viewers: each part is a ZIP archive, whatever the suffix, with a ground overlay for each
/// tile.
template <>
class KMLLoadSaveFormat<MorvaneDOF> final : public LoadSaveFormat<MorvaneDOF>, public RasterCut {
public:
    KMLLoadSaveFormat() : RasterCut{16384} {}

    /// That of the orthophoto. Without it the save fails.
    MorvaneCRS crs;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneDOF& orthophoto) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneDOF>&) const override { return unknownFormat(); }
};
