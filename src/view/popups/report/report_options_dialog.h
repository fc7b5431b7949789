/// The options of the general project report: its name and folder, and the point cloud, surface model and orthophoto
/// that it shows. The choice goes into the opener's request on "Create".
#pragma once

#include "report/report_requests.h"

#include <QDialog>

class CsHandler;
class MorvaneProject;
class QComboBox;
class QLabel;
class QPushButton;
class ReportOutputGroup;

/// Deletes itself when closed, unless the opener clears that; the request, project and handler must outlive it.
class QvReportOptions : public QDialog {
    Q_OBJECT

public:
    QvReportOptions(const CsHandler& handler, const MorvaneProject& project, ReportRequest& request,
                    QWidget* parent = nullptr);

public Q_SLOTS:
    void refreshButtonState();
    void accept() override;

private:
    const CsHandler& m_handler;
    const MorvaneProject& m_project;
    ReportRequest& m_request;
    ReportOutputGroup* m_output;
    QComboBox* m_clouds;
    QComboBox* m_dsms;
    QComboBox* m_orthophotos;
    QLabel* m_note;
    QPushButton* m_create;
};

/// The project's meshes that are grids, in project order.
std::vector<std::shared_ptr<MorvaneMeshCloud>> gridMeshesOf(const MorvaneProject& project);
