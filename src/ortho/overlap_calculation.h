/// A map of the image overlap: how many oriented cameras see the surface at each place, unobstructed.
#pragma once

#include "project/orthophoto/orthophoto.h"

class Bundle;
class MorvaneMesh;

namespace Approximator {
class Proxy;
}

/// Set the scene, the mesh and the pixel size, then run. The first two must outlive the run.
class OrthophotoOverlapCalculation {
public:
    OrthophotoOverlapCalculation();

    void setBundle(const Bundle* bundle) { m_bundle = bundle; }
    void setMesh(const MorvaneMesh* mesh) { m_mesh = mesh; }
    void setPixelSize(double pixelSize) { m_pixelSize = pixelSize; }
    /// Packed colours for 0, 1, 2 ... cameras; the last also stands for more. The default is white, then a rainbow of
    /// ten.
    void setColors(const std::vector<int>& colors);

    /// The result belongs to the calling thread. `progress` may be null. Throws `std::invalid_argument` for an unusable
    /// pixel size or unless there are 1 to 256 colours, and `StopError`.
    MorvaneDOF::Ptr run(Approximator::Proxy* progress = nullptr) const;

private:
    const Bundle* m_bundle = nullptr;
    const MorvaneMesh* m_mesh = nullptr;
    double m_pixelSize = 0;
    QVector<QRgb> m_colors;
};
