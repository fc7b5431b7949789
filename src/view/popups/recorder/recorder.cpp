/*
 * Ties together the list of camera paths, the key frames of the chosen path and the view's flight
 * playback. A path chosen in the list goes to the cameras widget, which holds the current path for
 * the whole window; the duration field, the preview and the recording read it from there. A run
 * starts through idlePlayback, reports through onProgress and finishes in onEnded, which gives the
 * controls back. The output file's name is set for the time of a recording and tells onEnded which
 * kind of run has ended.
 */
#include "view/popups/recorder/recorder.h"

#include "core/text.h"
#include "view/widgets/host/window_host.h"

#include "project/project.h"
#include "view/popups/recorder/recorder_cameras_widget.h"
#include "view/popups/recorder/recorder_paths_widget.h"
#include "view/popups/recorder/recorder_settings.h"
#include "view/render/render_area.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

// Steps of the progress bar; a progress of 0.25 becomes 2500.
constexpr int kProgressRange = 10000;
// Has to match the order of the addTab calls: the paths are tab 0, the cameras tab 1.
constexpr int kCamerasTab = 1;

} // namespace

QvRenderAreaRecorder::QvRenderAreaRecorder(QvRenderArea* view, WindowHost& host, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_view(view), m_project(host.project()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("window_title"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // A false result makes startRecording return before it has changed any control.
    m_askSettings = [this](RecordingSettings& settings) {
        auto* dialog = new QvRenderAreaRecorderSettings(&settings, this);
        return dialog->exec() == QDialog::Accepted;
    };
    connect(view, &QObject::destroyed, this, &QWidget::close);

    m_cameras = new QvRenderAreaRecorderCamerasWidget(view);
    m_paths = new QvRenderAreaRecorderPathsWidget(host);
    connect(m_cameras, &QvRenderAreaRecorderCamerasWidget::camerasChanged, this, &QvRenderAreaRecorder::camerasChanged);
    connect(m_cameras, &QvRenderAreaRecorderCamerasWidget::camerasChanged, this, &QvRenderAreaRecorder::updateControls);
    connect(m_paths, &QvRenderAreaRecorderPathsWidget::pathChanged, m_cameras,
            &QvRenderAreaRecorderCamerasWidget::setPath);
    connect(m_paths, &QvRenderAreaRecorderPathsWidget::pathDeleted, m_cameras,
            &QvRenderAreaRecorderCamerasWidget::onPathDeleted);
    // Slots run in the order of connection, so the cameras widget has already let go of a deleted
    // path when the controls are updated. This connection is needed in its own right: deleting a
    // path that is not the current one emits no camerasChanged.
    connect(m_paths, &QvRenderAreaRecorderPathsWidget::pathDeleted, this, &QvRenderAreaRecorder::updateControls);
    connect(m_paths, &QvRenderAreaRecorderPathsWidget::activatePathEdit, this,
            [this] { m_tabs->setCurrentIndex(kCamerasTab); });
    // The way back: a key frame added while no path is chosen creates a path, which the list has
    // to take in.
    connect(m_cameras, &QvRenderAreaRecorderCamerasWidget::pathAdded, m_paths,
            &QvRenderAreaRecorderPathsWidget::onPathAdded);

    m_tabs = new QTabWidget;
    m_tabs->addTab(m_paths, tr("path_list_name"));
    m_tabs->addTab(m_cameras, tr("camera_list_name"));

    m_duration = new IntegerField;
    m_duration->setSuffix(unitSuffix(" s"));
    m_duration->setRange(1, kLongestFlightSeconds);
    m_duration->setValue(10);
    m_duration->setGroupSeparatorShown(true);
    // Connected after the first setValue, so the default of 10 s does not count as an edit.
    connect(m_duration, qOverload<int>(&QSpinBox::valueChanged), this, &QvRenderAreaRecorder::onDurationChanged);
    m_durationBox = new QGroupBox(tr("video_duration"));
    (new QHBoxLayout(m_durationBox))->addWidget(m_duration);

    m_preview = new QPushButton(tr("video_run_preview"));
    m_record = new QPushButton(tr("video_run_record"));
    m_runBox = new QGroupBox(tr("video_run"));
    auto* runLayout = new QHBoxLayout(m_runBox);
    runLayout->addWidget(m_preview);
    runLayout->addWidget(m_record);
    connect(m_preview, &QPushButton::clicked, this, &QvRenderAreaRecorder::startPreview);
    connect(m_record, &QPushButton::clicked, this, &QvRenderAreaRecorder::startRecording);

    m_progress = new QProgressBar;
    m_progress->setTextVisible(true);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setRange(0, kProgressRange);
    m_progress->setValue(0);
    m_progress->setFormat({});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    auto* row = new QHBoxLayout;
    row->addWidget(m_durationBox);
    row->addWidget(m_runBox);
    layout->addLayout(row);
    layout->addWidget(m_progress);

    if (m_view) {
        FlightPlayback& playback = m_view->flightPlayback();
        connect(&playback, &FlightPlayback::progressChanged, this, &QvRenderAreaRecorder::onProgress);
        connect(&playback, &FlightPlayback::ended, this, &QvRenderAreaRecorder::onEnded);
        connect(&playback, &FlightPlayback::recordingChanged, this, &QvRenderAreaRecorder::recordingChanged);
    }
    updateControls();
}

QvRenderAreaRecorder::~QvRenderAreaRecorder() {
    // A recording still going is finished; a preview stops and puts the camera back.
    if (m_view) {
        // Disconnected before the stop, so that the end of the run does not reach onEnded, which
        // would update a closing window and show the recorded file.
        m_view->flightPlayback().disconnect(this);
        m_view->flightPlayback().stop();
    }
}

// Without a path the value stays in the field alone.
void QvRenderAreaRecorder::onDurationChanged(int seconds) {
    if (const CameraPath::Ptr& path = m_cameras->path())
        path->setDuration(seconds);
}

void QvRenderAreaRecorder::updateControls() {
    const CameraPath::Ptr& path = m_cameras->path();
    const bool noPaths = m_project->cameraPaths().size() == 0;
    // The cameras tab is open while a path is chosen, and also in a project without paths, because
    // adding a key frame there creates the first one. With paths but none chosen it is disabled.
    m_tabs->setTabEnabled(kCamerasTab, path || noPaths);
    if (m_tabs->currentIndex() != kCamerasTab && noPaths)
        m_tabs->setCurrentIndex(kCamerasTab);
    {
        // Unblocked, setValue would call onDurationChanged and write the clamped value back into
        // the path: merely showing a path with a duration of 0 would change it to 1.
        const QSignalBlocker blocker(m_duration);
        m_duration->setEnabled(path != nullptr);
        if (path)
            m_duration->setValue(std::clamp(path->duration(), 1, kLongestFlightSeconds));
    }
    // A flight needs a start and an end, hence at least two key frames.
    m_runBox->setEnabled(path && path->positions().size() >= 2);
}

// The record button stays enabled during a recording, since it then serves as the stop button.
void QvRenderAreaRecorder::setRecordControlsEnabled(bool enabled) {
    m_tabs->setEnabled(enabled);
    m_durationBox->setEnabled(enabled);
    m_preview->setEnabled(enabled);
    m_record->setText(enabled ? tr("video_run_record") : tr("video_run_stop"));
}

void QvRenderAreaRecorder::setPreviewControlsEnabled(bool enabled) {
    m_tabs->setEnabled(enabled);
    m_durationBox->setEnabled(enabled);
    m_record->setEnabled(enabled);
    m_preview->setText(enabled ? tr("video_run_preview") : tr("video_run_stop"));
}

// A click on the stop button arrives through the same slot as the start. The run is stopped here
// and null returned, so that the caller does not start a new one with that click.
FlightPlayback* QvRenderAreaRecorder::idlePlayback() {
    if (!m_view || !m_cameras->path())
        return nullptr;
    FlightPlayback& playback = m_view->flightPlayback();
    if (!playback.isRunning())
        return &playback;
    playback.stop();
    return nullptr;
}

void QvRenderAreaRecorder::startPreview() {
    FlightPlayback* playback = idlePlayback();
    if (!playback)
        return;
    // The controls are switched before the start, so that onEnded has the last word even if the
    // run ends within the call.
    setPreviewControlsEnabled(false);
    m_progress->setFormat(QStringLiteral("%1...").arg(tr("video_run_previewing")));
    playback->startPreview(*m_cameras->path(), m_duration->value());
}

void QvRenderAreaRecorder::startRecording() {
    FlightPlayback* playback = idlePlayback();
    if (!playback)
        return;
    RecordingSettings settings;
    if (!m_askSettings(settings))
        return;
    // A name that is not empty marks the run as a recording until onEnded clears it.
    m_outputFile = settings.outputFile;
    setRecordControlsEnabled(false);
    m_progress->setValue(0);
    m_progress->setFormat(QStringLiteral("%1...").arg(tr("video_run_recording")));
    playback->startRecording(*m_cameras->path(), m_duration->value(), settings);
}

void QvRenderAreaRecorder::onProgress(double progress) {
    m_progress->setValue(int(progress * kProgressRange));
}

void QvRenderAreaRecorder::onEnded(FlightPlayback::Outcome outcome, const QString& error) {
    using Outcome = FlightPlayback::Outcome;
    // Empty for a preview, which writes no file.
    const bool recorded = !m_outputFile.isEmpty();
    // Both sets are restored, whichever kind of run it was; this also gives both buttons their
    // start texts again.
    setRecordControlsEnabled(true);
    setPreviewControlsEnabled(true);
    updateControls();
    switch (outcome) {
    case Outcome::Completed:
        m_progress->setValue(kProgressRange);
        m_progress->setFormat(tr("video_run_completed"));
        break;
    case Outcome::Stopped:
        m_progress->setValue(0);
        m_progress->setFormat(tr("video_run_stopped"));
        break;
    case Outcome::InitializationFailed:
        m_progress->setFormat(tr("initialization_fail"));
        break;
    case Outcome::FileOpenFailed:
        m_progress->setFormat(error.isEmpty() ? tr("file_open_fail") : QvUtils::labelled(tr("file_open_fail"), error));
        break;
    case Outcome::FrameSizeMismatch:
        m_progress->setFormat(tr("frame_resolution_mismatch"));
        break;
    case Outcome::WriteFailed:
        m_progress->setValue(0);
        m_progress->setFormat(QvUtils::labelled(tr("write_fail"), error));
        break;
    }
    // A recording that was stopped or broken off by a frame of another size is still shown to the
    // user, as is a completed one; after the other failures the folder is not opened.
    const bool fileWritten =
        outcome == Outcome::Completed || outcome == Outcome::Stopped || outcome == Outcome::FrameSizeMismatch;
    if (recorded && fileWritten)
        QvUtils::showInExplorer(m_outputFile);
    // Otherwise the next preview would be taken for a recording and show this file again.
    m_outputFile.clear();
}
