/// The wizard's first page: the ground control points, imported or as the project has them, with their targets. It
/// edits the job's own priors, so the project keeps its GCPs until Finish.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/georeferencing/orientation_wizard_page.h"

#include <QWizardPage>

class GcpConfiguration;
class MorOrientation;
class WindowHost;

class QvGcpConfigurationPage : public OrientationWizardPage {
    Q_OBJECT

public:
    QvGcpConfigurationPage(WindowHost& host, std::shared_ptr<MorOrientation> orientation, QWidget* parent = nullptr);

    bool isComplete() const override;
    int nextId() const override { return 1; }

    GcpConfiguration& configuration() const { return *m_configuration; }

Q_SIGNALS:
    /// Asks the embedded widget to open its GCP import.
    void importGcpData();

private:
    void loadObservations(const QString& path);

    GcpConfiguration* m_configuration;
};
