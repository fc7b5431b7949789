#include "view/popups/processing/mesh_calc_options_popup.h"

#include "project/project.h"
#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/mesh_calculation_widget.h"
#include "view/popups/processing/surface_reconstruction_widget.h"
#include "view/widgets/host/window_host.h"

#include <QDialogButtonBox>
#include <QPushButton>

QvMeshCalcOptionsPopup::QvMeshCalcOptionsPopup(MorvanePointCloud::Vector clouds, MeshCalculation& mesh,
                                               MeshSimplification& simplification,
                                               std::shared_ptr<MeshTexturizer>& texturing,
                                               PointCloudRandomSampling& sampling, CloudNormalsCalculator& normals,
                                               SurfaceReconstructionOptions* surface, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_mesh(*this, mesh),
      m_simplification(*this, simplification),
      m_texturing(*this, texturing),
      m_texturingLevel(*this, *texturing),
      m_sampling(*this, sampling),
      m_normals(*this, normals),
      m_surface(surface ? std::make_optional<RestoredOnReject<SurfaceReconstructionOptions>>(*this, *surface)
                        : std::nullopt),
      m_widget(
          new MeshCalculationWidget(std::move(clouds), mesh, simplification, texturing, sampling, normals, surface)) {
    const QDialogButtonBox* buttons = wrapOptionWidget(*this, *m_widget, MeshCalculationWidget::tr("mesh_calculation"),
                                                       MeshCalculationWidget::tr("calculate"),
                                                       MeshCalculationWidget::tr("cancel"), OptionPopupLayout::Fixed);
    QPushButton* calculate = acceptButton(*buttons);
    const auto enable = [this, calculate] {
        calculate->setEnabled(m_widget->isFromImages() || m_widget->hasPointCloud());
    };
    connect(m_widget, &PopupWidgetBase::optionsChanged, this, enable);
    enable();
}

QvMeshCalcOptionsPopup::QvMeshCalcOptionsPopup(WindowHost& host, MeshCalculation& mesh,
                                               MeshSimplification& simplification,
                                               std::shared_ptr<MeshTexturizer>& texturing,
                                               PointCloudRandomSampling& sampling, CloudNormalsCalculator& normals,
                                               SurfaceReconstructionOptions* surface, MeshFromImagesOptions* fromImages)
    : QvMeshCalcOptionsPopup(host.project()->pointClouds().objects(), mesh, simplification, texturing, sampling,
                             normals, surface, host.mainWindow()) {
    if (!fromImages || !surface)
        return;
    connect(this, &QDialog::accepted, this, [this, fromImages, surface] {
        if (!isFromImages())
            return;
        *fromImages = {.depthMaps = std::make_shared<DenseReconstructionOptionsStereo>(level()),
                       .surface = *surface,
                       .maxTriangles = std::uint64_t(maxTriangles()),
                       .colours = true};
        fromImages->depthMaps->deviceIds = surface->deviceIds;
        if (isTextureEnabled())
            fromImages->textureLevel = std::uint64_t(textureDownscaleFactor());
    });
}

bool QvMeshCalcOptionsPopup::isFromImages() const {
    return m_widget->isFromImages();
}

int QvMeshCalcOptionsPopup::level() const {
    return m_widget->surfaceWidget().level();
}

int QvMeshCalcOptionsPopup::textureDownscaleFactor() const {
    return m_widget->surfaceWidget().downscaleFactor();
}

int QvMeshCalcOptionsPopup::maxTriangles() const {
    return m_widget->surfaceWidget().commonOptions().maxTriangles();
}

bool QvMeshCalcOptionsPopup::isTextureEnabled() const {
    return m_widget->surfaceWidget().textureEnabled();
}
