/// Flights of the 3D view along a camera path: a preview in real time, or a recording into a video frame by frame.
#pragma once

#include "geometry/fitting/bezier_spline.h"
#include "project/views/camera_path.h"
#include "video/video_recorder.h"
#include "view/camera/animation.h"
#include "view/camera/render_area_camera.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <functional>
#include <limits>
#include <memory>

class CameraRig;
class QvRenderArea;

struct RecordingSettings {
    QString outputFile;
    int frameRate = 60;
    qint64 bitRate = 40'000'000; ///< Bits per second.
    bool watermark = true;
};

/// The longest flight, in seconds: what Qt's int milliseconds hold.
constexpr int kLongestFlightSeconds = std::numeric_limits<int>::max() / 1000;

/// A key frame as the view draws it: its rotation from the camera to the world, and its centre in local coordinates.
struct KeyFrameMarker {
    QMatrix3x3 rotation;
    QVector3D position;
    QString label;
};

struct FlightGeometry {
    /// Smooth curves through the key frames' centres and through their backward axes, one segment from each key frame
    /// to the next; positions are local to the world centre that they were made for.
    QList<BezierSegment> positions;
    QList<BezierSegment> directions;
};

FlightGeometry flightGeometry(const CameraPath& path, const Eigen::Vector3d& worldCenter);

/// Flies the camera, with an identity world matrix, along the legs of `geometry`, each for a share of the time that
/// grows with its length.
std::shared_ptr<QvAnimation::Animator> flightAnimator(CameraRig& rig, const FlightGeometry& geometry);

/// One run at a time over a view. Every end of a run puts the view's camera back as it was before it began.
class FlightPlayback : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Completed,
        Stopped,
        InitializationFailed, ///< The encoder could not be made for these settings.
        FileOpenFailed,
        FrameSizeMismatch, ///< The view changed its size during a recording.
        WriteFailed        ///< The encoder failed, for example on a full disk; the file is removed.
    };
    Q_ENUM(Outcome)

    using EncoderFactory = std::function<std::unique_ptr<MorVideoRecorder::Encoder>()>;

    explicit FlightPlayback(QvRenderArea& view);
    /// Ends a recording as Stop does; the view must still live.
    ~FlightPlayback() override;

    bool isRunning() const { return m_animation != nullptr; }
    bool isRecording() const { return m_recorder != nullptr; }

    /// For paths of at least two key frames.
    void startPreview(const CameraPath& path, int seconds);
    /// Emits `ended` and returns false when the run cannot start.
    bool startRecording(const CameraPath& path, int seconds, const RecordingSettings& settings);
    /// Ends the run as `Stopped`. A recording keeps the frames written so far.
    void stop();

    /// The view's last frame, with the logo in its bottom-right corner when asked.
    QImage captureFrame(bool watermark);

    /// Makes the encoders of later recordings.
    void setEncoderFactory(EncoderFactory factory) { m_encoderFactory = std::move(factory); }

Q_SIGNALS:
    /// From 0 to 1, after each step of the camera.
    void progressChanged(double progress);
    void recordingChanged(bool active);
    /// `error` holds the encoder's text for `InitializationFailed` and `WriteFailed`.
    void ended(FlightPlayback::Outcome outcome, const QString& error);

private:
    void play(std::unique_ptr<QvAnimation> animation, const CameraPath& path);
    void encodeNextFrame();
    void end(Outcome outcome, const QString& error = {});

    QvRenderArea& m_view;
    EncoderFactory m_encoderFactory;
    QPointer<QvAnimation> m_animation;
    CameraState m_savedState;
    std::unique_ptr<MorVideoRecorder> m_recorder;
    RecordingSettings m_settings;
    QSize m_frameSize;
    QImage m_logo;
};
