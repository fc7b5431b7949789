/// Meshes at map coordinates, and a photographed scene whose colours are known.
#pragma once

#include "core/progress/approximator.h"
#include "project/images/image_set.h"
#include "project/mesh/mesh.h"
#include "support/common/stopped_job.h"
#include "support/shapes/shapes.h"

#include <QTemporaryDir>

inline const Eigen::Vector3d kOrigin(500000, 5000000, 300);

/// The shape, moved by `offset` from `kOrigin`.
MorvaneMesh::Ptr makeMesh(const support::PlainMesh& shape, const Eigen::Vector3f& offset = Eigen::Vector3f::Zero());
support::PlainMesh flatGrid(int cells, float step);

using support::StoppedJob;

/// The text of the exception of type `Error` that `work` throws.
template <class Error, class Work>
std::string errorOf(Work work) {
    try {
        work();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

/// Looks up the textures of a mesh as a renderer does.
class TextureLookup {
public:
    /// Expects each triangle to be in exactly one texture.
    explicit TextureLookup(const MorvaneMesh& mesh);

    /// `weights` are those of the triangle's corners.
    QRgb at(std::size_t triangle, const Eigen::Vector3f& weights) const;

private:
    const MorvaneMesh& m_mesh;
    std::vector<QImage> m_images;
    std::vector<std::size_t> m_textureOf;
};

/// 20 x 20 m of patterned ground, and a red plate that floats over it, in four photographs none of which has it all.
class PlateScene {
public:
    static constexpr std::size_t kGroundCells = 60;
    static constexpr std::size_t kGroundTriangles = 2 * kGroundCells * kGroundCells;
    /// Beyond what 16 bits hold.
    static constexpr std::uint64_t kFirstViewId = 70000;

    /// `brightening` is added to the first photograph.
    explicit PlateScene(int brightening = 0);

    /// Red, green and blue at an offset from `kOrigin`.
    static Eigen::Vector3f groundColor(const Eigen::Vector3f& position);
    QString photographPath(int index) const { return images.imagePath(kFirstViewId + index); }

    MorvaneMesh::Ptr mesh;
    MorvaneImageSet images;

private:
    QTemporaryDir m_folder;
};

inline Eigen::Vector3f channelsOf(QRgb color) {
    return Eigen::Vector3f(qRed(color), qGreen(color), qBlue(color));
}
