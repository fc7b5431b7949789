/// Writes a flight of the 3D view as an MPEG-4 video in an MP4 file. Knows no widget, so that it runs without a
/// display.
#pragma once

#include "core/files/replacing_file.h"

#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <stdexcept>

/// One recording run: the encoder and the file it writes. Failures of the encoder are exceptions with English texts;
/// a run that fails, or ends without `finish`, removes its file, so that no partial video is left behind.
class MorVideoRecorder {
public:
    class Encoder {
    public:
        virtual ~Encoder() = default;
        /// `bitRate` in bits per second. Width and height are rounded down to multiples of 4.
        virtual bool open(int fps, qint64 bitRate, QSize size) = 0;
        /// Writes the container header into `device`, which the encoder does not own; throws a `std::runtime_error`
        /// when it cannot.
        virtual bool start(QIODevice* device) = 0;
        /// The top-left video-sized part of `image` becomes the next frame.
        virtual bool encodeFrame(const QImage& image) = 0;
        /// Drains the codec and writes the trailer; the device is released in both outcomes.
        virtual bool finish() = 0;
    };

    /// What `start` throws when the file cannot be opened for writing.
    class OpenFailure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    MorVideoRecorder() = default;
    ~MorVideoRecorder();
    MorVideoRecorder(const MorVideoRecorder&) = delete;
    MorVideoRecorder& operator=(const MorVideoRecorder&) = delete;

    std::unique_ptr<Encoder>& encoder() { return m_encoder; }

    /// Throws `OpenFailure`, naming `path` and the system's reason in the user's language, when it cannot be opened for
    /// writing, and names them too when the encoder's header cannot be written. The video is written beside it and
    /// takes its name at `finish`.
    bool start(const QString& path);
    /// Throws the encoder's errors; a failed write names the file and why.
    bool encodeFrame(const QImage& image);
    /// Throws the encoder's errors, and when the file cannot be completed names it and why; the file is then removed.
    bool finish();

private:
    void discard();
    /// In a `catch`: rethrows, naming the file and the system's reason where the device's write failed.
    [[noreturn]] void rethrowAtFile() const;

    std::unique_ptr<Encoder> m_encoder;
    std::unique_ptr<ReplacingFile> m_device;
    QString m_path;
};

/// The MPEG-4 encoder and MP4 multiplexer, writing through callbacks into any `QIODevice`.
class MorVideoRecorderAvcodecInterface : public MorVideoRecorder::Encoder {
public:
    /// False, changing nothing, when `holder` already holds an encoder; false, emptying it, when `open` fails.
    static bool create(std::unique_ptr<MorVideoRecorder::Encoder>& holder, int fps, qint64 bitRate, QSize size);

    MorVideoRecorderAvcodecInterface();
    ~MorVideoRecorderAvcodecInterface() override;

    bool open(int fps, qint64 bitRate, QSize size) override;
    bool start(QIODevice* device) override;
    bool encodeFrame(const QImage& image) override;
    bool finish() override;

    /// The size of the encoded frames.
    QSize videoSize() const;
    /// The presentation time stamp of the next frame.
    int frameIndex() const { return m_frameIndex; }

private:
    struct Codec;
    void writePackets();

    std::unique_ptr<Codec> m_codec;
    int m_frameIndex = 0;
    QIODevice* m_device = nullptr;
};
