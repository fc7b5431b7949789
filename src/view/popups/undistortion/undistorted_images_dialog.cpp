/*
 * Keeps an export record and its widgets in step: widget signals write into the caller's
 * `UndistortedImagesExportOptions`, and `updateExport` then judges the record, not the widgets.
 * The constructor fills the widgets, connects them and only then loads the remembered values, so
 * that these reach the record through the same signals as the user's edits. The free functions at
 * the top derive the output paths and compare them with the source paths.
 */
#include "view/popups/undistortion/undistorted_images_dialog.h"

#include "core/files/names.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaxPrefixLength = 64;
constexpr int kMinimumWidth = 500;
constexpr int kSpacing = 20;

// Gives two spellings of one file the same text, with links and ".." resolved.
// `canonicalFilePath()` is empty for a file that does not exist, so two missing files would
// compare as equal; the absolute path stands in for them.
QString canonical(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

} // namespace

// `completeBaseName()` keeps all but the last suffix: with the prefix "undistorted_",
// "/a/img.01.jpg" becomes "undistorted_img.01.jpg" in the output folder. The three texts go into
// one `arg` call, so a "%1" inside a file name is not taken for a placeholder.
QString UndistortedImagesExportOptions::outputPath(const QString& source) const {
    const QFileInfo file(source);
    return outputFolder.filePath(QString("%1%2.%3").arg(prefix, file.completeBaseName(), file.suffix()));
}

bool overwritesSource(const UndistortedImagesExportOptions& options, const QStringList& sources) {
    return std::ranges::any_of(
        sources, [&](const QString& source) { return canonical(options.outputPath(source)) == canonical(source); });
}

QvExportUndistortedImagesDialog::QvExportUndistortedImagesDialog(UndistortedImagesExportOptions* options,
                                                                 QStringList sources, QWidget* parent,
                                                                 Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_options(options),
      m_sources(std::move(sources)),
      m_output(new QLineEdit),
      m_prefix(new QLineEdit),
      m_principalPoint(new QCheckBox(tr("normalize_principal_point"))),
      m_cameraMotion(new QCheckBox(tr("normalize_camera_motion"))),
      m_problem(new QLabel) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumWidth(kMinimumWidth);
    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);

    m_output->setReadOnly(true);
    m_output->setText(options->outputFolder.absolutePath());
    // Shows the start of a path that is longer than the field, not its end.
    m_output->setCursorPosition(0);
    auto* browseButton = new QPushButton(tr("browse"));
    auto* outputRow = new QHBoxLayout;
    outputRow->addWidget(m_output);
    outputRow->addWidget(browseButton);
    m_prefix->setMaxLength(kMaxPrefixLength);
    m_prefix->setText(options->prefix);
    m_principalPoint->setChecked(options->normalizePrincipalPoint);
    m_cameraMotion->setChecked(options->normalizeCameraMotion);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet("QLabel { color: red; }");
    QDialogButtonBox* buttons = makeDialogButtons(this, tr("export"), tr("cancel"));
    // The first button must be the export one, as `updateExport` enables and disables it. It has
    // to be set before `loadSettings`, whose change of the prefix already runs `updateExport`.
    m_export = qobject_cast<QPushButton*>(buttons->buttons().front());

    column->addWidget(new QLabel(tr("output_directory")));
    column->addLayout(outputRow);
    column->addWidget(new QLabel(tr("file_prefix")));
    column->addWidget(m_prefix);
    column->addSpacing(kSpacing);
    column->addWidget(m_principalPoint);
    column->addWidget(m_cameraMotion);
    column->addWidget(m_problem);
    column->addWidget(buttons);

    connect(browseButton, &QPushButton::clicked, this, &QvExportUndistortedImagesDialog::browse);
    connect(m_prefix, &QLineEdit::textChanged, this, [this](const QString& prefix) {
        m_options->prefix = prefix;
        updateExport();
    });
    connect(m_principalPoint, &QCheckBox::toggled, this, [this](bool on) { m_options->normalizePrincipalPoint = on; });
    connect(m_cameraMotion, &QCheckBox::toggled, this, [this](bool on) { m_options->normalizeCameraMotion = on; });
    // Must follow the connections, which carry the loaded values into the record. A value equal to
    // the one shown emits no signal, so `updateExport` is also called directly; otherwise the
    // button and the message could keep their initial state.
    loadSettings();
    updateExport();
}

// Sets the widgets alone and leaves the record to their signals. The record's own values are
// passed as the fallbacks, so what the caller set stays where nothing is remembered.
void QvExportUndistortedImagesDialog::loadSettings() {
    m_prefix->setText(remembered("file_prefix", m_options->prefix).value());
    m_principalPoint->setChecked(remembered("normalize_principal_point", m_options->normalizePrincipalPoint).value());
    m_cameraMotion->setChecked(remembered("normalize_camera_motion", m_options->normalizeCameraMotion).value());
}

// The keys must match those in `loadSettings`. The output folder is not stored.
void QvExportUndistortedImagesDialog::saveSettings() {
    remembered("file_prefix", QString()).setValue(m_options->prefix);
    remembered("normalize_principal_point", false).setValue(m_options->normalizePrincipalPoint);
    remembered("normalize_camera_motion", true).setValue(m_options->normalizeCameraMotion);
}

void QvExportUndistortedImagesDialog::accept() {
    saveSettings();
    QDialog::accept();
}

// The path field is read-only and has no connection, so the record is written here. An empty
// answer keeps the folder, but the check still runs, since folders may have been created or
// removed while the chooser was open.
void QvExportUndistortedImagesDialog::browse() {
    const QString folder = QvUtils::getExistingDirectory("images", this, tr("title"), m_options->outputFolder.path());
    if (!folder.isEmpty()) {
        m_output->setText(folder);
        m_options->outputFolder.setPath(folder);
    }
    updateExport();
}

// Shows the first problem found, in this order: prefix, folder, overwriting. A null character
// means that the prefix holds none that is refused. The last test queries the file system for the
// sources, and it runs at each change of the prefix once the first two pass.
void QvExportUndistortedImagesDialog::updateExport() {
    QString problem;
    if (const QChar refused = QvUtils::forbiddenFileNameCharacter(m_options->prefix); !refused.isNull())
        problem = tr("prefix_not_a_name").arg(refused);
    else if (!m_options->outputFolder.exists())
        problem = tr("output_folder_missing");
    else if (overwritesSource(*m_options, m_sources))
        problem = tr("output_overwrites_images");
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    m_export->setEnabled(problem.isEmpty());
}
