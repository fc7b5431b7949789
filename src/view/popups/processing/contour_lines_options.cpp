#include "view/popups/processing/contour_lines_options.h"

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace {

constexpr double kDefaultIntervalMetres = 1.0;
constexpr int kDecimals = 2;
constexpr double kMostShown = 99.99;

} // namespace

Setting<double> QvContourLinesOptions::rememberedInterval() {
    return {"equidistant", kDefaultIntervalMetres};
}

Setting<bool> QvContourLinesOptions::rememberedSimplification(bool fallback) {
    return {"simplification", fallback};
}

QvContourLinesOptions::QvContourLinesOptions(const CsHandler& handler, MorContourLinesCalculation& calculation,
                                             bool& simplify, MorvaneMesh::Vector meshes, QWidget* parent,
                                             Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_calculation(calculation),
      m_simplify(simplify),
      m_metresPerUnit(handler.axis(3).unitFactor),
      m_interval(new QDoubleSpinBox),
      m_simplifyBox(new QCheckBox),
      m_mesh(new QComboBox) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    connect(this, &QDialog::rejected, this, [before = calculation, wasSimplified = simplify, &calculation, &simplify] {
        calculation = before;
        simplify = wasSimplified;
    });
    connect(this, &QDialog::accepted, this, &QvContourLinesOptions::saveSettings);

    m_mesh->setObjectName("meshCombo");
    connect(m_mesh, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_calculation.setMesh(m_mesh->currentData().value<MorvaneMesh::Ptr>()); });
    for (const MorvaneMesh::Ptr& mesh : meshes)
        m_mesh->addItem(mesh->name(), QVariant::fromValue(mesh));
    for (int row = 0; row < m_mesh->count(); ++row)
        if (m_mesh->itemData(row).value<MorvaneMesh::Ptr>()->isRendered()) {
            m_mesh->setCurrentIndex(row);
            break;
        }

    m_interval->setObjectName("intervalSpin");
    m_interval->setDecimals(kDecimals);
    m_interval->setRange(leastShownValue(kDecimals), kMostShown);
    m_interval->setSingleStep(0.1);
    m_interval->setSuffix(handler.axisUnit(3));
    connect(m_interval, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [this](double shown) { m_calculation.setEquidistance(shown * m_metresPerUnit); });
    m_simplifyBox->setObjectName("simplifyCheck");
    m_simplifyBox->setChecked(m_simplify);
    connect(m_simplifyBox, &QCheckBox::toggled, this, [this](bool checked) { m_simplify = checked; });

    auto* form = new QFormLayout;
    form->addRow(tr("interval"), m_interval);
    form->addRow(tr("simplify"), m_simplifyBox);
    form->addRow(tr("mesh"), m_mesh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("continue"), tr("cancel")));
    loadSettings();
}

QvContourLinesOptions::QvContourLinesOptions(WindowHost& host, MorContourLinesCalculation& calculation, bool& simplify)
    : QvContourLinesOptions(host.csHandler(), calculation, simplify, host.project()->meshes().objects(),
                            host.mainWindow()) {}

void QvContourLinesOptions::loadSettings() {
    m_interval->setValue(rememberedInterval().value() / m_metresPerUnit);
    m_calculation.setEquidistance(m_interval->value() * m_metresPerUnit);
    m_simplifyBox->setChecked(rememberedSimplification(m_simplify).value());
}

void QvContourLinesOptions::saveSettings() {
    rememberedInterval().setValue(m_interval->value() * m_metresPerUnit);
    rememberedSimplification(false).setValue(m_simplifyBox->isChecked());
}
