#pragma once

#include "crs/crs.h"
#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"

class MorvaneGeometryData;

template <class T>
class KMLLoadSaveFormat;

/// CAD data for globe viewers: a folder for each layer, with a placemark for each polyline, circle and point.
template <>
class KMLLoadSaveFormat<MorvaneGeometryData> final : public LoadSaveFormat<MorvaneGeometryData>, public LayerSelection {
public:
    /// That of the data. Without it the save fails.
    MorvaneCRS crs;
    /// Whether viewers drape the lines on the ground.
    bool tessellate = false;

    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext&, std::shared_ptr<MorvaneGeometryData>&) const override {
        return unknownFormat();
    }
};
