#include "view/popups/clouds/cloud_normals_dialog.h"

#include "pointcloud/normals/cloud_normals_calculator.h"
#include "pointcloud/sampling/random_sampling.h"
#include "view/widgets/dialogs/dialog_parts.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

QString widgetText(const char* key) {
    return QCoreApplication::translate("CloudNormalsCalculationWidget", key);
}

} // namespace

CloudNormalsCalculationDialog::CloudNormalsCalculationDialog(std::shared_ptr<PointCloudRandomSampling> sampling,
                                                             std::shared_ptr<CloudNormalsCalculator> calculator,
                                                             bool cloudHasNormals, QWidget* parent)
    : QDialog(parent), m_sampling(std::move(sampling)), m_calculator(std::move(calculator)) {
    setUpDialog(*this, tr("title"));
    auto* percentage = new QDoubleSpinBox;
    percentage->setObjectName("simp_cloud_size");
    percentage->setRange(0, 100);
    percentage->setSingleStep(1);
    percentage->setSuffix("%");
    percentage->setValue(kInitialPercentage);
    auto* neighbours = new QSpinBox;
    neighbours->setObjectName("number_nearest_neighbours");
    neighbours->setRange(1, 100);
    neighbours->setValue(kInitialNeighbours);
    m_sampling->setPercentage(kInitialPercentage);
    m_calculator->setNeighbourhoodSize(kInitialNeighbours);
    connect(percentage, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { m_sampling->setPercentage(value); });
    connect(neighbours, qOverload<int>(&QSpinBox::valueChanged), this,
            [this](int value) { m_calculator->setNeighbourhoodSize(value); });
    percentage->setEnabled(!cloudHasNormals);
    neighbours->setEnabled(!cloudHasNormals);

    auto* form = new QFormLayout;
    form->setContentsMargins({});
    form->addRow(widgetText("simp_cloud_size"), percentage);
    form->addRow(widgetText("number_nearest_neighbours"), neighbours);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, widgetText("calculate"), widgetText("cancel")));
}
