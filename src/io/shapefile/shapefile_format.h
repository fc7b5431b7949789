#pragma once

#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"

class MorvaneGeometryData;

/// An ESRI Shapefile of type PolyLineZ, with its ".shx", its ".dbf" and a ".cpg" that names the table's encoding,
/// UTF-8. Each layer is one record, whose parts are its lines, measurements and circles, and whose attribute "LAYER"
/// is the layer's name. A shapefile holds one type of shape, so the points go into a second one of type PointZ beside
/// it ("site_points.shp" beside "site.shp"), with the attributes "LAYER", "NAME" and "CODE"; it is written only where
/// there are points. Texts and the coordinate system are not written; the save's messages count the texts.
class SHPLoadSaveFormat final : public LoadSaveFormat<MorvaneGeometryData>, public LayerSelection {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneGeometryData>&) const override {
        return unknownFormat("Shapefile");
    }
};
