/*
 * Fills its pickers from the project's clouds and a fixed table of modes, and passes each change
 * of them on to the job at once. A change of reference also reworks the list of sources, because
 * the reference cannot be one of them, and then sends the sources again. The constructor fills the
 * widgets first, connects them next and finally runs the three handlers by hand, so the job starts
 * from what the widgets show. Cancelling does not take back what the job was given.
 */
#include "view/popups/registration/automatic_multiview_registration_dialog.h"

#include "core/files/names.h"
#include "pointcloud/registration/automatic_multiview_registration.h"
#include "project/project.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/file_dialogs.h"
#include "view/widgets/dialogs/file_formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// What a matching mode means for the job. `key` is the untranslated text that fillWidgets() passes
// to tr().
struct ModeEntry {
    AutomaticMultiviewRegistrationDialog::MatchingMode mode;
    const char* key;
    std::uint64_t iterations;
    double samplingPercentage;
};

// onMatchingModeChanged() looks a mode up by its value, so the order here decides only the order
// in the combo box and which mode is preselected: the first. The macro merely marks the keys for
// translation; its context has to be the class name for tr() to find them.
constexpr ModeEntry kModes[] = {
    {AutomaticMultiviewRegistrationDialog::Fast, QT_TRANSLATE_NOOP("AutomaticMultiviewRegistrationDialog", "mode_fast"),
     5, 5.0},
    {AutomaticMultiviewRegistrationDialog::Normal,
     QT_TRANSLATE_NOOP("AutomaticMultiviewRegistrationDialog", "mode_normal"), 5, 10.0},
    {AutomaticMultiviewRegistrationDialog::Precise,
     QT_TRANSLATE_NOOP("AutomaticMultiviewRegistrationDialog", "mode_precise"), 10, 10.0},
};

// Null for an invalid variant, which is what a combo box without a current entry returns.
MorvaneCloud* cloudOf(const QVariant& data) {
    return data.canConvert<MorvaneCloud*>() ? data.value<MorvaneCloud*>() : nullptr;
}

} // namespace

AutomaticMultiviewRegistrationDialog::AutomaticMultiviewRegistrationDialog(
    const std::shared_ptr<MorvaneProject>& project, AutomaticMultiviewRegistration* job, QWidget* parent,
    Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_job(job), m_report(tr("browse")) {
    setUpDialog(*this, tr("title"));
    // reportPath() reads the dialog's own fields, so the dialog has to survive being closed.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_reference = new QComboBox;
    m_reference->setObjectName("reference");
    m_sources = new QListWidget;
    m_sources->setObjectName("sources");
    m_sources->setSizePolicy(m_sources->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    m_mode = new QComboBox;
    m_mode->setObjectName("mode");
    auto* choices = new QFormLayout;
    choices->addRow(tr("reference_cloud"), m_reference);
    choices->addRow(tr("source_clouds"), m_sources);
    choices->addRow(tr("matching_mode"), m_mode);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_report.path);
    pathRow->addWidget(m_report.browse);
    auto* report = new QFormLayout;
    report->addRow(tr("generate_report"), m_report.generate);
    report->addRow(tr("report_path"), pathRow);

    auto* buttons = new QDialogButtonBox;
    m_match = buttons->addButton(tr("match"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(report);
    layout->addWidget(buttons);

    // Filled before the connections exist: otherwise the first cloud added would become current
    // and overwrite the job's reference before the constructor has looked at the one it already
    // holds.
    fillWidgets();
    // The project's name can hold "/" or "..": as a file name it is made safe, so the report stays in the folder.
    m_report.path->setText(
        QDir(registrationResultsFolder(*project))
            .absoluteFilePath(QvUtils::sanitizeFileName(project->name(), '_') + "-automatic_registration_report.pdf"));

    connect(m_reference, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AutomaticMultiviewRegistrationDialog::onReferenceCloudChanged);
    connect(m_sources, &QListWidget::itemChanged, this, &AutomaticMultiviewRegistrationDialog::onSourceCloudsChanged);
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &AutomaticMultiviewRegistrationDialog::onMatchingModeChanged);
    connect(m_report.browse, &QPushButton::clicked, this, &AutomaticMultiviewRegistrationDialog::browseReportPath);

    if (MorvaneCloud* reference = job->referenceCloud())
        m_reference->setCurrentIndex(m_reference->findData(QVariant::fromValue(reference)));
    // Called by hand because setCurrentIndex() signals nothing when the index does not change, as
    // with a reference in the first row. Without clouds this call returns early, and the next one
    // is what disables Match.
    onReferenceCloudChanged();
    onSourceCloudsChanged();
    onMatchingModeChanged();
}

void AutomaticMultiviewRegistrationDialog::fillWidgets() {
    for (const auto& cloud : m_project->pointClouds()) {
        MorvaneCloud* pointer = cloud.get();
        m_reference->addItem(cloud->name(), QVariant::fromValue(pointer));
        auto* item = new QListWidgetItem(cloud->name(), m_sources);
        item->setData(Qt::UserRole, QVariant::fromValue(pointer));
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(cloud->isRendered() ? Qt::Checked : Qt::Unchecked);
    }
    for (const ModeEntry& entry : kModes)
        m_mode->addItem(tr(entry.key), QVariant::fromValue(entry.mode));
}

QString AutomaticMultiviewRegistrationDialog::reportPath() const {
    return m_report.chosenPath();
}

// Bars the new reference from the sources and frees the other rows. With A, B and C ticked and A
// as the reference, A is unticked and B and C are sent; switching to B then frees A but leaves it
// unticked, so only C is sent.
void AutomaticMultiviewRegistrationDialog::onReferenceCloudChanged() {
    MorvaneCloud* reference = cloudOf(m_reference->currentData());
    if (!reference)
        return;
    {
        // One update of the job afterwards, rather than one for every item.
        const QSignalBlocker blocker(m_sources);
        for (int row = 0; row < m_sources->count(); ++row) {
            QListWidgetItem* item = m_sources->item(row);
            if (cloudOf(item->data(Qt::UserRole)) == reference) {
                item->setFlags(Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            } else {
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            }
        }
    }
    m_job->setReferenceCloud(reference);
    // The blocked list reported none of the changes above, so the sources are collected here.
    onSourceCloudsChanged();
}

void AutomaticMultiviewRegistrationDialog::onSourceCloudsChanged() {
    std::vector<MorvaneCloud*> sources;
    for (int row = 0; row < m_sources->count(); ++row) {
        const QListWidgetItem* item = m_sources->item(row);
        if ((item->flags() & Qt::ItemIsEnabled) && item->checkState() == Qt::Checked)
            sources.push_back(cloudOf(item->data(Qt::UserRole)));
    }
    // Tested before the move below, which gives the vector's contents away.
    m_match->setEnabled(!sources.empty());
    m_job->setClouds(std::move(sources));
}

// Normal, for example, gives the job 5 iterations and a sampling percentage of 10.0.
void AutomaticMultiviewRegistrationDialog::onMatchingModeChanged() {
    const QVariant data = m_mode->currentData();
    if (!data.canConvert<MatchingMode>())
        return;
    const MatchingMode mode = data.value<MatchingMode>();
    for (const ModeEntry& entry : kModes) {
        if (entry.mode != mode)
            continue;
        m_job->setIterations(entry.iterations);
        m_job->setSamplingPercentage(entry.samplingPercentage);
    }
}

// The suggestion is built afresh from the project rather than from the path in the field;
// cancelling keeps that path.
void AutomaticMultiviewRegistrationDialog::browseReportPath() {
    const QString folder = registrationResultsFolder(*m_project);
    const QString name = QvUtils::sanitizeFileName(m_project->name(), '_') + "-automatic_registration_report.pdf";
    const QString path = QvUtils::getSaveFileName("project", this, tr("select_dir"), folder, name,
                                                  QvExtensionFilter::filterString(false, {FileFormats::pdf}));
    if (!path.isEmpty())
        m_report.path->setText(path);
}
