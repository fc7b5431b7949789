/// An encoder for tests of what a recording does when its file cannot be written.
#pragma once

#include "video/video_recorder.h"

#include <QByteArray>
#include <QIODevice>

#include <stdexcept>

namespace support {

/// Writes a header larger than the file's buffer at `start`, so that it reaches the disk at once, and fails when the
/// file does not take it whole.
class LargeHeaderEncoder : public MorVideoRecorder::Encoder {
public:
    bool open(int, qint64, QSize) override { return true; }
    bool start(QIODevice* device) override {
        const QByteArray header(256 * 1024, 'h');
        if (device->write(header) != header.size())
            throw std::runtime_error("Error writing header data");
        return true;
    }
    bool encodeFrame(const QImage&) override { return true; }
    bool finish() override { return true; }
};

} // namespace support
