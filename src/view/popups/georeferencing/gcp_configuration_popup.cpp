#include "view/popups/georeferencing/gcp_configuration_popup.h"
#include "view/widgets/host/window_host.h"

#include "orientation/exports/gcp_observation_file.h"
#include "sfm/bundle/bundle_operations.h"
#include "view/popups/georeferencing/gcp_configuration.h"
#include "view/popups/import/load_gcp_dialog.h"
#include "view/popups/processing/processing_warnings.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QHBoxLayout>
#include <QPushButton>

GcpConfigurationPopup::GcpConfigurationPopup(WindowHost& host, QWidget* parent)
    : QDialog(parent), m_host(host), m_handler(&host.csHandler()), m_project(host.project()) {
    setWindowTitle(tr("title"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_configuration = new GcpConfiguration(m_host, &bundle().ground_control_points_prior);
    m_configuration->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    m_configuration->setImportButtonVisible(false);
    m_configuration->layout()->setContentsMargins(0, 0, 0, 0);
    connect(m_configuration, &GcpConfiguration::importGcpImagePositionsS, this,
            &GcpConfigurationPopup::loadObservations);

    auto* close = new QPushButton(tr("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { Q_EMIT bundle().posesPriorChanged(); });
    const bool hasGcps = !bundle().ground_control_points_prior.empty();
    m_importButton = new QPushButton(hasGcps ? tr("reimport") : tr("import"));
    connect(m_importButton, &QPushButton::clicked, this, &GcpConfigurationPopup::onImport, Qt::QueuedConnection);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importButton);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_configuration);
    layout->addLayout(buttons);
    if (!hasGcps)
        Q_EMIT m_importButton->clicked();
}

QSize GcpConfigurationPopup::sizeHint() const {
    QSize size(-1, -1);
    QLayout* top = m_configuration->layout();
    for (int index = 0; index < top->count(); ++index)
        size += top->itemAt(index)->maximumSize();
    return size;
}

void GcpConfigurationPopup::onImport() {
    if (importGcps()) {
        m_importButton->setText(tr("reimport"));
        m_configuration->fillTable();
        Q_EMIT bundle().posesPriorChanged();
    } else {
        m_importButton->setText(tr("import"));
        reject();
    }
}

bool GcpConfigurationPopup::importGcps() {
    std::vector<BundleGroundControlPointPrior> imported;
    auto* dialog = new LoadGcpDialog(m_host, *m_handler, &imported, m_project, parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    // An import that yields no point keeps the points and marks that there are.
    if (dialog->exec() == QDialog::Accepted && !imported.empty()) {
        Bundle& scene = bundle();
        scene.local = !dialog->hasTargetCrs();
        scene.ground_control_points.clear();
        m_configuration->setGcps(imported);
        Q_EMIT scene.posesPriorChanged();
        if (isPriorDataMisaligned(scene))
            WarningPriorDataMisaligned(parentWidget()).exec();
    }
    dialog->deleteLater();
    return !bundle().ground_control_points_prior.empty();
}

void GcpConfigurationPopup::loadObservations(const QString& path) {
    if (!readGcpObservations(bundle(), path))
        QvUtils::warning(this, tr("title"), tr("gcp_image_positions_unreadable").arg(path));
}
