/*
 * Embeds the GCP table in the wizard and keeps the orientation job in step with it. The table
 * works on the job's priors and confirmed observations; after an import the page hands the
 * replacement and its frame to the job and then reports that its completeness may have changed.
 * Image positions take another path: the widget only sends the chosen file, and the job loads it.
 */
#include "view/popups/georeferencing/gcp_configuration_page.h"
#include "view/widgets/host/window_host.h"

#include "orientation/georeferencing/orientation.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/georeferencing/gcp_texts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QVBoxLayout>

QvGcpConfigurationPage::QvGcpConfigurationPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation,
                                               QWidget* parent)
    : OrientationWizardPage(host, std::move(orientation), parent) {
    setAutoFillBackground(true);
    setTitle(tr("select_gcp_file"));
    // The widget edits the job's priors in place; the job sees a new set only through `setGroundControlPoints`.
    m_configuration = new GcpConfiguration(m_host, &m_orientation->bundle()->ground_control_points_prior, nullptr);
    m_configuration->setImportButtonVisible(true);
    m_configuration->setMarks(&m_orientation->confirmedObservations());
    connect(m_configuration, &GcpConfiguration::importGcpImagePositionsS, this,
            &QvGcpConfigurationPage::loadObservations);
    connect(m_configuration, &GcpConfiguration::gcpsImported, this, [this] {
        // The frame of the imported points goes to the job alone: the project's flag changes with Finish.
        m_orientation->replaceGroundControlPoints(m_configuration->lastReplacement(), m_configuration->importedLocal());
        // This must follow the handover above, since the wizard answers by calling isComplete(),
        // which asks the job for its points.
        Q_EMIT completeChanged();
    });
    // The connection is queued because the constructor itself may emit the signal. The modal
    // import then opens from the event loop, once the page is fully built.
    connect(this, &QvGcpConfigurationPage::importGcpData, m_configuration, &GcpConfiguration::importGcpData,
            Qt::QueuedConnection);
    if (m_configuration->layout())
        m_configuration->layout()->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(m_configuration, 1);
    if (m_orientation->groundControlPointPriors().empty())
        Q_EMIT importGcpData();
}

bool QvGcpConfigurationPage::isComplete() const {
    return !m_orientation->groundControlPointPriors().empty();
}

void QvGcpConfigurationPage::loadObservations(const QString& path) {
    // The skipped lines belong to this load, so they are asked for after it. A readable file with
    // two bad lines gives a warning about those lines alone; an unreadable one gives the error,
    // followed by the lines if there are any.
    const bool loaded = m_orientation->loadObservations(path);
    const QString skipped = describeSkippedLines(m_orientation->skippedObservationLines());
    if (!loaded)
        QvUtils::warning(this, tr("import_gcp_image_positions"),
                         tr("gcp_image_positions_unreadable").arg(path) + (skipped.isEmpty() ? "" : "\n\n" + skipped));
    else if (!skipped.isEmpty())
        QvUtils::warning(this, tr("import_gcp_image_positions"), skipped);
}
