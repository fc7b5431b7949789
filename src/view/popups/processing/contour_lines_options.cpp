/*
 * Edits the interval, mesh and simplification flag of a contour calculation directly in the
 * caller's objects. The constructor first copies the caller's state for a rejection, then fills
 * the mesh list, builds the form and loads the remembered values, so everything it writes can be
 * undone. Accepting stores the interval and the flag. The dialog holds references to both objects,
 * so they must outlive it.
 */
#include "view/popups/processing/contour_lines_options.h"

#include "project/project.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/field_form.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

constexpr double kDefaultIntervalMetres = 1.0;
/// Below what two decimals show, so that the least interval is the least shown.
constexpr double kLeastIntervalMetres = 0.001;
/// Of whatever unit the heights are in: the field is first made with room for it in any unit.
constexpr double kMostShown = 99.99;
constexpr double kMostMetresPerUnit = 1e4;

} // namespace

// Loading and saving both get the setting from here, so the key and the fallback of one metre
// cannot drift apart. The value is in metres whatever unit the dialog shows.
Setting<double> QvContourLinesOptions::rememberedInterval() {
    return {"equidistant", kDefaultIntervalMetres};
}

Setting<bool> QvContourLinesOptions::rememberedSimplification(bool fallback) {
    return {"simplification", fallback};
}

QvContourLinesOptions::QvContourLinesOptions(const CsHandler& handler, MorContourLinesCalculation& calculation,
                                             bool& simplify, MorvaneMesh::Vector meshes, QWidget* parent,
                                             Qt::WindowFlags flags)
    : QDialog(parent, flags), m_calculation(calculation), m_simplify(simplify), m_mesh(new QComboBox) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    // The init-captures copy the calculation and the flag now, before the mesh list and
    // loadSettings below overwrite them. Moving this connection further down would make a
    // rejection restore values that the dialog itself had set.
    connect(this, &QDialog::rejected, this, [before = calculation, wasSimplified = simplify, &calculation, &simplify] {
        calculation = before;
        simplify = wasSimplified;
    });
    connect(this, &QDialog::accepted, this, &QvContourLinesOptions::saveSettings);

    m_mesh->setObjectName("meshCombo");
    // Connected before the list is filled, so the first mesh added becomes current and is written
    // to the calculation at once. With no meshes nothing fires, and the calculation keeps the mesh
    // it came with.
    connect(m_mesh, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { m_calculation.setMesh(m_mesh->currentData().value<MorvaneMesh::Ptr>()); });
    for (const MorvaneMesh::Ptr& mesh : meshes)
        m_mesh->addItem(mesh->name(), QVariant::fromValue(mesh));
    // The first rendered mesh replaces that choice; if none is rendered, the first mesh of the
    // list stays.
    for (int row = 0; row < m_mesh->count(); ++row)
        if (m_mesh->itemData(row).value<MorvaneMesh::Ptr>()->isRendered()) {
            m_mesh->setCurrentIndex(row);
            break;
        }

    auto* form = new QFormLayout;
    m_fields = new FieldForm(*form, DisplayUnits::of(handler), this);
    m_fields->addAccessed<double>(
        {.name = "equidistance",
         .label = tr("interval"),
         .unit = FieldUnit::Height,
         .least = kLeastIntervalMetres,
         .most = kMostShown * kMostMetresPerUnit,
         .decimals = 2,
         .step = 0.1,
         .objectName = "intervalSpin"},
        [this] { return m_calculation.equidistance(); },
        [this](double metres) { m_calculation.setEquidistance(metres); });
    // The row's limit is in metres, here 99.99 * 10000 = 999900, while this one is in the shown
    // unit. A limit of 99.99 metres would let a field in feet go up to about 328.
    m_fields->control<LengthField>("equidistance").setMaximum(kMostShown);
    m_fields->addRow({.name = "simplification", .label = tr("simplify"), .objectName = "simplifyCheck"}, m_simplify);
    form->addRow(tr("mesh"), m_mesh);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeDialogButtons(this, tr("continue"), tr("cancel")));
    loadSettings();
}

QvContourLinesOptions::QvContourLinesOptions(WindowHost& host, MorContourLinesCalculation& calculation, bool& simplify)
    : QvContourLinesOptions(host.csHandler(), calculation, simplify, host.project()->meshes().objects(),
                            host.mainWindow()) {}

// The caller's interval is replaced by the remembered one, or by one metre, whereas the caller's
// flag serves as the fallback for its setting. Both are written past the form, so the form has to
// be told to show them.
void QvContourLinesOptions::loadSettings() {
    m_calculation.setEquidistance(rememberedInterval().value());
    m_simplify = rememberedSimplification(m_simplify).value();
    m_fields->showValues();
}

void QvContourLinesOptions::saveSettings() {
    rememberedInterval().setValue(m_calculation.equidistance());
    // The argument is only a fallback for reading and has no bearing on the value stored.
    rememberedSimplification(false).setValue(m_simplify);
}
