#include "view/popups/processing/cloud_normals_calculation_widget.h"

#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "view/widgets/controls/number_fields.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

constexpr double kStartPercentage = 10;
constexpr int kStartNeighbours = 20;
constexpr int kMostNeighbours = 100;

} // namespace

CloudNormalsCalculationWidget::CloudNormalsCalculationWidget(PointCloudRandomSampling& sampling,
                                                             CloudNormalsCalculator& normals, QWidget* parent,
                                                             Qt::WindowFlags flags)
    : PopupWidgetBase(nullptr, parent, flags),
      m_sampling(sampling),
      m_normals(normals),
      m_percentage(new DecimalField),
      m_neighbours(new IntegerField) {
    m_percentage->setObjectName("samplePercentageSpin");
    m_percentage->setRange(0, 100);
    m_percentage->setSuffix("%");
    connect(m_percentage, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double percentage) { m_sampling.setPercentage(percentage); });
    m_percentage->setValue(kStartPercentage);
    m_neighbours->setObjectName("neighboursSpin");
    m_neighbours->setRange(1, kMostNeighbours);
    connect(m_neighbours, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int count) { m_normals.setNeighbourhoodSize(count); });
    m_neighbours->setValue(kStartNeighbours);

    auto* form = new QFormLayout(this);
    form->addRow(tr("simp_cloud_size"), m_percentage);
    form->addRow(tr("number_nearest_neighbours"), m_neighbours);
    updateActive();
}

void CloudNormalsCalculationWidget::updateActive() {
    m_active = m_normals.cloud() && !m_normals.cloud()->hasNormals();
    m_sampling.setPercentage(m_percentage->value());
    m_percentage->setEnabled(m_active);
    m_neighbours->setEnabled(m_active);
    Q_EMIT activeChanged(m_active);
}
