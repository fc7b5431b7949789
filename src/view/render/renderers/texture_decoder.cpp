/*
 * Decodes the textures of a mesh on a background thread and, on request, packs them into DXT
 * blocks. The decoder and the background task share one `Job`: the task adds to its list of
 * results and posts `decoded`, and the decoder hands the list out. One mutex guards the list and
 * the pointer to the decoder; clearing that pointer is what stops the work.
 */
#include "view/render/renderers/texture_decoder.h"

#include "core/log.h"
#include "project/mesh/mesh.h"
#include "view/widgets/jobs/background.h"

#include <QDebug>

#include <cstring>
#include <mutex>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

CompressedImage compressImage(const QImage& image, bool withAlpha) {
    constexpr int kSide = 4;
    const QImage pixels = image.convertToFormat(withAlpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
    // Rounded up, so that a partial block counts: 10 by 5 pixels make 3 by 2 blocks, which take 48
    // bytes without alpha and 96 with it.
    const int columns = (pixels.width() + kSide - 1) / kSide;
    const int rows = (pixels.height() + kSide - 1) / kSide;
    const std::size_t blockSize = withAlpha ? 16 : 8;
    CompressedImage compressed{pixels.size(), withAlpha, std::vector<unsigned char>(blockSize * columns * rows)};

    const auto pixelAt = [&](int x, int y) {
        const uchar* line = pixels.constScanLine(std::min(y, pixels.height() - 1));
        return reinterpret_cast<const std::uint32_t*>(line)[std::min(x, pixels.width() - 1)];
    };
    // Every block has its own stretch of the output, so the rows need no lock. With 3 columns of
    // 8-byte blocks, the block in row 1 and column 2 starts at byte 8 * (1 * 3 + 2) = 40.
    tbb::parallel_for(0, rows, [&](int row) {
        for (int column = 0; column < columns; ++column) {
            std::array<std::uint32_t, kSide * kSide> block;
            for (int at = 0; at < std::ssize(block); ++at)
                block[at] = pixelAt(kSide * column + at % kSide, kSide * row + at / kSide);
            stb_compress_dxt_block(&compressed.blocks[blockSize * (std::size_t(row) * columns + column)],
                                   reinterpret_cast<const unsigned char*>(block.data()), withAlpha, STB_DXT_HIGHQUAL);
        }
    });
    return compressed;
}

namespace {

/// Of an image in `QImage::Format_RGBA8888`.
bool isTransparent(const QImage& image) {
    for (int row = 0; row < image.height(); ++row) {
        const uchar* line = image.constScanLine(row);
        for (int column = 0; column < image.width(); ++column)
            if (line[4 * column + 3] != 0)
                return false;
    }
    return true;
}

} // namespace

/// Shared by the decoder and the pool thread; either may go first.
class MeshRenderTextureDecoder::Job {
public:
    Job(MeshRenderTextureDecoder* owner, const MorvaneMesh& mesh) : m_owner(owner) {
        // Cloned while the decoder is being constructed, so that the pool thread never reads the
        // mesh. An unusable image keeps its place as null, which keeps the index of a result equal
        // to that of the mesh's texture.
        for (const MorvaneMesh::Texture& texture : mesh.textures())
            m_images.push_back(texture.image && texture.image->isValid() ? texture.image->clone() : nullptr);
    }

    void run(bool compress, int maximumSize) {
        for (std::size_t index = 0; index < m_images.size() && !isCancelled(); ++index) {
            try {
                // Moved out of the list, so that each encoded copy is freed as soon as it is
                // decoded.
                if (const auto image = std::move(m_images[index]))
                    decode(index, *image, compress, maximumSize);
            } catch (const std::exception& error) {
                logWarning() << "Cannot decode texture" << index << error.what();
            }
        }
    }

    void cancel() {
        // `deliver` posts under the same lock, so once this returns nothing more is posted to the
        // decoder. An image being decoded is still finished; the loop stops before the next.
        const std::lock_guard lock(m_mutex);
        m_owner = nullptr;
    }

    std::vector<Result> takeResults() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_results, {});
    }

private:
    bool isCancelled() {
        const std::lock_guard lock(m_mutex);
        return !m_owner;
    }

    void decode(std::size_t index, const AbstractImageContainer& container, bool compress, int maximumSize) {
        const QImage image = GlTexture::prepared(container.toImage(), maximumSize).mirrored();
        if (image.isNull())
            return;
        if (isTransparent(image)) {
            deliver({index, QImage(), QImage(), true});
            return;
        }
        // A small image serves as its own coarse one, sharing its pixels; one of 4096 by 2048 is
        // scaled to 1024 by 512.
        const bool small = std::max(image.width(), image.height()) <= kCoarseSide;
        const QImage coarse =
            small ? image : image.scaled(kCoarseSide, kCoarseSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (compress)
            deliver({index, compressImage(image, container.hasAlpha()), coarse});
        else
            deliver({index, image, coarse});
    }

    void deliver(Result result) {
        const std::lock_guard lock(m_mutex);
        // Stored before the signal is queued, so that the receiver finds it. One call may take
        // several results, and a later signal may then find none.
        m_results.push_back(std::move(result));
        if (m_owner)
            QMetaObject::invokeMethod(m_owner, &MeshRenderTextureDecoder::decoded, Qt::QueuedConnection);
    }

    std::vector<std::unique_ptr<AbstractImageContainer>> m_images;
    std::mutex m_mutex; ///< Guards the next two.
    MeshRenderTextureDecoder* m_owner;
    std::vector<Result> m_results;
};

MeshRenderTextureDecoder::MeshRenderTextureDecoder(const MorvaneMesh& mesh, bool compress, int maximumSize)
    : m_job(std::make_shared<Job>(this, mesh)) {
    // The task holds its own reference to the job, which therefore outlives a decoder destroyed in
    // the middle of the work.
    runInBackground([job = m_job, compress, maximumSize] { job->run(compress, maximumSize); });
}

MeshRenderTextureDecoder::~MeshRenderTextureDecoder() {
    m_job->cancel();
}

std::vector<MeshRenderTextureDecoder::Result> MeshRenderTextureDecoder::takeResults() {
    return m_job->takeResults();
}
