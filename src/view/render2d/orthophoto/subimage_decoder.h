/// Decoding all tiles of some orthophotos at full size, for compositions that need every pixel (exports).
/// The orthophoto view decodes through its `TileCache` instead, only what is in view.
#pragma once

#include "project/orthophoto/orthophoto.h"

#include <QObject>
#include <QRunnable>
#include <QSemaphore>

#include <functional>

/// Decodes on a pool thread and reports each tile by a signal, from whichever thread decoded it.
class QvDofRenderAreaSubimageDecoder : public QObject, public QRunnable {
    Q_OBJECT

public:
    explicit QvDofRenderAreaSubimageDecoder(MorvaneDOF::Vector orthophotos);

    void run() override;
    /// Blocks until `run` has returned, once `finished` was emitted.
    void waitForEnd() { m_ended.acquire(); }

Q_SIGNALS:
    void decodedQImage(const MorvaneDOF::Subimage* tile, const QImage& image);
    /// Always comes, last; `error` is empty on success.
    void finished(const QString& error);

private:
    MorvaneDOF::Vector m_orthophotos;
    QSemaphore m_ended;
};

/// Hands every tile of the orthophotos to `tile`, then calls `finished` with an empty text, or with the error after
/// which decoding stopped; returns after that. All calls happen on the calling thread. On the GUI thread the decoding
/// runs on the pool while events other than user input are processed; elsewhere it runs in parallel within the call.
/// The orthophotos are held until the call returns.
void decodeSubimages(const MorvaneDOF::Vector& orthophotos,
                     const std::function<void(const MorvaneDOF::Subimage*, const QImage&)>& tile,
                     const std::function<void(const QString& error)>& finished);
