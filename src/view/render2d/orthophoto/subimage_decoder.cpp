/*
 * Decodes orthophoto tiles at full size and hands them to a callback on the calling thread. On the
 * application's thread a background job runs the decoder, whose queued signals are delivered by a
 * local event loop until the end is reported. On another thread, or without an application object,
 * the tiles are decoded in parallel batches within the call, and no event loop is needed. On both
 * paths a `std::exception` becomes an error text for the final callback.
 */
#include "view/render2d/orthophoto/subimage_decoder.h"

#include "view/widgets/jobs/background.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <tbb/parallel_for.h>

namespace {

// The pointers lead into the orthophotos' own tile lists, so they hold only while the orthophotos
// live and those lists stay unchanged.
std::vector<const MorvaneDOF::Subimage*> tilesOf(const MorvaneDOF::Vector& orthophotos) {
    std::vector<const MorvaneDOF::Subimage*> tiles;
    for (const MorvaneDOF::Ptr& orthophoto : orthophotos)
        for (const MorvaneDOF::Subimage& tile : orthophoto->subimages())
            tiles.push_back(&tile);
    return tiles;
}

/// A batch at a time, so that the memory stays bounded while the callbacks run on the caller.
QString decodeInline(const MorvaneDOF::Vector& orthophotos,
                     const std::function<void(const MorvaneDOF::Subimage*, const QImage&)>& deliver) {
    const std::vector<const MorvaneDOF::Subimage*> tiles = tilesOf(orthophotos);
    const std::size_t batch = std::max(1, QThread::idealThreadCount());
    try {
        // With 10 tiles and a batch of 4 the rounds take 4, 4 and 2 tiles.
        for (std::size_t first = 0; first < tiles.size(); first += batch) {
            const std::size_t count = std::min(batch, tiles.size() - first);
            // Sized beforehand, so that each parallel task writes its own element and no lock is
            // needed.
            std::vector<QImage> images(count);
            tbb::parallel_for(std::size_t{0}, count,
                              [&](std::size_t i) { images[i] = tiles[first + i]->image->toImage(); });
            for (std::size_t i = 0; i < count; ++i)
                deliver(tiles[first + i], images[i]);
        }
    } catch (const std::exception& error) {
        // An exception thrown by `deliver` ends up here as well; tiles delivered before it stay
        // delivered.
        return QString::fromLocal8Bit(error.what());
    }
    return {};
}

} // namespace

QvDofRenderAreaSubimageDecoder::QvDofRenderAreaSubimageDecoder(MorvaneDOF::Vector orthophotos)
    : m_orthophotos(std::move(orthophotos)) {
    // The decoder is a local variable of `decodeSubimages`, so no thread pool may delete it.
    setAutoDelete(false);
}

void QvDofRenderAreaSubimageDecoder::run() {
    QString error;
    try {
        MorvaneDOF::forEachSubimage(m_orthophotos, [this](const MorvaneDOF::Subimage* tile, const QImage& image) {
            Q_EMIT decodedQImage(tile, image);
        });
    } catch (const std::exception& failure) {
        error = QString::fromLocal8Bit(failure.what());
    }
    Q_EMIT finished(error);
    // Must stay last: once the semaphore is released, the waiting thread goes on to destroy this
    // object.
    m_ended.release();
}

void decodeSubimages(const MorvaneDOF::Vector& orthophotos,
                     const std::function<void(const MorvaneDOF::Subimage*, const QImage&)>& tile,
                     const std::function<void(const QString& error)>& finished) {
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        // A job's worker: its thread-pool slot must not wait for another slot of the same pool.
        finished(decodeInline(orthophotos, tile));
        return;
    }
    QvDofRenderAreaSubimageDecoder decoder(orthophotos);
    QEventLoop waiting;
    // Queued, because the signal may come from any decoding thread while the callback has to run
    // on the thread that owns `decoder`.
    QObject::connect(&decoder, &QvDofRenderAreaSubimageDecoder::decodedQImage, &decoder, tile, Qt::QueuedConnection);
    QObject::connect(
        &decoder, &QvDofRenderAreaSubimageDecoder::finished, &decoder,
        [&](const QString& error) {
            finished(error);
            waiting.quit();
        },
        Qt::QueuedConnection);
    runInBackground([&decoder] { decoder.run(); });
    // A `finished` emitted before the loop starts is only posted until then, so its `quit` cannot
    // be lost.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // `finished` is emitted from inside `run`; the decoder may go only once that has returned.
    decoder.waitForEnd();
}
