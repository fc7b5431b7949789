/*
 * Edits the options of a profile calculation in place and lets the user pick where the definition
 * lines come from. The form is built first, then filled from the stored settings, and each change
 * of a field passes through showTransverse, which keeps the two transverse lengths equal. Two
 * buttons lead to acceptance: one accepts at once and leaves the list of CAD lines empty, the
 * other goes through loadFromCad and accepts once lines were found. Acceptance stores the
 * settings.
 */
#include "view/popups/profiles/profile_calculation_dialog.h"

#include "crs/cs_handler.h"
#include "project/project.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/field_form.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>

namespace {

/// The keys are older than the dialog's name and the record's.
const QString kStorePrefix = QStringLiteral("view/popups/QvProfileCalculateOptions/");
// Left and right share one stored key, so both sides load the same length. Saving writes that key
// for both, which loses nothing because showTransverse has made them equal.
const FieldKeys kStoreKeys{{"pointsDistance", "points_distance"},
                           {"segmentLength", "segment_length"},
                           {"transverseDistance", "transverse_distance"},
                           {"transverseLeft", "transverse_length"},
                           {"transverseRight", "transverse_length"}};

} // namespace

QvProfileCalculationDialog::QvProfileCalculationDialog(MorvaneProject& project, const CsHandler& handler,
                                                       ProfileCalculation::Options& options, QWidget* parent)
    : QDialog(parent), m_project(project), m_options(options), m_form(new QFormLayout) {
    setUpDialog(*this, tr("profile_calculation"));
    // The dialog is deleted after it closes, so cadDefinitionLines has to be read no later than in
    // the handling of its acceptance.
    setAttribute(Qt::WA_DeleteOnClose);
    m_fields = new FieldForm(*m_form, DisplayUnits::of(handler), this);
    // One length for both sides: the left one's row, which the right one follows.
    m_fields->addRows(
        m_options, {
                       {.name = "pointsDistance", .label = tr("consider_points_within"), .decimals = 2, .step = 0.01},
                       {.name = "segmentLength", .label = tr("approximate_segment_length"), .decimals = 2, .step = 0.1},
                       {.name = "transverse", .label = tr("calculate_transverse_profiles")},
                       {.name = "transverseDistance",
                        .label = tr("distance_between_transverse_profiles"),
                        .decimals = 2,
                        .step = 1},
                       {.name = "transverseLeft",
                        .label = tr("length_transverse_profile"),
                        .decimals = 2,
                        .step = 1,
                        .objectName = "transverseLength"},
                   });
    connect(m_fields, &FieldForm::changed, this, &QvProfileCalculationDialog::showTransverse);

    auto* buttons = new QDialogButtonBox;
    // An ActionRole button triggers neither accepted nor rejected of the box, so loadFromCad
    // decides for itself whether the dialog closes.
    QPushButton* fromCad = buttons->addButton(tr("from_cad"), QDialogButtonBox::ActionRole);
    // It accepts the dialog and the profiles are computed at once, with the fields' values.
    holdLikeAcceptance(*fromCad);
    buttons->addButton(tr("profile_definition_line"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(fromCad, &QPushButton::clicked, this, &QvProfileCalculationDialog::loadFromCad);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);

    // The rows must exist by now, as loading shows the values in them. The stored values replace
    // those that the caller's record came with.
    loadSettings();
    // Cancelling leaves the stored settings as they were.
    connect(this, &QDialog::accepted, this, &QvProfileCalculationDialog::saveSettings);
}

void QvProfileCalculationDialog::showTransverse() {
    m_options.transverseRight = m_options.transverseLeft;
    // The labels are switched too, so that a row looks disabled as a whole.
    for (const char* name : {"transverseDistance", "transverseLeft"}) {
        QWidget& field = m_fields->control(name);
        field.setEnabled(m_options.transverse);
        m_form->labelForField(&field)->setEnabled(m_options.transverse);
    }
}

void QvProfileCalculationDialog::loadSettings() {
    // This fills the record; the fields and the right-hand length are brought into line by the two
    // calls after it.
    loadFields(m_options, kStorePrefix, kStoreKeys);
    m_fields->showValues();
    showTransverse();
}

void QvProfileCalculationDialog::saveSettings() {
    saveFields(m_options, kStorePrefix, kStoreKeys);
}

void QvProfileCalculationDialog::loadFromCad() {
    const MorvaneGeometryData& drawing = *m_project.geometryData();
    CADLayerSelectionDialog layers(drawing, windowTitle(), tr("layer_selection_notice"), tr("calculate"), this);
    if (layers.exec() != QDialog::Accepted)
        return;
    const std::set<int> chosen = layers.selectedLayers();
    // The list holds the lines of the layers chosen now, with nothing from an earlier attempt.
    m_cadLines.clear();
    for (const drawing::Line& line : drawing.lines()) {
        if (!chosen.contains(line.layerId))
            continue;
        QPolygonF polyline;
        // Vertices are relative to the drawing's origin: an origin x of 500000 and a vertex x of
        // 12.5 give 500012.5. The height is dropped, as a definition line is flat. A closed
        // triangle ends up with four points, while a closed line of two vertices stays at two.
        for (const drawing::Vertex& vertex : line.vertices)
            polyline.append({drawing.origin().x() + vertex.position.x(), drawing.origin().y() + vertex.position.y()});
        // A closed line runs back to its first vertex, so that its profile takes in the closing side too.
        if (line.closed && polyline.size() > 2)
            polyline.append(polyline.first());
        m_cadLines.push_back(polyline);
    }
    // The dialog stays open after the warning, so the user can choose other layers or draw the
    // line instead.
    if (m_cadLines.empty()) {
        QvUtils::warning(this, tr("cad_lines"), tr("cad_no_lines"));
        return;
    }
    accept();
}
