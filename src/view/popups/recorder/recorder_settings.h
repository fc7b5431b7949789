/// The video's file, frame rate, bit rate and watermark, asked each time a recording starts.
#pragma once

#include "view/render/recorder/flight_recording.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

/// Opens with the defaults every time; only the folder of the last video is remembered. Writes `settings` on Confirm.
class QvRenderAreaRecorderSettings : public QDialog {
    Q_OBJECT

public:
    QvRenderAreaRecorderSettings(RecordingSettings* settings, QWidget* parent);

    void browseOutputFile();
    void confirm();

private:
    RecordingSettings* m_settings;
    QLineEdit* m_outputFile;
    QSpinBox* m_frameRate;
    QSpinBox* m_bitRate;
    QCheckBox* m_watermark;
    QPushButton* m_confirm;
};
