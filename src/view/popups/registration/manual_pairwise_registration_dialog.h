/// Registers one object (a point cloud or a mesh, the "from" side) onto another or onto typed coordinates (the "to"
/// side) from pairs of points of the same name, placed in two 3D views or typed, imported and edited in two tables.
/// The error table shows each pair's error under the current transformation, which a fixed scale and a fixed
/// vertical axis restrict. The dialog only collects: the caller reads the job's transformation after `exec`, lets the
/// user review it in the transform box popup, applies it and writes the optional report. Register waits for three
/// pairs, and says so while there are fewer. Nothing reaches the project
/// but the rendered flags of the objects shown. GUI thread only.
#pragma once

#include "view/popups/registration/report_choice.h"

#include <Eigen/Core>
#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

class CsHandler;
class ManualPairwiseRegistration;
class MorvaneCloud;
class MorvaneProject;
class PointDataSource;
class PointPickerWidget;
class PointPickerWidgetArea;
class QCheckBox;
class QLabel;
class QPushButton;
class QTreeView;
class WindowHost;

class ManualPairwiseRegistrationDialog : public QDialog {
    Q_OBJECT

public:
    /// The job must outlive the dialog.
    /// Between objects of the host's project; point files are read and written as the host's jobs.
    ManualPairwiseRegistrationDialog(WindowHost& host, ManualPairwiseRegistration* job, QWidget* parent = nullptr,
                                     Qt::WindowFlags flags = {});
    ~ManualPairwiseRegistrationDialog() override;

    /// Shows that object on the "from" side and locks the choice.
    void setSourceObject(MorvaneCloud* object);
    MorvaneCloud* sourceObject() const;
    /// The object chosen on the "to" side; null for typed coordinates.
    MorvaneCloud* referenceObject() const;
    /// Empty unless a report is asked for.
    QString reportPath() const;
    /// The pairs of the two sides' drawings by name, in the order of the "from" side, with their names; they line up
    /// with the job's residuals.
    void matchedPoints(std::vector<std::pair<int, int>>& pairs, QStringList& names) const;

    PointDataSource& dataSource() const { return *m_source; }
    PointPickerWidgetArea& area(int side) const { return *m_areas[side != 0]; }
    PointPickerWidget& picker(int side) const { return *m_pickers[side != 0]; }

    /// Closes only with an object to move, another or no reference, and three pairs or more.
    void accept() override;

private:
    /// Names with a point on both sides.
    Eigen::Index completePairs() const;
    QWidget* makeErrorGroup(const CsHandler& csHandler);
    void onFixedScaleToggled(bool checked);
    void onFixedYawToggled(bool checked);
    void updateRegisterButton();
    void browseReportPath();

    std::shared_ptr<MorvaneProject> m_project;
    ManualPairwiseRegistration* m_job;
    std::unique_ptr<PointDataSource> m_source;
    PointPickerWidgetArea* m_areas[2]{};
    PointPickerWidget* m_pickers[2]{};
    QCheckBox* m_fixedScale = nullptr;
    QCheckBox* m_fixedYaw = nullptr;
    ReportChoice m_report;
    QPushButton* m_register = nullptr;
    QLabel* m_pairsNote = nullptr;
};
