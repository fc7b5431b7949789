/// LandXML 2.0: CAD points, polylines and circles with their layers, a mesh as a surface, a volume as two surfaces and
/// its figures. A circle is a plan feature of two half-circle curves. Coordinates are read in the linear unit that a
/// document names, and else in the project's. A load throws `std::runtime_error` for a file that is not well-formed
/// XML, and its messages count what it left out. Volumes are only written.
#pragma once

#include "io/formats/cad_options.h"
#include "io/formats/load_save_format.h"

class MorvaneGeometryData;
class MorvaneMesh;
class MorvaneVolume;

template <class T>
class LandXMLLoadSaveFormat;

/// An element with a colour of its own comes back with that colour, but on the file's last layer.
template <>
class LandXMLLoadSaveFormat<MorvaneGeometryData> final : public LoadSaveFormat<MorvaneGeometryData>,
                                                         public LayerSelection {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneGeometryData& data) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneGeometryData>& data) const override;
};

/// All surfaces of a file load into the one mesh, named after them as "A + B", and the load names them.
template <>
class LandXMLLoadSaveFormat<MorvaneMesh> final : public LoadSaveFormat<MorvaneMesh> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneMesh& mesh) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<MorvaneMesh>& mesh) const override;
};

template <>
class LandXMLLoadSaveFormat<MorvaneVolume> final : public LoadSaveFormat<MorvaneVolume> {
public:
    LoadSaveStatus save(const LoadSaveContext& context, const MorvaneVolume& volume) const override;
};
