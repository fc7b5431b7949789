#pragma once

#include "dense/surface/mesh_from_images.h"
#include "dense/surface/surface_reconstruction.h"
#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "view/popups/processing/option_popup.h"

class MeshCalculationWidget;
class WindowHost;

/// The popup of the mesh command around `MeshCalculationWidget`. Calculate waits for a source. After acceptance the
/// caller reads the path from `isFromImages`: from the images, the options of the mesh from images that the popup was
/// given (or the level and the texture choices below); from a cloud, its own step objects as the widget left them. A
/// rejection leaves all of them as they were.
class QvMeshCalcOptionsPopup : public QDialog {
    Q_OBJECT

public:
    QvMeshCalcOptionsPopup(MorvanePointCloud::Vector clouds, MeshCalculation& mesh, MeshSimplification& simplification,
                           std::shared_ptr<MeshTexturizer>& texturing, PointCloudRandomSampling& sampling,
                           CloudNormalsCalculator& normals, SurfaceReconstructionOptions* surface,
                           QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    /// Over the host's point clouds. Accepted from the images with a surface reconstruction, it sets `fromImages`
    /// where given: the depth maps at the chosen level on the surface's devices, the surface, the triangle limit,
    /// colours and the texture level.
    QvMeshCalcOptionsPopup(WindowHost& host, MeshCalculation& mesh, MeshSimplification& simplification,
                           std::shared_ptr<MeshTexturizer>& texturing, PointCloudRandomSampling& sampling,
                           CloudNormalsCalculator& normals, SurfaceReconstructionOptions* surface,
                           MeshFromImagesOptions* fromImages = nullptr);

    bool isFromImages() const;
    /// A `DenseReconstructionOptions::Level`.
    int level() const;
    int textureDownscaleFactor() const;
    int maxTriangles() const;
    bool isTextureEnabled() const;

    MeshCalculationWidget& widget() const { return *m_widget; }

private:
    RestoredOnReject<MeshCalculation> m_mesh;
    RestoredOnReject<MeshSimplification> m_simplification;
    RestoredOnReject<std::shared_ptr<MeshTexturizer>> m_texturing;
    RestoredOnReject<MeshTexturizer> m_texturingLevel;
    RestoredOnReject<PointCloudRandomSampling> m_sampling;
    RestoredOnReject<CloudNormalsCalculator> m_normals;
    std::optional<RestoredOnReject<SurfaceReconstructionOptions>> m_surface;
    MeshCalculationWidget* m_widget;
};
