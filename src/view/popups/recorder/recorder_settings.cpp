/*
 * Asks for the parameters of a recording and hands them back through the struct that the caller
 * passed in. Browsing for a file unlocks Confirm; confirming copies the fields into the struct and
 * then accepts, while cancelling leaves the struct as it was. The struct is written through a raw
 * pointer, so it must exist until the dialog has closed.
 */
#include "view/popups/recorder/recorder_settings.h"

#include "core/text.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/extension_filter.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

QvRenderAreaRecorderSettings::QvRenderAreaRecorderSettings(RecordingSettings* settings, QWidget* parent)
    : QDialog(parent), m_settings(settings) {
    // The dialog deletes itself once closed, so it has to be created with new, and its fields
    // cannot be read afterwards; the results are in the caller's struct by then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("window_title"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    m_outputFile = new QLineEdit;
    // The path can come only from browseOutputFile(), so Confirm is never enabled over an empty or
    // half-typed path.
    m_outputFile->setReadOnly(true);
    auto* browse = new QPushButton(tr("browse"));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_outputFile);
    fileRow->addWidget(browse);

    m_frameRate = new IntegerField;
    m_frameRate->setSuffix(unitSuffix(" fps"));
    m_frameRate->setRange(1, 240);
    m_frameRate->setValue(60);
    m_bitRate = new IntegerField;
    m_bitRate->setSuffix(unitSuffix(" kbps"));
    m_bitRate->setRange(1000, std::numeric_limits<int>::max());
    m_bitRate->setValue(40000);
    m_bitRate->setSingleStep(1000);
    m_bitRate->setGroupSeparatorShown(true);
    m_watermark = new QCheckBox;
    m_watermark->setChecked(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("%1:").arg(tr("frame_rate")), m_frameRate);
    form->addRow(QStringLiteral("%1:").arg(tr("bitrate")), m_bitRate);
    form->addRow(QStringLiteral("%1:").arg(tr("watermark")), m_watermark);

    m_confirm = new QPushButton(tr("confirm"));
    m_confirm->setEnabled(false);
    auto* cancel = new QPushButton(tr("cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_confirm);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("%1:").arg(tr("output_file"))));
    layout->addLayout(fileRow);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &QvRenderAreaRecorderSettings::browseOutputFile);
    connect(m_confirm, &QPushButton::clicked, this, &QvRenderAreaRecorderSettings::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A cancelled file dialog returns an empty path and changes nothing: an earlier choice stays, and
// Confirm keeps its state.
void QvRenderAreaRecorderSettings::browseOutputFile() {
    const QString file =
        QvUtils::getSaveFileName("render_area_video_path", this, tr("save_to"), {}, "Tollvik-video.mp4",
                                 QvExtensionFilter::filterString(false, {FileFormats::mp4}));
    if (file.isEmpty())
        return;
    m_outputFile->setText(file);
    m_outputFile->setToolTip(file);
    m_confirm->setEnabled(true);
}

// The bit rate field counts kilobits and the struct bits: the default 40000 is stored as 40000000.
void QvRenderAreaRecorderSettings::confirm() {
    m_settings->outputFile = m_outputFile->text();
    m_settings->frameRate = m_frameRate->value();
    // In 64 bits: the largest rate in kilobits does not fit an int once in bits.
    m_settings->bitRate = qint64{m_bitRate->value()} * 1000;
    m_settings->watermark = m_watermark->isChecked();
    accept();
}
