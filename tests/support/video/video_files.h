/// Makes and reads videos for tests, with FFmpeg's own tools and libraries. All functions throw when they fail.
#pragma once

#include <QImage>
#include <QStringList>

#include <functional>
#include <vector>

namespace support {

/// H.264 at ten frames a second, stored out of order as cameras do. `options` are further output options of ffmpeg.
void writeVideo(const QString& path, int frameCount, const std::function<QImage(int)>& frameAt,
                const QStringList& options = {});

struct TextPacket {
    double time; ///< Seconds, rising from 0.
    QByteArray text;
};

/// Copies the MP4 file `source` and adds a data stream.
void addDataStream(const QString& source, const QString& target, const std::vector<TextPacket>& packets);

struct VideoProbe {
    QString codec;
    int width = 0;
    int height = 0;
    int frames = 0; ///< As counted by decoding.
};

/// The first video stream, as ffprobe sees it.
VideoProbe probeVideo(const QString& path);

/// All frames, decoded by ffmpeg in presentation order, as `Format_RGB888` images of `size`.
std::vector<QImage> decodeVideo(const QString& path, QSize size);

} // namespace support
