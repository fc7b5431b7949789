/*
 * Collects a video, an output folder and a frame selection mode, and passes each choice on to the
 * extractor at once, not only on OK. A mode change creates a strategy and hands it to the
 * extractor; `applyVideoDefaults` then brings the boxes and that strategy into agreement and
 * refreshes the expected frame count. Loading a video ends in the same step. The mode values, the
 * order of the combo box entries and the order of the stacked pages must match.
 */
#include "view/popups/images/video_extractor_dialog.h"

#include "video/image_extractor.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedLayout>

#include <cmath>
#include <limits>

namespace {

constexpr int kLineEditWidth = 400;
constexpr int kFpsDecimals = 2;
// Shown until a video is loaded; `setVideo` then lowers the box's maximum to the video's rate,
// which clamps this value.
constexpr double kStartFps = 1000;
constexpr double kDefaultFps = 2;
// N as a share of the frame rate: at 30 frames a second, 0.5 gives every 15th frame, about two a
// second.
constexpr double kDefaultStepPerFrameRate = 0.5;

/// The parameters of the automatic choice, which have no controls here.
ImageExtraction::Smart::Parameters smartParameters() {
    return {{"blur_score_weight", 0.05},
            {"drop_threshold", 0.2},
            {"matching_score_weight", 0.0},
            {"overlap_score_weight", 0.8},
            {"wanted_overlap", 0.8}};
}

// A stacked layout switches between widgets, so the form needs one around it. The page takes
// ownership of the form; the margins are dropped because the surrounding group box has its own.
QWidget* pageOf(QFormLayout* form) {
    auto* page = new QWidget;
    form->setContentsMargins(0, 0, 0, 0);
    page->setLayout(form);
    return page;
}

} // namespace

VideoExtractorDialog::VideoExtractorDialog(ImageExtraction::ImageExtractor& extractor, const QString& startFolder,
                                           QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_startFolder(startFolder),
      m_extractor(extractor),
      m_input(new QLineEdit),
      m_output(new QLineEdit),
      m_mode(new QComboBox),
      m_pages(new QStackedLayout),
      m_nthFrame(new IntegerField),
      m_fps(new DecimalField),
      m_smartParameters(smartParameters()) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    setUpControls();

    QDialogButtonBox* buttons = makeDialogButtons(this, tr("ok"), tr("close"));
    // The button is found by its role, and before the file groups are built, because their text
    // changes lead to `updateOkButton`, which uses `m_ok`.
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            m_ok = button;
    m_ok->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileGroup(QT_TR_NOOP("input_file"), m_input, &VideoExtractorDialog::loadVideo));
    layout->addWidget(fileGroup(QT_TR_NOOP("output_folder"), m_output, &VideoExtractorDialog::chooseOutputFolder));
    layout->addWidget(modeGroup());
    layout->addWidget(buttons);

    connectStepBoxes();
    // The first entry became current before the mode signal was connected, so this call gives the
    // extractor its first strategy.
    onModeChanged(0);
}

void VideoExtractorDialog::setUpControls() {
    m_input->setObjectName("input");
    m_output->setObjectName("output");
    m_mode->setObjectName("mode");
    m_nthFrame->setObjectName("nth_frame");
    m_fps->setObjectName("fps");

    m_nthFrame->setRange(1, std::numeric_limits<int>::max());
    m_nthFrame->setValue(1);
    m_fps->setDecimals(kFpsDecimals);
    // The smallest rate is one step of the last shown decimal, 10^-2 = 0.01, which keeps zero out.
    m_fps->setRange(std::pow(10.0, -kFpsDecimals), std::numeric_limits<double>::max());
    m_fps->setSingleStep(0.01);
    m_fps->setValue(kStartFps);

    // Each entry carries its mode as item data. `onModeChanged` uses the index for the page and
    // the data for the strategy, so a new mode needs an entry and a page at the same position, and
    // room in `m_expected`.
    m_mode->addItem(tr("smart"), Smart);
    m_mode->addItem(tr("n_frame"), NthFrame);
    m_mode->addItem(tr("fps"), Fps);
    m_mode->addItem(tr("telemetry"), Telemetry);
}

QWidget* VideoExtractorDialog::fileGroup(const char* title, QLineEdit* edit, void (VideoExtractorDialog::*browse)()) {
    // Paths come only from the choosers and `setVideo`, which also tell the extractor; typed text
    // would bypass it.
    edit->setReadOnly(true);
    edit->setMinimumWidth(kLineEditWidth);
    auto* button = new QPushButton(tr("browse"));
    connect(button, &QPushButton::clicked, this, browse);
    // `textChanged` also fires when code sets or clears the text, so the OK button follows a
    // rejected video too.
    connect(edit, &QLineEdit::textChanged, this, &VideoExtractorDialog::updateOkButton);
    auto* group = new QGroupBox(tr(title));
    auto* row = new QHBoxLayout(group);
    row->addWidget(edit);
    row->addWidget(button);
    return group;
}

QWidget* VideoExtractorDialog::modeGroup() {
    const auto expectedRow = [this](QFormLayout* form, Mode mode) {
        m_expected[mode] = new QLabel;
        m_expected[mode]->setObjectName(QString("expected_%1").arg(int(mode)));
        form->addRow(tr("total_expected_frames"), m_expected[mode]);
    };
    // The empty page of the automatic mode, at index 0. It has no count label, so
    // `m_expected[Smart]` stays null.
    m_pages->addWidget(new QWidget);
    auto* nth = new QFormLayout;
    nth->addRow(tr("n_th_frame_spinbox"), m_nthFrame);
    expectedRow(nth, NthFrame);
    m_pages->addWidget(pageOf(nth));
    auto* fps = new QFormLayout;
    fps->addRow(tr("fps_spinbox"), m_fps);
    expectedRow(fps, Fps);
    m_pages->addWidget(pageOf(fps));
    auto* telemetry = new QFormLayout;
    expectedRow(telemetry, Telemetry);
    m_pages->addWidget(pageOf(telemetry));

    auto* group = new QGroupBox(tr("mode_selection"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_mode);
    layout->addLayout(m_pages);
    return group;
}

void VideoExtractorDialog::connectStepBoxes() {
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &VideoExtractorDialog::onModeChanged);
    connect(m_nthFrame, qOverload<int>(&QSpinBox::valueChanged), this, [this](int step) {
        // The cast is the test for the active mode: while another strategy is set, a change of
        // this box reaches no strategy.
        if (auto* strategy = dynamic_cast<ImageExtraction::NthFrame*>(m_extractor.strategy().get())) {
            strategy->setStep(step);
            showExpectedFrames();
        }
    });
    connect(m_fps, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double rate) {
        if (auto* strategy = dynamic_cast<ImageExtraction::Fps*>(m_extractor.strategy().get())) {
            strategy->setFps(rate);
            showExpectedFrames();
        }
    });
}

void VideoExtractorDialog::updateOkButton() {
    m_ok->setEnabled(!m_input->text().isEmpty() && !m_output->text().isEmpty());
}

void VideoExtractorDialog::loadVideo() {
    const QString filter =
        QvExtensionFilter::filterString(true, {FileFormats::mp4, FileFormats::mov, FileFormats::avi});
    const QString path = QvUtils::getOpenFileName("video", this, tr("load_video"), m_startFolder, filter);
    if (!path.isEmpty())
        setVideo(path);
}

void VideoExtractorDialog::setVideo(const QString& path) {
    // A rejected video empties the input box, which disables OK, and leaves the output folder as
    // it was.
    if (!m_extractor.setVideo(path).valid) {
        m_input->clear();
        QvUtils::critical(this, tr("video_invalid"), tr("video_invalid_meassage"));
        return;
    }
    m_input->setText(path);
    // Only an empty output box gets a derived folder, so one already set survives the loading of
    // another video. For `/data/flight.01.mp4` the folder is `/data/flight.01`, since only the
    // last suffix is dropped.
    if (m_output->text().isEmpty()) {
        const QFileInfo video(path);
        const QString folder = video.absoluteDir().filePath(video.completeBaseName());
        m_output->setText(folder);
        m_extractor.setOutputDirectory(folder);
    }
    // The rate cannot exceed the video's own. This comes before the defaults, so that the default
    // rate is clamped too: a video of 1.5 frames a second gets 1.5, not 2.
    m_fps->setMaximum(m_extractor.videoInfo().fps);
    applyVideoDefaults();
}

void VideoExtractorDialog::chooseOutputFolder() {
    // Beside the video: the frames belong with it, wherever the dialog last chose a folder.
    const QString video = m_input->text();
    const QString start = video.isEmpty() ? m_startFolder : QFileInfo(video).absolutePath();
    const QString folder = QvUtils::getExistingDirectory("report", this, tr("select_dir"), start);
    if (folder.isEmpty())
        return;
    m_extractor.setOutputDirectory(folder);
    m_output->setText(folder);
}

// The new strategy starts with none of the box values; `applyVideoDefaults` supplies them, so it
// has to run after `setStrategy`.
void VideoExtractorDialog::onModeChanged(int index) {
    m_pages->setCurrentIndex(index);
    const auto mode = Mode(m_mode->itemData(index).toInt());
    std::shared_ptr<ImageExtraction::ImageExtractorStrategy> strategy;
    if (mode == Smart)
        strategy = std::make_shared<ImageExtraction::Smart>(m_smartParameters);
    else if (mode == NthFrame)
        strategy = std::make_shared<ImageExtraction::NthFrame>();
    else if (mode == Fps)
        strategy = std::make_shared<ImageExtraction::Fps>();
    else
        strategy = std::make_shared<ImageExtraction::Telemetry>();
    m_extractor.setStrategy(strategy);
    applyVideoDefaults();
}

// Without a valid video the boxes keep their values and the strategy takes those. With one, the
// active mode's box is reset to its default first, which overwrites what the user had entered
// there.
void VideoExtractorDialog::applyVideoDefaults() {
    ImageExtraction::ImageExtractorStrategy* strategy = m_extractor.strategy().get();
    const ImageExtraction::VideoInfo& video = m_extractor.videoInfo();
    if (dynamic_cast<ImageExtraction::Fps*>(strategy)) {
        if (video.valid)
            m_fps->setValue(kDefaultFps);
    } else if (dynamic_cast<ImageExtraction::NthFrame*>(strategy)) {
        // `lround` rounds halves away from zero: 25 frames a second give 12.5 and so 13. At very
        // low rates the result can be 0, which the box raises to its minimum of 1.
        if (video.valid)
            m_nthFrame->setValue(int(std::lround(video.fps * kDefaultStepPerFrameRate)));
    } else if (auto* smart = dynamic_cast<ImageExtraction::Smart*>(strategy)) {
        for (const auto& [key, value] : m_smartParameters)
            smart->setParameter(key, value);
    }
    // A box that already showed its default sent no change: the strategy takes the value here, for this video.
    if (auto* nth = dynamic_cast<ImageExtraction::NthFrame*>(strategy))
        nth->setStep(m_nthFrame->value());
    else if (auto* rate = dynamic_cast<ImageExtraction::Fps*>(strategy))
        rate->setFps(m_fps->value());
    showExpectedFrames();
}

// Null in the automatic mode, which has no label; the caller checks for that.
QLabel* VideoExtractorDialog::expectedLabel() const {
    return m_expected[std::size_t(m_mode->currentData().toInt())];
}

void VideoExtractorDialog::showExpectedFrames() {
    if (QLabel* label = expectedLabel(); label && m_extractor.strategy())
        label->setText(QString::number(m_extractor.strategy()->expectedFrameCount()));
}
