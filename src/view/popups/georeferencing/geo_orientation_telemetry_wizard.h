/// Orients and georeferences a project from its image telemetry alone, in two pages around one job: the camera
/// positions that the telemetry gives, then the orientation with how far each camera ends from its telemetry. The
/// oriented scene reaches the project only with Finish, and only when the orientation succeeded.
#pragma once

#include "crs/cs_handler.h"
#include "project/project.h"

#include <QWizard>
#include <QWizardPage>

class QTableWidget;
class TelemetryOrientation;
class WindowHost;

class QvOrientationTelemetryOverviewPage : public QWizardPage {
    Q_OBJECT

public:
    QvOrientationTelemetryOverviewPage(const CsHandler* handler, std::shared_ptr<MorvaneProject> project,
                                       std::shared_ptr<TelemetryOrientation> orientation, QWidget* parent = nullptr);

    QTableWidget& table() const { return *m_table; }

private:
    QTableWidget* m_table;
};

class QvOrientationTelemetrySummaryPage : public QWizardPage {
    Q_OBJECT

public:
    QvOrientationTelemetrySummaryPage(WindowHost& host, std::shared_ptr<TelemetryOrientation> orientation,
                                      QWidget* parent = nullptr);

    void initializePage() override;
    bool isComplete() const override { return m_oriented; }

    QTableWidget& table() const { return *m_table; }

private:
    void fillTable();

    WindowHost& m_host;
    const CsHandler* m_handler;
    std::shared_ptr<MorvaneProject> m_project;
    std::shared_ptr<TelemetryOrientation> m_orientation;
    QTableWidget* m_table;
    bool m_oriented = false;
};

class QvGeoOrientationTelemetryWizard : public QWizard {
    Q_OBJECT

public:
    /// Georeferences the host's project by its telemetry; the orientation runs as the host's job.
    explicit QvGeoOrientationTelemetryWizard(WindowHost& host, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~QvGeoOrientationTelemetryWizard() override;

    void accept() override;

private:
    std::shared_ptr<TelemetryOrientation> m_orientation;
};
