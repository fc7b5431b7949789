/// Makes videos for tests. Both functions throw when they fail.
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

} // namespace support
