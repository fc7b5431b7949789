#pragma once

#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"

class MorvaneGeometryData;

/// An ESRI Shapefile of type PolyLineZ, with its ".shx" and ".dbf". Each layer is one record, whose parts are its
/// lines, measurements and circles. Points, texts and the coordinate system are not written.
class SHPLoadSaveFormat final : public LoadSaveFormat<MorvaneGeometryData>, public LayerSelection {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneGeometryData>&) const override {
        return unknownFormat("Shapefile");
    }
};
