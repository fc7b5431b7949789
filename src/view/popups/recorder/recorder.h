/// The "Video recorder" window of the 3D view: camera paths, their key frames, a preview and a recording.
#pragma once

#include "view/render/recorder/flight_recording.h"

#include <QDialog>
#include <QPointer>

class MorvaneProject;
class QGroupBox;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QvRenderArea;
class QvRenderAreaRecorderCamerasWidget;
class QvRenderAreaRecorderPathsWidget;
class WindowHost;

/// Deletes itself when closed, and closes when the view goes.
class QvRenderAreaRecorder : public QDialog {
    Q_OBJECT

public:
    /// Records `view`, the host's 3D view of its project; paths are loaded and saved as the host's jobs.
    QvRenderAreaRecorder(QvRenderArea* view, WindowHost& host, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~QvRenderAreaRecorder() override;

    void updateControls();
    void startPreview();
    void startRecording();
    void onDurationChanged(int seconds);

    /// Asks for the video's settings; false when the user cancels. Tests replace it.
    void setSettingsAsker(std::function<bool(RecordingSettings&)> asker) { m_askSettings = std::move(asker); }

Q_SIGNALS:
    void camerasChanged();
    void recordingChanged(bool active);

private:
    /// Null, having stopped it, when a run is going, or when nothing can play.
    FlightPlayback* idlePlayback();
    void setRecordControlsEnabled(bool enabled);
    void setPreviewControlsEnabled(bool enabled);
    void onProgress(double progress);
    void onEnded(FlightPlayback::Outcome outcome, const QString& error);

    QPointer<QvRenderArea> m_view;
    std::shared_ptr<MorvaneProject> m_project;
    std::function<bool(RecordingSettings&)> m_askSettings;
    QString m_outputFile;
    QTabWidget* m_tabs;
    QvRenderAreaRecorderPathsWidget* m_paths;
    QvRenderAreaRecorderCamerasWidget* m_cameras;
    QGroupBox* m_durationBox;
    QSpinBox* m_duration;
    QGroupBox* m_runBox;
    QPushButton* m_preview;
    QPushButton* m_record;
    QProgressBar* m_progress;
};
