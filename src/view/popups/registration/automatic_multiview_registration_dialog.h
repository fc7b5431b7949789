/// Prepares an automatic registration of point clouds onto a reference cloud: the reference, the clouds to move, a
/// mode that sets the rounds and the share of points used, and an optional PDF report. Every choice goes straight into
/// the caller's job, which the caller runs after the dialog was accepted; the dialog computes nothing and stores no
/// settings. GUI thread only.
#pragma once

#include "view/popups/registration/report_choice.h"

#include <QDialog>

#include <memory>

class AutomaticMultiviewRegistration;
class MorvaneProject;
class QComboBox;
class QListWidget;
class QPushButton;

class AutomaticMultiviewRegistrationDialog : public QDialog {
    Q_OBJECT

public:
    enum MatchingMode { Fast = 0, Normal = 1, Precise = 2 };
    Q_ENUM(MatchingMode)

    /// The job must outlive the dialog. A reference that the job already holds is preselected.
    AutomaticMultiviewRegistrationDialog(const std::shared_ptr<MorvaneProject>& project,
                                         AutomaticMultiviewRegistration* job, QWidget* parent = nullptr,
                                         Qt::WindowFlags flags = {});

    /// The path of the report, or empty when none is asked for.
    QString reportPath() const;

private:
    void fillWidgets();
    void onReferenceCloudChanged();
    void onSourceCloudsChanged();
    void onMatchingModeChanged();
    void browseReportPath();

    const std::shared_ptr<MorvaneProject>& m_project;
    AutomaticMultiviewRegistration* m_job;
    QComboBox* m_reference;
    QListWidget* m_sources;
    QComboBox* m_mode;
    ReportChoice m_report;
    QPushButton* m_match;
};
