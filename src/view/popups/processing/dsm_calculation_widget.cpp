/*
 * Edits the DSM options in the caller's record: the form rows write their own fields, and update
 * writes the source and the class selection and then emits optionsChanged. The source list holds
 * the given clouds and, on request, a placeholder for the result of an earlier batch step, which
 * is recognised by pointer identity. The constructor connects the signals, fills the list, loads
 * the remembered values and ends with one update.
 */
#include "view/popups/processing/dsm_calculation_widget.h"

#include "view/popups/processing/dsm_calc_options_popup.h"
#include "view/popups/processing/previous_step.h"
#include "view/widgets/controls/cloud_selection.h"
#include "view/widgets/dialogs/field_form.h"
#include "view/widgets/dialogs/form_rows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>

DsmCalculationWidget::DsmCalculationWidget(const CsHandler& handler, MorvanePointCloud::Vector clouds,
                                           MorDsmCalculation::Options& record, QWidget* parent, Qt::WindowFlags flags)
    : PopupWidgetBase(&QvDsmCalcOptionsPopup::staticMetaObject, parent, flags),
      m_record(record),
      m_clouds(std::move(clouds)),
      m_placeholder(makePreviousStepCloud()),
      m_source(new QComboBox) {
    m_source->setObjectName("sourceCombo");
    connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &DsmCalculationWidget::update);
    // The class list exists only when the clouds call for it, so m_classes must be tested for null
    // elsewhere; showClasses need not, as it is connected only here.
    if (ClassSelectionWidget::hasSeveralClasses(m_clouds)) {
        m_classes = new ClassSelectionWidget;
        m_classes->setObjectName("classList");
        connect(m_source, qOverload<int>(&QComboBox::currentIndexChanged), this, &DsmCalculationWidget::showClasses);
        connect(m_classes, &ClassSelectionWidget::selectionChanged, this, &DsmCalculationWidget::update);
    }

    auto* form = new QFormLayout(this);
    form->addRow(tr("point_cloud"), m_source);
    if (m_classes)
        form->addRow(tr("point_cloud_classes"), m_classes);
    m_fields = new FieldForm(*form, DisplayUnits::of(handler), this);
    m_fields->addRows(m_record, {
                                    {.name = "cellSize",
                                     .label = tr("grid_cell_size"),
                                     .decimals = 2,
                                     .step = 0.1,
                                     .objectName = "cellSizeSpin"},
                                    {.name = "fill",
                                     .label = tr("hole_filling_mode"),
                                     .entries = {{tr("none"), MorDsmCalculation::NONE},
                                                 {tr("optimized"), MorDsmCalculation::INNER},
                                                 {tr("all"), MorDsmCalculation::ALL}},
                                     .objectName = "fillModeCombo"},
                                    {.name = "smoothing", .label = tr("smoothing_size"), .objectName = "smoothingSpin"},
                                });
    connect(m_fields, &FieldForm::changed, this, &DsmCalculationWidget::update);
    // The unit agrees with the count: "1 cell", "2 cells".
    m_fields->control<IntegerField>("smoothing").setSuffixOf([](int count) {
        return ' ' + tr("cells", nullptr, count);
    });

    // Filled after the connections, so the first cloud added already reaches the record and the
    // class list.
    for (const MorvanePointCloud::Ptr& cloud : m_clouds)
        m_source->addItem(cloud->name(), QVariant::fromValue(cloud));
    selectFirstRenderedCloud(m_source);
    loadSettings();
    // With no clouds the source never changes, so this call is what sets the record's cloud to
    // null.
    update();
}

void DsmCalculationWidget::loadSettings() {
    auto& fill = m_fields->control<QComboBox>("fill");
    // The setting holds the row of the combo box and not the enum value, so the record's mode is
    // first turned into a row for the fallback. Reordering the entries would change the meaning of
    // stored settings.
    fill.setCurrentIndex(remembered("fill_mode", fill.findData(m_record.fillMode)).value());
    m_record.cellSize = remembered("cell_size", m_record.cellSize).value();
    m_record.smoothing = remembered("smoothing_size", m_record.smoothing).value();
    // Cell size and smoothing were written to the record past the form, which has to catch up.
    m_fields->showValues();
}

void DsmCalculationWidget::saveSettings() {
    remembered("fill_mode", 0).setValue(m_fields->control<QComboBox>("fill").currentIndex());
    // Stored in metres, so the remembered size stays right when the display unit changes.
    remembered("cell_size", 0.0).setValue(m_fields->control<LengthField>("cellSize").metres());
    remembered("smoothing_size", 0).setValue(m_record.smoothing);
}

// Null when no source is chosen, because the combo box then gives an invalid variant.
MorvanePointCloud::Ptr DsmCalculationWidget::currentCloud() const {
    return m_source->currentData().value<MorvanePointCloud::Ptr>();
}

// Runs on each change of source, classes or fields and rewrites source and classes from the
// controls, so it can be called at any time.
void DsmCalculationWidget::update() {
    const MorvanePointCloud::Ptr cloud = currentCloud();
    m_record.cloud = cloud;
    if (m_classes) {
        // The placeholder stands for a cloud that is yet to be computed, so a class selection made
        // for another cloud must not be carried over to it.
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

// Repeated calls with the same value do nothing, because the row is looked up first and is
// negative when the placeholder is not listed. Offering it also selects it: with clouds A and B
// listed, the rows become placeholder, A, B, and since insertion moves the old choice down, row 0
// has to be chosen explicitly.
void DsmCalculationWidget::setPreviousStepAvailable(bool available) {
    const int row = rowHolding(*m_source, m_placeholder);
    if (available && row < 0) {
        m_source->insertItem(0, m_placeholder->name(), QVariant::fromValue(m_placeholder));
        m_source->setCurrentIndex(0);
    } else if (!available && row >= 0) {
        m_source->removeItem(row);
    }
}
