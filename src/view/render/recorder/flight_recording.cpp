/*
 * A camera path becomes two splines, then a chain of animated legs, which play() runs either as a
 * preview or frame by frame into a video. While it runs, each update of the animation moves the
 * flight on and, when recording, captures and encodes one frame. Completion, stopping, failures
 * during the flight and destruction all go through end(), which restores the camera, closes the
 * video and reports the outcome. Failures before the flight are reported directly, as nothing
 * needs restoring yet.
 */
#include "view/render/recorder/flight_recording.h"

#include "view/camera/camera_animators.h"
#include "view/render/render_area.h"
#include "view/render/renderer_registry.h"

#include <QImageReader>
#include <QPainter>

FlightGeometry flightGeometry(const CameraPath& path, const Eigen::Vector3d& worldCenter) {
    QList<QVector3D> positions;
    QList<QVector3D> directions;
    for (const CameraPath::Position& key : path.positions()) {
        // Subtracted in double before narrowing to float: near 500000 a float moves in steps of
        // about 0.03, which would make the flight jerk.
        const Eigen::Vector3d local = key.center - worldCenter;
        const Eigen::Vector3d backward = key.rotation.col(2);
        positions.append(QVector3D(float(local.x()), float(local.y()), float(local.z())));
        directions.append(QVector3D(float(backward.x()), float(backward.y()), float(backward.z())));
    }
    // A single key gives no curve to fly along, so the geometry stays empty and the animator gets
    // no legs.
    if (positions.size() < 2)
        return {};
    return {bezierSplineThroughPoints(positions), bezierSplineThroughPoints(directions)};
}

std::shared_ptr<QvAnimation::Animator> flightAnimator(CameraRig& rig, const FlightGeometry& geometry) {
    auto legs = std::make_shared<QvAnimation::SequentialAnimator>();
    for (qsizetype index = 0; index < geometry.positions.size(); ++index) {
        auto move =
            std::make_shared<CameraBezierCubicCurveMove>(rig, geometry.positions[index], geometry.directions[index]);
        // Read before the call, because `move` is moved from in the same argument list and the
        // order of evaluation is not fixed.
        const float weight = move->durationWeight();
        legs->append(std::move(move), weight);
    }
    return legs;
}

FlightPlayback::FlightPlayback(QvRenderArea& view)
    : m_view(view), m_encoderFactory([] { return std::make_unique<MorVideoRecorderAvcodecInterface>(); }) {
    qRegisterMetaType<Outcome>();
}

FlightPlayback::~FlightPlayback() {
    if (isRunning())
        end(Outcome::Stopped);
}

void FlightPlayback::startPreview(const CameraPath& path, int seconds) {
    if (isRunning())
        return;
    // Zero or negative seconds become 1, so the animation lasts at least 1000 ms.
    play(std::make_unique<QvTimerAnimation>(std::clamp(seconds, 1, kLongestFlightSeconds) * 1000, false), path);
}

bool FlightPlayback::startRecording(const CameraPath& path, int seconds, const RecordingSettings& settings) {
    if (isRunning())
        return false;
    // The encoder is opened for exactly this size, and each later frame is checked against it.
    m_frameSize = m_view.capture().size();
    auto recorder = std::make_unique<MorVideoRecorder>();
    try {
        recorder->encoder() = m_encoderFactory();
        if (!recorder->encoder()->open(settings.frameRate, settings.bitRate, m_frameSize))
            throw std::runtime_error("The encoder could not be opened");
    } catch (const std::exception& error) {
        Q_EMIT ended(Outcome::InitializationFailed, QString::fromUtf8(error.what()));
        return false;
    }
    bool started = false;
    try {
        started = recorder->start(settings.outputFile);
    } catch (const MorVideoRecorder::OpenFailure& failure) {
        Q_EMIT ended(Outcome::FileOpenFailed, QString::fromUtf8(failure.what()));
        return false;
    } catch (const std::exception& failure) {
        Q_EMIT ended(Outcome::WriteFailed, QString::fromUtf8(failure.what()));
        return false;
    }
    if (!started) {
        Q_EMIT ended(Outcome::FileOpenFailed, {});
        return false;
    }
    // The recorder stays local until the file is open, so the early returns simply destroy it and
    // leave the renderers untouched.
    m_recorder = std::move(recorder);
    m_settings = settings;
    m_view.renderers().setRecording(true);
    Q_EMIT recordingChanged(true);
    const int milliseconds = std::clamp(seconds, 1, kLongestFlightSeconds) * 1000;
    play(std::make_unique<QvFrameAnimation>(milliseconds, settings.frameRate), path);
    return true;
}

void FlightPlayback::play(std::unique_ptr<QvAnimation> animation, const CameraPath& path) {
    CameraRig& rig = m_view.rig();
    m_savedState = rig.camera().state();
    // Moves the world matrix into the pose: both are multiplied by its inverse, which leaves the
    // world matrix as identity and the camera where it was relative to the scene. The path is
    // given in those coordinates.
    rig.place(m_savedState.worldMatrix.inverted() * m_savedState.pose, QMatrix4x4());
    animation->setAnimator(flightAnimator(rig, flightGeometry(path, rig.worldCenter())));
    m_animation = animation.release();
    m_animation->setParent(this);
    connect(m_animation, &QvAnimation::updated, this, [this](float progress) {
        if (isRecording())
            encodeNextFrame();
        // Asked again because encoding may have ended the run, and no progress should follow that.
        if (isRunning())
            Q_EMIT progressChanged(progress);
    });
    connect(m_animation, &QvAnimation::finished, this, [this] { end(Outcome::Completed); });
    m_animation->start();
}

void FlightPlayback::encodeNextFrame() {
    const QImage frame = captureFrame(m_settings.watermark);
    if (frame.size() != m_frameSize) {
        end(Outcome::FrameSizeMismatch);
        return;
    }
    try {
        m_recorder->encodeFrame(frame);
    } catch (const std::exception& error) {
        // Dropped before end(), which would otherwise try to finish the video.
        m_recorder.reset(); // Removes the file.
        end(Outcome::WriteFailed, QString::fromUtf8(error.what()));
    }
}

void FlightPlayback::stop() {
    if (isRunning())
        end(Outcome::Stopped);
}

void FlightPlayback::end(Outcome outcome, const QString& error) {
    if (!isRunning())
        return;
    // The animation may be the sender of the signal that ends the run: it goes when that has returned.
    QvAnimation* animation = m_animation;
    // Cleared first, so that a call coming back from the steps below finds no run to end.
    m_animation = nullptr;
    animation->disconnect(this);
    animation->stop();
    animation->deleteLater();

    m_view.rig().place(m_savedState.pose, m_savedState.worldMatrix);
    m_view.requestFrame();

    QString failure = error;
    // After a failed frame the recorder is already gone, and only the outcome tells that the
    // renderers must still leave recording.
    const bool wasRecording = m_recorder || outcome == Outcome::WriteFailed;
    if (m_recorder) {
        try {
            m_recorder->finish();
        } catch (const std::exception& finishing) {
            // A video that cannot be completed overrides the outcome passed in, even Completed.
            outcome = Outcome::WriteFailed;
            failure = QString::fromUtf8(finishing.what());
        }
        m_recorder.reset();
    }
    if (wasRecording) {
        m_view.renderers().setRecording(false);
        Q_EMIT recordingChanged(false);
    }
    // Emitted last, with everything restored, so a receiver may start the next run at once.
    Q_EMIT ended(outcome, failure);
}

QImage FlightPlayback::captureFrame(bool watermark) {
    QImage image = m_view.capture();
    if (!watermark || image.isNull())
        return image;
    // For 1920 by 1080 the logo's side is 54 and the margin 40, so a square logo is drawn at 1826,
    // 986.
    const int side = int(std::min(image.width(), image.height()) * 0.05);
    if (m_logo.isNull() && side > 0) {
        QImageReader reader(QStringLiteral(":/video_logo"));
        const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (!drawn.isNull())
            m_logo = drawn.scaled(side, side, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    if (m_logo.isNull())
        return image;
    const int margin = int(side * 0.75);
    QPainter painter(&image);
    painter.drawImage(image.width() - margin - m_logo.width(), image.height() - margin - m_logo.height(), m_logo);
    return image;
}
