#include "view/popups/processing/mesh_simplification_dialog.h"

#include "project/project.h"
#include "view/popups/processing/mesh_chooser.h"
#include "view/widgets/controls/number_fields.h"
#include "view/widgets/dialogs/dialog_parts.h"
#include "view/widgets/host/window_host.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace {

constexpr int kMostTriangles = 100'000'000;
constexpr int kTriangleStep = 100'000;

} // namespace

MeshSimplificationDialog::MeshSimplificationDialog(MeshSimplification& simplification,
                                                   const MorvaneMesh::Vector& meshes, QWidget* parent,
                                                   Qt::WindowFlags flags)
    : QDialog(parent, flags),
      m_simplification(simplification),
      m_mesh(makeMeshChooser(meshes, simplification.mesh())),
      m_maxTriangles(new IntegerField) {
    setAttribute(Qt::WA_DeleteOnClose);
    setUpDialog(*this, tr("title"));
    m_maxTriangles->setObjectName("maxTrianglesSpin");
    m_maxTriangles->setRange(1, kMostTriangles);
    m_maxTriangles->setSingleStep(kTriangleStep);
    m_maxTriangles->setGroupSeparatorShown(true);
    m_maxTriangles->setValue(int(std::min<std::uint64_t>(simplification.maxTriangles(), kMostTriangles)));
    if (const MorvaneMesh* mesh = simplification.mesh(); mesh && mesh->triangleCount() < simplification.maxTriangles())
        m_maxTriangles->setValue(int(std::min<std::size_t>(mesh->triangleCount(), kMostTriangles)));

    auto* form = new QFormLayout;
    form->addRow(tr("mesh"), m_mesh);
    form->addRow(tr("max_triangles"), m_maxTriangles);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(makeMeshToolButtons(this, *m_mesh, tr("simplify"), tr("cancel")));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MeshSimplificationDialog::accept() {
    m_simplification.setMaxTriangles(std::uint64_t(m_maxTriangles->value()));
    m_simplification.setMesh(chosenMesh(*m_mesh));
    QDialog::accept();
}

MeshSimplificationDialog::MeshSimplificationDialog(WindowHost& host, MeshSimplification& simplification)
    : MeshSimplificationDialog(simplification, host.project()->meshes().objects(), host.mainWindow()) {}
