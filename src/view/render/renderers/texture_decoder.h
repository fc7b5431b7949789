/// Makes the textures of a mesh ready for the graphics card, away from the GUI thread.
#pragma once

#include "view/render/gl/gl_objects.h"

#include <QObject>

#include <memory>
#include <variant>

class MorvaneMesh;

/// Runs on all cores. Blocks at the right and bottom edge repeat the last column and row.
CompressedImage compressImage(const QImage& image, bool withAlpha);

/// Decodes copies of the images on the global thread pool. Destroying it stops the work and drops what is left, so no
/// result can reach a later set of textures.
class MeshRenderTextureDecoder : public QObject {
    Q_OBJECT

public:
    /// Upside down, as texture coordinates count from the bottom. `coarse` is at most `kCoarseSide` pixels on a side,
    /// for the frames drawn while the camera moves.
    struct Result {
        std::size_t index;
        std::variant<QImage, CompressedImage> pixels;
        QImage coarse;
        /// Transparent throughout: no pixels come.
        bool transparent = false;
    };
    static constexpr int kCoarseSide = 1024;

    MeshRenderTextureDecoder(const MorvaneMesh& mesh, bool compress, int maximumSize);
    ~MeshRenderTextureDecoder() override;

    /// Those that have arrived since the last call. A damaged image is logged and never arrives.
    std::vector<Result> takeResults();

Q_SIGNALS:
    void decoded();

private:
    class Job;

    std::shared_ptr<Job> m_job;
};
