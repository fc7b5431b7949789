#include "view/popups/georeferencing/geo_orientation_wizard.h"

#include "orientation/georeferencing/orientation.h"
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/popups/georeferencing/orientation_locate_page.h"
#include "view/popups/georeferencing/orientation_summary_page.h"
#include "view/popups/georeferencing/orientation_verify_page.h"
#include "view/widgets/jobs/job_runner.h"

QvGeoOrientationWizard::QvGeoOrientationWizard(const CsHandler* handler, std::shared_ptr<MorvaneProject> project,
                                               std::shared_ptr<MorvaneImageSet> imageSet, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QWizard(parent, flags), m_project(std::move(project)) {
    setWizardStyle(ModernStyle);
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setAutoFillBackground(true);
    setButtonText(NextButton, tr("next"));
    setButtonText(CancelButton, tr("cancel"));
    setButtonText(FinishButton, tr("finish"));

    m_orientation = std::make_shared<MorOrientation>(std::move(imageSet));
    setPage(ConfigurationPage, new QvGcpConfigurationPage(handler, m_orientation, m_project));
    setPage(LocatePage, new QvOrientationLocatePage(handler, m_orientation, m_project));
    setPage(VerifyPage, new QvOrientationVerifyPage(m_orientation));
    setPage(SummaryPage, new QvOrientationSummaryPage(handler, m_orientation, m_project, this));
}

QvGeoOrientationWizard::~QvGeoOrientationWizard() = default;

void QvGeoOrientationWizard::accept() {
    const bool applied = runTaskWithProgress(
        false,
        [this](MorOutStream* stream) {
            stream->streamTitle(tr("orientation"));
            stream->streamOut(tr("finalizing"));
            m_orientation->apply();
        },
        this);
    if (applied)
        QDialog::accept();
}
