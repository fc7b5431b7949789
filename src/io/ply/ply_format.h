/// Stanford PLY. Clouds and meshes go both ways; CAD data is only loaded, as one point for each vertex. A cloud's file
/// holds positions, colours and normals: the points' classes, intensities, returns and GPS times are not written, and a
/// save of a cloud that has them says so.
#pragma once

#include "io/formats/load_save_format.h"

class MorvaneGeometryData;
class MorvaneMesh;
class MorvanePointCloud;

template <class T>
class PLYLoadSaveFormat final : public LoadSaveFormat<T> {
public:
    explicit PLYLoadSaveFormat(bool binary = true) : binary(binary) {}

    /// World coordinates as doubles; otherwise float offsets from the origin, which is not written.
    bool globalCoordinates = true;
    bool binary;
    bool colors = true;
    /// With confidence and scale, where the object has normals. A mesh is loaded without normals.
    bool normals = true;

    LoadSaveStatus save(const LoadSaveContext& context, const T& object) const override;
    LoadSaveStatus load(const LoadSaveContext& context, std::shared_ptr<T>& object) const override;
};

extern template class PLYLoadSaveFormat<MorvanePointCloud>;
extern template class PLYLoadSaveFormat<MorvaneMesh>;
extern template class PLYLoadSaveFormat<MorvaneGeometryData>;
