/// The batch processing dialog: the steps from bundle adjustment to the orthophoto, each with a check box and its
/// option widget, checked against each other before Run can be pressed. It runs nothing: its opener makes the records,
/// reads the enabled steps after acceptance and runs them in order.
#pragma once

#include "dense/dense_reconstruction_options.h"
#include "orientation/pipeline/bundle_adjustment_options.h"
#include "ortho/dsm/dsm_calculation.h"
#include "ortho/orthophoto_jobs.h"
#include "project/project.h"

#include <QDialog>

#include <map>

class BundleAdjustmentWidget;
class CloudNormalsCalculator;
class CsHandler;
class DenseReconstructionWidget;
class DsmCalculationWidget;
class MeshCalculation;
class MeshCalculationWidget;
class MeshSimplification;
class MeshTexturizer;
class OrientationWidget;
class OrthophotoCalculationWidget;
class PointCloudRandomSampling;
class PopupWidgetBase;
class PopupWidgetCombiner;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedLayout;

/// The records that the step widgets edit in place; they belong to the opener and outlive the dialog.
struct BatchRecords {
    MorBundleAdjustmentOptions& bundleAdjustment;
    DenseReconstructionOptions::Ptr& dense;
    MorDsmCalculation::Options& dsm;
    MeshCalculation& mesh;
    MeshSimplification& simplification;
    std::shared_ptr<MeshTexturizer>& texturing;
    PointCloudRandomSampling& sampling;
    CloudNormalsCalculator& normals;
};

class QvBatchProcessingDialog : public QDialog {
    Q_OBJECT

public:
    /// The rules that keep Run disabled, in the order in which they are checked; each has its message.
    enum class Problem {
        None,
        NoSteps,
        OrientationWithoutScene,
        OrientationInLocalFrame,
        DenseWithoutScene,
        DsmWithoutCloud,
        MeshWithoutCloud,
        OrthophotoWithoutSource,
        OrthophotoOfUntexturedMesh,
        OrthophotoOptions,
    };

    /// `project` must outlive the dialog.
    QvBatchProcessingDialog(const CsHandler& handler, const MorvaneProject::Ptr& project, const BatchRecords& records,
                            QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    bool isBundleAdjustmentEnabled() const;
    bool isOrientationEnabled() const;
    bool isDenseReconstructionEnabled() const;
    /// At most one of the two, by the mesh row's choice.
    bool isDsmEnabled() const;
    bool isMeshEnabled() const;
    bool isOrthophotoEnabled() const;
    bool isDsmFromPreviousStep() const;
    bool isMeshFromPreviousStep() const;
    bool isOrthophotoFromPreviousStep() const;
    OrthophotoCalculationOptions::Ptr orthophotoOptions() const;

    /// Of the last validation.
    Problem problem() const { return m_problem; }
    QPushButton* runButton() const { return m_runButton; }
    QListWidget* stepList() const { return m_steps; }

private:
    void addSteps(const BatchRecords& records);
    void addStep(const QString& title, PopupWidgetBase* widget);
    void validateSteps();
    Problem findProblem() const;
    bool isEnabled(const PopupWidgetBase* widget) const;
    void uncheckRow(int row);
    void askBeforeRebundle(bool checked);
    int automaticControlTargets() const;

    const CsHandler& m_handler;
    const MorvaneProject::Ptr& m_project;
    QListWidget* m_steps;
    QStackedLayout* m_pages;
    QLabel* m_error;
    QPushButton* m_runButton;
    BundleAdjustmentWidget* m_bundleAdjustment;
    OrientationWidget* m_orientation;
    DenseReconstructionWidget* m_dense;
    DsmCalculationWidget* m_dsm;
    MeshCalculationWidget* m_mesh;
    PopupWidgetCombiner* m_meshes;
    OrthophotoCalculationWidget* m_orthophoto;
    std::map<const PopupWidgetBase*, bool> m_enabled;
    Problem m_problem = Problem::None;
    bool m_validating = false;
};
