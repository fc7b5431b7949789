#include "view/popups/processing/dsm_calculation_widget.h"

#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/previous_step.h"
#include "view/popups/processing/processing_units.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/controls/number_fields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

constexpr int kCellDecimals = 2;
constexpr double kLeastCellMetres = 0.001;
constexpr double kMostCellMetres = 100;
constexpr int kMostSmoothing = 10;

} // namespace

DsmCalculationWidget::DsmCalculationWidget(const CsHandler& handler, MorvanePointCloud::Vector clouds,
                                           MorDsmCalculation::Options& record, QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(&QvDsmCalcOptionsPopup::staticMetaObject, parent, flags),
      m_record(record),
      m_clouds(std::move(clouds)),
      m_placeholder(makePreviousStepCloud()),
      m_source(new QComboBox),
      m_cellSize(new DecimalField),
      m_fillMode(new QComboBox),
      m_smoothing(new IntegerField) {
    const UnitSpecification unit = displayLengthUnit(handler);
    m_metresPerUnit = unit.factor;

    m_source->setObjectName("sourceCombo");
    connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &DsmCalculationWidget::update);
    if (ClassSelectionWidget::hasSeveralClasses(m_clouds)) {
        m_classes = new ClassSelectionWidget;
        m_classes->setObjectName("classList");
        connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &DsmCalculationWidget::showClasses);
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this, &DsmCalculationWidget::update);
    }

    m_cellSize->setObjectName("cellSizeSpin");
    m_cellSize->setSuffix(unit.symbol);
    m_cellSize->setDecimals(kCellDecimals);
    m_cellSize->setSingleStep(0.1);
    m_cellSize->setRange(std::max(kLeastCellMetres / m_metresPerUnit, leastShownValue(kCellDecimals)),
                         kMostCellMetres / m_metresPerUnit);
    m_cellSize->setValue(m_record.cellSize / m_metresPerUnit);
    m_fillMode->setObjectName("fillModeCombo");
    m_fillMode->addItem(tr("none"), int(MorDsmCalculation::NONE));
    m_fillMode->addItem(tr("optimized"), int(MorDsmCalculation::INNER));
    m_fillMode->addItem(tr("all"), int(MorDsmCalculation::ALL));
    m_fillMode->setCurrentIndex(m_fillMode->findData(m_record.fillMode));
    m_smoothing->setObjectName("smoothingSpin");
    m_smoothing->setRange(0, kMostSmoothing);
    m_smoothing->setSuffix(' ' + tr("cells"));
    m_smoothing->setValue(m_record.smoothing);
    connect(m_cellSize, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &DsmCalculationWidget::update);
    connect(m_fillMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &DsmCalculationWidget::update);
    connect(m_smoothing, qOverload<int>(&QSpinBox::valueChanged), this, &DsmCalculationWidget::update);

    auto* form = new QFormLayout(this);
    form->addRow(tr("point_cloud"), m_source);
    if (m_classes)
        form->addRow(tr("point_cloud_classes"), m_classes);
    form->addRow(tr("grid_cell_size"), m_cellSize);
    form->addRow(tr("hole_filling_mode"), m_fillMode);
    form->addRow(tr("smoothing_size"), m_smoothing);

    for (const MorvanePointCloud::Ptr& cloud : m_clouds)
        m_source->addItem(cloud->name(), QVariant::fromValue(cloud));
    selectFirstRenderedCloud(m_source);
    loadSettings();
    update();
}

void DsmCalculationWidget::loadSettings() {
    m_fillMode->setCurrentIndex(remembered("fill_mode", m_fillMode->findData(m_record.fillMode)).value());
    m_cellSize->setValue(remembered("cell_size", double(m_record.cellSize)).value() / m_metresPerUnit);
    m_smoothing->setValue(remembered("smoothing_size", m_record.smoothing).value());
}

void DsmCalculationWidget::saveSettings() {
    remembered("fill_mode", 0).setValue(m_fillMode->currentIndex());
    remembered("cell_size", 0.0).setValue(m_cellSize->value() * m_metresPerUnit);
    remembered("smoothing_size", 0).setValue(m_smoothing->value());
}

MorvanePointCloud::Ptr DsmCalculationWidget::currentCloud() const {
    return m_source->currentData().value<MorvanePointCloud::Ptr>();
}

void DsmCalculationWidget::update() {
    const MorvanePointCloud::Ptr cloud = currentCloud();
    m_record.cloud = cloud;
    m_record.cellSize = float(m_cellSize->value() * m_metresPerUnit);
    m_record.fillMode = m_fillMode->currentIndex() < 0 ? MorDsmCalculation::NONE : m_fillMode->currentData().toInt();
    m_record.smoothing = m_smoothing->value();
    if (m_classes) {
        if (cloud == m_placeholder)
            m_record.selectedClasses.reset();
        else
            m_record.selectedClasses = m_classes->selectedClasses();
    }
    Q_EMIT optionsChanged();
}

void DsmCalculationWidget::showClasses() {
    m_classes->setClasses(currentCloud().get());
}

void DsmCalculationWidget::setPreviousStepAvailable(bool available) {
    const int row = rowHolding(*m_source, m_placeholder);
    if (available && row < 0) {
        m_source->insertItem(0, m_placeholder->name(), QVariant::fromValue(m_placeholder));
        m_source->setCurrentIndex(0);
    } else if (!available && row >= 0) {
        m_source->removeItem(row);
    }
}
