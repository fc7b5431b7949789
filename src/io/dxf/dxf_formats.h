/// DXF drawings. CAD data goes both ways; meshes and orthophotos are only written.
#pragma once

#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"

class MorvaneDOF;
class MorvaneGeometryData;
class MorvaneMesh;

/// Of a mesh: each triangle is a closed polyline, on a layer named after the mesh.
/// Of an orthophoto: each tile is an image that refers to a file beside the drawing, "site_img1.png" for "site.dxf".
template <class T>
class DXFLoadSaveFormat final : public LoadSaveFormat<T> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
};

template <>
LoadSaveStatus DXFLoadSaveFormat<MorvaneMesh>::save(const LoadSaveContext&, const MorvaneMesh&) const;
template <>
LoadSaveStatus DXFLoadSaveFormat<MorvaneDOF>::save(const LoadSaveContext&, const MorvaneDOF&) const;

/// Points are saved with texts for their names, heights and codes, on three layers of their own. A load reuses layers
/// by name, and puts entities whose layer it does not know on the default one.
template <>
class DXFLoadSaveFormat<MorvaneGeometryData> final : public LoadSaveFormat<MorvaneGeometryData>, public LayerSelection {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneGeometryData>& data) const override;
};
