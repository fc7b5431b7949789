#pragma once

#include <cstdint>

class MorvaneImageSet;
class MorvaneMesh;

namespace Approximator {
class Proxy;
}

/// Textures a mesh from oriented photographs: chooses a photograph for each triangle, evens out the colours along the
/// seams between them, and packs the pieces into atlases. The last texture is transparent, for the unseen triangles.
class MeshTexturizer {
public:
    /// Neither is owned, and nobody else may change them during a run.
    void setImageSet(const MorvaneImageSet* imageSet) { m_imageSet = imageSet; }
    void setMesh(MorvaneMesh* mesh) { m_mesh = mesh; }
    MorvaneMesh* mesh() const { return m_mesh; }
    /// 0 for the resolution of the photographs, 1 for half and 2 for a quarter of it.
    void setLevel(std::uint64_t level) { m_level = level; }
    std::uint64_t level() const { return m_level; }
    void setColorCorrection(bool enabled) { m_colorCorrection = enabled; }
    /// Passes over the photographs in which a triangle has another colour than in most: cars, people, glints.
    void setPhotoconsistencyCheck(bool enabled) { m_photoconsistencyCheck = enabled; }
    /// How long the labelling's cuts, which run on one core, take on this machine for each second that weighs them: 1
    /// on the machine where they were measured. The steps on all cores measure their own pace in the labelling's parts
    /// before the cuts, once a quarter of the photographs' views is done and again before the cuts begin, and are
    /// weighed again by it each time. The bar's weights follow both, nothing else.
    void setCutsPace(double pace) { m_cutsPace = pace; }

    /// Replaces the textures of the mesh, which emits `cloudModelChanged` and `texturesChanged`. Unreadable photographs
    /// are left out with a warning. Throws `std::runtime_error` when all are unreadable or one becomes so meanwhile,
    /// `StopError`, and `std::logic_error` without a mesh or an image set or for a level that leaves no pixel; the mesh
    /// is then unchanged.
    void run(Approximator::Proxy* progress = nullptr) const;

private:
    const MorvaneImageSet* m_imageSet = nullptr;
    MorvaneMesh* m_mesh = nullptr;
    std::uint64_t m_level = 0;
    bool m_colorCorrection = true;
    bool m_photoconsistencyCheck = true;
    double m_cutsPace = 1;
};
