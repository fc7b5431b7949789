/// Prepares the extraction of photographs from a video: the video, the output folder and how frames are chosen. The
/// dialog configures the frame extractor of its opener and starts no work.
#pragma once

#include "video/smart.h"

#include <QDialog>

namespace ImageExtraction {
class ImageExtractor;
}

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QAbstractButton;
class QSpinBox;
class QStackedLayout;

/// Every mode change gives the extractor a new strategy; the N-th frame and rate boxes keep their values, but a mode
/// chosen with a video loaded starts from the video's defaults (half the frame rate as N, 2 frames a second). OK is
/// enabled once a video and an output folder are set. The automatic mode chooses frames on the CPU where there is no
/// CUDA device, so it is always offered.
///
/// It deletes itself when closed, unless the opener clears that mark. The extractor must outlive it.
class VideoExtractorDialog : public QDialog {
    Q_OBJECT

public:
    enum Mode { Smart, NthFrame, Fps, Telemetry };

    VideoExtractorDialog(ImageExtraction::ImageExtractor& extractor, const QString& startFolder,
                         QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void loadVideo();
    void chooseOutputFolder();
    /// Opens `path` as the user's choice would: for the file chooser and for tests.
    void setVideo(const QString& path);

private:
    void setUpControls();
    QWidget* fileGroup(const char* title, QLineEdit* edit, void (VideoExtractorDialog::*browse)());
    /// The mode's box and, under it, the page of the chosen mode's own controls.
    QWidget* modeGroup();
    void connectStepBoxes();
    void onModeChanged(int index);
    void applyVideoDefaults();
    void showExpectedFrames();
    void updateOkButton();
    QLabel* expectedLabel() const;

    QString m_startFolder;
    ImageExtraction::ImageExtractor& m_extractor;
    QLineEdit* m_input;
    QLineEdit* m_output;
    QAbstractButton* m_ok = nullptr;
    QComboBox* m_mode;
    QStackedLayout* m_pages;
    QSpinBox* m_nthFrame;
    QDoubleSpinBox* m_fps;
    std::array<QLabel*, 4> m_expected{};
    ImageExtraction::Smart::Parameters m_smartParameters;
};
