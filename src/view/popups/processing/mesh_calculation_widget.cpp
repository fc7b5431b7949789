#include "view/popups/processing/mesh_calculation_widget.h"

#include "mesh/mesh_calculation.h"
#include "mesh/mesh_simplification.h"
#include "mesh/texturing/mesh_texturizer.h"
#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "view/popups/processing/cloud_normals_calculation_widget.h"
#include "view/popups/processing/common_mesh_options_widget.h"
#include "view/popups/processing/mesh_calc_options_popup.h"
#include "view/popups/processing/previous_step.h"
#include "view/popups/processing/surface_reconstruction_widget.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/controls/collapsible_group.h"
#include "view/widgets/controls/grouped_combo_box.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStandardItemModel>

namespace {

/// Of `MeshCalculation::setLevel`.
enum Level { Extreme = 0, High = 1, Medium = 2, Low = 3 };
constexpr int kPlaceholderRow = 2;
constexpr int kFromImagesRow = 0;

} // namespace

MeshCalculationWidget::MeshCalculationWidget(MorvanePointCloud::Vector clouds, MeshCalculation& mesh,
                                             MeshSimplification& simplification,
                                             std::shared_ptr<MeshTexturizer>& texturing,
                                             PointCloudRandomSampling& sampling, CloudNormalsCalculator& normals,
                                             SurfaceReconstructionOptions* surface, QWidget* parent,
                                             Qt::WindowFlags flags)
    : PopupWidgetBase(&QvMeshCalcOptionsPopup::staticMetaObject, parent, flags),
      m_clouds(std::move(clouds)),
      m_placeholder(makePreviousStepCloud()),
      m_mesh(mesh),
      m_simplification(simplification),
      m_texturing(texturing),
      m_texturingCopy(texturing),
      m_sampling(sampling),
      m_normals(normals),
      m_surface(surface),
      m_source(new GroupedComboBox),
      m_level(new QComboBox),
      m_common(
          new CommonMeshOptionsWidget(false, int(std::min<std::uint64_t>(simplification.maxTriangles(), INT_MAX)))),
      m_normalsWidget(new CloudNormalsCalculationWidget(sampling, normals, this)),
      m_normalsGroup(new QGroupBox(tr("normals_calculation"))),
      m_surfaceWidget(new SurfaceReconstructionWidget(surface)) {
    m_source->setObjectName("sourceCombo");
    connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &MeshCalculationWidget::updateOptions);
    auto* form = new QFormLayout;
    form->addRow(tr("source"), m_source);
    if (ClassSelectionWidget::hasSeveralClasses(m_clouds)) {
        m_classLabel = new QLabel(tr("point_cloud_classes"));
        m_classes = new ClassSelectionWidget;
        m_classes->setObjectName("classList");
        connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &MeshCalculationWidget::showClasses);
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this, &MeshCalculationWidget::updateOptions);
        form->addRow(m_classLabel, m_classes);
    }
    connect(m_common, &CommonMeshOptionsWidget::textureEnabledChanged, this, &MeshCalculationWidget::updateOptions);
    connect(m_common, &CommonMeshOptionsWidget::downscaleFactorChanged, this, &MeshCalculationWidget::updateOptions);
    connect(m_common, &CommonMeshOptionsWidget::maxTrianglesChanged, this, &MeshCalculationWidget::updateOptions);

    m_common->setObjectName("cloudMeshOptions");
    m_level->setObjectName("meshLevelCombo");
    m_level->addItem(tr("level_extreme"), Extreme);
    m_level->addItem(tr("level_high"), High);
    m_level->addItem(tr("level_medium"), Medium);
    m_level->addItem(tr("level_low"), Low);
    connect(m_level, qOverload<int>(&QComboBox::currentIndexChanged), this, &MeshCalculationWidget::updateOptions);
    m_common->form().insertRow(0, tr("calculation_level"), m_level);

    m_normalsWidget->hide();
    connect(this, &PopupWidgetBase::optionsChanged, m_normalsWidget, &CloudNormalsCalculationWidget::updateActive);
    m_normalsGroup->setLayout(m_normalsWidget->layout());
    connect(m_normalsWidget, &CloudNormalsCalculationWidget::activeChanged, m_normalsGroup, &QWidget::setVisible);
    m_surfaceWidget->layout()->setContentsMargins({});

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(m_surfaceWidget);
    column->addWidget(m_common);
    column->addWidget(m_normalsGroup);
    connect(this, &PopupWidgetBase::optionsChanged, this, &MeshCalculationWidget::updateVisibility);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new ShowMoreWidget(content, false));
    layout->addStretch();

    addSources();
    m_level->setCurrentIndex(m_level->findData(High));
    loadSettings();
    updateOptions();
}

void MeshCalculationWidget::addSources() {
    m_source->QComboBox::addItem(tr("from_images"));
    if (!m_surface) {
        auto* item = static_cast<QStandardItemModel*>(m_source->model())->item(kFromImagesRow);
        item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
        item->setToolTip(tr("from_images_tooltip_for_disabled"));
        m_source->setCurrentIndex(-1);
    }
    m_source->addGroup(tr("point_clouds"));
    for (const MorvanePointCloud::Ptr& cloud : m_clouds)
        m_source->addItem(cloud->name(), QVariant::fromValue(cloud));
    if (!m_surface)
        selectFirstRenderedCloud(m_source);
}

void MeshCalculationWidget::loadSettings() {
    selectData(*m_level, remembered("level", int(High)).value());
    const auto resolution = remembered<std::uint64_t>("texture_resolution", m_texturingCopy->level()).value();
    m_common->setDownscaleFactor(int(resolution));
}

void MeshCalculationWidget::saveSettings() {
    remembered("level", int(High)).setValue(m_level->currentData().toInt());
    remembered<std::uint64_t>("texture_resolution", 0).setValue(std::uint64_t(m_common->downscaleFactor()));
}

MorvanePointCloud::Ptr MeshCalculationWidget::currentCloud() const {
    return m_source->currentData().value<MorvanePointCloud::Ptr>();
}

bool MeshCalculationWidget::isFromImages() const {
    return m_source->currentIndex() == kFromImagesRow;
}

bool MeshCalculationWidget::hasPointCloud() const {
    return m_mesh.pointCloud() != nullptr;
}

bool MeshCalculationWidget::usesPreviousStep() const {
    return m_mesh.pointCloud() == m_placeholder.get();
}

void MeshCalculationWidget::updateOptions() {
    const MorvanePointCloud::Ptr cloud = currentCloud();
    m_mesh.setPointCloud(cloud.get());
    m_sampling.setCloud(cloud.get());
    m_normals.setCloud(cloud.get());
    m_mesh.setLevel(m_level->currentData().toInt());
    m_simplification.setMaxTriangles(std::uint64_t(m_common->maxTriangles()));
    m_texturingCopy->setLevel(std::uint64_t(std::max(m_common->downscaleFactor(), 0)));
    m_texturing = m_common->textureEnabled() ? m_texturingCopy : nullptr;
    if (m_classes) {
        if (cloud == m_placeholder)
            m_mesh.setClasses(std::nullopt);
        else
            m_mesh.setClasses(m_classes->selectedClasses());
    }
    Q_EMIT optionsChanged();
}

void MeshCalculationWidget::showClasses() {
    const MorvanePointCloud::Ptr cloud = currentCloud();
    m_classes->setClasses(cloud.get());
    const bool real = cloud && cloud != m_placeholder;
    m_classLabel->setVisible(real);
    m_classes->setVisible(real);
}

void MeshCalculationWidget::updateVisibility() {
    const bool fromImages = isFromImages();
    m_surfaceWidget->setVisible(fromImages);
    m_common->setVisible(!fromImages);
    m_normalsGroup->setVisible(m_normalsWidget->isActive() && !fromImages);
}

void MeshCalculationWidget::setPreviousStepAvailable(bool available) {
    const int row = rowHolding(*m_source, m_placeholder);
    if (available && row < 0) {
        m_source->insertItem(kPlaceholderRow, m_placeholder->name(), QVariant::fromValue(m_placeholder));
        m_source->setCurrentIndex(kPlaceholderRow);
    } else if (!available && row >= 0) {
        const bool wasCurrent = m_source->currentIndex() == row;
        m_source->removeItem(row);
        if (wasCurrent)
            selectFallbackSource();
    }
}

void MeshCalculationWidget::selectFallbackSource() {
    const auto* images = static_cast<QStandardItemModel*>(m_source->model())->item(kFromImagesRow);
    m_source->setCurrentIndex(-1);
    if (images->flags() & Qt::ItemIsEnabled)
        m_source->setCurrentIndex(kFromImagesRow);
    if (m_source->currentIndex() < 0)
        selectFirstRenderedCloud(m_source);
    if (m_source->currentIndex() < 0)
        selectFirstCloud(m_source);
}
