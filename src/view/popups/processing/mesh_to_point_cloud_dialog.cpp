#include "view/popups/processing/mesh_to_point_cloud_dialog.h"

#include "project/project.h"
#include "view/popups/processing/mesh_chooser.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/dialogs/display_units.h"
#include "view/widgets/dialogs/form_rows.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

constexpr int kDefaultDensity = 100;
constexpr int kMostDensity = 1'000'000;

} // namespace

MeshToPointCloudDialog::MeshToPointCloudDialog(const CsHandler& handler, MeshToPointCloudConverter& converter,
                                               const MorvaneMesh::Vector& meshes, QWidget* parent,
                                               Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_converter(converter),
      m_mesh(makeMeshChooser(meshes, converter.mesh())),
      m_density(new DensityField(displayLengthUnit(handler), ' ' + tr("suffix"))) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    m_density->setObjectName("densitySpin");
    m_density->setRange(1, kMostDensity);

    auto* form = new QFormLayout;
    form->addRow(tr("mesh"), m_mesh);
    form->addRow(tr("points_density"), m_density);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeMeshToolButtons(this, *m_mesh, tr("calculate"), tr("cancel")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(this, &QDialog::accepted, this, &MeshToPointCloudDialog::saveSettings);
    loadSettings();
}

std::uint64_t MeshToPointCloudDialog::pointsPerSquareMetre(int density, double metresPerUnit) {
    return DensityField::perSquareMetre(density, metresPerUnit);
}

void MeshToPointCloudDialog::loadSettings() {
    m_density->setValue(remembered("density", kDefaultDensity).value());
}

void MeshToPointCloudDialog::saveSettings() {
    remembered("density", kDefaultDensity).setValue(m_density->value());
}

void MeshToPointCloudDialog::accept() {
    m_converter.setDensityStrategy(std::make_unique<PointsPerSquareMeterStrategy>(m_density->perSquareMetre()));
    m_converter.setMesh(chosenMesh(*m_mesh));
    QDialog::accept();
}

MeshToPointCloudDialog::MeshToPointCloudDialog(WindowHost& host, MeshToPointCloudConverter& converter)
    : MeshToPointCloudDialog(host.csHandler(), converter, host.project()->meshes().objects(), host.mainWindow()) {}
