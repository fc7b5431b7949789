/*
 * Lets the user pair two surfaces and settle the boundary of a volume. Each change of a combo box
 * runs `validateSurfaces`, which enables both ways of calculating or neither. One way accepts an
 * existing selection and leaves `m_perimeters` empty; the other collects polygons from CAD layers,
 * keeps them in `m_perimeters` and selects the mesh points inside them. The opener reads
 * `surfaces` and `perimeters` after acceptance.
 */
#include "view/popups/volumes/volume_calculation_dialog.h"

#include "project/cad/cad_utils.h"
#include "project/mesh/mesh_cloud.h"
#include "view/popups/cad/cad_layer_dialogs.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/message_boxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Row 0 holds a null pointer of the same type as the mesh rows, so `currentMesh` reads each row
// alike and gives null for the interpolated surface. Italics set it apart from a mesh that bears
// the same name.
void fillSurfaces(QComboBox& combo, const MorvaneProject& project) {
    combo.addItem(QvVolumeCalculationDialog::tr("interpolate_surface"), QVariant::fromValue(MorvaneMesh::Ptr()));
    QFont italic = combo.font();
    italic.setItalic(true);
    combo.setItemData(0, italic, Qt::FontRole);
    for (const auto& mesh : project.meshes())
        combo.addItem(mesh->name(), QVariant::fromValue(mesh));
}

MorvaneMesh::Ptr currentMesh(const QComboBox& combo) {
    return combo.currentData().value<MorvaneMesh::Ptr>();
}

// False for null as well as for a `MorvaneMeshCloud`, so callers need a separate test to tell the
// interpolated surface from a cloud.
bool isFullMesh(const MorvaneMesh::Ptr& mesh) {
    return mesh && !std::dynamic_pointer_cast<MorvaneMeshCloud>(mesh);
}

/// Whether the 3D view shows a selection on the surface: one that a hidden surface keeps, from a calculation from CAD
/// lines of an earlier session say, is not the current selection.
bool showsSelection(const MorvaneMesh& surface) {
    const auto shown = surface.shownPoints();
    return surface.isRendered() && std::ranges::any_of(shown, &PointXYZRGBL::isSelected);
}

} // namespace

QVector<NamedPolygon> namedPerimeters(const MorvaneGeometryData& data, const std::set<int>& layers) {
    QVector<NamedPolygon> perimeters;
    for (const int layer : layers) {
        // Collected one layer at a time, so that each polygon can be named after its layer. A
        // layer "Pit" with one polygon gives "Pit", with two "Pit #1" and "Pit #2"; a layer
        // without polygons adds nothing.
        const std::vector<QPolygonF> polygons = CadUtils::collectPolygons(data, {layer});
        const QString name = data.layer(layer).name();
        for (std::size_t index = 0; index < polygons.size(); ++index)
            perimeters.push_back(
                {polygons[index], polygons.size() == 1 ? name : QString("%1 #%2").arg(name).arg(index + 1)});
    }
    return perimeters;
}

QvVolumeCalculationDialog::QvVolumeCalculationDialog(MorvaneProject& project, QWidget* parent)
    : QDialog(parent), m_project(project), m_initial(new QComboBox), m_final(new QComboBox), m_warning(new QLabel) {
    setUpDialog(*this, tr("title"));
    setAttribute(Qt::WA_DeleteOnClose);
    fillSurfaces(*m_initial, project);
    fillSurfaces(*m_final, project);

    auto* buttons = new QDialogButtonBox;
    m_fromCad = buttons->addButton(tr("from_cad"), QDialogButtonBox::ActionRole);
    m_fromSelection = buttons->addButton(tr("from_selection"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QvVolumeCalculationDialog::calculateFromSelection);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A button with the action role triggers neither `accepted` nor `rejected` of the box, so it
    // needs its own connection.
    connect(m_fromCad, &QPushButton::clicked, this, &QvVolumeCalculationDialog::calculateFromCad);

    m_warning->setWordWrap(true);
    m_warning->setStyleSheet("QLabel { color: red; }");

    auto* form = new QFormLayout;
    form->addRow(tr("first_surface"), m_initial);
    form->addRow(tr("second_surface"), m_final);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("select_option")));
    layout->addWidget(buttons);
    layout->addWidget(m_warning);

    // Runs before the connections, so the default choice does not validate a half-made pair; the
    // call at the end validates the finished one.
    applyDefaultChoice();
    connect(m_initial, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QvVolumeCalculationDialog::validateSurfaces);
    connect(m_final, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QvVolumeCalculationDialog::validateSurfaces);
    validateSurfaces();
}

MorvaneMesh::Vector QvVolumeCalculationDialog::surfaces() const {
    return {currentMesh(*m_initial), currentMesh(*m_final)};
}

// Meshes shown in the view come before the rest of the project. A single candidate becomes the
// final surface, with the initial one left at the interpolated row 0; of three, the first two are
// taken and the third is ignored. Without a mesh both boxes stay at row 0, which
// `validateSurfaces` refuses.
void QvVolumeCalculationDialog::applyDefaultChoice() {
    MorvaneMesh::Vector candidates = m_project.renderedMeshes();
    if (candidates.empty())
        candidates = m_project.meshes().objects();
    if (candidates.size() == 1) {
        selectData(*m_final, QVariant::fromValue(candidates[0]));
    } else if (candidates.size() >= 2) {
        selectData(*m_initial, QVariant::fromValue(candidates[0]));
        selectData(*m_final, QVariant::fromValue(candidates[1]));
    }
}

void QvVolumeCalculationDialog::validateSurfaces() {
    const MorvaneMesh::Ptr initial = currentMesh(*m_initial);
    const MorvaneMesh::Ptr final = currentMesh(*m_final);
    QString problem;
    // Two interpolated surfaces are both null and so count as the same. This also ensures that an
    // enabled button means at least one real mesh.
    if (initial == final)
        problem = tr("surfaces_same");
    else if ((isFullMesh(initial) && !final) || (isFullMesh(final) && !initial))
        problem = tr("no_interpolation");
    m_warning->setText(problem);
    m_warning->setVisible(!problem.isEmpty());
    m_fromSelection->setEnabled(problem.isEmpty());
    m_fromCad->setEnabled(problem.isEmpty());
    // The warning appears and disappears, so the height is fitted again.
    adjustSize();
}

void QvVolumeCalculationDialog::calculateFromSelection() {
    QStringList surfaces;
    // A selection on one of the two surfaces is enough. The interpolated surface has no points and
    // is skipped; since the other one is then a mesh, the warning always has a name to show.
    for (const MorvaneMesh::Ptr& surface : this->surfaces()) {
        if (!surface)
            continue;
        if (showsSelection(*surface)) {
            accept();
            return;
        }
        surfaces << surface->name();
    }
    QvUtils::warning(this, tr("nothing_selected_title"),
                     tr("nothing_selected").arg(QLocale().createSeparatedList(surfaces)));
}

void QvVolumeCalculationDialog::calculateFromCad() {
    const MorvaneGeometryData& drawing = *m_project.geometryData();
    CADLayerSelectionDialog layers(drawing, tr("title"), tr("layer_selection_notice"), tr("calculate"), this);
    if (layers.exec() != QDialog::Accepted)
        return;
    m_perimeters = namedPerimeters(drawing, layers.selectedLayers());
    if (m_perimeters.empty()) {
        QvUtils::warning(this, tr("cad_lines"), tr("cad_no_lines"));
        return;
    }
    // Cleared only once there are perimeters, so cancelling or choosing layers without closed
    // lines leaves the user's selection alone. Without the clearing, points selected earlier would
    // remain beside those of the perimeters.
    m_project.clearMeshSelection();
    for (const NamedPolygon& perimeter : m_perimeters)
        m_project.selectMeshPointsInPolygon({perimeter.polygon}, true);
    accept();
}
