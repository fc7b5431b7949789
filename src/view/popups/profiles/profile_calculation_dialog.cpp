#include "view/popups/profiles/profile_calculation_dialog.h"

#include "core/text.h"
#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

/// The keys are older than the dialog's name.
template <class T>
Setting<T> stored(const char* key, T fallback) {
    return {QString("view/popups/QvProfileCalculateOptions/") + key, fallback};
}

} // namespace

QvProfileCalculationDialog::QvProfileCalculationDialog(MorvaneProject& project, const CsHandler& handler,
                                                       ProfileCalculation::Options& options, QWidget* parent)
    : QDialog(parent),
      m_project(project),
      m_options(options),
      m_factor(handler.axis(1).unitFactor),
      m_pointsDistance(new DecimalField),
      m_segmentLength(new DecimalField),
      m_transverse(new QCheckBox),
      m_transverseDistance(new DecimalField),
      m_transverseLength(new DecimalField),
      m_transverseDistanceLabel(new QLabel(tr("distance_between_transverse_profiles"))),
      m_transverseLengthLabel(new QLabel(tr("length_transverse_profile"))) {
    setUpDialog(*this, tr("profile_calculation"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString unit = handler.axisUnit(1);
    const auto setUp = [&](QDoubleSpinBox* box, double most, double step, double metres) {
        box->setRange(0.01 / m_factor, most / m_factor);
        box->setSingleStep(step);
        box->setSuffix(unitSuffix(unit));
        box->setValue(metres / m_factor);
    };
    setUp(m_pointsDistance, 100, 0.01, options.pointsDistance);
    setUp(m_segmentLength, 100, 0.1, options.segmentLength);
    setUp(m_transverseDistance, 1000, 1, options.transverseDistance);
    setUp(m_transverseLength, 1000, 1, options.transverseLeft);
    m_transverse->setChecked(options.transverse);
    transverseToggled(options.transverse);

    connect(m_pointsDistance, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { m_options.pointsDistance = value * m_factor; });
    connect(m_segmentLength, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { m_options.segmentLength = value * m_factor; });
    connect(m_transverseDistance, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { m_options.transverseDistance = static_cast<float>(value * m_factor); });
    connect(m_transverseLength, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double value) {
        m_options.transverseLeft = m_options.transverseRight = static_cast<float>(value * m_factor);
    });
    connect(m_transverse, &QCheckBox::toggled, this, &QvProfileCalculationDialog::transverseToggled);

    auto* form = new QFormLayout;
    form->addRow(tr("consider_points_within"), m_pointsDistance);
    form->addRow(tr("approximate_segment_length"), m_segmentLength);
    form->addRow(tr("calculate_transverse_profiles"), m_transverse);
    form->addRow(m_transverseDistanceLabel, m_transverseDistance);
    form->addRow(m_transverseLengthLabel, m_transverseLength);
    auto* buttons = new QDialogButtonBox;
    QPushButton* fromCad = buttons->addButton(tr("from_cad"), QDialogButtonBox::ActionRole);
    buttons->addButton(tr("profile_definition_line"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fromCad, &QPushButton::clicked, this, &QvProfileCalculationDialog::loadFromCad);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    loadSettings();
    connect(this, &QDialog::accepted, this, &QvProfileCalculationDialog::saveSettings);
}

void QvProfileCalculationDialog::transverseToggled(bool on) {
    m_options.transverse = on;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_transverseDistance, m_transverseLength,
                                                           m_transverseDistanceLabel, m_transverseLengthLabel})
        widget->setEnabled(on);
}

void QvProfileCalculationDialog::loadSettings() {
    m_pointsDistance->setValue(stored("points_distance", m_options.pointsDistance).value() / m_factor);
    m_segmentLength->setValue(stored("segment_length", m_options.segmentLength).value() / m_factor);
    m_transverse->setChecked(stored("transverse", m_options.transverse).value());
    m_transverseDistance->setValue(stored("transverse_distance", double(m_options.transverseDistance)).value() /
                                   m_factor);
    m_transverseLength->setValue(stored("transverse_length", double(m_options.transverseLeft)).value() / m_factor);
}

void QvProfileCalculationDialog::saveSettings() {
    stored("points_distance", 0.0).setValue(m_pointsDistance->value() * m_factor);
    stored("segment_length", 0.0).setValue(m_segmentLength->value() * m_factor);
    stored("transverse", false).setValue(m_transverse->isChecked());
    stored("transverse_distance", 0.0).setValue(m_transverseDistance->value() * m_factor);
    stored("transverse_length", 0.0).setValue(m_transverseLength->value() * m_factor);
}

void QvProfileCalculationDialog::loadFromCad() {
    const MorvaneGeometryData& drawing = *m_project.geometryData();
    CADLayerSelectionDialog layers(drawing, windowTitle(), tr("layer_selection_notice"), tr("calculate"), this);
    if (layers.exec() != QDialog::Accepted)
        return;
    const std::set<int> chosen = layers.selectedLayers();
    m_cadLines.clear();
    for (const drawing::Line& line : drawing.lines()) {
        if (!chosen.contains(line.layerId))
            continue;
        QPolygonF polyline;
        for (const drawing::Vertex& vertex : line.vertices)
            polyline.append({drawing.origin().x() + vertex.position.x(), drawing.origin().y() + vertex.position.y()});
        m_cadLines.push_back(polyline);
    }
    if (m_cadLines.empty()) {
        QvUtils::warning(this, tr("cad_lines"), tr("cad_no_lines"));
        return;
    }
    accept();
}
