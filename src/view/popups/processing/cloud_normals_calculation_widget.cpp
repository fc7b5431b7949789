/*
 * Passes the size of a random sample and the neighbour count for estimating normals straight on to
 * the caller's sampling and calculator. The neighbour count is kept in the calculator itself,
 * while the percentage is kept here and pushed into the sampling. After the calculator's cloud has
 * changed, the host has to call updateActive, which pushes the percentage again and switches the
 * controls.
 */
#include "view/popups/processing/cloud_normals_calculation_widget.h"

#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "view/widgets/dialogs/field_form.h"

#include <QFormLayout>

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
      m_percentage(kStartPercentage) {
    // Set before the form is built, because the neighbour row reads its value back from the
    // calculator.
    m_normals.setNeighbourhoodSize(kStartNeighbours);
    auto* form = new QFormLayout(this);
    m_fields = new FieldForm(*form, {}, this);
    m_fields->addRow({.name = "percentage",
                      .label = tr("simp_cloud_size"),
                      .least = 0,
                      .most = 100,
                      .decimals = 2,
                      .suffix = "%",
                      .objectName = "samplePercentageSpin"},
                     m_percentage);
    m_fields->addAccessed<int>(
        {.name = "neighbourhoodSize",
         .label = tr("number_nearest_neighbours"),
         .least = 1,
         .most = kMostNeighbours,
         .objectName = "neighboursSpin"},
        [this] { return m_normals.neighbourhoodSize(); }, [this](int count) { m_normals.setNeighbourhoodSize(count); });
    connect(m_fields, &FieldForm::changed, this, [this] { m_sampling.setPercentage(m_percentage); });
    updateActive();
}

void CloudNormalsCalculationWidget::updateActive() {
    // A missing cloud makes the widget inactive, just like a cloud that already has normals.
    m_active = m_normals.cloud() && !m_normals.cloud()->hasNormals();
    m_sampling.setPercentage(m_percentage);
    m_fields->control("percentage").setEnabled(m_active);
    m_fields->control("neighbourhoodSize").setEnabled(m_active);
    // Sent on every call, even when nothing changed, and only after m_active is set, so that a
    // receiver that asks isActive gets the same answer. The constructor's call comes before a host
    // can connect, so a host reads isActive once itself.
    Q_EMIT activeChanged(m_active);
}
