#pragma once

#include "dense/surface/surface_reconstruction.h"
#include "project/cloud/point_cloud.h"
#include "view/popups/processing/popup_widget_base.h"

class ClassSelectionWidget;
class CloudNormalsCalculationWidget;
class CloudNormalsCalculator;
class CommonMeshOptionsWidget;
class GroupedComboBox;
class MeshCalculation;
class MeshSimplification;
class MeshTexturizer;
class PointCloudRandomSampling;
class QComboBox;
class QGroupBox;
class QLabel;
class SurfaceReconstructionWidget;

/// The options of the mesh step: from the images (through the surface reconstruction) or from a point cloud (Poisson
/// meshing, after normals where the cloud has none). For a cloud it writes the source, the classes, the level, the
/// triangle limit and the texture into the caller's step objects, and sets the caller's texturing pointer exactly when
/// a texture is wanted. It remembers the level and the texture resolution under `QvMeshCalcOptionsPopup`.
class MeshCalculationWidget : public PopupWidgetBase {
    Q_OBJECT

public:
    /// `texturing` must not be empty. Without surface-reconstruction options, the images cannot be chosen.
    MeshCalculationWidget(MorvanePointCloud::Vector clouds, MeshCalculation& mesh, MeshSimplification& simplification,
                          std::shared_ptr<MeshTexturizer>& texturing, PointCloudRandomSampling& sampling,
                          CloudNormalsCalculator& normals, SurfaceReconstructionOptions* surface,
                          QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void loadSettings() override;
    void saveSettings() override;

    bool isFromImages() const;
    /// A real cloud or the previous step's.
    bool hasPointCloud() const;
    bool usesPreviousStep() const;
    bool isTextureEnabled() const { return m_texturing != nullptr; }
    /// Offers, under the clouds' header, the cloud that an earlier step of a batch will compute.
    void setPreviousStepAvailable(bool available);

    SurfaceReconstructionWidget& surfaceWidget() const { return *m_surfaceWidget; }

private:
    void addSources();
    void updateOptions();
    void showClasses();
    void updateVisibility();
    MorvanePointCloud::Ptr currentCloud() const;
    void selectFallbackSource();

    MorvanePointCloud::Vector m_clouds;
    MorvanePointCloud::Ptr m_placeholder;
    MeshCalculation& m_mesh;
    MeshSimplification& m_simplification;
    std::shared_ptr<MeshTexturizer>& m_texturing;
    std::shared_ptr<MeshTexturizer> m_texturingCopy;
    PointCloudRandomSampling& m_sampling;
    CloudNormalsCalculator& m_normals;
    SurfaceReconstructionOptions* m_surface;

    GroupedComboBox* m_source;
    QLabel* m_classLabel = nullptr;
    ClassSelectionWidget* m_classes = nullptr;
    QComboBox* m_level;
    CommonMeshOptionsWidget* m_common;
    CloudNormalsCalculationWidget* m_normalsWidget;
    QGroupBox* m_normalsGroup;
    SurfaceReconstructionWidget* m_surfaceWidget;
};
