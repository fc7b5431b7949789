/// Computes a full similarity (scale, rotation about every axis, translation) from pairs of named points, without a
/// 3D view: the user fills a "from" and a "to" list by importing points from the project's drawing or from files and
/// by editing rows, watches the error of each pair, and confirms with "Calculate". The transformation is then the
/// job's (`ManualPairwiseRegistration::transformation`), which the opener reads after `exec`.
///
/// The dialog turns the job's fixed scale and fixed yaw off. GUI thread only.
#pragma once

#include <QDialog>

#include <memory>

class CsHandler;
class ManualPairwiseRegistration;
class MorvaneGeometryData;
class PointDataSource;
class PointPickerWidget;
class QPushButton;
class WindowHost;

class CalculateTransformationParametersDialog : public QDialog {
    Q_OBJECT

public:
    /// The job must outlive the dialog; `geometryData` points to the project's drawing.
    CalculateTransformationParametersDialog(WindowHost& host, ManualPairwiseRegistration* job,
                                            const std::shared_ptr<MorvaneGeometryData>* geometryData,
                                            QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~CalculateTransformationParametersDialog() override;

    PointDataSource& dataSource() const { return *m_source; }
    /// Side 0 ("from") or 1 ("to").
    PointPickerWidget& picker(int side) const { return *m_pickers[side != 0]; }

private:
    ManualPairwiseRegistration* m_job;
    std::unique_ptr<PointDataSource> m_source;
    PointPickerWidget* m_pickers[2]{};
    QPushButton* m_calculate;
};
